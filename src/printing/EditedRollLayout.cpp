/*
 * Lays out an edited receipt as one narrow column for roll paper. editedRollDocument passes a
 * single growing list of blocks through addHeader, addLines, addAmounts and addClosing; they only
 * append, so the call order is the printed order. The list then becomes a centred column in a
 * document of the caller's width. The receipt's kind steers the content: a refund turns red and
 * relabels its total, and a gift receipt loses its prices, payment condition and amounts. Optional
 * details such as the phone or the seller drop their whole line, label included, when empty.
 */
#include "EditedReceiptLayouts.h"

#include "ReceiptBlocks.h"
#include "ReceiptData.h"
#include "app/TextFormat.h"
#include "data/Money.h"
#include "layout/Layout.h"

namespace {

const QColor kRed = QColor(0xB7, 0x1C, 0x1C);

TextStyle centred(qreal size, bool bold = false)
{
    return TextStyle{.size = size, .bold = bold, .align = Qt::AlignHCenter};
}

// The page column centres its children, so a block that has to span the full paper width, such as
// a row of columns, is wrapped here to override that alignment.
ColumnNode::Child stretched(LayoutNodePtr node)
{
    return ColumnNode::Child(std::move(node), CrossAlign::Stretch);
}

// Shares the width 5:2:3, so of 100 units the description gets 50, the quantity 20 and the
// subtotal 30. A null subtotal adds no column and its share falls to the other two, about 71 and
// 29. Title and lines both come through here, which keeps their columns aligned.
QList<RowNode::Child> lineColumns(LayoutNodePtr description, LayoutNodePtr quantity, LayoutNodePtr subtotal)
{
    QList<RowNode::Child> columns{share(std::move(description), 5), share(std::move(quantity), 2)};
    if (subtotal)
        columns.append(share(std::move(subtotal), 3));
    return columns;
}

void addHeader(QList<ColumnNode::Child> &page, const ReceiptData &receipt, const QImage &logo, int widthMm)
{
    // The side is the paper width in millimetres less 20, used directly as layout units: 80 gives
    // 60. widthMm has to stay above 20 for the side to be positive.
    if (!logo.isNull())
        page << logoNode(logo, widthMm - 20) << vspace(8);
    page << text(receipt.businessName.toUpper(), centred(14, true));
    if (!receipt.businessTaxId.isEmpty())
        page << text(QStringLiteral("CUIT/NIT: ") + receipt.businessTaxId, centred(9));
    if (!receipt.businessAddress.isEmpty())
        page << text(receipt.businessAddress, centred(8));
    if (!receipt.businessPhone.isEmpty())
        page << text(QStringLiteral("Tel: ") + receipt.businessPhone, centred(8));
    page << rule(0.8);

    const bool refund = receipt.kind == ReceiptKind::refund;
    QList<ColumnNode::Child> heading{
        text(receipt.title, {.size = 11, .bold = true, .color = refund ? kRed : Qt::black, .align = Qt::AlignHCenter})};
    if (!receipt.subtitle.isEmpty())
        heading << text(receipt.subtitle, centred(9));
    page << box(column(heading, CrossAlign::Center),
                {.padding = QMarginsF(6, 3, 6, 3),
                 .background = refund ? QColor(0xFF, 0xEB, 0xEE) : QColor(0xF5, 0xF5, 0xF5),
                 .border = refund ? QColor(0xF4, 0x43, 0x36) : QColor(Qt::black),
                 .borderWidth = 1});
    page << vspace(4);
    page << text(QStringLiteral("Fecha: ") + dateText(receipt.date) + QLatin1Char(' ') + timeText(receipt.date), centred(8));
    if (!receipt.paymentCondition.isEmpty() && receipt.kind != ReceiptKind::giftReceipt)
        page << text(QStringLiteral("Pago: ") + receipt.paymentCondition, centred(8));

    // A name or a document number is enough to open the client block; an address alone is not,
    // because it is tested only inside.
    if (!receipt.clientName.isEmpty() || !receipt.clientDocument.isEmpty()) {
        page << rule(0.5);
        QList<ColumnNode::Child> client{text(QStringLiteral("Cliente: ") + receipt.clientName, {.size = 8})};
        if (!receipt.clientDocument.isEmpty())
            client << text(QStringLiteral("Doc: ") + receipt.clientDocument, {.size = 8});
        if (!receipt.clientAddress.isEmpty())
            client << text(QStringLiteral("Dir: ") + receipt.clientAddress, {.size = 8});
        page << stretched(column(client));
    }
}

void addLines(QList<ColumnNode::Child> &page, const ReceiptData &receipt)
{
    // One flag drives both title and lines: a gift receipt passes null for the subtotal in each,
    // and if only one of them did, the columns would no longer line up.
    const bool prices = receipt.kind != ReceiptKind::giftReceipt;
    page << rule(0.8);
    page << stretched(row(lineColumns(
        text(QStringLiteral("DESCRIPCIÓN"), {.size = 8, .bold = true}),
        text(QStringLiteral("CANT"), {.size = 8, .bold = true, .align = Qt::AlignHCenter}),
        prices ? text(QStringLiteral("SUBTOTAL"), {.size = 8, .bold = true, .align = Qt::AlignRight}) : nullptr)));
    page << rule(0.5);
    for (const ReceiptLine &line : receipt.lines) {
        page << stretched(padded(row(lineColumns(text(line.description, {.size = 8}),
                                                 text(quantityText(line.quantity), {.size = 8, .align = Qt::AlignHCenter}),
                                                 prices ? text(moneyText(line.subtotal), {.size = 8, .align = Qt::AlignRight})
                                                        : nullptr)),
                                 QMarginsF(0, 1.5, 0, 1.5)));
    }
    page << rule(0.8);
}

void addAmounts(QList<ColumnNode::Child> &page, const ReceiptData &receipt)
{
    if (receipt.kind == ReceiptKind::giftReceipt)
        return;
    // The minus sign is put on here, so discountAmount is expected as a positive figure; zero or
    // less prints neither the line nor its rule.
    if (receipt.showDiscounts && receipt.discountAmount > 0) {
        page << stretched(amountLine(QStringLiteral("Descuentos:"), QLatin1Char('-') + moneyText(receipt.discountAmount)))
             << rule(0.5);
    }
    // Once taxes are shown the net amount prints even at zero, while the tax and exempt amounts
    // have to be above zero.
    if (receipt.showTaxes) {
        page << stretched(amountLine(QStringLiteral("Neto Gravado:"), moneyText(receipt.netAmount)));
        if (receipt.taxAmount > 0)
            page << stretched(amountLine(QStringLiteral("Impuestos/IVA:"), moneyText(receipt.taxAmount)));
        if (receipt.exemptAmount > 0)
            page << stretched(amountLine(QStringLiteral("Exento/No Grav:"), moneyText(receipt.exemptAmount)));
        page << rule(0.5);
    }
    const bool refund = receipt.kind == ReceiptKind::refund;
    const QColor colour = refund ? kRed : Qt::black;
    page << stretched(spread(text(refund ? QStringLiteral("TOTAL ACREDITADO:") : QStringLiteral("TOTAL:"),
                                  {.size = 11, .bold = true, .color = colour}),
                             text(moneyText(receipt.total), {.size = 12, .bold = true, .color = colour})));
}

void addClosing(QList<ColumnNode::Child> &page, const ReceiptData &receipt)
{
    page << vspace(10);
    if (!receipt.sellerName.isEmpty())
        page << text(QStringLiteral("Atendió: ") + receipt.sellerName, centred(8));
    if (!receipt.footer.isEmpty())
        page << vspace(8) << text(receipt.footer, centred(8));
    if (!receipt.policies.isEmpty())
        page << vspace(8) << text(receipt.policies, {.size = 7, .italic = true, .align = Qt::AlignHCenter});
    page << vspace(4) << text(QStringLiteral("*** GRACIAS POR SU COMPRA ***"), centred(8, true));
}

} // namespace

LayoutDocument editedRollDocument(const ReceiptData &receipt, const QImage &logo, const FontTheme &fonts, int widthMm)
{
    QList<ColumnNode::Child> page;
    addHeader(page, receipt, logo, widthMm);
    addLines(page, receipt);
    addAmounts(page, receipt);
    addClosing(page, receipt);

    LayoutDocument document;
    document.fonts = fonts;
    // The height is given as 0 rather than a paper length. The side margins take 8 mm of the
    // width, so 80 mm paper leaves 72 mm for the column.
    document.pageSize = QSizeF(millimetres(widthMm), 0);
    document.margins = QMarginsF(millimetres(4), millimetres(4), millimetres(4), millimetres(4));
    document.body = {column(page, CrossAlign::Center)};
    return document;
}
