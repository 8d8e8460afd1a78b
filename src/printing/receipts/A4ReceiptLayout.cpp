/*
 * Turns prepared receipt facts into an A4 document: a header band, a body of client box, item
 * table and totals, a CAE box as foot and a page number callback. Control starts in
 * a4ReceiptDocument(), which calls the local builders; they share no state and read the same
 * facts. The exchangeTicket flag drops prices and totals, while isCreditNote changes the colours
 * and the label of the total. The amounts in facts.shown are already absolute, but item and
 * discount values come straight from the sale and are handled where they are printed.
 */
#include "A4ReceiptLayout.h"

#include "PageNumberFooter.h"
#include "ReceiptBlocks.h"
#include "ReceiptFacts.h"
#include "ReceiptPayment.h"
#include "ReceiptStyle.h"
#include "app/TextFormat.h"
#include "data/Money.h"
#include "printing/layout/Layout.h"
#include "printing/layout/TableNode.h"

namespace {


// The business block takes the width that the kind box and the gap of 12 leave, so a long address
// wraps there and the heading keeps its room.
LayoutNodePtr topBand(const ReceiptFacts &facts)
{
    const bool red = facts.isCreditNote;
    const LayoutNodePtr kindBox = layout::box(
        layout::column({layout::text(facts.heading, {.size = 14,
                                                     .bold = true,
                                                     .color = red ? receiptPalette::kCreditText
                                                                  : receiptPalette::kDarkBlue,
                                                     .align = Qt::AlignRight}),
                        layout::text(facts.subheading, {.size = 11, .align = Qt::AlignRight}),
                        layout::vspace(4),
                        layout::text(QStringLiteral("Fecha: ") + facts.dateText,
                                     {.size = 9, .align = Qt::AlignRight})},
                       CrossAlign::End),
        {.padding = QMarginsF(12, 12, 12, 12),
         .background = red ? receiptPalette::kCreditFill : receiptPalette::kKindFill,
         .border = red ? receiptPalette::kCreditBorder : receiptPalette::kKindBorder,
         .borderWidth = 1.5,
         .radius = 8});
    // The kind box keeps the width of its longest line.
    return layout::column(
        {layout::row({layout::share(a4BusinessBlock(facts.settings, facts.logo), 1),
                      layout::hspace(12), kindBox},
                     RowNode::VAlign::Center),
         layout::rule(1, 24)},
        CrossAlign::Stretch);
}

// A missing name or VAT condition falls back to "Consumidor Final" or "CF". The fallback does not
// apply to a value that is set but empty, which prints its label alone.
LayoutNodePtr clientBox(const Sale &sale)
{
    QList<ColumnNode::Child> left;
    left << layout::text(QStringLiteral("Cliente: ")
                             + sale.clientName.value_or(QStringLiteral("Consumidor Final")),
                         {.size = 10, .bold = true});
    if (sale.clientDocument)
        left << layout::text(QStringLiteral("Doc/CUIT: ") + *sale.clientDocument, {.size = 9});
    const LayoutNodePtr right =
        layout::column({layout::text(QStringLiteral("Cond. IVA: ")
                                         + sale.clientVatCondition.value_or(QStringLiteral("CF")),
                                     {.size = 9, .align = Qt::AlignRight}),
                        layout::text(QStringLiteral("Pago: ") + paymentMethodText(sale),
                                     {.size = 9, .align = Qt::AlignRight})},
                       CrossAlign::End);
    return layout::box(layout::spread(layout::column(left), right, RowNode::VAlign::Top),
                       {.padding = QMarginsF(10, 10, 10, 10),
                        .background = receiptPalette::kLightGrey,
                        .radius = 6});
}

// An item without a rate of its own prints as 21%, the same rate that shownAmounts() assumes for a
// sale without a net.
QString vatRateText(const SaleItem &item)
{
    return item.vatRate ? formatFixed(*item.vatRate, 1) + QLatin1Char('%') : QStringLiteral("21%");
}

LayoutNodePtr itemTable(const ReceiptFacts &facts)
{
    const bool prices = !facts.exchangeTicket;
    // Only a fiscal receipt discriminates VAT: an X receipt and its credit note show no rates.
    const bool rates = prices && facts.settings.receiptShowTaxes && facts.sale.isFiscal;
    auto cell = [](const QString &value, bool bold = false) {
        return layout::text(value, {.size = 9, .bold = bold});
    };

    // Columns, title and rows must grow under the same conditions and in the same order, so that
    // the nth cell belongs to the nth column. A fiscal receipt with taxes on gets five columns,
    // one without rates four and an exchange ticket two.
    QList<TableNode::Column> columns{{.share = 1}};
    TableNode::Row title{cell(QStringLiteral("Descripción"), true)};
    if (rates) {
        columns << TableNode::Column{.align = Qt::AlignHCenter};
        title << cell(QStringLiteral("Alícuota IVA"), true);
    }
    columns << TableNode::Column{.align = Qt::AlignHCenter};
    title << cell(QStringLiteral("Cantidad"), true);
    if (prices) {
        columns << TableNode::Column{.align = Qt::AlignRight}
                << TableNode::Column{.align = Qt::AlignRight};
        title << cell(QStringLiteral("Precio Unit."), true)
              << cell(QStringLiteral("Subtotal"), true);
    }

    QList<TableNode::Row> rows;
    for (const SaleItem &item : facts.sale.items) {
        QString name = hasText(item.productName) ? *item.productName : QStringLiteral("Ítem");
        if (item.isBonus)
            name += QStringLiteral(" [BONIFICADO]");
        TableNode::Row row{cell(name)};
        if (rates)
            row << cell(vatRateText(item));
        // A missing quantity counts as one unit.
        row << cell(item.quantity ? quantityText(*item.quantity) : QStringLiteral("1"));
        if (prices) {
            // A bonus item prints zero for both amounts, whatever the sale holds. Subtotals lose
            // their sign, so one stored as -500 prints as 500, and a missing price or subtotal
            // counts as 0.
            row << cell(item.isBonus ? moneyText(0) : moneyText(item.unitPrice.value_or(0)))
                << cell(item.isBonus ? moneyText(0)
                                     : moneyText(std::abs(item.subtotal.value_or(0))),
                        true);
        }
        rows << row;
    }
    return std::make_shared<TableNode>(
        columns, QList<TableNode::Row>{title}, rows,
        TableNode::Style{.lineWidth = 0.5,
                         .lineColor = receiptPalette::kLineGrey,
                         .titleBackground = receiptPalette::kTitleGrey,
                         .cellPadding = QMarginsF(6, 6, 6, 6)});
}

// Each optional group brings its own rule, so leaving a group out leaves no stray line in the box.
LayoutNodePtr totalsBox(const ReceiptFacts &facts)
{
    const Sale &sale = facts.sale;
    const BusinessProfile &settings = facts.settings;
    QList<ColumnNode::Child> lines;
    // A missing, zero or negative discount skips the whole group, promotion names included, so the
    // minus sign added below is never put before a negative amount.
    if (sale.totalDiscount && *sale.totalDiscount > 0 && settings.receiptShowDiscounts) {
        lines << amountLine(QStringLiteral("Descuento Promociones:"),
                            QLatin1Char('-') + moneyText(*sale.totalDiscount));
        if (sale.appliedPromoNames && !sale.appliedPromoNames->isEmpty()) {
            lines << layout::text(
                QLatin1Char('(') + sale.appliedPromoNames->join(QStringLiteral(", "))
                    + QLatin1Char(')'),
                {.size = 8, .color = receiptPalette::kNoteGrey, .align = Qt::AlignRight});
        }
        lines << layout::rule(0.8);
    }
    // The exchange ticket needs no test here, because a4ReceiptDocument() leaves this box out of
    // it.
    if (settings.receiptShowTaxes && sale.isFiscal) {
        lines << amountLine(QStringLiteral("Neto Gravado:"), moneyText(facts.shown.net))
              << amountLine(QStringLiteral("IVA Débito:"), moneyText(facts.shown.vat));
        // The exempt amount is absolute by now, so a credit note's -50 passes this test too and
        // prints as 50.
        if (facts.shown.exempt > 0)
            lines << amountLine(QStringLiteral("Exento:"), moneyText(facts.shown.exempt));
        lines << layout::rule(1);
    }
    const QColor colour = facts.isCreditNote ? receiptPalette::kCreditText : Qt::black;
    lines << layout::spread(
        layout::text(facts.isCreditNote ? QStringLiteral("TOTAL ACREDITADO:")
                                        : QStringLiteral("TOTAL FINAL:"),
                     {.size = 12, .bold = true, .color = colour}),
        layout::text(moneyText(facts.shown.total), {.size = 13, .bold = true, .color = colour}));
    // Vouchers do not lower the total above. A sale of 1000 with 300 in vouchers shows 1000 as its
    // total, then the deduction of 300 and the 700 paid by the method. A credit note gets no such
    // lines, because voucherPayment() gives an empty result for it.
    const QList<LayoutNodePtr> vouchers = voucherPaymentNodes(sale);
    if (!vouchers.isEmpty()) {
        lines << layout::rule(0.8);
        for (const LayoutNodePtr &line : vouchers)
            lines << line;
    }
    return totalsFrame(lines, 12, receiptPalette::kBorderGrey);
}

} // namespace

// The facts have to be complete before the call, as makeReceiptFacts() leaves them: heading, date
// text and shown amounts are printed as they stand.
LayoutDocument a4ReceiptDocument(const ReceiptFacts &facts, const FontTheme &fonts)
{
    LayoutDocument document;
    document.fonts = fonts;
    document.pageSize = QSizeF(millimetres(210), millimetres(297));
    document.margins = QMarginsF(32, 32, 32, 32);
    // A sale with more lines than one page holds continues on further pages under the same
    // top band, so that no line of an invoice is lost.
    document.header = topBand(facts);
    document.body << clientBox(facts.sale) << layout::vspace(16) << itemTable(facts);
    // The totals box would reveal amounts, so an exchange ticket's body ends with its item table.
    if (!facts.exchangeTicket)
        document.body << layout::vspace(20) << totalsBox(facts);
    // The exchange ticket of a fiscal sale keeps the CAE text and loses just the QR code. Without
    // a CAE the foot stays unset.
    if (const std::optional<ReceiptCae> cae = receiptCaeOf(facts.sale))
        document.foot = a4CaeBox(*cae, !facts.exchangeTicket);
    // The function itself is stored, not a node, because its text depends on the page number and
    // page count it is called with.
    document.pageFooter = pageNumberFooter;
    return document;
}
