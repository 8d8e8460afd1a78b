/*
 * Places children side by side in two steps: widths() settles the natural children first, then
 * shareOut() divides what they leave among the share children. Both measure() and paint() start
 * from widths(), so a child's height always belongs to the width it is given. Nothing is kept
 * between calls.
 */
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
    for (int i = 0; i < m_children.size(); ++i) {
        if (m_children[i].width == Width::Natural) {
            widths[i] = m_children[i].node->measure(context, maxWidth).width();
            natural += widths[i];
        }
    }
    const qreal available = std::max<qreal>(0, maxWidth);
    // Natural widths of 60 and 90 in a width of 100 are scaled by 100 / 150 to 40 and 60, which
    // leaves 0 to share out.
    const qreal scale = natural > available && natural > 0 ? available / natural : 1;
    for (int i = 0; i < m_children.size(); ++i) {
        if (m_children[i].width == Width::Natural)
            widths[i] *= scale;
    }
    shareOut(context, std::max<qreal>(0, available - natural * scale), widths);
    return widths;
}

void RowNode::shareOut(const LayoutContext &context, qreal left, QList<qreal> &widths) const
{
    // A share narrower than its group takes the group's width; the other shares divide what
    // is left, which may narrow further shares below their groups in turn.
    QList<bool> fixed(m_children.size(), false);
    // Each pass fixes at most one share and then starts again, since both left and the sum of
    // shares have changed. With 100 left, two shares of 1 and a group 70 wide on the first, the
    // first pass finds 50, fixes 70 and leaves 30; the next gives the second child all 30.
    for (bool changed = true; changed;) {
        changed = false;
        qreal shares = 0;
        for (int i = 0; i < m_children.size(); ++i) {
            if (m_children[i].width == Width::Share && !fixed[i])
                shares += m_children[i].value;
        }
        for (int i = 0; i < m_children.size(); ++i) {
            const Child &child = m_children[i];
            if (child.width != Width::Share || fixed[i])
                continue;
            widths[i] = shares > 0 ? left * child.value / shares : 0;
            const qreal least
                = child.atLeast ? std::min(left, child.atLeast->width(context, left)) : 0;
            // Once a child is fixed, the widths found later in this pass are provisional and fix
            // nothing: the next pass sets them again.
            if (!changed && widths[i] < least) {
                widths[i] = least;
                fixed[i] = true;
                left -= least;
                changed = true;
            }
        }
    }
}

QSizeF RowNode::measure(const LayoutContext &context, qreal maxWidth) const
{
    const QList<qreal> widths = this->widths(context, maxWidth);
    QSizeF size(0, 0);
    for (int i = 0; i < m_children.size(); ++i) {
        size.rwidth() += widths[i];
        size.setHeight(
            std::max(size.height(), m_children[i].node->measure(context, widths[i]).height()));
    }
    return size;
}

void RowNode::paint(LayoutContext &context, const QRectF &rect) const
{
    const QList<qreal> widths = this->widths(context, rect.width());
    qreal x = rect.left();
    for (int i = 0; i < m_children.size(); ++i) {
        const qreal height = m_children[i].node->measure(context, widths[i]).height();
        const qreal y
            = m_valign == VAlign::Center ? rect.top() + (rect.height() - height) / 2 : rect.top();
        m_children[i].node->paint(context, QRectF(x, y, widths[i], height));
        x += widths[i];
    }
}
