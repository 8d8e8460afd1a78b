#pragma once

#include "ReportExports.h"

#include "reports/ReportService.h"
#include "reports/SalesAnalyticsState.h"

#include <QObject>
#include <QPointer>

#include <functional>

class ShellState;
class WorkProgressDialog;

// salesAnalyticsHolder over the shell's database: the one value the reports screen and the
// VAT page read, for the held period and the logged-in user.
class ReportsState
{
public:
    explicit ReportsState(ShellState &shell);
    ReportsState(const ReportsState &) = delete;
    ReportsState &operator=(const ReportsState &) = delete;

    // The installed state, else the process's own over ShellState::instance(), made on first use.
    static ReportsState &instance();
    // Replaces the process state (nullptr restores the process's own). The caller keeps ownership.
    static void setInstance(ReportsState *state);

    SalesAnalyticsState &analytics() { return m_analytics; }
    // The period's VAT sales book for the logged-in user, saved where the dialog says; see
    // exportVatSalesBookCsv.
    QCoro::Task<ReportExport> exportVatSalesBook(QPointer<QWidget> screen, ReportPeriod period);

private:
    ShellState &m_shell;
    ReportService m_service;
    SalesAnalyticsState m_analytics;
};

// Shows a holder's analytics on a widget: the loading state at once after every change, then
// the figures (or the error) once the holder has computed them in steps, the window painting
// and answering meanwhile; nothing is computed while the widget is hidden: a change then is
// read when it is next shown. A computation that runs past kProgressDelay while the widget is
// shown gets a progress window whose "Cancelar" drops it: the cancelled state is shown then.
class AnalyticsFollower final : public QObject
{
    Q_OBJECT

public:
    struct Views
    {
        std::function<void()> loading;
        std::function<void(const SalesAnalytics &)> data;
        std::function<void(const QString &error)> error;
        std::function<void()> cancelled;
    };

    AnalyticsFollower(SalesAnalyticsState &analytics, QWidget *shown, Views views);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow();
    void show();
    void watchProgress();
    void closeProgress();

    SalesAnalyticsState &m_analytics;
    QWidget *m_widget;
    Views m_views;
    bool m_pending = true;
    QPointer<WorkProgressDialog> m_progress;
};
