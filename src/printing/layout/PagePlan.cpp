#include "PagePlan.h"

#include "LayoutContext.h"
#include "LayoutDocument.h"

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

PagePlan flowPlan(const LayoutDocument &document, const LayoutContext &context, qreal width,
                  qreal footer)
{
    const qreal room = document.pageSize.height() - document.margins.top()
                       - document.margins.bottom() - heightOf(document.header, context, width)
                       - footer;
    PagePlan plan;
    plan.pageHeight = document.pageSize.height();
    plan.pages.append(PlannedPage());
    qreal left = room;
    auto newPage = [&] {
        plan.pages.append(PlannedPage());
        left = room;
    };

    QList<LayoutNodePtr> pending = document.body;
    while (!pending.isEmpty()) {
        LayoutNodePtr block = pending.takeFirst();
        const qreal height = heightOf(block, context, width);
        if (height <= left) {
            plan.pages.last().blocks.append({block, height});
            left -= height;
            continue;
        }
        if (const auto parts = block->split(context, width, left)) {
            plan.pages.last().blocks.append({parts->first, heightOf(parts->first, context, width)});
            pending.prepend(parts->second);
            newPage();
        } else if (plan.pages.last().blocks.isEmpty()) {
            // Taller than a page and not to be split: drawn cut at the page's foot.
            plan.pages.last().blocks.append({block, left, true});
            left = 0;
        } else {
            pending.prepend(block);
            newPage();
        }
    }
    if (document.foot) {
        if (heightOf(document.foot, context, width) > left)
            newPage();
        plan.pages.last().hasFoot = true;
    }
    return plan;
}

} // namespace

PagePlan planPages(const LayoutDocument &document, const LayoutContext &context)
{
    const qreal width
        = document.pageSize.width() - document.margins.left() - document.margins.right();
    if (document.pageSize.height() <= 0)
        return rollPlan(document, context, width);
    // Page footers may differ between a single page and several (a page number).
    const PagePlan single
        = flowPlan(document, context, width, footerHeight(document, context, width, 1));
    if (single.pages.size() == 1)
        return single;
    return flowPlan(document, context, width, footerHeight(document, context, width, 2));
}
