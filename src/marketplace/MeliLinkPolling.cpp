/*
 * Polls the account status on a timer until its "used" count exceeds the baseline passed to start,
 * or the ticks run out. Each request carries the generation it was started in, so an answer from
 * before a restart changes nothing, not even the asking flag of the new round.
 */
#include "MeliLinkPolling.h"

#include "MeliBridge.h"

#include <QPointer>

namespace {

constexpr int kMaxTicks = 40;

} // namespace

MeliLinkPolling::MeliLinkPolling(QObject *parent) : QObject(parent)
{
    m_timer.setInterval(std::chrono::seconds(3));
    connect(&m_timer, &QTimer::timeout, this, &MeliLinkPolling::tick);
}

void MeliLinkPolling::start(CloudApiClient client, qint64 baselineUsed)
{
    m_client = std::move(client);
    m_baselineUsed = baselineUsed;
    m_ticks = 0;
    ++m_generation;
    m_asking = false;
    m_timer.start();
}

void MeliLinkPolling::tick()
{
    // Ticks 1 to 40 may ask; at 3 s each, giving up comes after about 123 s.
    if (++m_ticks > kMaxTicks) {
        m_timer.stop();
        Q_EMIT gaveUp();
        return;
    }
    if (!m_asking)
        ask(m_generation);
}

QCoro::Task<> MeliLinkPolling::ask(int generation)
{
    m_asking = true;
    const QPointer<MeliLinkPolling> self(this);
    QJsonObject reply;
    try {
        reply = co_await fetchMeliStatus(m_client);
    } catch (const std::exception &) {
        // The next tick asks again.
    }
    if (!self || generation != m_generation)
        co_return;
    m_asking = false;
    // An inactive timer means stop or giving up came first, so a late answer is not announced.
    if (m_timer.isActive() && bridgeSucceeded(reply)
        && bridgeCount(reply, QStringLiteral("used")) > m_baselineUsed) {
        m_timer.stop();
        Q_EMIT linked(reply);
    }
}
