/*
 * Draws a frame around one child: shadow first, then background and border, then the child on top,
 * inset by the padding. measure and paint take off the same padding, so the child gets the space
 * it was measured for when paint receives a rectangle of the measured size.
 */
#include "BoxNode.h"

#include "LayoutContext.h"

#include <QPainter>

BoxNode::BoxNode(LayoutNodePtr child, Style style)
    : m_child(std::move(child))
    , m_style(std::move(style))
{
}

qreal BoxNode::horizontalPadding() const
{
    return m_style.padding.left() + m_style.padding.right();
}

qreal BoxNode::verticalPadding() const
{
    return m_style.padding.top() + m_style.padding.bottom();
}

// A width above 0 is fixed but capped by maxWidth: 250 in a space of 200 gives 200. Without one,
// the box shrinks to its child plus padding. Padding wider than the box offers the child 0, not a
// negative width.
QSizeF BoxNode::measure(const LayoutContext &context, qreal maxWidth) const
{
    const qreal outer = m_style.width > 0 ? std::min(m_style.width, maxWidth) : maxWidth;
    const QSizeF inner = m_child->measure(context, std::max<qreal>(0, outer - horizontalPadding()));
    const qreal width
        = m_style.width > 0 ? outer : std::min(maxWidth, inner.width() + horizontalPadding());
    return QSizeF(width, m_style.height > 0 ? m_style.height : inner.height() + verticalPadding());
}

void BoxNode::paint(LayoutContext &context, const QRectF &rect) const
{
    QPainter *painter = context.painter();
    if (m_style.shadow.isValid()) {
        // A blur is approximated by a few widening, fading outlines.
        painter->save();
        painter->setPen(Qt::NoPen);
        // With a blur of 4 the outlines grow by 4, 3, 2 and 1, widest first; each has a quarter of
        // the shadow's alpha, so the overlap is darkest towards the middle.
        const int steps = 4;
        for (int i = steps; i >= 1; --i) {
            const qreal grow = m_style.shadowBlur * i / steps;
            QColor colour = m_style.shadow;
            colour.setAlphaF(m_style.shadow.alphaF() / steps);
            painter->setBrush(colour);
            painter->drawRoundedRect(rect.translated(0, m_style.shadowOffset)
                                         .adjusted(-grow / 2, -grow / 2, grow / 2, grow / 2),
                                     m_style.radius + grow / 2, m_style.radius + grow / 2);
        }
        painter->restore();
    }
    if (m_style.background.isValid() || (m_style.border.isValid() && m_style.borderWidth > 0)) {
        painter->save();
        // A stroke is centred on its outline, so a border of 2 is inset by 1 to stay within rect.
        const qreal inset = m_style.border.isValid() ? m_style.borderWidth / 2 : 0;
        const QRectF outline = rect.adjusted(inset, inset, -inset, -inset);
        painter->setBrush(m_style.background.isValid() ? QBrush(m_style.background)
                                                       : QBrush(Qt::NoBrush));
        if (m_style.border.isValid() && m_style.borderWidth > 0)
            painter->setPen(QPen(m_style.border, m_style.borderWidth));
        else
            painter->setPen(Qt::NoPen);
        if (m_style.radius > 0)
            painter->drawRoundedRect(outline, m_style.radius, m_style.radius);
        else
            painter->drawRect(outline);
        painter->restore();
    }
    m_child->paint(context, rect.marginsRemoved(m_style.padding));
}
