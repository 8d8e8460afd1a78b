#pragma once

#include "LayoutNode.h"
#include "RowNode.h"

// A label at the left edge and a value at the right edge. A value that does not fit beside
// the label goes under it, still at the right edge, so that an amount is never broken.
class SpreadNode final : public LayoutNode
{
public:
    SpreadNode(LayoutNodePtr left, LayoutNodePtr right, RowNode::VAlign valign);

    QSizeF measure(const LayoutContext &context, qreal maxWidth) const override;
    void paint(LayoutContext &context, const QRectF &rect) const override;

private:
    LayoutNodePtr m_left;
    LayoutNodePtr m_right;
    RowNode::VAlign m_valign;
};
