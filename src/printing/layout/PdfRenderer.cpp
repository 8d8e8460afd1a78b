/*
 * Turns a document into PDF bytes in resumable steps. While m_planning is set, advance works on
 * the page plan; once that is complete, startDrawing sizes the writer and opens the painter, and
 * the pages are painted one by one. After the last page, finish closes the output and corrects the
 * page boxes. The deadline is checked between steps, so a single block or page is never
 * interrupted.
 */
#include "PdfRenderer.h"

#include "PdfPageBox.h"

#include <QPageSize>
#include <QPainter>

#include <cmath>

namespace {

// At 72 dots per inch the writer's device units are points.
constexpr int kPointsResolution = 72;
// The planning's share of the work; the drawing of the pages takes the rest.
constexpr double kPlanningShare = 0.7;

// Works inwards from both ends: the header takes its height from the top, the footer and then the
// foot take theirs from the bottom, and the blocks fill what remains.
void paintPage(LayoutContext &context, const LayoutDocument &document, const PlannedPage &page,
               const QRectF &content, int number, int count)
{
    qreal top = content.top();
    if (document.header) {
        // The height comes from header even when pageHeader supplies the node, because the plan
        // reserved that height on every page.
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
    // With 700 between header and footer and blocks of 500 in total, a single flexible block grows
    // by 200. Blocks are not shrunk here, as the plan has already fitted them.
    const qreal free = std::max<qreal>(0, bottom - top - used);
    for (const PlannedPage::Block &block : page.blocks) {
        qreal height = block.height;
        if (flexTotal > 0)
            height += free * block.node->verticalFlex() / flexTotal;
        const QRectF rect(content.left(), top, content.width(), height);
        // The clip stops a block taller than its rectangle from running over the foot or the
        // footer.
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

PdfRendering::PdfRendering(LayoutDocument document)
    : m_document(std::move(document)), m_writer(&m_buffer), m_context(m_document.fonts, &m_writer)
{
    m_buffer.open(QIODevice::WriteOnly);
    m_writer.setResolution(kPointsResolution);
    m_writer.setTitle(m_document.title);
    m_writer.setCreator(m_document.creator);
    // The planning keeps references, so it gets the members and not the parameter, which has been
    // moved from. It measures as soon as it is constructed, so the writer's resolution must be set
    // before.
    m_planning.emplace(m_document, m_context);
}

PdfRendering::~PdfRendering()
{
    // A rendering dropped half way ends its painter before the writer goes.
    if (m_painter)
        m_painter->end();
}

bool PdfRendering::advance(std::chrono::steady_clock::time_point until)
{
    if (m_planning) {
        if (!m_planning->advance(until))
            return false;
        // The plan is copied out first, since the reset destroys the planning that owns it.
        m_plan = m_planning->plan();
        m_planning.reset();
        startDrawing();
    }
    // One page at least each call, so that a late start still goes on.
    while (m_drawn < m_plan.pages.size()) {
        // The painter already starts on a first page, so a new one is needed only between pages.
        if (m_drawn > 0)
            m_writer.newPage();
        const QRectF content = QRectF(QPointF(0, 0), m_exact).marginsRemoved(m_document.margins);
        paintPage(m_context, m_document, m_plan.pages[m_drawn], content, m_drawn + 1,
                  int(m_plan.pages.size()));
        ++m_drawn;
        // With no pages left the deadline no longer counts, and the call goes on to finish.
        if (m_drawn < m_plan.pages.size() && std::chrono::steady_clock::now() >= until)
            return false;
    }
    // Keeps a further call after completion from running finish again, when the painter is already
    // gone.
    if (!m_done)
        finish();
    return true;
}

double PdfRendering::progress() const
{
    if (m_planning)
        return kPlanningShare * m_planning->progress();
    const qsizetype pages = m_plan.pages.size();
    // Planning half done reports 0.35; five of ten pages drawn reports 0.85.
    return kPlanningShare + (1 - kPlanningShare) * (pages > 0 ? double(m_drawn) / pages : 1);
}

void PdfRendering::startDrawing()
{
    // The height comes from the plan because a roll page has none in the document.
    m_exact = QSizeF(m_document.pageSize.width(), m_plan.pageHeight);
    m_written = QSizeF(std::ceil(m_exact.width()), std::ceil(m_exact.height()));
    // The size must be set before the painter begins, or the first page would not have it.
    // ExactMatch keeps Qt from substituting a standard size that is nearly equal.
    m_writer.setPageSize(QPageSize(m_written, QPageSize::Point, QString(), QPageSize::ExactMatch));
    m_writer.setPageMargins(QMarginsF());
    m_painter = std::make_unique<QPainter>(&m_writer);
    m_painter->setRenderHint(QPainter::Antialiasing);
    m_context.setPainter(m_painter.get());
}

void PdfRendering::finish()
{
    // Ending the painter completes the PDF in the buffer, so it comes before the bytes are read.
    // The context's pointer is cleared because the painter it referred to is destroyed.
    m_painter->end();
    m_painter.reset();
    m_context.setPainter(nullptr);
    m_buffer.close();
    m_bytes = setExactPageBoxes(m_buffer.data(), m_exact, m_written);
    m_done = true;
}

QByteArray renderPdf(const LayoutDocument &document)
{
    PdfRendering rendering(document);
    // A deadline that never arrives lets one call do all the work.
    rendering.advance(std::chrono::steady_clock::time_point::max());
    return rendering.takeBytes();
}
