/*
 * Keeps the products not marked deleted in one list sorted by id and fills it lazily. value()
 * reads at once, while loadInSteps() reads ranges of ids and suspends between them; both share
 * m_stepRead, so whichever finishes the read moves its products into m_products. invalidate()
 * drops the partial read and raises m_generation, which makes a suspended reading start over.
 * refreshProducts() patches a loaded list in place, or notes the ids for finishStepRead() to read
 * again. The binary searches depend on the id order, so an insertion has to keep it.
 */
#include "LiveProducts.h"

#include "data/ProductQueries.h"

#include <QCoroSignal>
#include <QCoroTimer>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <utility>

namespace {

// About 40 ms of reading on a loaded machine.
constexpr qint64 kIdsPerStep = 2000;
// Products of a replaced list freed between two returns to the event loop.
constexpr qsizetype kReleasedPerStep = 10000;

// The first product of the id-ordered list whose id is not below the given one.
template<typename List>
auto firstFrom(List &products, qint64 id)
{
    return std::lower_bound(products.begin(), products.end(), id,
                            [](const Product &p, qint64 wanted) { return p.id < wanted; });
}

} // namespace

LiveProducts::LiveProducts(Database &db, QObject *parent) : StateHolderBase(parent), m_db(db)
{
}

const QList<Product> &LiveProducts::value()
{
    if (m_error)
        throw DatabaseError(*m_error);
    if (!m_loaded) {
        try {
            // Takes over a stepped reading that is suspended: the products already read are kept
            // and only the rest is fetched. loadInSteps() then finds m_stepRead empty and stops.
            if (m_stepRead)
                finishStepRead();
            else
                m_products = readIds(0, std::nullopt);
        } catch (const DatabaseError &e) {
            m_stepRead.reset();
            m_error = e.message();
            throw;
        }
        m_loaded = true;
    }
    return m_products;
}

QList<Product> LiveProducts::readIds(qint64 from, std::optional<qint64> to) const
{
    Query<Product> query = filterProductsNotDeleted(productCollection(m_db).query());
    query.where(to ? QueryCondition::between(QStringLiteral("id"), from, *to)
                   : QueryCondition::greater(QStringLiteral("id"), from, true));
    query.orderBy(QStringLiteral("id"));
    return query.all();
}

QCoro::Task<> LiveProducts::loadInSteps()
{
    if (m_loaded || m_error)
        co_return;
    if (m_reading) {
        co_await qCoro(this, &LiveProducts::stepReadEnded);
        co_return;
    }
    m_reading = true;
    QPointer<LiveProducts> self(this);
    co_await readInSteps();
    if (!self)
        co_return;
    m_reading = false;
    Q_EMIT stepReadEnded();
}

QCoro::Task<> LiveProducts::readInSteps()
{
    QPointer<LiveProducts> self(this);
    while (self && !m_loaded && !m_error) {
        const quint64 generation = m_generation;
        try {
            StepRead read;
            read.lastId = lastStoredId();
            // Room for every id at once: a growing list would copy all it holds in one step.
            read.products.reserve(std::max<qint64>(read.lastId, 0));
            m_stepRead = std::move(read);
            while (m_stepRead && m_stepRead->nextId <= m_stepRead->lastId) {
                // Both bounds are included, hence the minus one: the first step reads ids 0 to
                // 1999 and the next begins at 2000. Gaps in the ids only make a step shorter.
                const qint64 to = m_stepRead->nextId + kIdsPerStep - 1;
                m_stepRead->products += readIds(m_stepRead->nextId, to);
                m_stepRead->nextId = to + 1;
                co_await QCoro::sleepFor(std::chrono::milliseconds(0));
                // While suspended, the holder may have been destroyed, value() may have finished
                // the read, or invalidate() may have run. self is tested first because
                // m_generation is gone with the holder.
                if (!self || generation != m_generation)
                    break;
            }
            if (!self)
                co_return;
            if (m_stepRead && generation == m_generation) {
                // A list read before may still be shown: its readers are told it was replaced.
                const bool replaced = !m_products.isEmpty();
                finishStepRead();
                m_loaded = true;
                if (replaced)
                    Q_EMIT changed();
            }
        } catch (const DatabaseError &e) {
            m_stepRead.reset();
            m_error = e.message();
        }
    }
}

qint64 LiveProducts::lastStoredId() const
{
    Query<Product> last = productCollection(m_db).query();
    last.orderBy(QStringLiteral("id"), SortDirection::Descending);
    return last.first().value_or(Product()).id;
}

bool LiveProducts::readsInOneStep() const
{
    if (m_loaded)
        return true;
    try {
        // A highest id of 1999 fits the first step; 2000 would need a second one.
        return lastStoredId() < kIdsPerStep;
    } catch (const DatabaseError &) {
        return true; // the read at once tells the failure
    }
}

void LiveProducts::finishStepRead()
{
    StepRead read = std::move(*m_stepRead);
    m_stepRead.reset();
    // No upper bound here, so products stored after the reading began, with ids above lastId, are
    // included too.
    read.products += readIds(read.nextId, std::nullopt);
    releaseInSteps(std::exchange(m_products, std::move(read.products)));
    // Has to follow the exchange, because reread() edits m_products. It also corrects products
    // changed after their step was read.
    reread(QList<qint64>(read.refreshed.begin(), read.refreshed.end()));
}

void LiveProducts::releaseInSteps(QList<Product> &&replaced)
{
    // A list shared with another holder is freed by it; one released before goes at once.
    if (replaced.size() <= kReleasedPerStep || !replaced.isDetached())
        return;
    // While an earlier list is still being freed its timer is pending, and that one chain goes on
    // with the new list; starting another would run two.
    const bool idle = m_released.isEmpty();
    m_released = std::move(replaced);
    if (idle)
        QTimer::singleShot(0, this, &LiveProducts::releaseSome);
}

void LiveProducts::releaseSome()
{
    const qsizetype count = std::min(kReleasedPerStep, m_released.size());
    // Cutting from the end moves no remaining product. With 25000 left, the rounds free 10000,
    // 10000 and 5000.
    m_released.remove(m_released.size() - count, count);
    if (m_released.isEmpty())
        m_released = QList<Product>();
    else
        QTimer::singleShot(0, this, &LiveProducts::releaseSome);
}

void LiveProducts::invalidate()
{
    ++m_generation;
    m_stepRead.reset();
    m_loaded = false;
    m_error.reset();
    Q_EMIT reloadRequested();
    Q_EMIT changed();
}

void LiveProducts::refreshProducts(const QList<qint64> &ids)
{
    if (m_loaded)
        reread(ids);
    else if (m_stepRead)
        m_stepRead->refreshed.unite(QSet<qint64>(ids.begin(), ids.end()));
    Q_EMIT productsRefreshed(ids);
    Q_EMIT changed();
}

void LiveProducts::reread(const QList<qint64> &ids)
{
    const Collection<Product> products = productCollection(m_db);
    for (qint64 id : ids) {
        std::optional<Product> stored = products.get(id);
        const auto at = firstFrom(m_products, id);
        const bool listed = at != m_products.end() && at->id == id;
        if (stored && !stored->isDeleted) {
            if (listed)
                *at = std::move(*stored);
            else
                m_products.insert(at, std::move(*stored));
        } else if (listed) {
            m_products.erase(at);
        }
    }
}

std::optional<qsizetype> LiveProducts::positionOf(qint64 id) const
{
    if (!m_loaded)
        return std::nullopt;
    // The const reference selects the const begin() and end(), so a list shared with a model is
    // not copied by a lookup.
    const QList<Product> &products = m_products;
    const auto at = firstFrom(products, id);
    if (at == products.end() || at->id != id)
        return std::nullopt;
    return at - products.begin();
}
