/*
 * Turns rows of cells into a ruled table and cuts it between body rows when it has to go over a
 * page. Measuring, painting and splitting all begin with columnWidths(), which takes the widest
 * cells from contentWidths() and fits them to the table width; rowHeight() then follows from those
 * widths. The cells and their measured widths live in one Body shared by all parts of a table,
 * while a part itself holds only a range of body rows. The title rows belong to every part, so
 * they count in each part's height.
 */
#include "TableNode.h"

#include "LayoutContext.h"

#include <QPainter>

#include <vector>

// Parts hold it as const, so the measurements are mutable: whichever part asks first fills them in
// for the others. Each row needs a node for every column, as cells are reached by column index.
struct TableNode::Body
{
    QList<Column> columns;
    QList<Row> titleRows;
    QList<Row> rows;
    Style style;

    Body(QList<Column> columns, QList<Row> titleRows, QList<Row> rows, Style style)
        : columns(std::move(columns)),
          titleRows(std::move(titleRows)),
          rows(std::move(rows)),
          style(std::move(style))
    {
    }

    // The widths of the content columns' cells (padding included) for the table width last
    // asked, each cell measured once however many pages the table is split over: the widest
    // title cell of each column, and for each body row the widest cell from it to the last row.
    // Share columns stay 0. A table is laid out in one context, like its text.
    mutable qreal measuredWidth = -1;
    mutable QList<qreal> widestTitle;
    mutable std::vector<qreal> cellWidths; // row by row, one per column
    mutable std::vector<qreal> widestFrom; // row by row, one per column

    void measureCells(const LayoutContext &context, qreal width) const;
};

void TableNode::Body::measureCells(const LayoutContext &context, qreal width) const
{
    // Only the last width is remembered, and it is compared exactly: another width measures every
    // content cell again.
    if (width == measuredWidth)
        return;
    const qreal padding = style.cellPadding.left() + style.cellPadding.right();
    const qsizetype count = columns.size();
    const auto cellWidth = [&](const Row &row, qsizetype c) {
        return columns[c].share > 0 ? 0 : row[c]->measure(context, width).width() + padding;
    };
    widestTitle = QList<qreal>(count, 0);
    for (const Row &row : titleRows) {
        for (qsizetype c = 0; c < count; ++c)
            widestTitle[c] = std::max(widestTitle[c], cellWidth(row, c));
    }
    cellWidths.assign(rows.size() * count, 0);
    widestFrom.assign(rows.size() * count, 0);
    // Going from the last row up lets each row take over the maximum of the row below it: cells
    // 30, 50 and 20 wide give 50, 50 and 20.
    for (qsizetype r = rows.size() - 1; r >= 0; --r) {
        for (qsizetype c = 0; c < count; ++c) {
            const qsizetype at = r * count + c;
            cellWidths[at] = cellWidth(rows[r], c);
            widestFrom[at] = r + 1 < rows.size() ? std::max(cellWidths[at], widestFrom[at + count])
                                                 : cellWidths[at];
        }
    }
    measuredWidth = width;
}

// The row count is read from m_body because rows has been moved from by then. This relies on
// m_body being declared before m_last, as members are initialized in that order.
TableNode::TableNode(QList<Column> columns, QList<Row> titleRows, QList<Row> rows, Style style)
    : m_body(std::make_shared<Body>(std::move(columns), std::move(titleRows), std::move(rows),
                                    std::move(style))),
      m_last(m_body->rows.size())
{
}

TableNode::TableNode(std::shared_ptr<const Body> body, qsizetype first, qsizetype last)
    : m_body(std::move(body)), m_first(first), m_last(last)
{
}

// The widest cell of each content column over the title rows and this part's rows.
QList<qreal> TableNode::contentWidths(const LayoutContext &context, qreal width) const
{
    const Body &body = *m_body;
    body.measureCells(context, width);
    const qsizetype count = body.columns.size();
    QList<qreal> widths = body.widestTitle;
    // A part without body rows has only its title cells to go by, and m_first could lie past the
    // end of widestFrom.
    if (m_first == m_last)
        return widths;
    // What remains after a split runs to the last row, so one lookup per column replaces a walk
    // over all those rows. Other parts compare just their own rows.
    const bool toTheEnd = m_last == body.rows.size();
    for (qsizetype c = 0; c < count; ++c) {
        if (toTheEnd) {
            widths[c] = std::max(widths[c], body.widestFrom[m_first * count + c]);
            continue;
        }
        for (qsizetype r = m_first; r < m_last; ++r)
            widths[c] = std::max(widths[c], body.cellWidths[r * count + c]);
    }
    return widths;
}

QList<qreal> TableNode::columnWidths(const LayoutContext &context, qreal width) const
{
    const QList<Column> &columns = m_body->columns;
    QList<qreal> widths = contentWidths(context, width);
    qreal natural = 0;
    qreal shares = 0;
    for (int c = 0; c < columns.size(); ++c) {
        if (columns[c].share > 0)
            shares += columns[c].share;
        else
            natural += widths[c];
    }
    // The table always spans the width: shared columns take what the others leave; without
    // any, or when the content is too wide, the content columns are scaled to fit.
    if (shares > 0 && natural <= width) {
        // With a width of 500, content columns taking 200 and shares of 1 and 2, the shared
        // columns get 100 and 200.
        for (int c = 0; c < columns.size(); ++c) {
            if (columns[c].share > 0)
                widths[c] = (width - natural) * columns[c].share / shares;
        }
        return widths;
    }
    // Shared columns keep 30% of the width here, so that wide content cannot squeeze them to
    // nothing: in a width of 400 they get 120, and content of 560 is halved to 280. Without shares
    // the scale may also exceed 1, stretching narrow content to the full width.
    const qreal reserved = shares > 0 ? width * 0.3 : 0;
    const qreal scale = natural > 0 ? (width - reserved) / natural : 0;
    for (int c = 0; c < columns.size(); ++c)
        widths[c] = columns[c].share > 0 ? reserved * columns[c].share / shares : widths[c] * scale;
    return widths;
}

qreal TableNode::rowHeight(const LayoutContext &context, const Row &row,
                           const QList<qreal> &widths) const
{
    const Style &style = m_body->style;
    const qreal padding = style.cellPadding.left() + style.cellPadding.right();
    qreal height = 0;
    for (int c = 0; c < m_body->columns.size(); ++c)
        height = std::max(
            height, row[c]->measure(context, std::max<qreal>(0, widths[c] - padding)).height());
    return height + style.cellPadding.top() + style.cellPadding.bottom();
}

QSizeF TableNode::measure(const LayoutContext &context, qreal maxWidth) const
{
    const QList<qreal> widths = columnWidths(context, maxWidth);
    qreal height = 0;
    for (const Row &row : m_body->titleRows)
        height += rowHeight(context, row, widths);
    for (qsizetype r = m_first; r < m_last; ++r)
        height += rowHeight(context, m_body->rows[r], widths);
    return QSizeF(maxWidth, height);
}

qreal TableNode::paintRow(LayoutContext &context, const Row &row, const QList<qreal> &widths,
                          QPointF at) const
{
    const QList<Column> &columns = m_body->columns;
    const qreal height = rowHeight(context, row, widths);
    qreal x = at.x();
    for (int c = 0; c < columns.size(); ++c) {
        const QRectF inner =
            QRectF(x, at.y(), widths[c], height).marginsRemoved(m_body->style.cellPadding);
        // The same inner width as in rowHeight(), so the cell wraps as it did when the row's
        // height was found.
        const QSizeF size = row[c]->measure(context, std::max<qreal>(0, inner.width()));
        qreal left = inner.left();
        if (columns[c].align & Qt::AlignHCenter)
            left += (inner.width() - size.width()) / 2;
        else if (columns[c].align & Qt::AlignRight)
            left += inner.width() - size.width();
        row[c]->paint(context, QRectF(left, inner.top(), size.width(), size.height()));
        x += widths[c];
    }
    return height;
}

void TableNode::paint(LayoutContext &context, const QRectF &rect) const
{
    const Style &style = m_body->style;
    const QList<qreal> widths = columnWidths(context, rect.width());
    QPainter *painter = context.painter();
    QList<qreal> rowBottoms;
    qreal y = rect.top();
    for (const Row &row : m_body->titleRows) {
        const qreal height = rowHeight(context, row, widths);
        // The background has to go down before the row's cells, or it would cover them.
        if (style.titleBackground.isValid())
            painter->fillRect(QRectF(rect.left(), y, rect.width(), height), style.titleBackground);
        y += paintRow(context, row, widths, QPointF(rect.left(), y));
        rowBottoms.append(y);
    }
    for (qsizetype r = m_first; r < m_last; ++r) {
        y += paintRow(context, m_body->rows[r], widths, QPointF(rect.left(), y));
        rowBottoms.append(y);
    }
    if (style.lineWidth <= 0)
        return;

    painter->save();
    painter->setPen(QPen(style.lineColor, style.lineWidth, Qt::SolidLine, Qt::SquareCap));
    painter->setBrush(Qt::NoBrush);
    const qreal half = style.lineWidth / 2;
    // Moved in by half the line width, so that the stroke stays inside the table's bounds. The
    // height comes from the rows drawn, not from the rectangle.
    const QRectF outline = QRectF(rect.left(), rect.top(), rect.width(), y - rect.top())
                               .adjusted(half, half, -half, -half);
    painter->drawRect(outline);
    // The last row's bottom is left out, since the outline already draws it.
    for (int i = 0; i + 1 < rowBottoms.size(); ++i)
        painter->drawLine(QPointF(outline.left(), rowBottoms[i]),
                          QPointF(outline.right(), rowBottoms[i]));
    qreal x = rect.left();
    for (int c = 0; c + 1 < m_body->columns.size(); ++c) {
        x += widths[c];
        painter->drawLine(QPointF(x, outline.top()), QPointF(x, outline.bottom()));
    }
    painter->restore();
}

// Returns the part that fits into height and the rest, or nothing when no cut is made: either all
// rows fit, or not even the first does and this is not the top of a page. A single body row is
// never cut here.
std::optional<std::pair<LayoutNodePtr, LayoutNodePtr>>
TableNode::split(const LayoutContext &context, qreal width, qreal height, bool pageTop) const
{
    // Only the rows that fit, and the one that does not, are measured: a long table costs each
    // page its own rows.
    const QList<qreal> widths = columnWidths(context, width);
    qreal used = 0;
    for (const Row &row : m_body->titleRows)
        used += rowHeight(context, row, widths);
    qsizetype end = m_first;
    // With titles of 20, rows of 30 and a height of 100, two rows bring used to 80 and the third
    // to 110, so the cut comes after the second.
    while (end < m_last) {
        used += rowHeight(context, m_body->rows[end], widths);
        if (used > height)
            break;
        ++end;
    }
    // A row taller than a page goes alone at the top of one, cut at its foot.
    if (pageTop && end == m_first && end < m_last)
        ++end;
    if (end == m_first || end == m_last)
        return std::nullopt;
    // Both parts share the body and copy no rows. The constructor for a range is private, which
    // rules out std::make_shared.
    const LayoutNodePtr head(new TableNode(m_body, m_first, end));
    const LayoutNodePtr rest(new TableNode(m_body, end, m_last));
    return std::make_pair(head, rest);
}
