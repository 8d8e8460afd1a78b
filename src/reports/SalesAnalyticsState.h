#pragma once

#include "ReportService.h"
#include "SalesAnalyticsComputation.h"

#include "app/StateHolder.h"

#include <functional>
#include <memory>
#include <optional>

class CurrentUserState;
class ReportPeriodState;

// A computation of the analytics advanced in steps: the period's own, or a test's.
class AnalyticsSteps
{
public:
    virtual ~AnalyticsSteps() = default;
    // Works until the analytics are complete (true) or until passes (false); may throw.
    virtual bool advance(ReportDeadline until) = 0;
    // How far it has come, 0 to 1.
    virtual double progress() const = 0;
    // The analytics, once advance() said they are complete.
    virtual const SalesAnalytics &result() const = 0;
};

// The analytics of the held report period for the logged-in user. Computed again after the
// period, the user or the sales change, or after invalidate(): at once by value(), or in
// steps by load(), which lets the event loop run between them; a change drops a computation
// that is under way, so the newest request is the one computed, and cancel() drops it too.
class SalesAnalyticsState final : public StateHolderBase
{
    Q_OBJECT

public:
    using PermissionTest = std::function<bool(const QString &)>;
    // Starts a computation for the period, the user and whether he holds "reports.fiscal".
    using StepsSource = std::function<std::unique_ptr<AnalyticsSteps>(
        const ReportPeriod &, const std::optional<User> &, bool holdsFiscalReports)>;

    SalesAnalyticsState(ReportService &service, ReportPeriodState &period, CurrentUserState &user,
                        PermissionTest hasPermission, QObject *parent = nullptr);
    ~SalesAnalyticsState() override;

    // The analytics, computed at once when not held; a failed computation throws its error
    // until the next change.
    const SalesAnalytics &value();
    // What the holder has now, without computing: nothing before a computation ended or after a failure.
    const std::optional<SalesAnalytics> &held() const { return m_value; }
    const std::optional<QString> &error() const { return m_error; }
    // Starts the computation in steps of at most kStep each, unless the analytics are held,
    // failed, cancelled or being computed; progressed() follows each step that did not end it,
    // ready() its end, success or failure.
    void load();
    bool isLoading() const { return bool(m_running); }
    // How far the computation under way has come, 0 to 1.
    double progress() const;
    // Drops the computation under way: the holder then holds nothing, and load() starts none,
    // until the next change. ready() follows.
    void cancel();
    bool cancelled() const { return m_cancelled; }
    // Replaces how the computations start (a test's slow source); nullptr restores the own.
    void setStepsSource(StepsSource source);

    void invalidate() override;

    static constexpr std::chrono::milliseconds kStep{25};

Q_SIGNALS:
    void ready();
    void progressed();

private:
    std::unique_ptr<AnalyticsSteps> start() const;
    void scheduleStep();
    void step();
    void finish(std::optional<SalesAnalytics> value, std::optional<QString> error);

    ReportService &m_service;
    ReportPeriodState &m_period;
    CurrentUserState &m_user;
    PermissionTest m_hasPermission;
    StepsSource m_source;
    std::unique_ptr<AnalyticsSteps> m_running;
    quint64 m_generation = 0;
    std::optional<SalesAnalytics> m_value;
    std::optional<QString> m_error;
    bool m_cancelled = false;
};
