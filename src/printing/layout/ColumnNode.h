#pragma once

#include "LayoutNode.h"

#include <QList>

// Where a child sits across a column's width.
enum class CrossAlign { Start, Center, End, Stretch };

// Children stacked top to bottom. Children with a vertical flex share the column's free
// height, or give up height when the column is drawn shorter than it measured.
class ColumnNode final : public LayoutNode
{
public:
    struct Child
    {
        Child(LayoutNodePtr node, std::optional<CrossAlign> align = std::nullopt)
            : node(std::move(node)), align(align) {}
        LayoutNodePtr node;
        std::optional<CrossAlign> align; // the column's alignment when not given
    };

    explicit ColumnNode(QList<Child> children, CrossAlign align = CrossAlign::Start);

    QSizeF measure(const LayoutContext &context, qreal maxWidth) const override;
    void paint(LayoutContext &context, const QRectF &rect) const override;

private:
    QList<Child> m_children;
    CrossAlign m_align;
};
