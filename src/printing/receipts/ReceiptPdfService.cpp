/*
 * Turns a sale into a named PDF and passes it to the print or share sink. Both coroutines take the
 * same path: gather the facts, lay them out as a roll or an A4 page, render with the file name as
 * the document's title, then await the sink. The sale and settings arrive by value, so the
 * coroutine holds its own copies while it is suspended.
 */
#include "ReceiptPdfService.h"

#include "A4ReceiptLayout.h"
#include "ReceiptFacts.h"
#include "ReceiptFonts.h"
#include "ThermalReceiptLayout.h"
#include "printing/PrintSink.h"
#include "printing/ShareSink.h"
#include "printing/layout/PdfRenderer.h"

namespace {

QString named(const QString &prefix, const Sale &sale)
{
    return QStringLiteral("%1_%2.pdf").arg(prefix).arg(sale.id);
}

PdfFile renderedFile(const LayoutDocument &built, const QString &name)
{
    // Works on a copy because the title has to be set before rendering and the caller's document
    // is const.
    LayoutDocument document = built;
    document.title = name;
    return PdfFile{renderPdf(document), name};
}

} // namespace

LayoutDocument buildReceiptPdf(bool exchangeTicket, bool thermal, const BusinessProfile &settings,
                               const Sale &sale)
{
    const ReceiptFacts facts = makeReceiptFacts(exchangeTicket, settings, sale);
    return thermal ? thermalReceiptDocument(facts, ReceiptFonts::theme())
                   : a4ReceiptDocument(facts, ReceiptFonts::theme());
}

QString receiptPrintName(bool exchangeTicket, bool thermal, const Sale &sale)
{
    QString prefix;
    // The exchange test comes first, so an exchange copy of a credit note is named
    // "Ticket_Cambio", not "Nota_de_Credito".
    if (exchangeTicket)
        prefix = QStringLiteral("Ticket_Cambio");
    else if (sale.isCreditNote())
        prefix = QStringLiteral("Nota_de_Credito");
    else
        prefix = thermal ? QStringLiteral("Ticket") : QStringLiteral("Factura");
    if (!thermal)
        prefix += QStringLiteral("_A4");
    return named(prefix, sale);
}

QString receiptShareName(const Sale &sale)
{
    return named(sale.isCreditNote() ? QStringLiteral("Nota_de_Credito")
                                     : QStringLiteral("Comprobante"),
                 sale);
}

QCoro::Task<> printReceipt(BusinessProfile settings, Sale sale, bool exchangeTicket, bool thermal)
{
    // Tasks are awaited by name: GCC 12 destroys temporaries of a co_await expression twice.
    PdfFile file = renderedFile(buildReceiptPdf(exchangeTicket, thermal, settings, sale),
                                receiptPrintName(exchangeTicket, thermal, sale));
    QCoro::Task<> printing = PrintSink::instance().print(std::move(file));
    co_await printing;
}

QCoro::Task<> shareReceiptPdf(BusinessProfile settings, Sale sale, bool exchangeTicket)
{
    // The thermal flag is fixed to true: a shared receipt uses the roll layout whatever print
    // format the settings hold.
    PdfFile file = renderedFile(buildReceiptPdf(exchangeTicket, true, settings, sale),
                                receiptShareName(sale));
    QCoro::Task<> sharing = ShareSink::instance().share(std::move(file));
    co_await sharing;
}
