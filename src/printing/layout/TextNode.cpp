#include "TextNode.h"

#include "LayoutContext.h"

#include <QFontMetricsF>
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

namespace {

struct Lines
{
    qreal height = 0;
    qreal natural = 0;
    bool more = false; // text is left over past the last line allowed
};

// Lays text out in lines of a width, at most maxLines of them (0: all); with clipLast the
// last line allowed takes the rest of its paragraph unwrapped.
Lines layLines(QTextLayout &layout, qreal width, int maxLines, bool clipLast)
{
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    Lines lines;
    int count = 0;
    int end = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        ++count;
        const bool last = maxLines > 0 && count == maxLines;
        line.setLineWidth(last && clipLast ? 1e6 : width);
        line.setPosition(QPointF(0, lines.height));
        // QTextLine::height() rounds up to a whole point; the font's own line height is kept.
        lines.height += line.ascent() + line.descent();
        lines.natural = std::max(lines.natural, line.naturalTextWidth());
        end = line.textStart() + line.textLength();
        if (last)
            break;
    }
    layout.endLayout();
    lines.more = end < layout.text().size();
    return lines;
}

} // namespace

const TextNode::Laid &TextNode::laidOut(const LayoutContext &context, qreal width) const
{
    for (const Laid &laid : m_cache) {
        if (laid.layout && std::abs(laid.width - width) < kWidthSlack / 2)
            return laid;
    }
    Laid &laid = m_cache[m_nextSlot];
    m_nextSlot = (m_nextSlot + 1) % int(m_cache.size());

    const QFont font = context.font(m_style);
    auto layout = std::make_shared<QTextLayout>(m_text, font, context.device());
    Lines lines = layLines(*layout, width, m_style.maxLines, m_style.clip);
    if (lines.more && !m_style.clip) {
        // The last line allowed ends in an ellipsis: the text up to it, then the rest elided.
        const int start = layout->lineAt(layout->lineCount() - 1).textStart();
        QString rest = m_text.mid(start);
        rest.replace(QChar::LineSeparator, QLatin1Char(' '));
        const QString elided =
            QFontMetricsF(font, context.device()).elidedText(rest, Qt::ElideRight, width);
        layout = std::make_shared<QTextLayout>(m_text.left(start) + elided, font, context.device());
        lines = layLines(*layout, width, m_style.maxLines, false);
    }

    laid.width = width;
    laid.size = QSizeF(std::min(lines.natural, width), lines.height);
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
    if (m_style.clip)
        painter->setClipRect(rect, Qt::IntersectClip);
    const Qt::Alignment horizontal = m_style.align & Qt::AlignHorizontal_Mask;
    for (int i = 0; i < laid.layout->lineCount(); ++i) {
        const QTextLine line = laid.layout->lineAt(i);
        const qreal free = std::max<qreal>(0, rect.width() - line.naturalTextWidth());
        qreal dx = 0;
        if (horizontal & Qt::AlignHCenter)
            dx = free / 2;
        else if (horizontal & Qt::AlignRight)
            dx = free;
        line.draw(painter, rect.topLeft() + QPointF(dx, 0));
    }
    painter->restore();
}
