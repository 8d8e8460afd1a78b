#include "ReportActions.h"

#include "ReportsState.h"

#include "ReportExports.h"
#include "treasury/TreasuryFailure.h"
#include "ui/SnackBar.h"

void exportProfitabilityFromScreen(QWidget *screen, const ReportPeriod &period,
                                   const SalesAnalytics &analytics)
{
    const QPointer<QWidget> shown(screen);
    const std::optional<QString> path = exportProfitabilityCsv(screen, period, analytics);
    if (path && shown)
        showSnackBar(shown, QStringLiteral("Reporte guardado exitosamente en: ") + *path,
                     SnackKind::Success);
}

QCoro::Task<> printReportPdf(QPointer<QWidget> screen, ReportPeriod period, QString title,
                             SalesAnalytics analytics)
{
    QString failure;
    try {
        QCoro::Task<> exporting = exportReportPdf(std::move(period), std::move(title),
                                                  std::move(analytics));
        co_await exporting;
    } catch (const std::exception &error) {
        failure = failureText(QStringLiteral("generar el informe PDF"), error);
    }
    if (!failure.isEmpty() && screen)
        showSnackBar(screen, failure, SnackKind::Error);
}

void exportVatSalesBookFromScreen(QWidget *screen, ReportsState &reports,
                                  const ReportPeriod &period)
{
    const QPointer<QWidget> shown(screen);
    try {
        const std::optional<QString> path = reports.exportVatSalesBook(screen, period);
        if (!shown)
            return;
        if (path)
            showSnackBar(shown, QStringLiteral("Libro IVA Ventas guardado en: ") + *path,
                         SnackKind::Success, std::chrono::seconds(5));
        else
            showSnackBar(shown, QStringLiteral("No se pudo guardar el Libro IVA Ventas."),
                         SnackKind::Error);
    } catch (const std::exception &error) {
        if (shown)
            showSnackBar(shown, failureText(QStringLiteral("generar el Libro IVA Ventas"), error),
                         SnackKind::Error);
    }
}
