/*
 * Turns the reports into files while a progress window is up. Both CSV exports go through
 * exportCsv: ask for the place, run the work in steps, then write what it built. The PDF export
 * runs its rendering the same way and passes the bytes to the share sink. The objects that do the
 * work live in the calling coroutine and the lambdas reach them by reference, so that coroutine
 * has to wait for the task before it ends.
 */
#include "ReportExports.h"

#include "ReportCsvFile.h"
#include "reports/ProfitabilityCsv.h"
#include "reports/ReportFileTexts.h"
#include "reports/ReportPdf.h"
#include "reports/ReportService.h"
#include "reports/VatSalesBook.h"

#include "printing/ShareSink.h"
#include "printing/layout/PdfRenderer.h"
#include "ui/SteppedWork.h"

#include <functional>

namespace {

// proposedName stays empty here, since it depends on the period; proposed fills it in on a copy.
const ReportCsvTarget kProfitability{
    QStringLiteral("Guardar Reporte de Rentabilidad CSV"), {}, QStringLiteral("Rentabilidad_")};
const ReportCsvTarget kVatBook{
    QStringLiteral("Guardar Libro IVA Ventas CSV"), {}, QStringLiteral("LibroIVAVentas_")};

ReportCsvTarget proposed(ReportCsvTarget target, const QString &prefix, const ReportPeriod &period)
{
    target.proposedName = reportFileName(prefix, period);
    return target;
}

// Asks for the place, then runs the work that builds the file under the progress window and,
// unless cancelled, writes the bytes it built.
QCoro::Task<ReportExport> exportCsv(QPointer<QWidget> screen, ReportCsvTarget target, QString title,
                                    QString text, SteppedWork work,
                                    std::function<QByteArray()> built)
{
    const std::optional<QString> path = chooseReportCsvPath(screen, target);
    ReportExport result;
    // No place chosen leaves cancelled false; only a cancel of the progress window sets it. Both
    // give no path.
    if (!path)
        co_return result;
    // screen is a QPointer because the widget can be deleted while a coroutine is suspended; it
    // then reads as null.
    QCoro::Task<bool> running = runSteppedWork(screen, title, text, std::move(work));
    if (!co_await running) {
        result.cancelled = true;
        co_return result;
    }
    // built takes the bytes out of the finished work, so it must come after the wait and the
    // cancel check.
    result.path = writeReportCsv(*path, target, built());
    co_return result;
}

} // namespace

QCoro::Task<ReportExport> exportProfitabilityCsv(QPointer<QWidget> screen, ReportPeriod period,
                                                 SalesAnalytics analytics)
{
    // The time is taken before the dialog opens, not when the bytes are written.
    ProfitabilityCsvWriting writing(period, std::move(analytics), DateTime::now());
    QCoro::Task<ReportExport> exporting =
        exportCsv(screen, proposed(kProfitability, QStringLiteral("Rentabilidad"), period),
                  QStringLiteral("Exportar a Excel / CSV"),
                  QStringLiteral("Generando el reporte de rentabilidad…"),
                  {[&writing](auto until) { return writing.advance(until); },
                   [&writing] { return writing.progress(); }},
                  [&writing] { return writing.takeBytes(); });
    ReportExport result = co_await exporting;
    co_return result;
}

QCoro::Task<ReportExport> exportVatSalesBookCsv(ReportService &service, QPointer<QWidget> screen,
                                                ReportPeriod period, std::optional<User> user,
                                                bool holdsFiscalReports)
{
    // Read from the place's choice on, and issued then.
    std::unique_ptr<VatSalesBookReading> reading;
    QCoro::Task<ReportExport> exporting = exportCsv(
        screen, proposed(kVatBook, QStringLiteral("LibroIVAVentas"), period),
        QStringLiteral("Libro IVA Ventas"), QStringLiteral("Leyendo las ventas del período…"),
        {[&](auto until) {
             // The first step starts the reading, so nothing is read when the user cancels the
             // dialog. service is held by reference and must outlive the task.
             if (!reading)
                 reading = service.startVatSalesBook(period, user, holdsFiscalReports);
             return reading->advance(until);
         },
         [&reading] { return reading ? reading->progress() : 0.0; }},
        [&reading] { return reading->takeCsv(); });
    ReportExport result = co_await exporting;
    co_return result;
}

QCoro::Task<bool> exportReportPdf(QPointer<QWidget> screen, ReportPeriod period, QString title,
                                  SalesAnalytics analytics)
{
    // One time serves both the document and the file name, so that the two agree.
    const DateTime issuedAt = DateTime::now();
    PdfRendering rendering(reportPdfDocument(period, title, analytics, issuedAt));
    QCoro::Task<bool> running = runSteppedWork(
        screen, QStringLiteral("Imprimir Informe"), QStringLiteral("Generando el informe PDF…"),
        {[&rendering](auto until) { return rendering.advance(until); },
         [&rendering] { return rendering.progress(); }});
    if (!co_await running)
        co_return false;
    PdfFile file{rendering.takeBytes(), reportPdfName(title, issuedAt)};
    QCoro::Task<> sharing = ShareSink::instance().share(std::move(file));
    co_await sharing;
    co_return true;
}
