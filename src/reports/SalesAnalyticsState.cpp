#include "SalesAnalyticsState.h"

#include "ReportPeriodState.h"
#include "SalesChanges.h"

#include "app/CurrentUserState.h"

#include <QTimer>

SalesAnalyticsState::SalesAnalyticsState(ReportService &service, ReportPeriodState &period,
                                         CurrentUserState &user, PermissionTest hasPermission,
                                         QObject *parent)
    : StateHolderBase(parent),
      m_service(service),
      m_period(period),
      m_user(user),
      m_hasPermission(std::move(hasPermission))
{
    connect(&period, &StateHolderBase::changed, this, &SalesAnalyticsState::invalidate);
    connect(&user, &StateHolderBase::changed, this, &SalesAnalyticsState::invalidate);
    connect(&SalesChanges::instance(), &SalesChanges::changed, this, &SalesAnalyticsState::invalidate);
}

SalesAnalyticsState::~SalesAnalyticsState() = default;

std::unique_ptr<SalesAnalyticsComputation> SalesAnalyticsState::start() const
{
    return m_service.startSalesAnalytics(m_period.value(), m_user.value(),
                                         m_hasPermission(QStringLiteral("reports.fiscal")));
}

const SalesAnalytics &SalesAnalyticsState::value()
{
    if (!m_value && !m_error) {
        try {
            std::unique_ptr<SalesAnalyticsComputation> computation = start();
            computation->advance(ReportDeadline::max());
            finish(computation->result(), std::nullopt);
        } catch (const std::exception &error) {
            finish(std::nullopt, QString::fromUtf8(error.what()));
        }
    }
    if (m_error)
        throw DatabaseError(*m_error);
    return *m_value;
}

void SalesAnalyticsState::load()
{
    if (m_value || m_error || m_running)
        return;
    try {
        m_running = start();
    } catch (const std::exception &error) {
        finish(std::nullopt, QString::fromUtf8(error.what()));
        return;
    }
    scheduleStep();
}

void SalesAnalyticsState::scheduleStep()
{
    // A step of a computation dropped meanwhile finds another generation and does nothing.
    QTimer::singleShot(0, this, [this, generation = m_generation] {
        if (generation == m_generation)
            step();
    });
}

void SalesAnalyticsState::step()
{
    if (!m_running)
        return;
    try {
        if (!m_running->advance(std::chrono::steady_clock::now() + kStep)) {
            scheduleStep();
            return;
        }
        finish(m_running->result(), std::nullopt);
    } catch (const std::exception &error) {
        finish(std::nullopt, QString::fromUtf8(error.what()));
    }
}

void SalesAnalyticsState::finish(std::optional<SalesAnalytics> value, std::optional<QString> error)
{
    ++m_generation;
    m_running.reset();
    m_value = std::move(value);
    m_error = std::move(error);
    Q_EMIT ready();
}

void SalesAnalyticsState::invalidate()
{
    ++m_generation;
    m_running.reset();
    m_value.reset();
    m_error.reset();
    Q_EMIT changed();
}
