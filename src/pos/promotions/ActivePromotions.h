#pragma once

#include "app/StateHolder.h"
#include "data/Promotion.h"

#include <QList>

class Database;

// The promotions that may apply at the counter: the company's active, live promotions in id
// order. Every write of promotions invalidates it.
class ActivePromotions final : public StateHolder<QList<Promotion>>
{
public:
    explicit ActivePromotions(Database &db, QObject *parent = nullptr);

    // The installed holder, else the process's own over appDatabase(), made on first use.
    static ActivePromotions &instance();
    // Replaces the process holder (nullptr restores the process's own). The caller keeps ownership.
    static void setInstance(ActivePromotions *holder);
};

// The query behind the holder.
QList<Promotion> loadActivePromotions(Database &db);
