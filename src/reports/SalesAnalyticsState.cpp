/*
 * Keeps one analytics result, or one error text, and recomputes it on demand, either in a single
 * call through value() or in short slices that load() queues on the event loop. Both routes get
 * their computation from start() and end in finish(), which stores the outcome and emits ready().
 * invalidate() empties the holder and emits changed(), but starts nothing itself, so someone must
 * ask again. The generation number rises whenever a computation ends or is dropped, which makes
 * timer steps queued earlier harmless.
 */
#include "SalesAnalyticsState.h"

#include "ReportPeriodState.h"
#include "SalesChanges.h"

#include "app/CurrentUserState.h"

#include <QTimer>

namespace {

// The period's own computation.
class PeriodAnalyticsSteps final : public AnalyticsSteps
{
public:
    explicit PeriodAnalyticsSteps(std::unique_ptr<SalesAnalyticsComputation> computation)
        : m_computation(std::move(computation))
    {
    }
    bool advance(ReportDeadline until) override { return m_computation->advance(until); }
    double progress() const override { return m_computation->progress(); }
    const SalesAnalytics &result() const override { return m_computation->result(); }

private:
    std::unique_ptr<SalesAnalyticsComputation> m_computation;
};

} // namespace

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

std::unique_ptr<AnalyticsSteps> SalesAnalyticsState::start() const
{
    // Asked anew for each computation, so the answer belongs to the same moment as the user passed
    // along with it.
    const bool fiscal = m_hasPermission(QStringLiteral("reports.fiscal"));
    if (m_source)
        return m_source(m_period.value(), m_user.value(), fiscal);
    return std::make_unique<PeriodAnalyticsSteps>(
        m_service.startSalesAnalytics(m_period.value(), m_user.value(), fiscal));
}

void SalesAnalyticsState::setStepsSource(StepsSource source)
{
    m_source = std::move(source);
    // A result from the previous source must not outlive it.
    invalidate();
}

const SalesAnalytics &SalesAnalyticsState::value()
{
    // A cancelled holder still computes here. A stepped computation under way is not waited for:
    // this one starts from the beginning, and finish() then drops the other.
    if (!m_value && !m_error) {
        try {
            std::unique_ptr<AnalyticsSteps> computation = start();
            computation->advance(ReportDeadline::max());
            finish(computation->result(), std::nullopt);
        } catch (const std::exception &error) {
            finish(std::nullopt, QString::fromUtf8(error.what()));
        }
    }
    // Whatever exception type the computation threw, callers get a DatabaseError with its text,
    // again at each call until invalidate() clears it.
    if (m_error)
        throw DatabaseError(*m_error);
    return *m_value;
}

void SalesAnalyticsState::load()
{
    if (m_value || m_error || m_running || m_cancelled)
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
            // Queued before the signal: a slot that calls invalidate() and load() raises the
            // generation, so this step dies. Queued afterwards, it would carry the new generation
            // and run beside the new computation's own steps.
            scheduleStep();
            Q_EMIT progressed();
            return;
        }
        // The result is copied into finish()'s parameter before finish() destroys the computation
        // that owns it.
        finish(m_running->result(), std::nullopt);
    } catch (const std::exception &error) {
        finish(std::nullopt, QString::fromUtf8(error.what()));
    }
}

double SalesAnalyticsState::progress() const
{
    if (m_running)
        return m_running->progress();
    return m_value ? 1 : 0;
}

void SalesAnalyticsState::cancel()
{
    if (!m_running)
        return;
    ++m_generation;
    m_running.reset();
    // Keeps load() from starting again at once, for example from a slot of the ready() below.
    m_cancelled = true;
    Q_EMIT ready();
}

void SalesAnalyticsState::finish(std::optional<SalesAnalytics> value, std::optional<QString> error)
{
    ++m_generation;
    m_running.reset();
    m_value = std::move(value);
    m_error = std::move(error);
    m_cancelled = false;
    Q_EMIT ready();
}

void SalesAnalyticsState::invalidate()
{
    ++m_generation;
    m_running.reset();
    m_value.reset();
    m_error.reset();
    m_cancelled = false;
    Q_EMIT changed();
}
