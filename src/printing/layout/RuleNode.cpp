/*
 * Takes the whole width offered and the height of the band, and draws one flat-ended line through
 * the band's middle, from side to side of the rectangle.
 */
#include "RuleNode.h"

#include "LayoutContext.h"

#include <QPainter>

RuleNode::RuleNode(Style style)
    : m_style(std::move(style))
{
}

QSizeF RuleNode::measure(const LayoutContext &, qreal maxWidth) const
{
    return QSizeF(maxWidth, m_style.band);
}

void RuleNode::paint(LayoutContext &context, const QRectF &rect) const
{
    QPainter *painter = context.painter();
    painter->save();
    QPen pen(m_style.color, m_style.thickness, Qt::SolidLine, Qt::FlatCap);
    if (m_style.dash > 0) {
        // Dash patterns are given in units of the pen's width.
        const qreal unit = m_style.dash / m_style.thickness;
        // A dash of 3 at a thickness of 0.5 gives 6, for dash and gap alike.
        pen.setDashPattern({unit, unit});
    }
    painter->setPen(pen);
    const qreal y = rect.top() + m_style.band / 2;
    painter->drawLine(QPointF(rect.left(), y), QPointF(rect.right(), y));
    painter->restore();
}
