/*
 * Builds layout nodes behind shared pointers, so that page content can be written as nested calls.
 * Most functions only forward to a constructor, while aligned and padded reuse column and box, and
 * gridRows combines row, hspace and share.
 */
#include "Layout.h"

#include "SpacerNode.h"
#include "SpreadNode.h"
#include "TextNode.h"
#include "WrapNode.h"

namespace layout {

LayoutNodePtr text(const QString &text, const TextStyle &style)
{
    return std::make_shared<TextNode>(text, style);
}

LayoutNodePtr column(QList<ColumnNode::Child> children, CrossAlign align)
{
    return std::make_shared<ColumnNode>(std::move(children), align);
}

LayoutNodePtr row(QList<RowNode::Child> children, RowNode::VAlign valign)
{
    return std::make_shared<RowNode>(std::move(children), valign);
}

LayoutNodePtr spread(LayoutNodePtr left, LayoutNodePtr right, RowNode::VAlign valign)
{
    return std::make_shared<SpreadNode>(std::move(left), std::move(right), valign);
}

LayoutNodePtr aligned(LayoutNodePtr node, CrossAlign align)
{
    // A column of one child does the placing. That column reports no vertical flex of its own, so
    // a flexible node no longer takes free height once wrapped here.
    return column({ColumnNode::Child(std::move(node), align)});
}

LayoutNodePtr box(LayoutNodePtr child, const BoxNode::Style &style)
{
    return std::make_shared<BoxNode>(std::move(child), style);
}

LayoutNodePtr padded(LayoutNodePtr child, QMarginsF padding)
{
    // The other style fields keep their defaults: no background, border or shadow, and a flex of 0
    // even around a flexible child.
    return box(std::move(child), BoxNode::Style{.padding = padding});
}

LayoutNodePtr rule(qreal thickness, qreal band, QColor colour)
{
    return std::make_shared<RuleNode>(
        RuleNode::Style{.thickness = thickness, .band = band, .color = colour});
}

LayoutNodePtr dashedRule(qreal thickness, qreal dash, qreal band, QColor colour)
{
    // Designated initializers must follow the order in which Style declares its fields, so dash
    // comes last here although it is the second parameter.
    return std::make_shared<RuleNode>(
        RuleNode::Style{.thickness = thickness, .band = band, .color = colour, .dash = dash});
}

LayoutNodePtr vspace(qreal height)
{
    return std::make_shared<SpacerNode>(height);
}

LayoutNodePtr hspace(qreal width)
{
    return std::make_shared<SpacerNode>(0, width);
}

LayoutNodePtr filler()
{
    return std::make_shared<SpacerNode>(0, 0, 1);
}

LayoutNodePtr wrap(QList<LayoutNodePtr> nodes, qreal spacing, qreal lineSpacing)
{
    return std::make_shared<WrapNode>(std::move(nodes), spacing, lineSpacing);
}

QList<LayoutNodePtr> gridRows(const QList<LayoutNodePtr> &cells, int columns, qreal gap)
{
    QList<LayoutNodePtr> rows;
    // Seven cells in three columns give rows starting at 0, 3 and 6, the last with one cell and
    // two empty ones. No cells give no rows. The column count must be at least 1, because first
    // advances by it.
    for (qsizetype first = 0; first < cells.size(); first += columns) {
        QList<RowNode::Child> children;
        for (int i = 0; i < columns; ++i) {
            // Gaps go only between columns: three columns make five children, three shares and two
            // gaps.
            if (i > 0)
                children.append(hspace(gap));
            const qsizetype index = first + i;
            children.append(share(index < cells.size() ? cells[index] : hspace(0), 1));
        }
        rows.append(row(std::move(children)));
    }
    return rows;
}

WidthGroupPtr widthGroup(QList<LayoutNodePtr> members)
{
    return std::make_shared<WidthGroup>(std::move(members));
}

} // namespace layout
