/*
 * Paints one purchase as a card, from both ends inwards: the circle at the left, the amount at the
 * right, and the title and subtitle in the space between. The amount is measured first, because
 * its width decides where the other texts are cut. All texts come from the delegate's own roles,
 * not from the item's display text.
 */
#include "PurchaseCardDelegate.h"

#include "TileButtons.h"

#include "ui/Icons.h"

#include <QPainter>

namespace {

constexpr int kHeight = 86;
constexpr int kPadding = 12;
constexpr int kCircle = 36;

} // namespace

QSize PurchaseCardDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    // The width of 0 makes no demand on the view, so a long title never widens the list.
    return {0, kHeight};
}

void PurchaseCardDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    const QRect rect = beginTileCard(painter, option);
    const QColor orange(0xEF, 0x6C, 0x00);
    const QRect circle(rect.left() + kPadding, rect.center().y() - kCircle / 2, kCircle, kCircle);
    painter->setPen(Qt::NoPen);
    painter->setBrush(orange);
    painter->drawEllipse(circle);
    paintIcon(*painter, QRectF(circle).adjusted(8, 8, -8, -8), IconKind::Receipt, Qt::white);

    QFont amountFont = option.font;
    amountFont.setBold(true);
    amountFont.setPixelSize(16);
    const QString amount = index.data(AmountRole).toString();
    const QFontMetrics amountMetrics(amountFont);
    const int amountWidth = amountMetrics.horizontalAdvance(amount);
    // The box is as high as the card, so the amount is centred vertically. An empty amount has
    // width 0 and leaves its room to the texts.
    const QRect amountBox(rect.right() - kPadding - amountWidth, rect.top(), amountWidth, rect.height());
    painter->setFont(amountFont);
    painter->setPen(option.palette.color(QPalette::Text));
    painter->drawText(amountBox, Qt::AlignVCenter | Qt::AlignRight, amount);

    const int left = circle.right() + kPadding;
    // On a card from 0 to 499 with an amount 80 wide, the circle ends at 47 and the texts start at
    // 59. The amount starts at 407, which leaves 407 - 12 - 59 = 336 for the texts.
    const int width = amountBox.left() - kPadding - left;
    QFont bold = option.font;
    bold.setBold(true);
    painter->setFont(bold);
    painter->drawText(QPoint(left, rect.top() + 24),
                      QFontMetrics(bold).elidedText(index.data(TitleRole).toString(), Qt::ElideRight, width));
    painter->setFont(option.font);
    painter->setPen(option.palette.color(QPalette::PlaceholderText));
    const QFontMetrics metrics(option.font);
    const QStringList lines = index.data(SubtitleRole).toString().split(QLatin1Char('\n'));
    // At most two lines are drawn, at 46 and 66 from the top; a third would not fit in the card's
    // height.
    for (qsizetype i = 0; i < qMin<qsizetype>(lines.size(), 2); ++i)
        painter->drawText(QPoint(left, rect.top() + 46 + int(i) * 20),
                          metrics.elidedText(lines[i], Qt::ElideRight, width));
    painter->restore();
}
