#include "PagePlan.h"

#include "LayoutContext.h"
#include "LayoutDocument.h"

#include <algorithm>
#include <utility>

namespace {

qreal heightOf(const LayoutNodePtr &node, const LayoutContext &context, qreal width)
{
    return node ? node->measure(context, width).height() : 0;
}

qreal footerHeight(const LayoutDocument &document, const LayoutContext &context, qreal width,
                   int pageCount)
{
    // A footer is as tall on every page of a document; page 1 stands for all.
    return document.pageFooter ? heightOf(document.pageFooter(1, pageCount), context, width) : 0;
}

PagePlan rollPlan(const LayoutDocument &document, const LayoutContext &context, qreal width)
{
    PlannedPage page;
    qreal height = document.margins.top() + document.margins.bottom()
                   + heightOf(document.header, context, width);
    for (const LayoutNodePtr &block : document.body) {
        const qreal blockHeight = heightOf(block, context, width);
        page.blocks.append({block, blockHeight});
        height += blockHeight;
    }
    page.hasFoot = bool(document.foot);
    height += heightOf(document.foot, context, width);
    height += footerHeight(document, context, width, 1);
    return PagePlan{{page}, height};
}

} // namespace

PagePlanning::PagePlanning(const LayoutDocument &document, const LayoutContext &context)
    : m_document(document),
      m_context(context),
      m_width(document.pageSize.width() - document.margins.left() - document.margins.right())
{
    if (document.pageSize.height() <= 0) {
        m_plan = rollPlan(document, context, m_width);
        m_done = true;
        m_progress = 1;
        return;
    }
    // Page footers may differ between a single page and several (a page number).
    start(footerHeight(document, context, m_width, 1));
}

void PagePlanning::start(qreal footer)
{
    m_room = m_document.pageSize.height() - m_document.margins.top() - m_document.margins.bottom()
             - heightOf(m_document.header, m_context, m_width) - footer;
    m_plan = PagePlan();
    m_plan.pageHeight = m_document.pageSize.height();
    m_plan.pages.append(PlannedPage());
    m_left = m_room;
    m_pending = m_document.body;
    m_restAhead = -1;
    m_placed = 0;
}

bool PagePlanning::advance(std::chrono::steady_clock::time_point until)
{
    while (!m_done) {
        placeNext();
        if (!m_done && std::chrono::steady_clock::now() >= until)
            return false;
    }
    return true;
}

void PagePlanning::newPage()
{
    // A second page plans the whole document again for several pages.
    if (!m_several) {
        m_several = true;
        start(footerHeight(m_document, m_context, m_width, 2));
        return;
    }
    m_plan.pages.append(PlannedPage());
    m_left = m_room;
}

void PagePlanning::placed(qreal height, qreal ahead)
{
    m_placed += height;
    const qreal measured = m_placed + std::max<qreal>(0, ahead);
    if (measured > 0)
        m_progress = std::max(m_progress, double(m_placed / measured));
}

void PagePlanning::placeNext()
{
    if (m_pending.isEmpty()) {
        // The foot goes on the last page, or alone on one more when it does not fit.
        if (m_document.foot && heightOf(m_document.foot, m_context, m_width) > m_left) {
            const bool several = m_several;
            newPage();
            if (!several)
                return; // planned anew
        }
        m_plan.pages.last().hasFoot = bool(m_document.foot);
        m_done = true;
        m_progress = 1;
        return;
    }
    LayoutNodePtr block = m_pending.takeFirst();
    const qreal restAhead = std::exchange(m_restAhead, -1);
    // A block that fits whole does not split, so splitting is tried first: a long table then
    // measures a page of its rows at a time, not all the rows left on every page. The rest's
    // height, for the progress, is the block's less the part placed.
    const bool pageTop = m_plan.pages.last().blocks.isEmpty();
    if (const auto parts = block->split(m_context, m_width, m_left, pageTop)) {
        const qreal first = heightOf(parts->first, m_context, m_width);
        const qreal whole = restAhead >= 0 ? restAhead : heightOf(block, m_context, m_width);
        // A first part taller than the page is drawn cut at the page's foot.
        const bool cut = first > m_left;
        m_plan.pages.last().blocks.append({parts->first, cut ? m_left : first, cut});
        placed(first, whole - first);
        m_pending.prepend(parts->second);
        m_restAhead = std::max<qreal>(0, whole - first);
        newPage();
        return;
    }
    const qreal height = heightOf(block, m_context, m_width);
    if (height <= m_left) {
        m_plan.pages.last().blocks.append({block, height});
        m_left -= height;
        placed(height, 0);
    } else if (pageTop) {
        // Taller than a page and not to be split: drawn cut at the page's foot.
        m_plan.pages.last().blocks.append({block, m_left, true});
        placed(m_left, 0);
        m_left = 0;
    } else {
        m_pending.prepend(block);
        m_restAhead = restAhead;
        newPage();
    }
}

PagePlan planPages(const LayoutDocument &document, const LayoutContext &context)
{
    PagePlanning planning(document, context);
    planning.advance(std::chrono::steady_clock::time_point::max());
    return planning.plan();
}
