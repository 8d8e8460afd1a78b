#pragma once

#include "LayoutNode.h"

#include <QImage>

// An image in a box, its proportions kept: scaled to fit and centred (Contain), or scaled to
// fill the box with the overflow cropped evenly (Cover). The node takes the box's size.
class ImageNode final : public LayoutNode
{
public:
    enum class Fit { Contain, Cover };
    ImageNode(QImage image, QSizeF box, Fit fit = Fit::Contain);

    QSizeF measure(const LayoutContext &context, qreal maxWidth) const override;
    void paint(LayoutContext &context, const QRectF &rect) const override;

private:
    QImage m_image;
    QSizeF m_box;
    Fit m_fit;
};
