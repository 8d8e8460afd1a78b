/*
 * Lays a quote out as an A4 document, renders it to PDF bytes and passes them, with a file name,
 * to the share sink. quoteDocument assembles the nodes that the helpers build: the header goes in
 * its own slot, while the table, total and validity line form the body. The helpers only read the
 * quote and the business settings, so the layout can be built without rendering or sharing it.
 */
#include "QuotePdf.h"

#include "data/Money.h"
#include "printing/ShareSink.h"
#include "printing/layout/Layout.h"
#include "printing/layout/LayoutDocument.h"
#include "printing/layout/PdfRenderer.h"
#include "printing/layout/TableNode.h"
#include "printing/receipts/ReceiptBlocks.h"
#include "printing/receipts/ReceiptFonts.h"
#include "printing/receipts/ReceiptLogo.h"

#include <cmath>

namespace {

const QColor kGrey(0x61, 0x61, 0x61);

// Shorthand for the text styles below: regular weight and black unless told otherwise.
TextStyle style(qreal size, bool bold = false, QColor color = Qt::black)
{
    TextStyle s;
    s.size = size;
    s.bold = bold;
    s.color = color;
    return s;
}

// "1" when missing, a whole number without decimals, else three.
QString quantityCell(const std::optional<double> &quantity)
{
    // 2.0 gives "2" and 1.25 gives "1.250"; the cast to qint64 is reached only when truncating
    // changes nothing.
    const double q = quantity.value_or(1);
    return q == std::trunc(q) ? QString::number(qint64(q)) : formatFixed(q, 3);
}

// "5/3/2025 9:07": only the minute is padded.
QString quoteDateText(const DateTime &date)
{
    // The stored moment is turned into local time first, so the day printed is the one on this
    // computer's calendar.
    const QDateTime local = date.toLocalQDateTime();
    return local.toString(QStringLiteral("d/M/yyyy H:mm"));
}

QString amountCell(const std::optional<double> &amount)
{
    // A missing amount leaves the cell empty rather than showing a price of zero.
    return amount ? QStringLiteral("$") + formatFixed(*amount) : QString();
}

LayoutNodePtr header(const Quote &quote, const BusinessProfile &settings)
{
    using namespace layout;
    // The number is padded with zeros to six digits: quote 42 prints as "000042", and an id of
    // seven digits or more prints whole. A quote without a client name goes to "Consumidor Final".
    QList<ColumnNode::Child> lines{
        a4BusinessBlock(settings, loadReceiptLogo(settings.logoPath)),
        rule(1, 24),
        spread(
            text(QStringLiteral("PRESUPUESTO / COTIZACIÓN"), style(22, true)),
            text(QStringLiteral("Nº: %1").arg(quote.id, 6, 10, QLatin1Char('0')), style(14, true))),
        vspace(6),
        text(QStringLiteral("Fecha: ") + quoteDateText(quote.date), style(10, false, kGrey)),
        text(QStringLiteral("Cliente: ")
                 + quote.clientName.value_or(QStringLiteral("Consumidor Final")),
             style(12, true)),
    };
    // Absent and empty notes are both left out, so the label never stands alone.
    if (quote.notes && !quote.notes->isEmpty())
        lines.append(
            text(QStringLiteral("Observaciones: ") + *quote.notes, style(10, false, kGrey)));
    lines.append(rule(0.5, 16, QColor(0xBD, 0xBD, 0xBD)));
    lines.append(vspace(10));
    return column(lines, CrossAlign::Stretch);
}

LayoutNodePtr itemsTable(const Quote &quote)
{
    using namespace layout;
    const TextStyle cell = style(10);
    const TextStyle head = style(10, true);
    QList<TableNode::Row> rows;
    // The cells follow the order of the columns and titles given to the table below: quantity,
    // description, unit price, subtotal. A change to one of the three lists needs the same change
    // in the others.
    for (const QuoteItem &item : quote.items)
        rows.append({text(quantityCell(item.quantity), cell),
                     text(item.productName.value_or(QString()), cell),
                     text(amountCell(item.unitPrice), cell),
                     text(amountCell(item.subtotal), style(10, true))});
    TableNode::Style tableStyle;
    tableStyle.lineWidth = 0.5;
    tableStyle.lineColor = QColor(0xE0, 0xE0, 0xE0);
    tableStyle.titleBackground = QColor(0xEE, 0xEE, 0xEE);
    tableStyle.cellPadding = QMarginsF(6, 6, 6, 6);
    return std::make_shared<TableNode>(
        QList<TableNode::Column>{
            {0, Qt::AlignLeft}, {1, Qt::AlignLeft}, {0, Qt::AlignRight}, {0, Qt::AlignRight}},
        QList<TableNode::Row>{
            {text(QStringLiteral("Cant."), head), text(QStringLiteral("Descripción"), head),
             text(QStringLiteral("P. Unitario"), head), text(QStringLiteral("Subtotal"), head)}},
        rows, tableStyle);
}

LayoutNodePtr totalBox(const Quote &quote)
{
    using namespace layout;
    BoxNode::Style boxStyle;
    boxStyle.padding = QMarginsF(10, 10, 10, 10);
    boxStyle.background = QColor(0xE3, 0xF2, 0xFD);
    boxStyle.border = QColor(0x64, 0xB5, 0xF6);
    boxStyle.borderWidth = 1;
    boxStyle.radius = 6;
    // The box is placed at the end side, under the right-aligned amounts of the table.
    return aligned(box(text(QStringLiteral("TOTAL PRESUPUESTO: $") + formatFixed(quote.total),
                            style(16, true, QColor(0x0D, 0x47, 0xA1))),
                       boxStyle),
                   CrossAlign::End);
}

} // namespace

LayoutDocument quoteDocument(const Quote &quote, const BusinessProfile &settings)
{
    using namespace layout;
    LayoutDocument document;
    document.title = QStringLiteral("Presupuesto %1").arg(quote.id);
    document.fonts = ReceiptFonts::theme();
    // The page is A4, 210 by 297 mm, converted by millimetres(); the margins below are given
    // without that conversion.
    document.pageSize = QSizeF(millimetres(210), millimetres(297));
    document.margins = QMarginsF(32, 32, 32, 32);
    document.header = header(quote, settings);
    // The body runs in this order, and the vspace nodes are the only gaps set between its blocks.
    document.body = {itemsTable(quote), vspace(20), totalBox(quote), vspace(30),
                     text(QStringLiteral("* Validez de este presupuesto: 7 días corridos."),
                          style(9, false, kGrey))};
    return document;
}

QByteArray buildQuotePdf(const Quote &quote, const BusinessProfile &settings)
{
    return renderPdf(quoteDocument(quote, settings));
}

QString quotePdfName(const Quote &quote)
{
    // Microseconds divided by 1000 give milliseconds: 1700000000123456 becomes 1700000000123.
    // Sharing the same quote again therefore gets another name, unless it happens within the same
    // millisecond.
    return QStringLiteral("Presupuesto_%1_%2.pdf")
        .arg(quote.id)
        .arg(DateTime::now().microsecondsSinceEpoch() / 1000);
}

// The quote and settings are taken by value because the coroutine may outlive the caller's objects
// while it is suspended.
QCoro::Task<> shareQuotePdf(Quote quote, BusinessProfile settings)
{
    // The whole PDF is rendered here, before the sink is called, and the file is then moved into
    // the share call.
    PdfFile file{buildQuotePdf(quote, settings), quotePdfName(quote)};
    // Awaited as a named task: GCC 12 destroys temporaries of a co_await expression twice.
    QCoro::Task<> sharing = ShareSink::instance().share(std::move(file));
    co_await sharing;
}
