#pragma once

#include "ReportService.h"
#include "SalesAnalyticsComputation.h"

#include "app/StateHolder.h"

#include <functional>
#include <memory>
#include <optional>

class CurrentUserState;
class ReportPeriodState;

// The analytics of the held report period for the logged-in user. Computed again after the
// period, the user or the sales change, or after invalidate(): at once by value(), or in
// steps by load(), which lets the event loop run between them; a change drops a computation
// that is under way, so the newest request is the one computed.
class SalesAnalyticsState final : public StateHolderBase
{
    Q_OBJECT

public:
    using PermissionTest = std::function<bool(const QString &)>;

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
    // failed or being computed; ready() follows its end, success or failure.
    void load();
    bool isLoading() const { return bool(m_running); }

    void invalidate() override;

    static constexpr std::chrono::milliseconds kStep{25};

Q_SIGNALS:
    void ready();

private:
    std::unique_ptr<SalesAnalyticsComputation> start() const;
    void scheduleStep();
    void step();
    void finish(std::optional<SalesAnalytics> value, std::optional<QString> error);

    ReportService &m_service;
    ReportPeriodState &m_period;
    CurrentUserState &m_user;
    PermissionTest m_hasPermission;
    std::unique_ptr<SalesAnalyticsComputation> m_running;
    quint64 m_generation = 0;
    std::optional<SalesAnalytics> m_value;
    std::optional<QString> m_error;
};
