/*
 * Measures as the full stack of items, but paints only the leading items that the given rectangle
 * holds, then a note with the number left out. The choice falls in paint because the final height
 * is known only there.
 */
#include "FittingListNode.h"

FittingListNode::FittingListNode(QList<LayoutNodePtr> items, OverflowNote note)
    : m_items(std::move(items))
    , m_note(std::move(note))
{
}

QSizeF FittingListNode::measure(const LayoutContext &context, qreal maxWidth) const
{
    QSizeF size(0, 0);
    for (const LayoutNodePtr &item : m_items) {
        const QSizeF itemSize = item->measure(context, maxWidth);
        size.setWidth(std::max(size.width(), itemSize.width()));
        size.rheight() += itemSize.height();
    }
    return size;
}

void FittingListNode::paint(LayoutContext &context, const QRectF &rect) const
{
    QList<qreal> heights;
    qreal total = 0;
    for (const LayoutNodePtr &item : m_items) {
        heights.append(item->measure(context, rect.width()).height());
        total += heights.last();
    }
    int shown = int(m_items.size());
    LayoutNodePtr note;
    // The tolerance keeps rounding in the sum from hiding an item when the list gets just the
    // height it measured.
    if (total > rect.height() + 0.01) {
        // Items from the end make room for the note; a note is as tall whatever its count.
        const qreal room = rect.height() - m_note(1)->measure(context, rect.width()).height();
        qreal used = 0;
        shown = 0;
        // Four items of 20 in a height of 70 with a note of 10 leave room for 60: three are shown
        // and the note gets 1.
        while (shown < m_items.size() && used + heights[shown] <= room) {
            used += heights[shown];
            ++shown;
        }
        note = m_note(int(m_items.size()) - shown);
    }
    qreal y = rect.top();
    for (int i = 0; i < shown; ++i) {
        m_items[i]->paint(context, QRectF(rect.left(), y, rect.width(), heights[i]));
        y += heights[i];
    }
    if (note)
        note->paint(context, QRectF(rect.left(), y, rect.width(),
                                    note->measure(context, rect.width()).height()));
}
