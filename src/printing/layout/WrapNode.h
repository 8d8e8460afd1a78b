#pragma once

#include "LayoutNode.h"

#include <QList>

// Children at their natural widths, left to right, starting a new line where the next one
// does not fit; lines are as tall as their tallest child.
class WrapNode final : public LayoutNode
{
public:
    WrapNode(QList<LayoutNodePtr> children, qreal spacing, qreal lineSpacing);

    QSizeF measure(const LayoutContext &context, qreal maxWidth) const override;
    void paint(LayoutContext &context, const QRectF &rect) const override;

private:
    // Each child's rectangle relative to the node's top left corner.
    QList<QRectF> place(const LayoutContext &context, qreal maxWidth) const;

    QList<LayoutNodePtr> m_children;
    qreal m_spacing;
    qreal m_lineSpacing;
};
