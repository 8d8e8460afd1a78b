/*
 * Holds one preparation of the live product list, built at the first value() and shared by
 * pointer, so a reader's copy stays alive after it is replaced here. A change of the live list
 * ends in followLive(), which patches the held preparation or drops it and then emits changed().
 */
#include "CounterProducts.h"

#include "catalog/LiveProducts.h"

#include <utility>

CounterProducts::CounterProducts(LiveProducts &live, QObject *parent)
    : StateHolderBase(parent), m_live(live)
{
    connect(&live, &LiveProducts::productsRefreshed, this,
            [this](const QList<qint64> &ids) { m_refreshedIds = ids; });
    connect(&live, &StateHolderBase::changed, this, &CounterProducts::followLive);
}

std::shared_ptr<const PreparedProducts> CounterProducts::value()
{
    if (!m_prepared) {
        try {
            m_prepared = std::make_shared<const PreparedProducts>(m_live.value());
        } catch (const DatabaseError &) {
            // The empty result is kept like any other, so reading is not tried again until a
            // change or invalidate() drops it.
            m_prepared = std::make_shared<const PreparedProducts>();
        }
    }
    return m_prepared;
}

void CounterProducts::invalidate()
{
    m_prepared.reset();
    Q_EMIT changed();
}

void CounterProducts::followLive()
{
    // Taking the ids out ties them to this one change; a later change that names none drops the
    // whole preparation.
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
        if (!at || m_prepared->idAt(*at) != id)
            return false;
        positions.append(*at);
    }
    m_prepared = std::make_shared<const PreparedProducts>(m_prepared->replacing(live, positions));
    return true;
}
