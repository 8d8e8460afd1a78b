#include "PdfRenderer.h"

#include "LayoutContext.h"
#include "LayoutDocument.h"
#include "PagePlan.h"
#include "PdfPageBox.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <cmath>

namespace {

// At 72 dots per inch the writer's device units are points.
constexpr int kPointsResolution = 72;

void paintPage(LayoutContext &context, const LayoutDocument &document, const PlannedPage &page,
               const QRectF &content, int number, int count)
{
    qreal top = content.top();
    if (document.header) {
        const qreal height = document.header->measure(context, content.width()).height();
        const LayoutNodePtr header = document.pageHeader ? document.pageHeader(number)
                                                         : document.header;
        header->paint(context, QRectF(content.left(), top, content.width(), height));
        top += height;
    }
    qreal bottom = content.bottom();
    if (const LayoutNodePtr footer
        = document.pageFooter ? document.pageFooter(number, count) : nullptr) {
        const qreal height = footer->measure(context, content.width()).height();
        bottom -= height;
        footer->paint(context, QRectF(content.left(), bottom, content.width(), height));
    }
    if (page.hasFoot) {
        const qreal height = document.foot->measure(context, content.width()).height();
        bottom -= height;
        document.foot->paint(context, QRectF(content.left(), bottom, content.width(), height));
    }

    qreal used = 0;
    int flexTotal = 0;
    for (const PlannedPage::Block &block : page.blocks) {
        used += block.height;
        flexTotal += block.node->verticalFlex();
    }
    const qreal free = std::max<qreal>(0, bottom - top - used);
    for (const PlannedPage::Block &block : page.blocks) {
        qreal height = block.height;
        if (flexTotal > 0)
            height += free * block.node->verticalFlex() / flexTotal;
        const QRectF rect(content.left(), top, content.width(), height);
        if (block.cut) {
            context.painter()->save();
            context.painter()->setClipRect(rect);
        }
        block.node->paint(context, rect);
        if (block.cut)
            context.painter()->restore();
        top += height;
    }
}

} // namespace

QByteArray renderPdf(const LayoutDocument &document)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(kPointsResolution);
    writer.setTitle(document.title);
    writer.setCreator(document.creator);

    LayoutContext context(document.fonts, &writer);
    const PagePlan plan = planPages(document, context);
    const QSizeF exact(document.pageSize.width(), plan.pageHeight);
    const QSizeF written(std::ceil(exact.width()), std::ceil(exact.height()));
    writer.setPageSize(QPageSize(written, QPageSize::Point, QString(), QPageSize::ExactMatch));
    writer.setPageMargins(QMarginsF());

    QPainter painter(&writer);
    painter.setRenderHint(QPainter::Antialiasing);
    context.setPainter(&painter);
    const QRectF content = QRectF(QPointF(0, 0), exact).marginsRemoved(document.margins);
    for (int i = 0; i < plan.pages.size(); ++i) {
        if (i > 0)
            writer.newPage();
        paintPage(context, document, plan.pages[i], content, i + 1, int(plan.pages.size()));
    }
    painter.end();
    buffer.close();
    return setExactPageBoxes(buffer.data(), exact, written);
}
