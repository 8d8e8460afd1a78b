/*
 * Stacks children in two passes: paint first measures every child at the rectangle's width, then
 * places them from the top while sharing out the height that is left over or missing. Paint
 * measures afresh because heights depend on the width, and the rectangle may differ from what
 * measure was asked about.
 */
#include "ColumnNode.h"

ColumnNode::ColumnNode(QList<Child> children, CrossAlign align)
    : m_children(std::move(children))
    , m_align(align)
{
}

QSizeF ColumnNode::measure(const LayoutContext &context, qreal maxWidth) const
{
    QSizeF size(0, 0);
    for (const Child &child : m_children) {
        const QSizeF childSize = child.node->measure(context, maxWidth);
        size.setWidth(std::max(size.width(), childSize.width()));
        size.rheight() += childSize.height();
    }
    return size;
}

void ColumnNode::paint(LayoutContext &context, const QRectF &rect) const
{
    QList<QSizeF> sizes;
    sizes.reserve(m_children.size());
    qreal natural = 0;
    int flexTotal = 0;
    for (const Child &child : m_children) {
        sizes.append(child.node->measure(context, rect.width()));
        natural += sizes.last().height();
        flexTotal += child.node->verticalFlex();
    }
    // Free height goes to the flexible children; missing height is taken from them, never
    // below nothing.
    const qreal free = rect.height() - natural;
    qreal y = rect.top();
    for (int i = 0; i < m_children.size(); ++i) {
        const Child &child = m_children[i];
        qreal height = sizes[i].height();
        // With a height of 100 and children of 30 (no flex), 20 (flex 1) and 20 (flex 3), free is
        // 30 and the heights become 30, 27.5 and 42.5.
        if (flexTotal > 0 && child.node->verticalFlex() > 0)
            height = std::max<qreal>(0, height + free * child.node->verticalFlex() / flexTotal);
        // In a rectangle 200 wide, a child measured 50 wide starts 75 from the left for Center and
        // 150 for End.
        const CrossAlign align = child.align.value_or(m_align);
        const qreal width = align == CrossAlign::Stretch ? rect.width() : sizes[i].width();
        qreal x = rect.left();
        if (align == CrossAlign::Center)
            x += (rect.width() - width) / 2;
        else if (align == CrossAlign::End)
            x += rect.width() - width;
        child.node->paint(context, QRectF(x, y, width, height));
        y += height;
    }
}
