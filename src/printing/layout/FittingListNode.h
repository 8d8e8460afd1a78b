#pragma once

#include "LayoutNode.h"

#include <QList>

#include <functional>

// Items stacked top to bottom in whatever height the list is given (it takes a column's free
// height). Items that do not fit are left out and a note saying how many is drawn instead.
class FittingListNode final : public LayoutNode
{
public:
    using OverflowNote = std::function<LayoutNodePtr(int hiddenItems)>;

    FittingListNode(QList<LayoutNodePtr> items, OverflowNote note);

    QSizeF measure(const LayoutContext &context, qreal maxWidth) const override;
    void paint(LayoutContext &context, const QRectF &rect) const override;
    int verticalFlex() const override { return 1; }

private:
    QList<LayoutNodePtr> m_items;
    OverflowNote m_note;
};
