#pragma once

#include "LayoutNode.h"
#include "WidthGroup.h"

#include <QList>

// Children side by side. A child takes its own natural width or a share of the width the
// others leave, a share never narrower than its width group; children whose natural widths
// do not fit are narrowed alike.
class RowNode final : public LayoutNode
{
public:
    enum class Width { Natural, Share };
    enum class VAlign { Top, Center };
    struct Child
    {
        Child(LayoutNodePtr node, Width width = Width::Natural, qreal value = 0,
              WidthGroupPtr atLeast = {})
            : node(std::move(node))
            , width(width)
            , value(value)
            , atLeast(std::move(atLeast))
        {
        }
        LayoutNodePtr node;
        Width width;
        qreal value; // the share
        WidthGroupPtr atLeast; // a share's least width; none: any
    };

    explicit RowNode(QList<Child> children, VAlign valign = VAlign::Top);

    QSizeF measure(const LayoutContext &context, qreal maxWidth) const override;
    void paint(LayoutContext &context, const QRectF &rect) const override;

private:
    QList<qreal> widths(const LayoutContext &context, qreal maxWidth) const;
    void shareOut(const LayoutContext &context, qreal left, QList<qreal> &widths) const;

    QList<Child> m_children;
    VAlign m_valign;
};
