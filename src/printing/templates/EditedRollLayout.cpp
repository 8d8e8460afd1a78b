/*
 * Lays out an edited receipt as a single roll page of the given width. editedRollDocument owns one
 * list of column children, and the helpers append to it in print order: header, lines, amounts,
 * fiscal data and closing. The column centres its children, so blocks that need the full width are
 * wrapped by stretched. A refund changes the colours and the label of the total, while a gift
 * receipt drops the payment condition and the amounts.
 */
#include "EditedReceiptLayouts.h"

#include "app/TextFormat.h"
#include "data/Money.h"
#include "printing/layout/Layout.h"
#include "printing/receipts/ReceiptBlocks.h"
#include "printing/receipts/ReceiptData.h"
#include "printing/receipts/ReceiptStyle.h"

namespace {


TextStyle centred(qreal size, bool bold = false)
{
    return TextStyle{.size = size, .bold = bold, .align = Qt::AlignHCenter};
}

// Overrides the column's centring for one child, which left-aligned text and rows of label and
// amount need in order to reach the edges.
ColumnNode::Child stretched(LayoutNodePtr node)
{
    return ColumnNode::Child(std::move(node), CrossAlign::Stretch);
}

void addHeader(QList<ColumnNode::Child> &page, const ReceiptData &receipt, const QImage &logo,
               int widthMm)
{
    // The logo size follows the paper width: 58 gives 38 and 80 gives 60.
    if (!logo.isNull())
        page << logoNode(logo, widthMm - 20) << layout::vspace(8);
    page << layout::text(receipt.businessName.toUpper(), centred(14, true));
    if (!receipt.businessTaxId.isEmpty())
        page << layout::text(QStringLiteral("CUIT/NIT: ") + receipt.businessTaxId, centred(9));
    if (!receipt.businessAddress.isEmpty())
        page << layout::text(receipt.businessAddress, centred(8));
    if (!receipt.businessPhone.isEmpty())
        page << layout::text(QStringLiteral("Tel: ") + receipt.businessPhone, centred(8));
    page << layout::rule(0.8);

    // A refund switches the text, fill and border of the title box together; the other kinds get
    // black on light grey.
    const bool refund = receipt.kind == ReceiptKind::Refund;
    QList<ColumnNode::Child> heading{
        layout::text(receipt.title, {.size = 11,
                                     .bold = true,
                                     .color = refund ? receiptPalette::kCreditText : Qt::black,
                                     .align = Qt::AlignHCenter})};
    if (!receipt.subtitle.isEmpty())
        heading << layout::text(receipt.subtitle, centred(9));
    page << layout::box(
        layout::column(heading, CrossAlign::Center),
        {.padding = QMarginsF(6, 3, 6, 3),
         .background = refund ? receiptPalette::kCreditFill : receiptPalette::kLightGrey,
         .border = refund ? receiptPalette::kCreditBorder : QColor(Qt::black),
         .borderWidth = 1});
    page << layout::vspace(4);
    page << layout::text(QStringLiteral("Fecha: ") + dateText(receipt.date) + QLatin1Char(' ')
                             + timeText(receipt.date),
                         centred(8));
    if (!receipt.paymentCondition.isEmpty() && receipt.kind != ReceiptKind::GiftReceipt)
        page << layout::text(QStringLiteral("Pago: ") + receipt.paymentCondition, centred(8));

    // A name or a document opens the block. An address alone does not, so a sale without either
    // goes straight on to the lines.
    if (!receipt.clientName.isEmpty() || !receipt.clientDocument.isEmpty()) {
        page << layout::rule(0.5);
        QList<ColumnNode::Child> client{
            layout::text(QStringLiteral("Cliente: ") + receipt.clientName, {.size = 8})};
        if (!receipt.clientDocument.isEmpty())
            client << layout::text(QStringLiteral("Doc: ") + receipt.clientDocument, {.size = 8});
        if (!receipt.clientAddress.isEmpty())
            client << layout::text(QStringLiteral("Dir: ") + receipt.clientAddress, {.size = 8});
        page << stretched(layout::column(client));
    }
}

LayoutNodePtr lineList(const ReceiptData &receipt)
{
    QList<RollItem> items;
    for (const ReceiptLine &line : receipt.lines) {
        items << RollItem{.description = line.description,
                          .quantity = quantityText(line.quantity),
                          .amount = moneyText(line.subtotal)};
    }
    // The amounts are filled in for each kind of receipt; it is this flag, false for a gift
    // receipt, that tells rollItemList not to show them.
    return rollItemList(items, receipt.kind != ReceiptKind::GiftReceipt);
}

void addAmounts(QList<ColumnNode::Child> &page, const ReceiptData &receipt)
{
    // Returns before anything is appended, so a gift receipt gets neither amounts nor the rules
    // that separate them.
    if (receipt.kind == ReceiptKind::GiftReceipt)
        return;
    // The row brings its own rule, so no separator is left behind when there is no discount to
    // show.
    if (receipt.showDiscounts && receipt.discountAmount > 0) {
        page << stretched(amountLine(QStringLiteral("Descuentos:"),
                                     QLatin1Char('-') + moneyText(receipt.discountAmount)))
             << layout::rule(0.5);
    }
    // The net row appears whenever taxes are shown, but the tax and exempt rows also need an
    // amount above zero: net 100, tax 21 and exempt 0 give two rows and the rule.
    if (receipt.showTaxes) {
        page << stretched(
            amountLine(QStringLiteral("Neto Gravado:"), moneyText(receipt.netAmount)));
        if (receipt.taxAmount > 0)
            page << stretched(
                amountLine(QStringLiteral("Impuestos/IVA:"), moneyText(receipt.taxAmount)));
        if (receipt.exemptAmount > 0)
            page << stretched(
                amountLine(QStringLiteral("Exento/No Grav:"), moneyText(receipt.exemptAmount)));
        page << layout::rule(0.5);
    }
    const bool refund = receipt.kind == ReceiptKind::Refund;
    const QColor colour = refund ? receiptPalette::kCreditText : Qt::black;
    page << stretched(layout::spread(
        layout::text(refund ? QStringLiteral("TOTAL ACREDITADO:") : QStringLiteral("TOTAL:"),
                     {.size = 11, .bold = true, .color = colour}),
        layout::text(moneyText(receipt.total), {.size = 12, .bold = true, .color = colour})));
}

// The footer and the policies each bring their own gap of 8, so an empty one leaves no hole before
// the line of thanks.
void addClosing(QList<ColumnNode::Child> &page, const ReceiptData &receipt)
{
    page << layout::vspace(10);
    if (!receipt.sellerName.isEmpty())
        page << layout::text(QStringLiteral("Atendió: ") + receipt.sellerName, centred(8));
    if (!receipt.footer.isEmpty())
        page << layout::vspace(8) << layout::text(receipt.footer, centred(8));
    if (!receipt.policies.isEmpty())
        page << layout::vspace(8)
             << layout::text(receipt.policies,
                             {.size = 7, .italic = true, .align = Qt::AlignHCenter});
    page << layout::vspace(4)
         << layout::text(QStringLiteral("*** GRACIAS POR SU COMPRA ***"), centred(8, true));
}

} // namespace

LayoutDocument editedRollDocument(const ReceiptData &receipt, const QImage &logo,
                                  const FontTheme &fonts, int widthMm)
{
    QList<ColumnNode::Child> page;
    addHeader(page, receipt, logo, widthMm);
    page << stretched(lineList(receipt));
    addAmounts(page, receipt);
    // A gift receipt carries no amounts, so not the fiscal QR code either.
    if (receipt.cae)
        addRollCae(page, *receipt.cae, receipt.kind != ReceiptKind::GiftReceipt);
    addClosing(page, receipt);

    LayoutDocument document;
    document.fonts = fonts;
    // A height of 0 stands for a page as long as its content. The margins of 4 mm on each side
    // leave 50 mm of a 58 mm roll, or 72 mm of an 80 mm one, for the text.
    document.pageSize = QSizeF(millimetres(widthMm), 0);
    document.margins = QMarginsF(millimetres(4), millimetres(4), millimetres(4), millimetres(4));
    document.body = {layout::column(page, CrossAlign::Center)};
    return document;
}
