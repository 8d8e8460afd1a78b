/*
 * Holds the shared state of the reports and keeps widgets in step with the sales analytics. Each
 * change marks an AnalyticsFollower as pending and shows its loading view. A visible widget then
 * gets its data from the event loop, a hidden one when it is next shown.
 */
#include "ReportsState.h"

#include "app/CurrentUserState.h"
#include "app/ShellState.h"
#include "data/ProcessInstance.h"
#include "reports/ReportPeriodState.h"

#include <QEvent>
#include <QTimer>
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
    return m_service.exportVatSalesBookCsv(parent, period, m_shell.currentUser().value(),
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
    m_widget->installEventFilter(this);
    // The first run loads the present value, since the signal tells only of later changes.
    follow();
}

bool AnalyticsFollower::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_widget && event->type() == QEvent::Show && m_pending)
        follow();
    // False lets the widget handle the event itself.
    return false;
}

void AnalyticsFollower::follow()
{
    m_pending = true;
    m_views.loading();
    // Several changes in one turn of the event loop share one queued load.
    if (m_queued || !m_widget->isVisible())
        return;
    m_queued = true;
    QTimer::singleShot(0, this, [this] {
        m_queued = false;
        // If the widget was hidden meanwhile, m_pending stays true and the next Show event loads
        // the data.
        if (m_widget->isVisible())
            show();
    });
}

void AnalyticsFollower::show()
{
    m_pending = false;
    try {
        m_views.data(m_analytics.value());
    } catch (const std::exception &error) {
        m_views.error(QString::fromUtf8(error.what()));
    }
}
