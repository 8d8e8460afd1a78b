#pragma once

#include "app/StateHolder.h"
#include "data/Product.h"

#include <QList>

#include <optional>

class Database;

// Every product not marked deleted, in storage (id) order: the one list of live products that
// screens watch. A writer either re-reads the products it changed (refreshProducts), which
// keeps a loaded list without reading it all again, or invalidates it whole. The list lives
// as long as the holder, so a model may show it without a copy (a copy held elsewhere makes
// the next refresh copy every product) and follow changed().
class LiveProducts final : public StateHolderBase
{
    Q_OBJECT

public:
    explicit LiveProducts(Database &db, QObject *parent = nullptr);

    // The list, read at the first call after start or invalidate(). A failed read throws,
    // and keeps throwing until the next invalidate().
    const QList<Product> &value();
    // The list held now, without reading; nothing before the first read or after invalidate().
    const QList<Product> *held() const { return m_loaded ? &m_products : nullptr; }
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
    // Kept after invalidate() until the next read replaces it, for the models showing it.
    QList<Product> m_products;
    bool m_loaded = false;
    std::optional<QString> m_error;
};
