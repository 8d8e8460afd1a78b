/*
 * Provides the process-wide reports state and connects its analytics holder to widgets. A follower
 * reacts to the holder's changes by showing the loading view, and starts a computation only while
 * its widget is visible. A result that arrives while the widget is hidden stays pending until the
 * next show event, which runs the same path again.
 */
#include "ReportsState.h"

#include "ReportExports.h"

#include "app/CurrentUserState.h"
#include "app/ShellState.h"
#include "data/ProcessInstance.h"
#include "reports/ReportPeriodState.h"
#include "ui/SteppedWork.h"
#include "ui/WorkProgressDialog.h"

#include <QEvent>
#include <QWidget>

namespace {
ProcessInstance<ReportsState> installedState;
}

// The analytics holder is built from m_service, so m_service must stay declared before it in the
// class.
ReportsState::ReportsState(ShellState &shell)
    : m_shell(shell),
      m_service(shell.database()),
      m_analytics(m_service, ReportPeriodState::instance(), shell.currentUser(), &hasPermission)
{
}

QCoro::Task<ReportExport> ReportsState::exportVatSalesBook(QPointer<QWidget> screen,
                                                           ReportPeriod period)
{
    // The user and the permission are evaluated here, at the call, and travel as arguments; a
    // later change of user does not alter them for this export.
    return exportVatSalesBookCsv(m_service, std::move(screen), std::move(period),
                                 m_shell.currentUser().value(),
                                 hasPermission(QStringLiteral("reports.fiscal")));
}

ReportsState &ReportsState::instance()
{
    // The class cannot be copied, so the lambda has to return a freshly constructed object, which
    // is built in place.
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
    // While the widget is hidden m_pending stays true, and the next show event picks the result up
    // through follow().
    connect(&m_analytics, &SalesAnalyticsState::ready, this, [this] {
        closeProgress();
        if (m_widget->isVisible())
            show();
    });
    connect(&m_analytics, &SalesAnalyticsState::progressed, this, [this] {
        if (m_progress)
            m_progress->setFraction(m_analytics.progress());
    });
    m_widget->installEventFilter(this);
    follow();
}

bool AnalyticsFollower::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_widget)
        return false;
    if (event->type() == QEvent::Show && m_pending)
        follow();
    else if (event->type() == QEvent::Hide)
        closeProgress(); // a computation that goes on meanwhile gets a new window when shown
    // Returning false lets the widget handle the event itself; this filter only observes.
    return false;
}

void AnalyticsFollower::follow()
{
    // Stays true until show() has delivered an outcome, so a widget hidden halfway through is
    // followed again when it reappears.
    m_pending = true;
    closeProgress();
    if (m_analytics.held() || m_analytics.error() || m_analytics.cancelled()) {
        if (m_widget->isVisible())
            show();
        return;
    }
    m_views.loading();
    if (m_widget->isVisible()) {
        m_analytics.load();
        watchProgress();
    }
}

void AnalyticsFollower::show()
{
    m_pending = false;
    if (const std::optional<SalesAnalytics> &figures = m_analytics.held())
        m_views.data(*figures);
    else if (const std::optional<QString> &error = m_analytics.error())
        m_views.error(*error);
    else if (m_analytics.cancelled())
        m_views.cancelled();
}

void AnalyticsFollower::watchProgress()
{
    // If load() leaves nothing running, no progress window is made.
    if (!m_analytics.isLoading())
        return;
    m_progress = new WorkProgressDialog(m_widget, QStringLiteral("Calculando el informe"),
                                        QStringLiteral("Calculando las cifras del período…"), true);
    m_progress->setObjectName(QStringLiteral("analyticsProgress"));
    m_progress->setFraction(m_analytics.progress());
    connect(m_progress, &QProgressDialog::canceled, &m_analytics, &SalesAnalyticsState::cancel);
    m_progress->appearAfter(kProgressDelay);
}

void AnalyticsFollower::closeProgress()
{
    // Later: this may run inside the window's own "Cancelar".
    if (m_progress) {
        m_progress->hide();
        m_progress->deleteLater();
    }
    // Emptied now because the deletion comes later: a progress signal in between must not reach
    // the old window.
    m_progress.clear();
}
