#pragma once

#include "LayoutNode.h"

#include <QColor>

// A horizontal line across the width, centred in a band; solid or dashed.
class RuleNode final : public LayoutNode
{
public:
    struct Style
    {
        qreal thickness = 1;
        qreal band = 16;
        QColor color = Qt::black;
        qreal dash = 0; // length of each dash and each gap; 0 draws a solid line
    };

    explicit RuleNode(Style style);

    QSizeF measure(const LayoutContext &context, qreal maxWidth) const override;
    void paint(LayoutContext &context, const QRectF &rect) const override;

private:
    Style m_style;
};
