#include "TextNode.h"

#include "LayoutContext.h"

#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace {

// Widths are compared with a little slack: a text measured at its natural width must lay out
// the same lines again.
constexpr qreal kWidthSlack = 0.01;

} // namespace

TextNode::TextNode(QString text, TextStyle style)
    : m_text(std::move(text))
    , m_style(std::move(style))
{
    m_text.replace(QLatin1Char('\n'), QChar::LineSeparator);
}

TextNode::~TextNode() = default;

const TextNode::Laid &TextNode::laidOut(const LayoutContext &context, qreal width) const
{
    for (const Laid &laid : m_cache) {
        if (laid.layout && std::abs(laid.width - width) < kWidthSlack / 2)
            return laid;
    }
    Laid &laid = m_cache[m_nextSlot];
    m_nextSlot = (m_nextSlot + 1) % int(m_cache.size());

    auto layout = std::make_shared<QTextLayout>(m_text, context.font(m_style), context.device());
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    qreal y = 0;
    qreal natural = 0;
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        // QTextLine::height() rounds up to a whole point; the font's own line height is kept.
        y += line.ascent() + line.descent();
        natural = std::max(natural, line.naturalTextWidth());
    }
    layout->endLayout();

    laid.width = width;
    laid.size = QSizeF(std::min(natural, width), y);
    laid.layout = std::move(layout);
    return laid;
}

QSizeF TextNode::measure(const LayoutContext &context, qreal maxWidth) const
{
    return laidOut(context, std::max<qreal>(maxWidth, 0)).size;
}

void TextNode::paint(LayoutContext &context, const QRectF &rect) const
{
    const Laid &laid = laidOut(context, rect.width() + kWidthSlack);
    QPainter *painter = context.painter();
    painter->save();
    painter->setPen(m_style.color);
    const Qt::Alignment horizontal = m_style.align & Qt::AlignHorizontal_Mask;
    for (int i = 0; i < laid.layout->lineCount(); ++i) {
        const QTextLine line = laid.layout->lineAt(i);
        const qreal free = rect.width() - line.naturalTextWidth();
        qreal dx = 0;
        if (horizontal & Qt::AlignHCenter)
            dx = free / 2;
        else if (horizontal & Qt::AlignRight)
            dx = free;
        line.draw(painter, rect.topLeft() + QPointF(dx, 0));
    }
    painter->restore();
}
