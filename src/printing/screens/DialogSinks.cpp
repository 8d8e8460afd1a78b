/*
 * Sends finished PDFs to a printer or to a file the user picks. Both sinks are coroutines that
 * open a dialog without blocking, suspend until it finishes and go on only if it was accepted.
 * Printing loads the PDF before the dialog opens and later draws each page as an image; sharing
 * writes the bytes unchanged. A PDF that cannot be loaded or saved is thrown as PrintingError to
 * whoever awaits the task.
 */
#include "DialogSinks.h"

#include "data/KnownFolders.h"
#include "printing/PrintingError.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QPainter>
#include <QPdfDocument>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>

#include <QCoroSignal>

#include <memory>

namespace {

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

// The bytes go to a temporary file that replaces the target only on commit, so a failed or short
// write leaves an existing file as it was.
void save(const QString &path, const QByteArray &bytes)
{
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        throw PrintingError(QStringLiteral("No se pudo guardar el PDF: %1").arg(out.errorString()));
}

} // namespace

void printDocumentOn(QPdfDocument &document, QPrinter &printer)
{
    // Set here although print has already done so, because the dialog may have changed the paper.
    // The first page's size holds for the whole job.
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
        // A4 at 300 dpi: 595 x 842 points times 300 / 72 gives about 2479 x 3508 pixels. On a 600
        // dpi printer the target is twice as wide, and drawImage stretches the image to fill it.
        const QSize pixels = (points * dpi / 72.0).toSize();
        painter.drawImage(target, document.render(page, pixels));
    }
    painter.end();
}

QCoro::Task<> DialogPrintSink::print(PdfFile file)
{
    // The document reads from the buffer and the buffer from file.bytes, so both must outlive it;
    // all three live in the coroutine's frame across the wait.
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
    // The guarded pointer is null if the dialog was destroyed meanwhile, for example with its
    // parent window.
    if (dialog)
        dialog->deleteLater();
    if (result != QDialog::Accepted)
        co_return;
    printDocumentOn(document, *printer);
}

QCoro::Task<> DialogShareSink::share(PdfFile file)
{
    QPointer<QFileDialog> dialog
        = new QFileDialog(QApplication::activeWindow(), QStringLiteral("Guardar PDF"),
                          QDir(KnownFolders::instance().documents()).filePath(file.name),
                          QStringLiteral("Documento PDF (*.pdf)"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(QStringLiteral("pdf"));
    dialog->open();
    auto finished = qCoro(dialog.data(), &QDialog::finished);
    const int result = co_await finished;
    const QStringList chosen = dialog ? dialog->selectedFiles() : QStringList();
    if (dialog)
        dialog->deleteLater();
    if (result == QDialog::Accepted && !chosen.isEmpty())
        save(chosen.first(), file.bytes);
}

void installDialogSinks()
{
    // Static, so that the registered addresses stay valid after this function returns.
    static DialogPrintSink printDialog;
    static DialogShareSink saveDialog;
    PrintSink::setProcessDefault(&printDialog);
    ShareSink::setProcessDefault(&saveDialog);
}
