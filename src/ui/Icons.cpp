/*
 * Draws icons as vector strokes at paint time instead of keeping bitmaps. Both icon factories wrap
 * a kind and a colour callback in one icon engine, which runs the callback at each paint: a themed
 * icon reads the theme applied at that moment, a coloured one returns its captured colour. The
 * engine and IconView both end in paintIcon, which prepares the pen and coordinates before the
 * shape is drawn.
 */
#include "Icons.h"

#include "IconShapes.h"
#include "ThemeStyle.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <functional>

namespace {

class PaintedIconEngine final : public QIconEngine
{
public:
    PaintedIconEngine(IconKind kind, std::function<QColor()> color) : m_kind(kind), m_color(std::move(color)) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        QColor color = m_color();
        // Disabled is the one mode painted differently; active and selected icons look like normal
        // ones, and the on/off state is ignored.
        if (mode == QIcon::Disabled)
            color = withOpacity(color, 0.38);
        paintIcon(*painter, rect, m_kind, color);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        // Painted in device pixels first and given its ratio afterwards: 24×24 at scale 2 becomes
        // 48×48 pixels that lay out as 24×24. With the ratio set before painting, the painter
        // would scale the drawing a second time.
        QPixmap result = pixmap(size * scale, mode, state);
        result.setDevicePixelRatio(scale);
        return result;
    }

    // Copies the callback, not a resolved colour, so the clone keeps following the theme.
    QIconEngine *clone() const override { return new PaintedIconEngine(m_kind, m_color); }

private:
    IconKind m_kind;
    std::function<QColor()> m_color;
};

} // namespace

QColor toneColor(IconTone tone)
{
    const Theme &t = appliedTheme();
    switch (tone) {
    case IconTone::Text:
        return t.onSurface;
    case IconTone::Muted:
        return t.mutedText;
    case IconTone::Primary:
        return t.primary;
    case IconTone::OnPrimary:
        return t.onPrimary;
    case IconTone::BarIcons:
        return t.barIcons;
    case IconTone::Success:
        return t.success;
    case IconTone::Warning:
        return t.warning;
    case IconTone::Error:
        return t.error;
    }
    return t.onSurface;
}

void paintIcon(QPainter &painter, const QRectF &box, IconKind kind, const QColor &color)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double side = std::min(box.width(), box.height());
    // Centres the largest square that fits the box and maps it to 24 units a side. A 48×24 box at
    // the origin gives side 24, a shift of (12, 0) and scale 1.
    painter.translate(box.center().x() - side / 2, box.center().y() - side / 2);
    painter.scale(side / 24.0, side / 24.0);
    // The width is in the scaled units, so the line thickens with the icon: 1.8 pixels at side 24,
    // 3.6 at side 48.
    QPen pen(color, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    drawIconShape(painter, kind);
    painter.restore();
}

QIcon themedIcon(IconKind kind, IconTone tone)
{
    return QIcon(new PaintedIconEngine(kind, [tone] { return toneColor(tone); }));
}

QIcon coloredIcon(IconKind kind, const QColor &color)
{
    return QIcon(new PaintedIconEngine(kind, [color] { return color; }));
}

IconView::IconView(IconKind kind, int size, IconTone tone, QWidget *parent)
    : QWidget(parent), m_kind(kind), m_tone(tone)
{
    setFixedSize(size, size);
    // Clicks go through to the widget underneath, so an icon inside a clickable parent does not
    // swallow them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void IconView::setKind(IconKind kind)
{
    m_kind = kind;
    update();
}

void IconView::setTone(IconTone tone)
{
    m_tone = tone;
    // paintEvent prefers an explicit colour to the tone, so the new tone would not show while one
    // remained.
    m_color.reset();
    update();
}

void IconView::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void IconView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintIcon(painter, rect(), m_kind, m_color.value_or(toneColor(m_tone)));
}
