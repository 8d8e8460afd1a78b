#pragma once

#include "LayoutNode.h"

#include <QImage>

// An image scaled to fit a box (its proportions kept) and centred in it; the node takes the
// box's size.
class ImageNode final : public LayoutNode
{
public:
    ImageNode(QImage image, QSizeF box);

    QSizeF measure(const LayoutContext &context, qreal maxWidth) const override;
    void paint(LayoutContext &context, const QRectF &rect) const override;

private:
    QImage m_image;
    QSizeF m_box;
};
