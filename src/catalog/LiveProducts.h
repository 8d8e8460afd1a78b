#pragma once

#include "app/StateHolder.h"
#include "data/Product.h"

#include <QList>

#include <optional>

class Database;

// Every product not marked deleted, in storage (id) order: the one list of live products that
// screens watch. A writer either re-reads the products it changed (refreshProducts), which
// keeps a loaded list without reading it all again, or invalidates it whole.
class LiveProducts final : public StateHolderBase
{
    Q_OBJECT

public:
    explicit LiveProducts(Database &db, QObject *parent = nullptr);

    // The list, read at the first call after start or invalidate(). A failed read throws,
    // and keeps throwing until the next invalidate().
    const QList<Product> &value();
    const std::optional<QList<Product>> &held() const { return m_products; }
    const std::optional<QString> &error() const { return m_error; }

    void invalidate() override;
    // Reads the given products again: a stored live one replaces or joins the list in id
    // order, a deleted or missing one leaves it. Nothing is read while no list is held.
    void refreshProducts(const QList<qint64> &ids);
    // Where the product of this id stands in the held list; nothing when it is not there.
    std::optional<qsizetype> positionOf(qint64 id) const;

Q_SIGNALS:
    // The whole list is to be read again (not sent for refreshProducts).
    void reloadRequested();
    // Sent by refreshProducts just before changed(): only these ids may differ since the last
    // change, so a listener can update what it derived from those alone.
    void productsRefreshed(const QList<qint64> &ids);

private:
    Database &m_db;
    std::optional<QList<Product>> m_products;
    std::optional<QString> m_error;
};
