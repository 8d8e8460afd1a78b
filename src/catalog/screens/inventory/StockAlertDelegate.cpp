/*
 * Draws a stock alert row by hand from the roles of its index. paint() works from both ends
 * inwards: the arrow takes the left edge, the stock and minimum the right, and the name, subtitle
 * and chips share the width left between them. Its vertical offsets are fixed, so they hold only
 * for the row height that sizeHint() gives.
 */
#include "StockAlertDelegate.h"

#include "TileButtons.h"

#include "ui/Icons.h"
#include "ui/ThemeStyle.h"

#include <QPainter>

namespace {

constexpr int kHeight = 86;
constexpr int kPadding = 12;
constexpr int kArrow = 28;

} // namespace

QSize StockAlertDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    // The width of 0 leaves the real width to the view. A change of height has to be matched by
    // the offsets in paint().
    return {0, kHeight};
}

void StockAlertDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    const QRect rect = beginTileCard(painter, option);
    const QPalette &palette = option.palette;
    // Red 800.
    const QColor red = shadeFor(palette, QColor(0xC6, 0x28, 0x28), QColor(0xEF, 0x53, 0x50));
    paintIcon(*painter, QRectF(rect.left() + kPadding, rect.center().y() - kArrow / 2, kArrow, kArrow),
              IconKind::ChevronDown, red);

    QFont bold = option.font;
    bold.setBold(true);
    const QFontMetrics boldMetrics(bold);
    const QFont small = chipFont(option.font);
    const QString stock = index.data(StockRole).toString();
    const QString minimum = index.data(MinimumRole).toString();
    // The wider of the two texts sets the column, so both end at the same right edge. An empty
    // minimum measures 0 and takes no room.
    const int trailing = qMax(boldMetrics.horizontalAdvance(stock), QFontMetrics(small).horizontalAdvance(minimum));
    const int right = rect.right() - kPadding;
    painter->setFont(bold);
    painter->setPen(red);
    painter->drawText(QRect(right - trailing, rect.top() + 16, trailing, 22), Qt::AlignRight | Qt::AlignVCenter, stock);
    if (!minimum.isEmpty()) {
        painter->setFont(small);
        painter->setPen(palette.color(QPalette::PlaceholderText));
        painter->drawText(QRect(right - trailing, rect.top() + 40, trailing, 20), Qt::AlignRight | Qt::AlignVCenter,
                          minimum);
    }

    const int left = rect.left() + kPadding + kArrow + kPadding;
    // With a card from x = 0 to 399 and trailing = 60: right is 387, left is 12 + 28 + 12 = 52,
    // and the middle keeps 387 - 60 - 12 - 52 = 263 px.
    const int width = right - trailing - kPadding - left;
    const qlonglong variants = index.data(VariantBadgeRole).toLongLong();
    const QString badge = variants > 0 ? QStringLiteral("%1 var").arg(variants) : QString();
    // Reserved before the name is elided, so a long name can't push the chip out. A badge text 30
    // px wide reserves 48, which leaves 215 of 263 px for the name.
    const int badgeWidth = badge.isEmpty() ? 0 : QFontMetrics(small).horizontalAdvance(badge) + 18;
    const QString name = boldMetrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight,
                                                width - badgeWidth);
    painter->setFont(bold);
    painter->setPen(palette.color(QPalette::Text));
    // drawText() with a point takes y as the baseline, unlike the rectangles above, where it is
    // the top.
    painter->drawText(QPoint(left, rect.top() + 24), name);
    if (!badge.isEmpty())
        paintChips(painter, QPoint(left + boldMetrics.horizontalAdvance(name) + 8, rect.top() + 10), left + width,
                   {badge}, variantsColor(palette), withOpacity(variantsColor(palette), 0.14), small);
    painter->setFont(option.font);
    painter->setPen(palette.color(QPalette::PlaceholderText));
    painter->drawText(QPoint(left, rect.top() + 46),
                      QFontMetrics(option.font).elidedText(index.data(SubtitleRole).toString(), Qt::ElideRight, width));
    paintChips(painter, QPoint(left, rect.top() + 56), left + width, index.data(LowVariantsRole).toStringList(), red,
               withOpacity(red, 0.10), small);
    // paint() makes no save() of its own, so this relies on beginTileCard() for the matching one.
    // A return before this line would leave the painter's state stack unbalanced.
    painter->restore();
}
