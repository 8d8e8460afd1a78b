#pragma once

#include "LayoutNode.h"

// Empty space of a fixed size; with a flex it also takes a share of a column's free height.
class SpacerNode final : public LayoutNode
{
public:
    explicit SpacerNode(qreal height, qreal width = 0, int flex = 0);

    QSizeF measure(const LayoutContext &context, qreal maxWidth) const override;
    void paint(LayoutContext &, const QRectF &) const override {}
    int verticalFlex() const override { return m_flex; }

private:
    QSizeF m_size;
    int m_flex;
};
