/*
 * Lays out an edited receipt as an A4 invoice from bands that the helpers build out of
 * ReceiptData. The business and title band goes into the header slot, the client box, line table
 * and totals into the body, and the fiscal box and notes into the foot. The helpers only build
 * nodes and share no state, so the order on the page is decided in editedInvoiceDocument. For a
 * gift receipt the table prints dashes for its amounts and the totals box is left out.
 */
#include "EditedReceiptLayouts.h"

#include "app/TextFormat.h"
#include "data/Money.h"
#include "printing/layout/Layout.h"
#include "printing/layout/TableNode.h"
#include "printing/receipts/PageNumberFooter.h"
#include "printing/receipts/ReceiptBlocks.h"
#include "printing/receipts/ReceiptData.h"
#include "printing/receipts/ReceiptStyle.h"

namespace {


// The gap of 20 at the bottom belongs to the band, so it is repeated wherever the header is drawn
// and the body needs no spacer of its own at the top.
LayoutNodePtr headerBand(const ReceiptData &receipt, const QImage &logo)
{
    QList<ColumnNode::Child> business;
    // A null logo adds neither the image nor its gap of 10, so the business name moves up to the
    // top.
    if (!logo.isNull())
        business << logoNode(logo, 80) << layout::vspace(10);
    business << layout::text(receipt.businessName, {.size = 20, .bold = true});
    if (!receipt.businessTaxId.isEmpty())
        business << layout::text(QStringLiteral("NIT/CUIT: ") + receipt.businessTaxId,
                                 {.size = 10});
    if (!receipt.businessAddress.isEmpty())
        business << layout::text(receipt.businessAddress, {.size = 10});
    if (!receipt.businessPhone.isEmpty())
        business << layout::text(QStringLiteral("Tel: ") + receipt.businessPhone, {.size = 10});

    // Title, date and time are added for each receipt, so the box is never empty; only the
    // subtitle depends on the data.
    QList<ColumnNode::Child> heading{
        layout::text(receipt.title, {.size = 18,
                                     .bold = true,
                                     .color = receiptPalette::kDarkBlueGrey,
                                     .align = Qt::AlignHCenter})};
    if (!receipt.subtitle.isEmpty())
        heading << layout::text(receipt.subtitle, {.size = 12, .align = Qt::AlignHCenter});
    heading << layout::vspace(8)
            << layout::text(QStringLiteral("Fecha: ") + dateText(receipt.date),
                            {.size = 10, .align = Qt::AlignHCenter})
            << layout::text(QStringLiteral("Hora: ") + timeText(receipt.date),
                            {.size = 10, .align = Qt::AlignHCenter});
    const LayoutNodePtr headingBox = layout::box(layout::column(heading, CrossAlign::Center),
                                                 {.padding = QMarginsF(12, 12, 12, 12),
                                                  .border = receiptPalette::kBlueGrey,
                                                  .borderWidth = 2,
                                                  .radius = 8});
    return layout::column(
        {layout::row({layout::share(layout::column(business), 1), layout::hspace(12), headingBox},
                     RowNode::VAlign::Top),
         layout::vspace(20)},
        CrossAlign::Stretch);
}

LayoutNodePtr clientBand(const ReceiptData &receipt)
{
    const TextStyle label{.size = 9, .bold = true, .color = receiptPalette::kLabelGrey};
    // An empty client name or payment condition is replaced by a default wording, so both columns
    // keep their first two rows: with neither set, the box reads Consumidor Final and Contado.
    QList<ColumnNode::Child> left{layout::text(QStringLiteral("Señor(es):"), label),
                                  layout::text(receipt.clientName.isEmpty()
                                                   ? QStringLiteral("Consumidor Final")
                                                   : receipt.clientName,
                                               {.size = 12, .bold = true})};
    if (!receipt.clientDocument.isEmpty())
        left << layout::text(QStringLiteral("Doc/NIT: ") + receipt.clientDocument, {.size = 10});
    if (!receipt.clientAddress.isEmpty())
        left << layout::text(QStringLiteral("Dirección: ") + receipt.clientAddress, {.size = 10});

    QList<ColumnNode::Child> right{layout::text(QStringLiteral("Condición de Pago:"), label),
                                   layout::text(receipt.paymentCondition.isEmpty()
                                                    ? QStringLiteral("Contado")
                                                    : receipt.paymentCondition,
                                                {.size = 12})};
    // The gap, label and name come as a group, so an empty seller name leaves no bare label
    // behind.
    if (!receipt.sellerName.isEmpty())
        right << layout::vspace(4) << layout::text(QStringLiteral("Vendedor:"), label)
              << layout::text(receipt.sellerName, {.size = 12});

    return layout::box(layout::row({layout::share(layout::column(left), 1),
                                    layout::share(layout::column(right), 1)}),
                       {.padding = QMarginsF(10, 10, 10, 10),
                        .background = receiptPalette::kLightGrey,
                        .border = receiptPalette::kLineGrey,
                        .borderWidth = 1,
                        .radius = 6});
}

LayoutNodePtr lineTable(const ReceiptData &receipt)
{
    const bool prices = receipt.kind != ReceiptKind::GiftReceipt;
    const TextStyle head{.size = 10, .bold = true, .color = Qt::white};
    const TextStyle body{.size = 10};
    // Title and row cells are matched to these columns by position, so adding or moving a column
    // means changing all three lists. Only the description has a share; the others set just their
    // alignment.
    const QList<TableNode::Column> columns{{.share = 1},
                                           {.align = Qt::AlignHCenter},
                                           {.align = Qt::AlignRight},
                                           {.align = Qt::AlignRight},
                                           {.align = Qt::AlignRight}};
    const TableNode::Row title{layout::text(QStringLiteral("Descripción"), head),
                               layout::text(QStringLiteral("Cantidad"), head),
                               layout::text(QStringLiteral("Precio Unit."), head),
                               layout::text(QStringLiteral("Desc."), head),
                               layout::text(QStringLiteral("Subtotal"), head)};
    // For a gift receipt each amount becomes a dash while the column stays: a line of 2 units at
    // 50 with subtotal 100 prints its description, its quantity and three dashes.
    const auto money = [&](double amount) {
        return layout::text(prices ? moneyText(amount) : QStringLiteral("-"), body);
    };
    QList<TableNode::Row> rows;
    for (const ReceiptLine &line : receipt.lines) {
        rows << TableNode::Row{layout::text(line.description, body),
                               layout::text(quantityText(line.quantity), body),
                               money(line.unitPrice), money(line.discount), money(line.subtotal)};
    }
    return std::make_shared<TableNode>(
        columns, QList<TableNode::Row>{title}, rows,
        TableNode::Style{.lineWidth = 1,
                         .lineColor = Qt::black,
                         .titleBackground = receiptPalette::kDarkBlueGrey,
                         .cellPadding = QMarginsF(5, 5, 5, 5)});
}

// Called only when the kind is not a gift receipt, since nothing in here hides the amounts.
LayoutNodePtr totalsBox(const ReceiptData &receipt)
{
    const TextStyle row10{.size = 10};
    QList<ColumnNode::Child> lines;
    if (receipt.showTaxes) {
        lines << layout::spread(layout::text(QStringLiteral("Subtotal:"), row10),
                                layout::text(moneyText(receipt.netAmount), row10))
              << layout::spread(layout::text(QStringLiteral("Impuestos:"), row10),
                                layout::text(moneyText(receipt.taxAmount), row10));
    }
    // Both conditions are needed: the setting allows the row, and a zero discount still drops it.
    // The amount is expected as a positive number and gets its minus here, so a discount of 15 is
    // formatted as 15 and then prefixed.
    if (receipt.showDiscounts && receipt.discountAmount > 0) {
        lines << layout::spread(
            layout::text(QStringLiteral("Descuentos:"), row10),
            layout::text(QLatin1Char('-') + moneyText(receipt.discountAmount), row10));
    }
    const TextStyle total{.size = 14, .bold = true};
    // The rule and the total stand outside both conditions, so the box has content even when it
    // shows neither taxes nor discounts.
    lines << layout::rule(1, 12, receiptPalette::kLightBlueGrey)
          << layout::spread(layout::text(QStringLiteral("TOTAL:"), total),
                            layout::text(moneyText(receipt.total), total));
    return totalsFrame(lines, 10, receiptPalette::kLightBlueGrey);
}

// Expects policies or footer to be set, which the caller checks; with neither, the box would still
// be built with its padding and background.
LayoutNodePtr notesBox(const ReceiptData &receipt)
{
    QList<ColumnNode::Child> notes;
    if (!receipt.policies.isEmpty())
        notes << layout::text(receipt.policies,
                              {.size = 9, .italic = true, .color = receiptPalette::kNoteGrey});
    if (!receipt.footer.isEmpty()) {
        // The gap separates the two texts, so it is added only when the policies came first.
        if (!notes.isEmpty())
            notes << layout::vspace(4);
        notes << layout::text(receipt.footer, {.size = 9});
    }
    return layout::box(layout::column(notes, CrossAlign::Stretch),
                       {.padding = QMarginsF(10, 10, 10, 10),
                        .background = receiptPalette::kLightGrey,
                        .radius = 6});
}

} // namespace

LayoutDocument editedInvoiceDocument(const ReceiptData &receipt, const QImage &logo,
                                     const FontTheme &fonts)
{
    LayoutDocument document;
    document.fonts = fonts;
    // The page is upright A4, given in millimetres and converted; the margins of 32 are passed
    // unconverted, in the layout's own units.
    document.pageSize = QSizeF(millimetres(210), millimetres(297));
    document.margins = QMarginsF(32, 32, 32, 32);
    // Lines beyond one page continue on further pages under the same header band.
    document.header = headerBand(receipt, logo);
    document.body << clientBand(receipt) << layout::vspace(20) << lineTable(receipt);
    // The totals are left out together with their gap, so a gift receipt's body ends at the table.
    if (receipt.kind != ReceiptKind::GiftReceipt)
        document.body << layout::vspace(20) << totalsBox(receipt);
    QList<ColumnNode::Child> foot;
    if (receipt.cae)
        foot << a4CaeBox(*receipt.cae, receipt.kind != ReceiptKind::GiftReceipt);
    // The notes follow the fiscal box, and the gap of 10 needs both: without a cae the notes start
    // the foot directly.
    if (!receipt.policies.isEmpty() || !receipt.footer.isEmpty()) {
        if (!foot.isEmpty())
            foot << layout::vspace(10);
        foot << ColumnNode::Child(notesBox(receipt), CrossAlign::Stretch);
    }
    // With nothing to show, the foot is left unset rather than given a column without children.
    if (!foot.isEmpty())
        document.foot = layout::column(foot, CrossAlign::Stretch);
    document.pageFooter = pageNumberFooter;
    return document;
}
