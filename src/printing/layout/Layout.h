#pragma once

// Short builders for page content, so that a layout reads top to bottom like the page.

#include "BoxNode.h"
#include "ColumnNode.h"
#include "RowNode.h"
#include "RuleNode.h"
#include "TextStyle.h"
#include "WidthGroup.h"

#include <QString>

namespace layout {

LayoutNodePtr text(const QString &text, const TextStyle &style = {});
LayoutNodePtr column(QList<ColumnNode::Child> children, CrossAlign align = CrossAlign::Start);
LayoutNodePtr row(QList<RowNode::Child> children, RowNode::VAlign valign = RowNode::VAlign::Top);
// A label at the left edge and a value at the right edge, centred on each other; a value that
// does not fit beside the label goes under it.
LayoutNodePtr spread(LayoutNodePtr left, LayoutNodePtr right,
                     RowNode::VAlign valign = RowNode::VAlign::Center);
// A node placed across the width by the alignment, at its own width unless stretched.
LayoutNodePtr aligned(LayoutNodePtr node, CrossAlign align);
LayoutNodePtr box(LayoutNodePtr child, const BoxNode::Style &style);
LayoutNodePtr padded(LayoutNodePtr child, QMarginsF padding);
LayoutNodePtr rule(qreal thickness, qreal band = 16, QColor colour = Qt::black);
LayoutNodePtr dashedRule(qreal thickness, qreal dash, qreal band = 16, QColor colour = Qt::black);
// Empty space of a height, or of a width inside a row.
LayoutNodePtr vspace(qreal height);
LayoutNodePtr hspace(qreal width);
// Space that takes the free height of its column or page.
LayoutNodePtr filler();
// Nodes side by side at their own widths, wrapping onto further lines.
LayoutNodePtr wrap(QList<LayoutNodePtr> nodes, qreal spacing, qreal lineSpacing);
// Cells in rows of a number of equal columns with a gap between them; a short last row is
// filled with empty cells so that its cells keep the same width.
QList<LayoutNodePtr> gridRows(const QList<LayoutNodePtr> &cells, int columns, qreal gap);
// Cells of several rows that take one width, the widest of them.
WidthGroupPtr widthGroup(QList<LayoutNodePtr> members);

// A share of a row's free width, never narrower than the group when one is given.
inline RowNode::Child share(LayoutNodePtr node, qreal share, WidthGroupPtr atLeast = {})
{
    return RowNode::Child(std::move(node), RowNode::Width::Share, share, std::move(atLeast));
}

} // namespace layout
