/*
 * Lays out a receipt as a full-page A4 invoice. editedInvoiceDocument assembles the page from
 * helper functions that each turn part of the ReceiptData into a layout node: header band, client
 * band, line table, totals and notes. The helpers share no state and read amounts as they stand in
 * the receipt, without recalculating them. A gift receipt uses the same layout, but its prices
 * become dashes and the totals box is left out.
 */
#include "EditedReceiptLayouts.h"

#include "PageNumberFooter.h"
#include "ReceiptBlocks.h"
#include "ReceiptData.h"
#include "app/TextFormat.h"
#include "data/Money.h"
#include "layout/Layout.h"
#include "layout/TableNode.h"

namespace {

const QColor kBlueGrey = QColor(0x60, 0x7D, 0x8B);
const QColor kDarkBlueGrey = QColor(0x37, 0x47, 0x4F);
const QColor kLightBlueGrey = QColor(0xB0, 0xBE, 0xC5);
const QColor kLightGrey = QColor(0xF5, 0xF5, 0xF5);
const QColor kLineGrey = QColor(0xE0, 0xE0, 0xE0);
const QColor kLabelGrey = QColor(0x75, 0x75, 0x75);

// Business details on the left, the boxed title with date and time on the right. The name, title,
// date and time are always printed; other details appear only when filled in, so an empty one
// leaves no blank line.
LayoutNodePtr headerBand(const ReceiptData &receipt, const QImage &logo)
{
    QList<ColumnNode::Child> business;
    // The gap belongs to the logo: without an image both are skipped and the business name moves
    // to the top.
    if (!logo.isNull())
        business << logoNode(logo, 80) << vspace(10);
    business << text(receipt.businessName, {.size = 20, .bold = true});
    if (!receipt.businessTaxId.isEmpty())
        business << text(QStringLiteral("NIT/CUIT: ") + receipt.businessTaxId, {.size = 10});
    if (!receipt.businessAddress.isEmpty())
        business << text(receipt.businessAddress, {.size = 10});
    if (!receipt.businessPhone.isEmpty())
        business << text(QStringLiteral("Tel: ") + receipt.businessPhone, {.size = 10});

    QList<ColumnNode::Child> heading{
        text(receipt.title, {.size = 18, .bold = true, .color = kDarkBlueGrey, .align = Qt::AlignHCenter})};
    if (!receipt.subtitle.isEmpty())
        heading << text(receipt.subtitle, {.size = 12, .align = Qt::AlignHCenter});
    heading << vspace(8)
            << text(QStringLiteral("Fecha: ") + dateText(receipt.date), {.size = 10, .align = Qt::AlignHCenter})
            << text(QStringLiteral("Hora: ") + timeText(receipt.date), {.size = 10, .align = Qt::AlignHCenter});
    const LayoutNodePtr headingBox =
        box(column(heading, CrossAlign::Center),
            {.padding = QMarginsF(12, 12, 12, 12), .border = kBlueGrey, .borderWidth = 2, .radius = 8});
    // Only the business column has a share, so it takes the width the heading box leaves. The
    // trailing space is part of the band, which keeps the content below at a distance on each page
    // that repeats it.
    return column({row({share(column(business), 1), hspace(12), headingBox}, RowNode::VAlign::Top), vspace(20)},
                  CrossAlign::Stretch);
}

// Two columns of equal share, client on the left and payment on the right. An empty client name
// prints as "Consumidor Final" and an empty condition as "Contado", so neither label ever stands
// without a value.
LayoutNodePtr clientBand(const ReceiptData &receipt)
{
    const TextStyle label{.size = 9, .bold = true, .color = kLabelGrey};
    QList<ColumnNode::Child> left{
        text(QStringLiteral("Señor(es):"), label),
        text(receipt.clientName.isEmpty() ? QStringLiteral("Consumidor Final") : receipt.clientName,
             {.size = 12, .bold = true})};
    if (!receipt.clientDocument.isEmpty())
        left << text(QStringLiteral("Doc/NIT: ") + receipt.clientDocument, {.size = 10});
    if (!receipt.clientAddress.isEmpty())
        left << text(QStringLiteral("Dirección: ") + receipt.clientAddress, {.size = 10});

    QList<ColumnNode::Child> right{
        text(QStringLiteral("Condición de Pago:"), label),
        text(receipt.paymentCondition.isEmpty() ? QStringLiteral("Contado") : receipt.paymentCondition, {.size = 12})};
    // Gap, label and name go in together, so a receipt without a seller shows no orphan label.
    if (!receipt.sellerName.isEmpty())
        right << vspace(4) << text(QStringLiteral("Vendedor:"), label) << text(receipt.sellerName, {.size = 12});

    return box(row({share(column(left), 1), share(column(right), 1)}),
               {.padding = QMarginsF(10, 10, 10, 10), .background = kLightGrey, .border = kLineGrey,
                .borderWidth = 1, .radius = 6});
}

// One row per receipt line, in the receipt's order. Only the description column has a share, so
// long texts get the spare width while the numeric columns go without.
LayoutNodePtr lineTable(const ReceiptData &receipt)
{
    const bool prices = receipt.kind != ReceiptKind::giftReceipt;
    const TextStyle head{.size = 10, .bold = true, .color = Qt::white};
    const TextStyle body{.size = 10};
    // The order here must match the cells of the title row and of each body row: description,
    // quantity, unit price, discount, subtotal.
    const QList<TableNode::Column> columns{{.share = 1},
                                           {.align = Qt::AlignHCenter},
                                           {.align = Qt::AlignRight},
                                           {.align = Qt::AlignRight},
                                           {.align = Qt::AlignRight}};
    const TableNode::Row title{text(QStringLiteral("Descripción"), head), text(QStringLiteral("Cantidad"), head),
                               text(QStringLiteral("Precio Unit."), head), text(QStringLiteral("Desc."), head),
                               text(QStringLiteral("Subtotal"), head)};
    // On a gift receipt each of the three money cells becomes "-", while description and quantity
    // stay. The columns themselves remain, so the table keeps five cells per row.
    const auto money = [&](double amount) { return text(prices ? moneyText(amount) : QStringLiteral("-"), body); };
    QList<TableNode::Row> rows;
    for (const ReceiptLine &line : receipt.lines) {
        rows << TableNode::Row{text(line.description, body), text(quantityText(line.quantity), body),
                               money(line.unitPrice), money(line.discount), money(line.subtotal)};
    }
    return std::make_shared<TableNode>(columns, QList<TableNode::Row>{title}, rows,
                                       TableNode::Style{.lineWidth = 1,
                                                        .lineColor = Qt::black,
                                                        .titleBackground = kDarkBlueGrey,
                                                        .cellPadding = QMarginsF(5, 5, 5, 5)});
}

// A box of fixed width at the right edge. Taxes and discounts depend on the receipt's flags; the
// rule and the total are always there, so the box is never empty.
LayoutNodePtr totalsBox(const ReceiptData &receipt)
{
    const TextStyle row10{.size = 10};
    QList<ColumnNode::Child> lines;
    if (receipt.showTaxes) {
        lines << spread(text(QStringLiteral("Subtotal:"), row10), text(moneyText(receipt.netAmount), row10))
              << spread(text(QStringLiteral("Impuestos:"), row10), text(moneyText(receipt.taxAmount), row10));
    }
    // The discount is held as a positive amount and gets its minus sign here, so 150 prints as a
    // minus followed by the money text of 150. Zero gives no row even when discounts are switched
    // on.
    if (receipt.showDiscounts && receipt.discountAmount > 0) {
        lines << spread(text(QStringLiteral("Descuentos:"), row10),
                        text(QLatin1Char('-') + moneyText(receipt.discountAmount), row10));
    }
    const TextStyle total{.size = 14, .bold = true};
    lines << rule(1, 12, kLightBlueGrey)
          << spread(text(QStringLiteral("TOTAL:"), total), text(moneyText(receipt.total), total));
    return aligned(box(column(lines, CrossAlign::Stretch),
                       {.padding = QMarginsF(10, 10, 10, 10), .border = kLightBlueGrey, .borderWidth = 1, .radius = 6,
                        .width = 250}),
                   CrossAlign::End);
}

// Policies in italics, then the footer. The caller must check that at least one of them has text,
// otherwise this draws an empty grey box.
LayoutNodePtr notesBox(const ReceiptData &receipt)
{
    QList<ColumnNode::Child> notes;
    if (!receipt.policies.isEmpty())
        notes << text(receipt.policies, {.size = 9, .italic = true, .color = QColor(0x61, 0x61, 0x61)});
    if (!receipt.footer.isEmpty()) {
        // The gap is only needed between the two texts; a footer on its own starts at the top of
        // the box.
        if (!notes.isEmpty())
            notes << vspace(4);
        notes << text(receipt.footer, {.size = 9});
    }
    return box(column(notes, CrossAlign::Stretch),
               {.padding = QMarginsF(10, 10, 10, 10), .background = kLightGrey, .radius = 6});
}

} // namespace

LayoutDocument editedInvoiceDocument(const ReceiptData &receipt, const QImage &logo, const FontTheme &fonts)
{
    LayoutDocument document;
    document.fonts = fonts;
    document.pageSize = QSizeF(millimetres(210), millimetres(297));
    document.margins = QMarginsF(32, 32, 32, 32);
    // Lines beyond one page continue on further pages under the same header band.
    document.header = headerBand(receipt, logo);
    document.body << clientBand(receipt) << vspace(20) << lineTable(receipt);
    // Dashes in the table would be pointless if the total still gave the price away, so a gift
    // receipt gets neither the box nor the gap before it.
    if (receipt.kind != ReceiptKind::giftReceipt)
        document.body << vspace(20) << totalsBox(receipt);
    // The notes go to the document's foot instead of its body, apart from the flow of table and
    // totals.
    if (!receipt.policies.isEmpty() || !receipt.footer.isEmpty())
        document.foot = notesBox(receipt);
    // Stores the function itself rather than a finished node, leaving it to the layout to call it.
    document.pageFooter = pageNumberFooter;
    return document;
}
