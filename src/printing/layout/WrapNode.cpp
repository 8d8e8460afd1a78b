/*
 * Breaks a list of children into lines, with place() working out the rectangles afresh for both
 * measure() and paint(), so nothing is cached between the two.
 */
#include "WrapNode.h"

WrapNode::WrapNode(QList<LayoutNodePtr> children, qreal spacing, qreal lineSpacing)
    : m_children(std::move(children)), m_spacing(spacing), m_lineSpacing(lineSpacing)
{
}

QList<QRectF> WrapNode::place(const LayoutContext &context, qreal maxWidth) const
{
    QList<QRectF> rects;
    qreal x = 0;
    qreal y = 0;
    qreal lineHeight = 0;
    for (const LayoutNodePtr &child : m_children) {
        const QSizeF size = child->measure(context, maxWidth);
        // The x > 0 test keeps an overwide child on the line it would start, so no blank line
        // comes before it. With a width of 100, a spacing of 5 and children of 60 and 40, the
        // second would end at 105 and wraps.
        if (x > 0 && x + size.width() > maxWidth) {
            x = 0;
            y += lineHeight + m_lineSpacing;
            lineHeight = 0;
        }
        rects.append(QRectF(QPointF(x, y), size));
        x += size.width() + m_spacing;
        lineHeight = std::max(lineHeight, size.height());
    }
    return rects;
}

QSizeF WrapNode::measure(const LayoutContext &context, qreal maxWidth) const
{
    QRectF bounds;
    for (const QRectF &rect : place(context, maxWidth))
        bounds |= rect;
    return QSizeF(std::min(bounds.right(), maxWidth), bounds.bottom());
}

void WrapNode::paint(LayoutContext &context, const QRectF &rect) const
{
    const QList<QRectF> rects = place(context, rect.width());
    for (int i = 0; i < m_children.size(); ++i)
        m_children[i]->paint(context, rects[i].translated(rect.topLeft()));
}
