#pragma once

#include <QRectF>
#include <QSizeF>

#include <memory>
#include <optional>
#include <utility>

class LayoutContext;
class LayoutNode;

using LayoutNodePtr = std::shared_ptr<const LayoutNode>;

// One element of a page: it measures itself for a width and draws itself into a rectangle.
// Sizes are in points. Nodes are immutable once built, so a tree may share them.
class LayoutNode
{
public:
    virtual ~LayoutNode() = default;

    // The size the node takes when it may use at most maxWidth; the width never exceeds it.
    virtual QSizeF measure(const LayoutContext &context, qreal maxWidth) const = 0;
    // Draws the node into rect, which is at least as wide as the measured width; a column
    // gives its flexible children more or less height than they measured.
    virtual void paint(LayoutContext &context, const QRectF &rect) const = 0;
    // The share of a column's free height the node takes (0: it keeps its measured height).
    virtual int verticalFlex() const { return 0; }
    // For nodes that may continue on the next page: the part that fits into height and the
    // rest. Nothing when the node cannot be split, when it fits whole, or when not even its
    // first part fits; at a page's top (pageTop) a first part taller than height still comes,
    // to be drawn cut, so that the rest follows on the next pages.
    virtual std::optional<std::pair<LayoutNodePtr, LayoutNodePtr>>
    split(const LayoutContext &context, qreal width, qreal height, bool pageTop) const
    {
        return std::nullopt;
    }
};
