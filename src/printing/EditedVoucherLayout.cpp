/*
 * Lays out an edited receipt as a single rounded card on a fixed 100 by 150 mm page.
 * editedVoucherDocument stacks logo, business name, badge, greeting, lines, total and closing
 * texts in print order, then wraps the column in a bordered, shadowed box. Because the page has a
 * set height, lineList hands its rows to a node that fits what it can and reports how many it left
 * out. Discounts, taxes, seller and date are not printed here, and a gift receipt also goes
 * without prices and total.
 */
#include "EditedReceiptLayouts.h"

#include "ReceiptBlocks.h"
#include "ReceiptData.h"
#include "app/TextFormat.h"
#include "data/Money.h"
#include "layout/FittingListNode.h"
#include "layout/Layout.h"

namespace {

const QColor kBlue = QColor(0x15, 0x65, 0xC0);
const QColor kDarkBlue = QColor(0x0D, 0x47, 0xA1);

// Wraps the title in a tinted label without a border. A refund switches both text and background
// to red, so the two conditions have to change together.
LayoutNodePtr badge(const ReceiptData &receipt)
{
    const bool refund = receipt.kind == ReceiptKind::refund;
    return box(text(receipt.title, {.size = 12, .bold = true, .color = refund ? QColor(0xB7, 0x1C, 0x1C) : kDarkBlue,
                                    .align = Qt::AlignHCenter}),
               {.padding = QMarginsF(8, 4, 8, 4),
                .background = refund ? QColor(0xFF, 0xCD, 0xD2) : QColor(0xE3, 0xF2, 0xFD),
                .radius = 4});
}

// The lines take the card's free height; those that do not fit are counted in a note.
LayoutNodePtr lineList(const ReceiptData &receipt)
{
    const bool prices = receipt.kind != ReceiptKind::giftReceipt;
    QList<LayoutNodePtr> items;
    for (const ReceiptLine &line : receipt.lines) {
        // Only the description takes a share, so it fills what quantity and price leave and pushes
        // the price to the right edge.
        QList<RowNode::Child> cells{text(quantityText(line.quantity) + QStringLiteral(" x "), {.size = 9, .bold = true}),
                                    share(text(line.description, {.size = 9}), 1)};
        if (prices)
            cells << hspace(6) << text(moneyText(line.subtotal), {.size = 9, .bold = true});
        items << padded(row(cells), QMarginsF(0, 2, 0, 2));
    }
    // The note is built on demand from the hidden count: 1 gives the singular wording, 3 gives "…
    // y 3 ítems más". The callback captures nothing, so it holds no reference to the receipt.
    return std::make_shared<FittingListNode>(items, [](int hidden) {
        return padded(text(hidden == 1 ? QStringLiteral("… y 1 ítem más") : QStringLiteral("… y %1 ítems más").arg(hidden),
                           {.size = 9, .italic = true, .color = QColor(0x75, 0x75, 0x75)}),
                      QMarginsF(0, 2, 0, 2));
    });
}

} // namespace

LayoutDocument editedVoucherDocument(const ReceiptData &receipt, const QImage &logo, const FontTheme &fonts)
{
    QList<ColumnNode::Child> card;
    if (!logo.isNull())
        card << logoNode(logo, 40) << vspace(8);
    card << text(receipt.businessName, {.size = 14, .bold = true, .color = kBlue, .align = Qt::AlignHCenter})
         << vspace(8) << badge(receipt) << vspace(12);
    if (!receipt.clientName.isEmpty())
        card << text(QStringLiteral("Hola, ") + receipt.clientName + QLatin1Char('!'), {.size = 11, .align = Qt::AlignHCenter});
    card << vspace(8) << ColumnNode::Child(lineList(receipt), CrossAlign::Stretch)
         << ColumnNode::Child(rule(1, 16, QColor(0xE0, 0xE0, 0xE0)), CrossAlign::Stretch);
    if (receipt.kind != ReceiptKind::giftReceipt) {
        card << ColumnNode::Child(spread(text(QStringLiteral("TOTAL"), {.size = 14, .bold = true}),
                                         text(moneyText(receipt.total), {.size = 16, .bold = true, .color = kDarkBlue})),
                                  CrossAlign::Stretch)
             << vspace(10);
    }
    if (!receipt.footer.isEmpty())
        card << text(receipt.footer, {.size = 9, .align = Qt::AlignHCenter});
    if (!receipt.policies.isEmpty())
        card << vspace(4) << text(receipt.policies, {.size = 7, .color = QColor(0x75, 0x75, 0x75), .align = Qt::AlignHCenter});

    LayoutDocument document;
    document.fonts = fonts;
    document.pageSize = QSizeF(millimetres(100), millimetres(150));
    // With 10 mm taken off each side, 80 by 130 mm remain for the card.
    document.margins = QMarginsF(millimetres(10), millimetres(10), millimetres(10), millimetres(10));
    document.body = {box(column(card, CrossAlign::Center),
                         {.padding = QMarginsF(12, 12, 12, 12),
                          .background = Qt::white,
                          .border = QColor(0xE0, 0xE0, 0xE0),
                          .borderWidth = 2,
                          .radius = 12,
                          .shadow = QColor(0xBD, 0xBD, 0xBD),
                          .shadowOffset = 2,
                          .shadowBlur = 4,
                          .flex = 1})};
    return document;
}
