/*
 * Finds the widest member's width and keeps it for the last maxWidth asked, measuring again only
 * when that changes; an empty group gives 0.
 */
#include "WidthGroup.h"

WidthGroup::WidthGroup(QList<LayoutNodePtr> members)
    : m_members(std::move(members))
{
}

qreal WidthGroup::width(const LayoutContext &context, qreal maxWidth) const
{
    if (m_measuredFor != maxWidth) {
        m_width = 0;
        for (const LayoutNodePtr &member : m_members)
            m_width = std::max(m_width, member->measure(context, maxWidth).width());
        m_measuredFor = maxWidth;
    }
    return m_width;
}
