/*
 * Draws an edited receipt as one framed card on a page of fixed size. editedVoucherDocument stacks
 * the logo, business name, badge, greeting, lines, total and closing texts in a centred column,
 * then wraps that column in a box, the only node of the body. Since the page cannot grow, the line
 * list is the part that gives way when there is too much to show. A gift receipt loses its line
 * amounts and the total.
 */
#include "EditedReceiptLayouts.h"

#include "app/TextFormat.h"
#include "data/Money.h"
#include "printing/layout/FittingListNode.h"
#include "printing/layout/Layout.h"
#include "printing/receipts/ReceiptBlocks.h"
#include "printing/receipts/ReceiptData.h"
#include "printing/receipts/ReceiptStyle.h"

namespace {


// The wording comes from the receipt's title; the kind decides only the colours, with one pair for
// refunds and another for the rest.
LayoutNodePtr badge(const ReceiptData &receipt)
{
    const bool refund = receipt.kind == ReceiptKind::Refund;
    return layout::box(
        layout::text(receipt.title,
                     {.size = 12,
                      .bold = true,
                      .color = refund ? receiptPalette::kCreditText : receiptPalette::kDarkBlue,
                      .align = Qt::AlignHCenter}),
        {.padding = QMarginsF(8, 4, 8, 4),
         .background = refund ? receiptPalette::kCreditBadge : receiptPalette::kKindFill,
         .radius = 4});
}

// The lines take the card's free height; those that do not fit are counted in a note.
LayoutNodePtr lineList(const ReceiptData &receipt)
{
    const bool prices = receipt.kind != ReceiptKind::GiftReceipt;
    QList<LayoutNodePtr> items;
    for (const ReceiptLine &line : receipt.lines) {
        QList<RowNode::Child> cells{
            layout::text(quantityText(line.quantity) + QStringLiteral(" x "),
                         {.size = 9, .bold = true}),
            layout::share(layout::text(line.description, {.size = 9}), 1)};
        // The gap and the amount are added together, so a gift receipt's row ends at the
        // description.
        if (prices)
            cells << layout::hspace(6)
                  << layout::text(moneyText(line.subtotal), {.size = 9, .bold = true});
        items << layout::padded(layout::row(cells), QMarginsF(0, 2, 0, 2));
    }
    // The node passes in the number of lines it left out: 1 gives "… y 1 ítem más" and 3 gives "…
    // y 3 ítems más". Nothing is captured, so the callback holds no reference to the receipt and
    // can outlive this function.
    return std::make_shared<FittingListNode>(items, [](int hidden) {
        return layout::padded(
            layout::text(hidden == 1 ? QStringLiteral("… y 1 ítem más")
                                     : QStringLiteral("… y %1 ítems más").arg(hidden),
                         {.size = 9, .italic = true, .color = receiptPalette::kLabelGrey}),
            QMarginsF(0, 2, 0, 2));
    });
}

} // namespace

LayoutDocument editedVoucherDocument(const ReceiptData &receipt, const QImage &logo,
                                     const FontTheme &fonts)
{
    QList<ColumnNode::Child> card;
    if (!logo.isNull())
        card << logoNode(logo, 40) << layout::vspace(8);
    card << layout::text(
        receipt.businessName,
        {.size = 14, .bold = true, .color = receiptPalette::kBlue, .align = Qt::AlignHCenter})
         << layout::vspace(8) << badge(receipt) << layout::vspace(12);
    if (!receipt.clientName.isEmpty())
        card << layout::text(QStringLiteral("Hola, ") + receipt.clientName + QLatin1Char('!'),
                             {.size = 11, .align = Qt::AlignHCenter});
    // Stretch gives the list and the rule the full width of the card, where the column would
    // otherwise centre them.
    card << layout::vspace(8) << ColumnNode::Child(lineList(receipt), CrossAlign::Stretch)
         << ColumnNode::Child(layout::rule(1, 16, receiptPalette::kLineGrey), CrossAlign::Stretch);
    // The gap of 10 goes with the total, so a gift receipt passes from the rule straight to the
    // closing texts.
    if (receipt.kind != ReceiptKind::GiftReceipt) {
        card << ColumnNode::Child(
            layout::spread(
                layout::text(QStringLiteral("TOTAL"), {.size = 14, .bold = true}),
                layout::text(moneyText(receipt.total),
                             {.size = 16, .bold = true, .color = receiptPalette::kDarkBlue})),
            CrossAlign::Stretch)
             << layout::vspace(10);
    }
    if (!receipt.footer.isEmpty())
        card << layout::text(receipt.footer, {.size = 9, .align = Qt::AlignHCenter});
    if (!receipt.policies.isEmpty())
        card << layout::vspace(4)
             << layout::text(
                    receipt.policies,
                    {.size = 7, .color = receiptPalette::kLabelGrey, .align = Qt::AlignHCenter});

    LayoutDocument document;
    document.fonts = fonts;
    // With margins of 10 mm on each side, 80 by 130 mm of the page is left for the card.
    document.pageSize = QSizeF(millimetres(100), millimetres(150));
    document.margins
        = QMarginsF(millimetres(10), millimetres(10), millimetres(10), millimetres(10));
    // The flex lets the box claim the page's free height, and that height is what the line list
    // inside has to fill.
    document.body = {layout::box(layout::column(card, CrossAlign::Center),
                                 {.padding = QMarginsF(12, 12, 12, 12),
                                  .background = Qt::white,
                                  .border = receiptPalette::kLineGrey,
                                  .borderWidth = 2,
                                  .radius = 12,
                                  .shadow = receiptPalette::kBorderGrey,
                                  .shadowOffset = 2,
                                  .shadowBlur = 4,
                                  .flex = 1})};
    return document;
}
