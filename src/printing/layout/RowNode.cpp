#include "RowNode.h"

RowNode::RowNode(QList<Child> children, VAlign valign)
    : m_children(std::move(children))
    , m_valign(valign)
{
}

QList<qreal> RowNode::widths(const LayoutContext &context, qreal maxWidth) const
{
    QList<qreal> widths(m_children.size(), 0);
    qreal natural = 0;
    qreal shares = 0;
    for (int i = 0; i < m_children.size(); ++i) {
        if (m_children[i].width == Width::Share) {
            shares += m_children[i].value;
        } else {
            widths[i] = m_children[i].node->measure(context, maxWidth).width();
            natural += widths[i];
        }
    }
    const qreal available = std::max<qreal>(0, maxWidth);
    const qreal scale = natural > available && natural > 0 ? available / natural : 1;
    const qreal left = std::max<qreal>(0, available - natural * scale);
    for (int i = 0; i < m_children.size(); ++i) {
        if (m_children[i].width == Width::Share)
            widths[i] = left * m_children[i].value / shares;
        else
            widths[i] *= scale;
    }
    return widths;
}

QSizeF RowNode::measure(const LayoutContext &context, qreal maxWidth) const
{
    const QList<qreal> widths = this->widths(context, maxWidth);
    QSizeF size(0, 0);
    for (int i = 0; i < m_children.size(); ++i) {
        size.rwidth() += widths[i];
        size.setHeight(std::max(size.height(), m_children[i].node->measure(context, widths[i]).height()));
    }
    return size;
}

void RowNode::paint(LayoutContext &context, const QRectF &rect) const
{
    const QList<qreal> widths = this->widths(context, rect.width());
    qreal x = rect.left();
    for (int i = 0; i < m_children.size(); ++i) {
        const qreal height = m_children[i].node->measure(context, widths[i]).height();
        const qreal y = m_valign == VAlign::Center ? rect.top() + (rect.height() - height) / 2 : rect.top();
        m_children[i].node->paint(context, QRectF(x, y, widths[i], height));
        x += widths[i];
    }
}
