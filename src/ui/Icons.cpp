#include "Icons.h"

#include "ThemeStyle.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>
#include <functional>
#include <numbers>

namespace {

// Paths on a 24 × 24 grid, stroked with rounded ends.
void drawShape(QPainter &p, IconKind kind)
{
    const auto line = [&p](double x1, double y1, double x2, double y2) { p.drawLine(QPointF(x1, y1), QPointF(x2, y2)); };
    const auto poly = [&p](std::initializer_list<QPointF> points, bool closed = false) {
        QPainterPath path;
        auto it = points.begin();
        path.moveTo(*it);
        for (++it; it != points.end(); ++it)
            path.lineTo(*it);
        if (closed)
            path.closeSubpath();
        p.drawPath(path);
    };
    const auto rect = [&p](double x, double y, double w, double h, double r = 2) { p.drawRoundedRect(QRectF(x, y, w, h), r, r); };
    const auto circle = [&p](double cx, double cy, double r) { p.drawEllipse(QPointF(cx, cy), r, r); };
    const auto dot = [&p](double cx, double cy, double r) {
        p.save();
        p.setBrush(p.pen().color());
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(cx, cy), r, r);
        p.restore();
    };

    switch (kind) {
    case IconKind::Add:
        line(12, 5, 12, 19);
        line(5, 12, 19, 12);
        break;
    case IconKind::ArrowForward:
        line(4, 12, 20, 12);
        poly({{14, 6}, {20, 12}, {14, 18}});
        break;
    case IconKind::Backup: {
        QPainterPath cloud;
        cloud.addEllipse(QRectF(3, 10, 8, 8));
        cloud.addEllipse(QRectF(7, 4.5, 10, 10));
        cloud.addEllipse(QRectF(13, 9, 8, 9));
        cloud.addRect(QRectF(7, 13, 10, 5));
        cloud.setFillRule(Qt::WindingFill);
        p.drawPath(cloud.simplified());
        line(12, 16, 12, 10.5);
        poly({{9.5, 13}, {12, 10.5}, {14.5, 13}});
        break;
    }
    case IconKind::Badge:
        rect(3, 6, 18, 14);
        rect(9.5, 3, 5, 4, 1);
        circle(8.5, 12.5, 2);
        line(6, 17, 11, 17);
        line(14, 11.5, 18, 11.5);
        line(14, 15, 18, 15);
        break;
    case IconKind::Briefcase:
        rect(3, 7, 18, 13);
        rect(9, 4, 6, 3, 1);
        line(3, 12.5, 21, 12.5);
        break;
    case IconKind::Category:
        poly({{12, 3}, {17, 11}, {7, 11}}, true);
        circle(17, 17, 3.5);
        rect(3.5, 13.5, 7, 7, 1);
        break;
    case IconKind::ChatBubble:
        poly({{7, 17}, {7, 21}, {12, 17}});
        rect(3, 4, 18, 13, 3);
        break;
    case IconKind::ChevronDown:
        poly({{6, 9}, {12, 15}, {18, 9}});
        break;
    case IconKind::ChevronUp:
        poly({{6, 15}, {12, 9}, {18, 15}});
        break;
    case IconKind::Close:
        line(6, 6, 18, 18);
        line(18, 6, 6, 18);
        break;
    case IconKind::Dashboard:
        rect(3, 3, 8, 10, 1.5);
        rect(13, 3, 8, 6, 1.5);
        rect(13, 11, 8, 10, 1.5);
        rect(3, 15, 8, 6, 1.5);
        break;
    case IconKind::DeliveryRider:
        circle(6, 17, 2.5);
        circle(18, 17, 2.5);
        poly({{8.5, 17}, {15.5, 17}, {14, 10}, {16, 6.5}, {18.5, 6.5}});
        line(4, 12.5, 10.5, 12.5);
        circle(9, 4.5, 1.8);
        break;
    case IconKind::Desktop:
        rect(3, 4, 18, 12);
        line(12, 16, 12, 20);
        line(8, 20, 16, 20);
        break;
    case IconKind::Eye:
    case IconKind::EyeOff: {
        QPainterPath eye;
        eye.moveTo(2, 12);
        eye.quadTo(12, 2.5, 22, 12);
        eye.quadTo(12, 21.5, 2, 12);
        p.drawPath(eye);
        circle(12, 12, 3);
        if (kind == IconKind::EyeOff)
            line(4, 4, 20, 20);
        break;
    }
    case IconKind::Globe:
        circle(12, 12, 9);
        p.drawEllipse(QPointF(12, 12), 4, 9);
        line(3, 12, 21, 12);
        break;
    case IconKind::HelpOutline: {
        circle(12, 12, 9);
        QPainterPath mark;
        mark.moveTo(9.5, 9.5);
        mark.cubicTo(9.5, 6.5, 14.5, 6.5, 14.5, 9.5);
        mark.cubicTo(14.5, 11.5, 12, 11.5, 12, 14);
        p.drawPath(mark);
        dot(12, 17, 1.1);
        break;
    }
    case IconKind::Insights:
        poly({{3, 17}, {9, 11}, {13, 15}, {21, 7}});
        dot(9, 11, 1.4);
        dot(13, 15, 1.4);
        dot(21, 7, 1.4);
        break;
    case IconKind::Inventory:
        rect(3, 4, 18, 5, 1);
        poly({{4.5, 9}, {4.5, 20}, {19.5, 20}, {19.5, 9}});
        line(10, 13, 14, 13);
        break;
    case IconKind::Lock: {
        rect(5, 10, 14, 11);
        QPainterPath shackle;
        shackle.moveTo(8, 10);
        shackle.lineTo(8, 7);
        shackle.arcTo(QRectF(8, 3, 8, 8), 180, -180);
        shackle.lineTo(16, 10);
        p.drawPath(shackle);
        dot(12, 15.5, 1.4);
        break;
    }
    case IconKind::Logout:
        poly({{10, 4}, {4, 4}, {4, 20}, {10, 20}});
        line(9, 12, 20, 12);
        poly({{16, 8}, {20, 12}, {16, 16}});
        break;
    case IconKind::Map:
        poly({{3, 6}, {9, 4}, {15, 6}, {21, 4}, {21, 18}, {15, 20}, {9, 18}, {3, 20}}, true);
        line(9, 4, 9, 18);
        line(15, 6, 15, 20);
        break;
    case IconKind::Menu:
        line(4, 7, 20, 7);
        line(4, 12, 20, 12);
        line(4, 17, 20, 17);
        break;
    case IconKind::People: {
        circle(9, 8, 3.2);
        circle(16.5, 8.5, 2.5);
        QPainterPath shoulders;
        shoulders.moveTo(3, 20);
        shoulders.cubicTo(3, 13.5, 15, 13.5, 15, 20);
        shoulders.moveTo(15.5, 13.6);
        shoulders.cubicTo(19, 13.6, 21, 15.5, 21, 19);
        p.drawPath(shoulders);
        break;
    }
    case IconKind::PointOfSale:
        rect(6, 3, 12, 6, 1.5);
        line(12, 9, 12, 11);
        rect(3, 11, 18, 10);
        line(3, 16, 21, 16);
        dot(7.5, 13.5, 0.9);
        dot(10.5, 13.5, 0.9);
        dot(13.5, 13.5, 0.9);
        break;
    case IconKind::PriceTag:
        poly({{3, 3}, {12, 3}, {21, 12}, {12, 21}, {3, 12}}, true);
        circle(7.5, 7.5, 1.5);
        break;
    case IconKind::Settings: {
        QPainterPath gear;
        constexpr int teeth = 8;
        for (int k = 0; k < teeth; ++k) {
            const double a = k * 2 * std::numbers::pi / teeth;
            const double w = 0.2;
            const QPointF points[] = {
                {12 + 7 * std::cos(a - 2 * w), 12 + 7 * std::sin(a - 2 * w)},
                {12 + 9.5 * std::cos(a - w), 12 + 9.5 * std::sin(a - w)},
                {12 + 9.5 * std::cos(a + w), 12 + 9.5 * std::sin(a + w)},
                {12 + 7 * std::cos(a + 2 * w), 12 + 7 * std::sin(a + 2 * w)},
            };
            for (int i = 0; i < 4; ++i) {
                if (k == 0 && i == 0)
                    gear.moveTo(points[i]);
                else
                    gear.lineTo(points[i]);
            }
        }
        gear.closeSubpath();
        p.drawPath(gear);
        circle(12, 12, 3);
        break;
    }
    case IconKind::Shield: {
        QPainterPath shield;
        shield.moveTo(12, 3);
        shield.lineTo(20, 6);
        shield.lineTo(20, 11.5);
        shield.cubicTo(20, 16, 16.5, 19.5, 12, 21);
        shield.cubicTo(7.5, 19.5, 4, 16, 4, 11.5);
        shield.lineTo(4, 6);
        shield.closeSubpath();
        p.drawPath(shield);
        break;
    }
    case IconKind::ShoppingBag: {
        rect(4, 8, 16, 13);
        QPainterPath handle;
        handle.moveTo(8.5, 11);
        handle.lineTo(8.5, 7);
        handle.arcTo(QRectF(8.5, 3.5, 7, 7), 180, -180);
        handle.lineTo(15.5, 11);
        p.drawPath(handle);
        break;
    }
    case IconKind::Storefront:
        poly({{3, 9}, {4.5, 4}, {19.5, 4}, {21, 9}}, true);
        poly({{4.5, 9}, {4.5, 20}, {19.5, 20}, {19.5, 9}});
        rect(10, 14, 4, 6, 0.5);
        break;
    case IconKind::SupportAgent: {
        QPainterPath band;
        band.moveTo(5, 13);
        band.arcTo(QRectF(5, 4, 14, 16), 180, -180);
        p.drawPath(band);
        rect(3.5, 12, 3.5, 6, 1.5);
        rect(17, 12, 3.5, 6, 1.5);
        poly({{18.8, 18}, {18.8, 19.5}, {13, 21}});
        break;
    }
    case IconKind::Swap:
        line(4, 8, 20, 8);
        poly({{16, 4}, {20, 8}, {16, 12}});
        line(20, 16, 4, 16);
        poly({{8, 12}, {4, 16}, {8, 20}});
        break;
    case IconKind::TaskDone:
        rect(5, 4, 14, 17);
        rect(9, 2.5, 6, 3, 1);
        poly({{8.5, 13}, {11, 15.5}, {15.5, 10.5}});
        break;
    case IconKind::Truck:
        rect(2, 6, 12, 10, 1);
        poly({{14, 9}, {18, 9}, {21, 12.5}, {21, 16}, {14, 16}});
        circle(7, 17.5, 2);
        circle(17, 17.5, 2);
        break;
    case IconKind::Wallet:
        rect(3, 6, 18, 13);
        rect(14, 10, 7, 5, 1.5);
        dot(17, 12.5, 0.9);
        line(5, 6, 16, 3.5);
        break;
    }
}

class PaintedIconEngine final : public QIconEngine
{
public:
    PaintedIconEngine(IconKind kind, std::function<QColor()> color) : m_kind(kind), m_color(std::move(color)) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        QColor color = m_color();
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
        QPixmap result = pixmap(size * scale, mode, state);
        result.setDevicePixelRatio(scale);
        return result;
    }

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
    painter.translate(box.center().x() - side / 2, box.center().y() - side / 2);
    painter.scale(side / 24.0, side / 24.0);
    QPen pen(color, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    drawShape(painter, kind);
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
