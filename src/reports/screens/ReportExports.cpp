#include "ReportExports.h"

#include "ReportCsvFile.h"
#include "reports/ProfitabilityCsv.h"
#include "reports/ReportFileTexts.h"
#include "reports/ReportPdf.h"
#include "reports/ReportService.h"

#include "printing/ShareSink.h"

std::optional<QString> exportProfitabilityCsv(QWidget *parent, const ReportPeriod &period,
                                              const SalesAnalytics &analytics)
{
    return saveReportCsv(parent,
                         {QStringLiteral("Guardar Reporte de Rentabilidad CSV"),
                          reportFileName(QStringLiteral("Rentabilidad"), period),
                          QStringLiteral("Rentabilidad_")},
                         profitabilityCsv(period, analytics, DateTime::now()));
}

std::optional<QString> exportVatSalesBookCsv(ReportService &service, QWidget *parent,
                                             const ReportPeriod &period,
                                             const std::optional<User> &user,
                                             bool holdsFiscalReports)
{
    const QByteArray book = service.vatSalesBook(period, user, holdsFiscalReports);
    return saveReportCsv(parent,
                         {QStringLiteral("Guardar Libro IVA Ventas CSV"),
                          reportFileName(QStringLiteral("LibroIVAVentas"), period),
                          QStringLiteral("LibroIVAVentas_")},
                         book);
}

QCoro::Task<> exportReportPdf(ReportPeriod period, QString title, SalesAnalytics analytics)
{
    PdfFile file = reportPdf(period, title, analytics, DateTime::now());
    QCoro::Task<> sharing = ShareSink::instance().share(std::move(file));
    co_await sharing;
}
