/*
 * Keeps one prepared form of the live products and hands it out by shared pointer, so a reader's
 * copy outlives a replacement. The preparation is made whole by value(), or ahead of time by
 * prepareInSteps, which leaves its unfinished part where value() can complete it. Each change of
 * the live list either patches the prepared form or drops it.
 */
#include "CounterProducts.h"

#include "catalog/LiveProducts.h"

#include <QCoroTimer>
#include <QPointer>
#include <QScopeGuard>

#include <chrono>
#include <utility>

namespace {

// About 40 ms of preparing on a loaded machine.
constexpr qsizetype kProductsPerStep = 5000;

} // namespace

CounterProducts::CounterProducts(LiveProducts &live, QObject *parent)
    : StateHolderBase(parent), m_live(live)
{
    // The ids are only parked here; followLive uses them when changed() arrives, so the list has
    // to send this signal first.
    connect(&live, &LiveProducts::productsRefreshed, this,
            [this](const QList<qint64> &ids) { m_refreshedIds = ids; });
    connect(&live, &StateHolderBase::changed, this, &CounterProducts::followLive);
}

std::shared_ptr<const PreparedProducts> CounterProducts::value()
{
    if (!m_prepared) {
        try {
            const QList<Product> &live = m_live.value();
            if (m_begun) {
                // Asking for as many products as the list holds finishes the begun preparation in
                // one go.
                m_begun->prepareNext(live.size());
                m_prepared = std::make_shared<const PreparedProducts>(std::move(*m_begun));
                m_begun.reset();
            } else {
                m_prepared = std::make_shared<const PreparedProducts>(live);
            }
        } catch (const DatabaseError &) {
            // The empty result is kept too, so a failed read is not tried again until the next
            // change or invalidate().
            m_prepared = std::make_shared<const PreparedProducts>();
        }
    }
    return m_prepared;
}

void CounterProducts::invalidate()
{
    ++m_generation;
    m_begun.reset();
    m_prepared.reset();
    Q_EMIT changed();
}

QCoro::Task<> CounterProducts::prepareInSteps()
{
    if (m_preparing || m_prepared)
        co_return;
    m_preparing = true;
    // This object may be deleted while the coroutine is suspended, so both the scope guard and the
    // code after each wait go through the pointer.
    QPointer<CounterProducts> self(this);
    const auto done = qScopeGuard([self] {
        if (self)
            self->m_preparing = false;
    });
    co_await m_live.loadInSteps();
    const QList<Product> *live = self ? m_live.held() : nullptr;
    if (!live || m_prepared)
        co_return;
    const quint64 generation = m_generation;
    m_begun = PreparedProducts::begun(*live);
    while (!m_begun->prepareNext(kProductsPerStep)) {
        co_await QCoro::sleepFor(std::chrono::milliseconds(0));
        // The order matters: self is tested before any member is read. A raised generation means
        // the list changed, and an empty m_begun means value() completed the work meanwhile.
        if (!self || generation != m_generation || !m_begun)
            co_return;
    }
    m_prepared = std::make_shared<const PreparedProducts>(std::move(*m_begun));
    m_begun.reset();
}

CounterProducts &sharedCounterProducts(LiveProducts &live)
{
    if (auto *shared = live.findChild<CounterProducts *>(QString(), Qt::FindDirectChildrenOnly))
        return *shared;
    return *new CounterProducts(live, &live);
}

void CounterProducts::followLive()
{
    ++m_generation;
    m_begun.reset();
    // Taken and cleared together, so the ids serve this change only; a later one without ids drops
    // the whole preparation.
    const std::optional<QList<qint64>> ids = std::exchange(m_refreshedIds, std::nullopt);
    if (!ids || !m_prepared || !m_live.held() || !prepareRefreshed(*ids))
        m_prepared.reset();
    Q_EMIT changed();
}

bool CounterProducts::prepareRefreshed(const QList<qint64> &ids)
{
    const QList<Product> &live = *m_live.held();
    if (live.size() != m_prepared->size())
        return false;
    QList<qsizetype> positions;
    for (qint64 id : ids) {
        const std::optional<qsizetype> at = m_live.positionOf(id);
        // Equal sizes do not prove equal lists, as one product may have replaced another; each id
        // must hold the same position in both.
        if (!at || m_prepared->idAt(*at) != id)
            return false;
        positions.append(*at);
    }
    m_prepared = std::make_shared<const PreparedProducts>(m_prepared->replacing(live, positions));
    return true;
}
