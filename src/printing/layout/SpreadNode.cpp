/*
 * Measures both children at the full width and sets them side by side when their widths fit into
 * it together, otherwise one under the other. The test, slack included, is the same in measure()
 * and paint(), so the height reported matches the arrangement drawn; the two must change together.
 * The full width is reported even for narrow children, which lets the right one reach the edge.
 */
#include "SpreadNode.h"

namespace {

// Natural widths measured for the full width may add up a hair over it.
constexpr qreal kWidthSlack = 0.01;

} // namespace

SpreadNode::SpreadNode(LayoutNodePtr left, LayoutNodePtr right, RowNode::VAlign valign)
    : m_left(std::move(left))
    , m_right(std::move(right))
    , m_valign(valign)
{
}

QSizeF SpreadNode::measure(const LayoutContext &context, qreal maxWidth) const
{
    const QSizeF left = m_left->measure(context, maxWidth);
    const QSizeF right = m_right->measure(context, maxWidth);
    const bool sideBySide = left.width() + right.width() <= maxWidth + kWidthSlack;
    return QSizeF(maxWidth, sideBySide ? std::max(left.height(), right.height())
                                       : left.height() + right.height());
}

void SpreadNode::paint(LayoutContext &context, const QRectF &rect) const
{
    const QSizeF left = m_left->measure(context, rect.width());
    const QSizeF right = m_right->measure(context, rect.width());
    const qreal rightX = rect.right() - right.width();
    // In a width of 200, children 120 and 90 wide need 210, so the right one starts 110 from the
    // left edge, below the left one. The vertical alignment plays no part in this case.
    if (left.width() + right.width() > rect.width() + kWidthSlack) {
        m_left->paint(context, QRectF(rect.topLeft(), left));
        m_right->paint(context, QRectF(QPointF(rightX, rect.top() + left.height()), right));
        return;
    }
    const qreal height = std::max(left.height(), right.height());
    const auto top = [&](qreal own) {
        return m_valign == RowNode::VAlign::Center ? rect.top() + (height - own) / 2 : rect.top();
    };
    m_left->paint(context, QRectF(QPointF(rect.left(), top(left.height())), left));
    m_right->paint(context, QRectF(QPointF(rightX, top(right.height())), right));
}
