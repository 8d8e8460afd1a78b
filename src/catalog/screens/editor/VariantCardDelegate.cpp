/*
 * Paints a variant row in a fixed-height card, from the right edge inwards: price and stock badge
 * are measured first, and name and subtitle get the width left between them and the avatar, elided
 * when too long. The texts come ready-made from the model's roles, so nothing is formatted here.
 */
#include "VariantCardDelegate.h"

#include "catalog/screens/inventory/TileButtons.h"

#include "ui/Icons.h"
#include "ui/ThemeStyle.h"

#include <QPainter>

namespace {

constexpr int kHeight = 62;
constexpr int kPadding = 12;
constexpr int kAvatar = 32;

} // namespace

QSize VariantCardDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return {0, kHeight};
}

void VariantCardDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                const QModelIndex &index) const
{
    // No save() is made here, so the restore() at the end relies on beginTileCard for it; a return
    // in between would leave the painter's state changed.
    const QRect rect = beginTileCard(painter, option);
    const QPalette &palette = option.palette;
    const QColor primary = toneColor(IconTone::Primary);
    const QRect avatar(rect.left() + kPadding, rect.center().y() - kAvatar / 2, kAvatar, kAvatar);
    paintAvatar(painter, avatar, IconKind::PriceTag);

    QFont bold = option.font;
    bold.setBold(true);
    const QFont small = chipFont(option.font);
    const QFontMetrics smallMetrics(small);
    const QString price = index.data(PriceRole).toString();
    const QString stock = index.data(StockRole).toString();
    const bool inStock = index.data(InStockRole).toBool();
    // The wider of price and badge sets the column: a 70 px price over a 50 px stock text gives
    // max(70, 62) = 70.
    const int trailing = qMax(QFontMetrics(bold).horizontalAdvance(price), smallMetrics.horizontalAdvance(stock) + 12);
    const int right = rect.right() - kPadding;
    painter->setFont(bold);
    painter->setPen(primary);
    painter->drawText(QRect(right - trailing, rect.top() + 6, trailing, 22), Qt::AlignRight | Qt::AlignVCenter, price);
    // Green or red 800.
    const QColor badge = inStock ? shadeFor(palette, QColor(0x2E, 0x7D, 0x32), QColor(0x81, 0xC7, 0x84))
                                 : shadeFor(palette, QColor(0xC6, 0x28, 0x28), QColor(0xE5, 0x73, 0x73));
    const int badgeLeft = right - smallMetrics.horizontalAdvance(stock) - 10;
    paintChips(painter, QPoint(badgeLeft, rect.top() + 32), right + 1, {stock}, badge, withOpacity(badge, 0.12), small);

    const int left = avatar.right() + kPadding;
    // For a card from 0 to 399 and a trailing column of 70, right is 387 and left is 43 + 12 = 55,
    // which leaves 387 - 70 - 12 - 55 = 250 px.
    const int width = right - trailing - kPadding - left;
    painter->setFont(bold);
    painter->setPen(palette.color(QPalette::Text));
    // Drawing at a point places the text's baseline there, so 24 and 44 are baselines and not
    // tops.
    painter->drawText(QPoint(left, rect.top() + 24),
                      QFontMetrics(bold).elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, width));
    painter->setFont(small);
    painter->setPen(palette.color(QPalette::PlaceholderText));
    painter->drawText(QPoint(left, rect.top() + 44),
                      smallMetrics.elidedText(index.data(SubtitleRole).toString(), Qt::ElideRight, width));
    painter->restore();
}
