#include "PrintSink.h"

#include "PrintingError.h"
#include "data/ProcessInstance.h"

#include <QApplication>
#include <QBuffer>
#include <QPainter>
#include <QPdfDocument>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>

#include <QCoroSignal>

#include <memory>

namespace {

ProcessInstance<PrintSink> installedSink;

// Pages are rasterised for the printer at no more than this resolution: plenty for receipt
// and office printers, and an A4 page stays within some 35 MB.
constexpr int kMaxPrintDpi = 300;

// The document's own page size, margin-free.
void setPage(QPrinter &printer, const QSizeF &points, const QString &name)
{
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(points, QPageSize::Point, name, QPageSize::ExactMatch));
    printer.setPageMargins(QMarginsF());
}

} // namespace

void printDocumentOn(QPdfDocument &document, QPrinter &printer)
{
    setPage(printer, document.pagePointSize(0), printer.docName());
    QPainter painter;
    if (!painter.begin(&printer))
        throw PrintingError(
            QStringLiteral("No se pudo iniciar la impresión en la impresora elegida."));
    const int dpi = std::min(printer.resolution(), kMaxPrintDpi);
    const QRectF target = printer.pageLayout().fullRectPixels(printer.resolution());
    for (int page = 0; page < document.pageCount(); ++page) {
        if (page > 0)
            printer.newPage();
        const QSizeF points = document.pagePointSize(page);
        const QSize pixels = (points * dpi / 72.0).toSize();
        painter.drawImage(target, document.render(page, pixels));
    }
    painter.end();
}

PrintSink &PrintSink::instance()
{
    return installedSink.installedOr([] { return DialogPrintSink(); });
}

void PrintSink::setInstance(PrintSink *sink)
{
    installedSink.setInstance(sink);
}

QCoro::Task<> DialogPrintSink::print(PdfFile file)
{
    QBuffer buffer(&file.bytes);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument document;
    document.load(&buffer);
    if (document.status() != QPdfDocument::Status::Ready || document.pageCount() == 0)
        throw PrintingError(QStringLiteral("No se pudo preparar el documento para imprimir."));

    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(file.name);
    setPage(*printer, document.pagePointSize(0), file.name);

    QPointer<QPrintDialog> dialog = new QPrintDialog(printer.get(), QApplication::activeWindow());
    dialog->setWindowTitle(QStringLiteral("Imprimir %1").arg(file.name));
    dialog->open();
    auto finished = qCoro(dialog.data(), &QDialog::finished);
    const int result = co_await finished;
    if (dialog)
        dialog->deleteLater();
    if (result != QDialog::Accepted)
        co_return;
    printDocumentOn(document, *printer);
}
