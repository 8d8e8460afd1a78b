/*
 * Reports its fixed height as it stands but caps its width at the width offered.
 */
#include "SpacerNode.h"

SpacerNode::SpacerNode(qreal height, qreal width, int flex)
    : m_size(width, height)
    , m_flex(flex)
{
}

QSizeF SpacerNode::measure(const LayoutContext &, qreal maxWidth) const
{
    return QSizeF(std::min(m_size.width(), maxWidth), m_size.height());
}
