/*
 * Paints a symbol as a single vector path: each row is scanned for runs of dark modules, each run
 * adds one rectangle, and the path is filled once at the end.
 */
#include "ModuleMatrixNode.h"

#include "LayoutContext.h"

#include <QPainter>
#include <QPainterPath>

ModuleMatrixNode::ModuleMatrixNode(ModuleMatrix matrix, QSizeF size, QColor colour)
    : m_matrix(std::move(matrix))
    , m_size(size)
    , m_colour(colour)
{
}

QSizeF ModuleMatrixNode::measure(const LayoutContext &, qreal maxWidth) const
{
    // Only the width gives way when space is short; the height stays, so the modules get narrower
    // but not lower.
    return QSizeF(std::min(m_size.width(), maxWidth), m_size.height());
}

void ModuleMatrixNode::paint(LayoutContext &context, const QRectF &rect) const
{
    // An empty matrix would divide by zero below.
    if (m_matrix.rows == 0 || m_matrix.columns == 0)
        return;
    const QSizeF size = measure(context, rect.width());
    const qreal moduleWidth = size.width() / m_matrix.columns;
    const qreal moduleHeight = size.height() / m_matrix.rows;
    QPainterPath path;
    // Winding fill keeps rectangles solid where rounding makes them overlap; the odd-even rule
    // would leave such overlaps blank.
    path.setFillRule(Qt::WindingFill);
    for (int row = 0; row < m_matrix.rows; ++row) {
        int column = 0;
        while (column < m_matrix.columns) {
            if (!m_matrix.isDark(row, column)) {
                ++column;
                continue;
            }
            const int start = column;
            while (column < m_matrix.columns && m_matrix.isDark(row, column))
                ++column;
            // With modules 2 points wide, a run over columns 3 to 5 starts at 6 and is 6 wide.
            path.addRect(QRectF(rect.left() + start * moduleWidth, rect.top() + row * moduleHeight,
                                (column - start) * moduleWidth, moduleHeight));
        }
    }
    context.painter()->fillPath(path, m_colour);
}
