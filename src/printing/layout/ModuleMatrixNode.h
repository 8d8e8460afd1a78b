#pragma once

#include "LayoutNode.h"
#include "ModuleMatrix.h"

#include <QColor>

// A barcode symbol stretched over a fixed size: the bars of a linear code or the square of
// a QR code. Dark modules are drawn as vector rectangles, runs of a row merged into one.
class ModuleMatrixNode final : public LayoutNode
{
public:
    ModuleMatrixNode(ModuleMatrix matrix, QSizeF size, QColor colour = Qt::black);

    QSizeF measure(const LayoutContext &context, qreal maxWidth) const override;
    void paint(LayoutContext &context, const QRectF &rect) const override;

private:
    ModuleMatrix m_matrix;
    QSizeF m_size;
    QColor m_colour;
};
