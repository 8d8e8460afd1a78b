#pragma once

#include "data/Sale.h"

#include "app/StateHolder.h"

#include <QList>

class Database;

// The live sales whose delivery reminder falls before 24 hours from now (strictly), however
// old, earliest first.
QList<Sale> pendingDeliveryReminders(Database &db);

// pendingRemindersHolder: the reminders due, read again after the sales change.
class PendingReminders final : public StateHolder<QList<Sale>>
{
    Q_OBJECT

public:
    explicit PendingReminders(Database &db, QObject *parent = nullptr);

    // Dismisses the sale's reminder (clearDeliveryReminder), asks for a sync when the sale
    // was still stored, and reads the list again. Failures reach the caller.
    void dismiss(qint64 saleId);

private:
    Database &m_db;
};
