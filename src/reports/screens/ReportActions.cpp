/*
 * Runs the exports a screen can start and reports their outcome in a snack bar on it. Each
 * coroutine first returns if stepped work is already running over the screen, then awaits the
 * export and chooses a message. The screen is held in a QPointer because it may be destroyed
 * during the wait, so it is checked again before a message is shown.
 */
#include "ReportActions.h"

#include "ReportsState.h"

#include "ReportExports.h"
#include "treasury/TreasuryFailure.h"
#include "ui/SnackBar.h"
#include "ui/SteppedWork.h"

namespace {

void tellCancelled(QWidget *screen)
{
    if (screen)
        showSnackBar(screen, kExportCancelledText, SnackKind::Warning);
}

} // namespace

// The period and analytics are taken by value, so they live in the coroutine's frame across the
// wait. An export that ends without a path and without a cancel shows nothing.
QCoro::Task<> exportProfitabilityFromScreen(QPointer<QWidget> screen, ReportPeriod period,
                                            SalesAnalytics analytics)
{
    if (steppedWorkRunning(screen))
        co_return;
    QCoro::Task<ReportExport> exporting = exportProfitabilityCsv(screen, std::move(period),
                                                                 std::move(analytics));
    const ReportExport done = co_await exporting;
    if (done.cancelled)
        tellCancelled(screen);
    else if (done.path && screen)
        showSnackBar(screen, QStringLiteral("Reporte guardado exitosamente en: ") + *done.path,
                     SnackKind::Success);
}

QCoro::Task<> printReportPdf(QPointer<QWidget> screen, ReportPeriod period, QString title,
                             SalesAnalytics analytics)
{
    if (steppedWorkRunning(screen))
        co_return;
    QString failure;
    // Starts as true so that an exception, which leaves it untouched, is told as a failure and not
    // as a cancel.
    bool built = true;
    try {
        QCoro::Task<bool> exporting = exportReportPdf(screen, std::move(period), std::move(title),
                                                      std::move(analytics));
        built = co_await exporting;
    } catch (const std::exception &error) {
        failure = failureText(QStringLiteral("generar el informe PDF"), error);
    }
    if (!built)
        tellCancelled(screen);
    else if (!failure.isEmpty() && screen)
        showSnackBar(screen, failure, SnackKind::Error);
}

// The reports object is held by reference and must live until the export ends.
QCoro::Task<> exportVatSalesBookFromScreen(QPointer<QWidget> screen, ReportsState &reports,
                                           ReportPeriod period)
{
    if (steppedWorkRunning(screen))
        co_return;
    ReportExport done;
    QString failure;
    try {
        QCoro::Task<ReportExport> exporting = reports.exportVatSalesBook(screen, std::move(period));
        done = co_await exporting;
    } catch (const std::exception &error) {
        failure = failureText(QStringLiteral("generar el Libro IVA Ventas"), error);
    }
    // One check after the wait covers all the messages below.
    if (!screen)
        co_return;
    if (!failure.isEmpty())
        showSnackBar(screen, failure, SnackKind::Error);
    else if (done.cancelled)
        tellCancelled(screen);
    else if (done.path)
        showSnackBar(screen, QStringLiteral("Libro IVA Ventas guardado en: ") + *done.path,
                     SnackKind::Success, std::chrono::seconds(5));
    else
        showSnackBar(screen, QStringLiteral("No se pudo guardar el Libro IVA Ventas."),
                     SnackKind::Error);
}
