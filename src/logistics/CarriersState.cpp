/*
 * Loads the carrier accounts on the first phase() call and again on each invalidate(), through one
 * coroutine that stores its result and emits changed() only if no newer load has begun.
 */
#include "CarriersState.h"

#include "data/ProcessInstance.h"

#include <QPointer>

#include <exception>

namespace {

ProcessInstance<CarriersState> installedState;

} // namespace

CarriersState &CarriersState::instance()
{
    return installedState.installedOr([] { return CarriersState(); });
}

void CarriersState::setInstance(CarriersState *state)
{
    installedState.setInstance(state);
}

CarriersState::Phase CarriersState::phase()
{
    if (!m_started) {
        m_started = true;
        load(m_generation);
    }
    return m_phase;
}

void CarriersState::invalidate()
{
    m_started = true;
    m_phase = Phase::Loading;
    load(++m_generation);
    Q_EMIT changed();
}

QCoro::Task<> CarriersState::load(int generation)
{
    QPointer<CarriersState> self(this);
    std::optional<QList<ShippingCarrier>> carriers;
    QString error;
    try {
        carriers = co_await m_service.listCarriers();
    } catch (const std::exception &e) {
        error = QString::fromUtf8(e.what());
    }
    // self is tested first, because the holder may be destroyed during the await and m_generation
    // is its member. After two quick invalidations, load 1 finds m_generation at 2 and drops its
    // result.
    if (!self || generation != m_generation)
        co_return;
    if (carriers) {
        m_carriers = std::move(carriers);
        m_phase = Phase::Ready;
    } else {
        m_error = error;
        m_phase = Phase::Failed;
    }
    Q_EMIT changed();
}
