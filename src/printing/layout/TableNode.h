#pragma once

#include "LayoutNode.h"

#include <QColor>
#include <QList>
#include <QMarginsF>

// A table over the full width with ruled cells. Columns take their content's width or a
// share of what is left; cells sit at the top of their row, aligned as their column says.
// Across pages the table splits between body rows and repeats its title rows; its parts share
// the rows and the widths their cells were measured at, so each page costs only its own rows.
class TableNode final : public LayoutNode
{
public:
    struct Column
    {
        qreal share = 0; // 0: as wide as its widest cell
        Qt::Alignment align = Qt::AlignLeft;
    };
    using Row = QList<LayoutNodePtr>;
    struct Style
    {
        qreal lineWidth = 0.5;
        QColor lineColor = Qt::black;
        QColor titleBackground{}; // invalid: none
        QMarginsF cellPadding{};
    };

    TableNode(QList<Column> columns, QList<Row> titleRows, QList<Row> rows, Style style);

    QSizeF measure(const LayoutContext &context, qreal maxWidth) const override;
    void paint(LayoutContext &context, const QRectF &rect) const override;
    std::optional<std::pair<LayoutNodePtr, LayoutNodePtr>>
    split(const LayoutContext &context, qreal width, qreal height, bool pageTop) const override;

private:
    struct Body;
    // The part of body made of its body rows [first, last).
    TableNode(std::shared_ptr<const Body> body, qsizetype first, qsizetype last);

    QList<qreal> contentWidths(const LayoutContext &context, qreal width) const;
    QList<qreal> columnWidths(const LayoutContext &context, qreal width) const;
    qreal rowHeight(const LayoutContext &context, const Row &row, const QList<qreal> &widths) const;
    qreal paintRow(LayoutContext &context, const Row &row, const QList<qreal> &widths,
                   QPointF at) const;

    std::shared_ptr<const Body> m_body;
    qsizetype m_first = 0;
    qsizetype m_last = 0;
};
