/*
 * Shows a popup list of two-line options that works while the keyboard stays in another widget.
 * The owner fills a model and calls showUnder(), which sizes and places the list from the row
 * count and the room in the parent; moveHighlight() then shifts the current row for keys the owner
 * receives. The delegate paints a row from the display, decoration and detail roles. Painting,
 * size hint and popup height share one fixed row height, so they must change together.
 */
#include "FloatingList.h"

#include "ui/ThemeStyle.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int kRowHeight = 52;
constexpr int kPadding = 10;
constexpr int kIconSize = 22;

} // namespace

void TwoLineDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                            const QModelIndex &index) const
{
    const Theme &theme = appliedTheme();
    painter->save();
    if (option.state & (QStyle::State_Selected | QStyle::State_MouseOver))
        painter->fillRect(
            option.rect,
            withOpacity(theme.primary, option.state & QStyle::State_Selected ? 0.16 : 0.08));
    // Traced for a row starting at x 0: the box starts at 10, the icon covers 10 to 31, and the
    // text then starts at 31 + 10 + 2 = 43. Without an icon the text starts at 10.
    QRect box = option.rect.adjusted(kPadding, 0, -kPadding, 0);
    const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
    if (!icon.isNull()) {
        const QRect iconBox(box.left(), box.center().y() - kIconSize / 2, kIconSize, kIconSize);
        icon.paint(painter, iconBox);
        box.setLeft(iconBox.right() + kPadding + 2);
    }
    QFont bold = option.font;
    bold.setBold(true);
    const QFontMetrics boldMetrics(bold);
    const QFontMetrics metrics(option.font);
    // Centres the two lines as one block. In a row from y 0 the centre is 25, so with line heights
    // of 18 and 16 the bold line starts at 25 - 17 = 8 and the detail line at 26.
    const int top = box.center().y() - (boldMetrics.height() + metrics.height()) / 2;
    painter->setFont(bold);
    painter->setPen(theme.onSurface);
    painter->drawText(QRect(box.left(), top, box.width(), boldMetrics.height()),
                      Qt::AlignLeft | Qt::AlignVCenter,
                      boldMetrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight,
                                             box.width()));
    painter->setFont(option.font);
    painter->setPen(theme.mutedText);
    painter->drawText(
        QRect(box.left(), top + boldMetrics.height(), box.width(), metrics.height()),
        Qt::AlignLeft | Qt::AlignVCenter,
        metrics.elidedText(index.data(kDetailRole).toString(), Qt::ElideRight, box.width()));
    painter->restore();
}

QSize TwoLineDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return {option.rect.width(), kRowHeight};
}

FloatingList::FloatingList(QWidget *parent) : QListView(parent)
{
    // Holds only because the delegate's size hint gives the same height for each index; a delegate
    // with varying heights would be laid out wrongly.
    setUniformItemSizes(true);
    // A search may list the whole catalogue: the rows are laid out in batches between events,
    // so a keystroke waits only for the first ones.
    setLayoutMode(QListView::Batched);
    setBatchSize(200);
    setItemDelegate(new TwoLineDelegate(this));
    // The list must not take the focus when clicked, since typing goes on in the field it belongs
    // to.
    setFocusPolicy(Qt::NoFocus);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setMouseTracking(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setProperty("card", true);
    // An explicit hide keeps the list from appearing together with its parent; showUnder() is what
    // reveals it.
    hide();
}

void FloatingList::showUnder(const QWidget *anchor, int width, int maxRows)
{
    const int rows = model() ? model()->rowCount() : 0;
    if (rows == 0) {
        hide();
        return;
    }
    // mapTo() needs the anchor to be a descendant of the list's parent. The list starts 4 pixels
    // below it.
    const QPoint at = anchor->mapTo(parentWidget(), QPoint(0, anchor->height() + 4));
    // Leaves 8 pixels free at the parent's bottom edge but grants at least one row. With 10 rows,
    // maxRows 6 and a frame of 1 the wanted height is 314; in a parent 300 high with the list at y
    // 70, room is 222 and the list scrolls.
    const int room = std::max(kRowHeight, parentWidget()->height() - at.y() - 8);
    const int height = std::min({rows, maxRows}) * kRowHeight + 2 * frameWidth();
    setGeometry(at.x(), at.y(), std::min(width, parentWidget()->width() - at.x()),
                std::min(height, room));
    show();
    // Sibling widgets created after the list lie above it until it is raised.
    raise();
}

bool FloatingList::moveHighlight(int step)
{
    if (!isVisible() || !model() || model()->rowCount() == 0)
        return false;
    // With no current row, a step down starts from -1 and lands on row 0, while a step up starts
    // from the row count: with 6 rows, 6 - 1 gives row 5. The clamp stops at both ends instead of
    // wrapping round.
    const int current = currentIndex().isValid() ? currentIndex().row()
                                                 : (step > 0 ? -1 : model()->rowCount());
    const int row = std::clamp(current + step, 0, model()->rowCount() - 1);
    setCurrentIndex(model()->index(row, 0));
    return true;
}
