#pragma once

#include "LayoutNode.h"

#include <QList>

// Cells of several rows that line up in one column: the group's width is its widest member's
// natural width, so that no member (an amount) has to wrap.
class WidthGroup
{
public:
    explicit WidthGroup(QList<LayoutNodePtr> members);

    // The widest member's width when each may use at most maxWidth.
    qreal width(const LayoutContext &context, qreal maxWidth) const;

private:
    QList<LayoutNodePtr> m_members;
    // Every row of the column asks again for the same width.
    mutable qreal m_measuredFor = -1;
    mutable qreal m_width = 0;
};

using WidthGroupPtr = std::shared_ptr<const WidthGroup>;
