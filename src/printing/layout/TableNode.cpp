#include "TableNode.h"

#include "LayoutContext.h"

#include <QPainter>

TableNode::TableNode(QList<Column> columns, QList<Row> titleRows, QList<Row> rows, Style style)
    : m_columns(std::move(columns))
    , m_titleRows(std::move(titleRows))
    , m_rows(std::move(rows))
    , m_style(std::move(style))
{
}

QList<qreal> TableNode::columnWidths(const LayoutContext &context, qreal width) const
{
    const qreal padding = m_style.cellPadding.left() + m_style.cellPadding.right();
    QList<qreal> widths(m_columns.size(), 0);
    qreal natural = 0;
    qreal shares = 0;
    for (int c = 0; c < m_columns.size(); ++c) {
        if (m_columns[c].share > 0) {
            shares += m_columns[c].share;
            continue;
        }
        for (const QList<Row> *rows : {&m_titleRows, &m_rows}) {
            for (const Row &row : *rows)
                widths[c] = std::max(widths[c], row[c]->measure(context, width).width() + padding);
        }
        natural += widths[c];
    }
    // The table always spans the width: shared columns take what the others leave; without
    // any, or when the content is too wide, the content columns are scaled to fit.
    if (shares > 0 && natural <= width) {
        for (int c = 0; c < m_columns.size(); ++c) {
            if (m_columns[c].share > 0)
                widths[c] = (width - natural) * m_columns[c].share / shares;
        }
        return widths;
    }
    const qreal reserved = shares > 0 ? width * 0.3 : 0;
    const qreal scale = natural > 0 ? (width - reserved) / natural : 0;
    for (int c = 0; c < m_columns.size(); ++c)
        widths[c]
            = m_columns[c].share > 0 ? reserved * m_columns[c].share / shares : widths[c] * scale;
    return widths;
}

qreal TableNode::rowHeight(const LayoutContext &context, const Row &row,
                           const QList<qreal> &widths) const
{
    const qreal padding = m_style.cellPadding.left() + m_style.cellPadding.right();
    qreal height = 0;
    for (int c = 0; c < m_columns.size(); ++c)
        height = std::max(
            height, row[c]->measure(context, std::max<qreal>(0, widths[c] - padding)).height());
    return height + m_style.cellPadding.top() + m_style.cellPadding.bottom();
}

QSizeF TableNode::measure(const LayoutContext &context, qreal maxWidth) const
{
    const QList<qreal> widths = columnWidths(context, maxWidth);
    qreal height = 0;
    for (const QList<Row> *rows : {&m_titleRows, &m_rows}) {
        for (const Row &row : *rows)
            height += rowHeight(context, row, widths);
    }
    return QSizeF(maxWidth, height);
}

qreal TableNode::paintRow(LayoutContext &context, const Row &row, const QList<qreal> &widths,
                          QPointF at) const
{
    const qreal height = rowHeight(context, row, widths);
    qreal x = at.x();
    for (int c = 0; c < m_columns.size(); ++c) {
        const QRectF inner
            = QRectF(x, at.y(), widths[c], height).marginsRemoved(m_style.cellPadding);
        const QSizeF size = row[c]->measure(context, std::max<qreal>(0, inner.width()));
        qreal left = inner.left();
        if (m_columns[c].align & Qt::AlignHCenter)
            left += (inner.width() - size.width()) / 2;
        else if (m_columns[c].align & Qt::AlignRight)
            left += inner.width() - size.width();
        row[c]->paint(context, QRectF(left, inner.top(), size.width(), size.height()));
        x += widths[c];
    }
    return height;
}

void TableNode::paint(LayoutContext &context, const QRectF &rect) const
{
    const QList<qreal> widths = columnWidths(context, rect.width());
    QPainter *painter = context.painter();
    QList<qreal> rowBottoms;
    qreal y = rect.top();
    for (const Row &row : m_titleRows) {
        const qreal height = rowHeight(context, row, widths);
        if (m_style.titleBackground.isValid())
            painter->fillRect(QRectF(rect.left(), y, rect.width(), height),
                              m_style.titleBackground);
        y += paintRow(context, row, widths, QPointF(rect.left(), y));
        rowBottoms.append(y);
    }
    for (const Row &row : m_rows) {
        y += paintRow(context, row, widths, QPointF(rect.left(), y));
        rowBottoms.append(y);
    }
    if (m_style.lineWidth <= 0)
        return;

    painter->save();
    painter->setPen(QPen(m_style.lineColor, m_style.lineWidth, Qt::SolidLine, Qt::SquareCap));
    painter->setBrush(Qt::NoBrush);
    const qreal half = m_style.lineWidth / 2;
    const QRectF outline = QRectF(rect.left(), rect.top(), rect.width(), y - rect.top())
                               .adjusted(half, half, -half, -half);
    painter->drawRect(outline);
    for (int i = 0; i + 1 < rowBottoms.size(); ++i)
        painter->drawLine(QPointF(outline.left(), rowBottoms[i]),
                          QPointF(outline.right(), rowBottoms[i]));
    qreal x = rect.left();
    for (int c = 0; c + 1 < m_columns.size(); ++c) {
        x += widths[c];
        painter->drawLine(QPointF(x, outline.top()), QPointF(x, outline.bottom()));
    }
    painter->restore();
}

std::optional<std::pair<LayoutNodePtr, LayoutNodePtr>>
TableNode::split(const LayoutContext &context, qreal width, qreal height) const
{
    const QList<qreal> widths = columnWidths(context, width);
    qreal used = 0;
    for (const Row &row : m_titleRows)
        used += rowHeight(context, row, widths);
    int fitting = 0;
    while (fitting < m_rows.size()) {
        used += rowHeight(context, m_rows[fitting], widths);
        if (used > height)
            break;
        ++fitting;
    }
    if (fitting == 0 || fitting == m_rows.size())
        return std::nullopt;
    auto head
        = std::make_shared<TableNode>(m_columns, m_titleRows, m_rows.mid(0, fitting), m_style);
    auto rest = std::make_shared<TableNode>(m_columns, m_titleRows, m_rows.mid(fitting), m_style);
    return std::make_pair(LayoutNodePtr(head), LayoutNodePtr(rest));
}
