#pragma once

#include "app/StateHolder.h"
#include "data/Product.h"

#include <QCoroTask>
#include <QList>
#include <QSet>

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
    // Reads the list, when none is held, a few thousand products a step with a return to the
    // event loop after each, so the window keeps answering; value() asked meanwhile reads the
    // rest at once. Products re-read (refreshProducts) meanwhile are read again at the end; an
    // invalidate() starts the reading over. The end is told (changed()) only when it replaces
    // a list read before, which a model may still show. A call while a reading is under way
    // waits for that reading to end.
    QCoro::Task<> loadInSteps();
    // True when the list is held or its reading would take no more than one step of
    // loadInSteps (the stored ids end within one), so reading it at once holds nothing up.
    bool readsInOneStep() const;
    // The list held now, without reading; nothing before the first read or after invalidate().
    const QList<Product> *held() const { return m_loaded ? &m_products : nullptr; }
    const std::optional<QString> &error() const { return m_error; }

    void invalidate() override;
    // Reads the given products again: a stored live one replaces or joins the list in id
    // order, a deleted or missing one leaves it. Nothing is read while no list is held.
    void refreshProducts(const QList<qint64> &ids);
    // Where the product of this id stands in the held list; nothing when it is not there.
    std::optional<qsizetype> positionOf(qint64 id) const;
    // The highest stored product id (deleted products included); 0 with none.
    qint64 lastStoredId() const;

Q_SIGNALS:
    // The whole list is to be read again (not sent for refreshProducts).
    void reloadRequested();
    // Sent by refreshProducts just before changed(): only these ids may differ since the last
    // change, so a listener can update what it derived from those alone.
    void productsRefreshed(const QList<qint64> &ids);
    // A reading of loadInSteps ended: with the list held, failed, or taken over by value().
    void stepReadEnded();

private:
    // A reading in steps under way: the products read so far, in id order, the first id not
    // read yet, the last id when it began, and the ids re-read since.
    struct StepRead
    {
        QList<Product> products;
        qint64 nextId = 0;
        qint64 lastId = 0;
        QSet<qint64> refreshed;
    };

    // The live products with ids from `from` up to `to` (or every later one), in id order.
    QList<Product> readIds(qint64 from, std::optional<qint64> to) const;
    // The reading of loadInSteps, started over after each invalidate().
    QCoro::Task<> readInSteps();
    // Reads what the stepped reading has left and makes its list the one held.
    void finishStepRead();
    // Reads the given products again into the held list.
    void reread(const QList<qint64> &ids);
    // Frees a list replaced by a new one a few thousand products at a time, each part after a
    // return to the event loop: a big catalogue's products take tens of milliseconds to free,
    // and as long again when the allocator gathers the freed memory at the next allocation.
    void releaseInSteps(QList<Product> &&replaced);
    void releaseSome();

    Database &m_db;
    // Kept after invalidate() until the next read replaces it, for the models showing it.
    QList<Product> m_products;
    bool m_loaded = false;
    std::optional<StepRead> m_stepRead;
    // A loadInSteps reading runs (m_stepRead is dropped by invalidate() while it starts over).
    bool m_reading = false;
    // Raised by every invalidate(), so a stepped reading knows its products are stale.
    quint64 m_generation = 0;
    std::optional<QString> m_error;
    // The rest of a replaced list, still being freed.
    QList<Product> m_released;
};
