#pragma once

#include "LayoutNode.h"
#include "TextStyle.h"

#include <QString>

#include <array>
#include <memory>

class QTextLayout;

// A text that wraps at word boundaries (or anywhere in a word longer than the width).
// Its lines are aligned within the rectangle it is drawn into by the style's alignment.
class TextNode final : public LayoutNode
{
public:
    TextNode(QString text, TextStyle style);
    ~TextNode() override;

    QSizeF measure(const LayoutContext &context, qreal maxWidth) const override;
    void paint(LayoutContext &context, const QRectF &rect) const override;

private:
    struct Laid
    {
        qreal width = -1;
        QSizeF size;
        std::shared_ptr<QTextLayout> layout;
    };
    const Laid &laidOut(const LayoutContext &context, qreal width) const;

    QString m_text;
    TextStyle m_style;
    // Measuring and drawing ask for the same one or two widths again and again.
    mutable std::array<Laid, 2> m_cache;
    mutable int m_nextSlot = 0;
};
