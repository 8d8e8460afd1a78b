#include "ReportsState.h"

#include "ReportExports.h"

#include "app/CurrentUserState.h"
#include "app/ShellState.h"
#include "data/ProcessInstance.h"
#include "reports/ReportPeriodState.h"

#include <QEvent>
#include <QWidget>

namespace {
ProcessInstance<ReportsState> installedState;
}

ReportsState::ReportsState(ShellState &shell)
    : m_shell(shell),
      m_service(shell.database()),
      m_analytics(m_service, ReportPeriodState::instance(), shell.currentUser(), &hasPermission)
{
}

std::optional<QString> ReportsState::exportVatSalesBook(QWidget *parent, const ReportPeriod &period)
{
    return exportVatSalesBookCsv(m_service, parent, period, m_shell.currentUser().value(),
                                 hasPermission(QStringLiteral("reports.fiscal")));
}

ReportsState &ReportsState::instance()
{
    return installedState.installedOr([] { return ReportsState(ShellState::instance()); });
}

void ReportsState::setInstance(ReportsState *state)
{
    installedState.setInstance(state);
}

AnalyticsFollower::AnalyticsFollower(SalesAnalyticsState &analytics, QWidget *shown, Views views)
    : QObject(shown), m_analytics(analytics), m_widget(shown), m_views(std::move(views))
{
    connect(&m_analytics, &StateHolderBase::changed, this, &AnalyticsFollower::follow);
    connect(&m_analytics, &SalesAnalyticsState::ready, this, [this] {
        if (m_widget->isVisible())
            show();
    });
    m_widget->installEventFilter(this);
    follow();
}

bool AnalyticsFollower::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_widget && event->type() == QEvent::Show && m_pending)
        follow();
    return false;
}

void AnalyticsFollower::follow()
{
    m_pending = true;
    if (m_analytics.held() || m_analytics.error()) {
        if (m_widget->isVisible())
            show();
        return;
    }
    m_views.loading();
    if (m_widget->isVisible())
        m_analytics.load();
}

void AnalyticsFollower::show()
{
    m_pending = false;
    if (const std::optional<SalesAnalytics> &figures = m_analytics.held())
        m_views.data(*figures);
    else if (const std::optional<QString> &error = m_analytics.error())
        m_views.error(*error);
}
