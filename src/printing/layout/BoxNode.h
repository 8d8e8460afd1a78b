#pragma once

#include "LayoutNode.h"

#include <QColor>
#include <QMarginsF>

// A child with inner space, optionally on a background inside a border with rounded
// corners and a soft shadow. The border is drawn inside the box; the padding is measured
// from the box's edges.
class BoxNode final : public LayoutNode
{
public:
    struct Style
    {
        QMarginsF padding{};
        QColor background{}; // invalid: none
        QColor border{};     // invalid: none
        qreal borderWidth = 0;
        qreal radius = 0;
        qreal width = 0;   // a fixed width (narrowed to the space there is); 0: the child's
        qreal height = 0;  // a fixed height; 0: the child's
        QColor shadow{};     // invalid: none
        qreal shadowOffset = 0;
        qreal shadowBlur = 0;
        int flex = 0;      // share of a column's free height
    };

    BoxNode(LayoutNodePtr child, Style style);

    QSizeF measure(const LayoutContext &context, qreal maxWidth) const override;
    void paint(LayoutContext &context, const QRectF &rect) const override;
    int verticalFlex() const override { return m_style.flex; }

private:
    qreal horizontalPadding() const;
    qreal verticalPadding() const;

    LayoutNodePtr m_child;
    Style m_style;
};
