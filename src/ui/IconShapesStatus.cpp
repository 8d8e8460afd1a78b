// The drawings of notices, checks, security and ratings.

#include "IconStrokes.h"

#include <cmath>
#include <numbers>

using iconshapes::IconPainter;
using iconshapes::Strokes;

namespace {

void drawAllInclusive(Strokes &s)
{
    QPainterPath loop;
    // The stroke starts in the centre and crosses it once between the loops. The control points on
    // either side, such as (15, 17) and (9, 7), lie in line with (12, 12), which keeps the
    // crossing free of a kink.
    loop.moveTo(12, 12);
    loop.cubicTo(15, 7, 21, 7.5, 21, 12);
    loop.cubicTo(21, 16.5, 15, 17, 12, 12);
    loop.cubicTo(9, 7, 3, 7.5, 3, 12);
    loop.cubicTo(3, 16.5, 9, 17, 12, 12);
    s.p.drawPath(loop);
}

void drawChecklist(Strokes &s)
{
    s.poly({{3, 7}, {5, 9}, {8.5, 5}});
    s.poly({{3, 15}, {5, 17}, {8.5, 13}});
    s.line(11.5, 7, 21, 7);
    s.line(11.5, 15, 21, 15);
}

void drawEye(Strokes &s)
{
    QPainterPath eye;
    eye.moveTo(2, 12);
    // A quadratic curve gets only halfway to its control point: the lid peaks at y 7.25 and not at
    // 2.5, which still clears the iris, whose top is at y 9.
    eye.quadTo(12, 2.5, 22, 12);
    eye.quadTo(12, 21.5, 2, 12);
    s.p.drawPath(eye);
    s.circle(12, 12, 3);
}

void drawEyeOff(Strokes &s)
{
    // Reuses the open eye, so any change to it shows in both icons.
    drawEye(s);
    s.line(4, 4, 20, 20);
}

void drawHelpOutline(Strokes &s)
{
    s.circle(12, 12, 9);
    QPainterPath mark;
    mark.moveTo(9.5, 9.5);
    mark.cubicTo(9.5, 6.5, 14.5, 6.5, 14.5, 9.5);
    // The hook's stem ends at y 14, leaving room for the dot at 17.
    mark.cubicTo(14.5, 11.5, 12, 11.5, 12, 14);
    s.p.drawPath(mark);
    s.dot(12, 17, 1.1);
}

void drawInfo(Strokes &s)
{
    s.circle(12, 12, 9);
    s.line(12, 11, 12, 17);
    s.dot(12, 7.7, 1.1);
}

void drawKey(Strokes &s)
{
    s.circle(7, 12, 4);
    s.line(11, 12, 21, 12);
    s.line(17, 12, 17, 15.5);
    s.line(20, 12, 20, 15);
}

void drawLock(Strokes &s)
{
    s.rect(5, 10, 14, 11);
    // The half circle is 8 wide and ends at y 7; the uprights go down to 10, the body's top edge.
    s.arch(8, 16, 3, 10);
    s.dot(12, 15.5, 1.4);
}

void drawLockReset(Strokes &s)
{
    QPainterPath arc;
    arc.arcMoveTo(QRectF(3, 3, 18, 18), 120);
    // From 120 degrees, 300 anticlockwise ends at 60, so the gap of 60 degrees is centred on the
    // top. The arrowhead below sits at the arc's start, near (7.5, 4.2).
    arc.arcTo(QRectF(3, 3, 18, 18), 120, 300);
    s.p.drawPath(arc);
    s.poly({{5, 4.5}, {7.6, 4.8}, {7.3, 7.6}});
    s.rect(9, 11.5, 6, 5, 1);
    QPainterPath shackle;
    shackle.moveTo(10.2, 11.5);
    // Half an ellipse, 3.6 wide and 2.5 high, where arch() would give a half circle.
    shackle.arcTo(QRectF(10.2, 8.5, 3.6, 5), 180, -180);
    s.p.drawPath(shackle);
}

// Signal arcs rising from a point, and a check mark beside them.
void drawNetworkCheck(Strokes &s)
{
    for (const double r : {4.0, 8.0, 12.0}) {
        QPainterPath arc;
        arc.arcMoveTo(QRectF(10 - r, 18 - r, 2 * r, 2 * r), 55);
        // 55 to 125 degrees is centred on 90, straight up. The arcs share the centre (10, 18) with
        // the dot, and the largest peaks at y 6.
        arc.arcTo(QRectF(10 - r, 18 - r, 2 * r, 2 * r), 55, 70);
        s.p.drawPath(arc);
    }
    s.dot(10, 18, 1.4);
    s.poly({{15, 17}, {17.5, 19.5}, {22, 14.5}});
}

void drawShield(Strokes &s)
{
    QPainterPath shield;
    shield.moveTo(12, 3);
    shield.lineTo(20, 6);
    shield.lineTo(20, 11.5);
    // The two curves mirror each other about x = 12 and meet in the lower tip.
    shield.cubicTo(20, 16, 16.5, 19.5, 12, 21);
    shield.cubicTo(7.5, 19.5, 4, 16, 4, 11.5);
    shield.lineTo(4, 6);
    shield.closeSubpath();
    s.p.drawPath(shield);
}

void drawSparkles(Strokes &s)
{
    const auto sparkle = [&s](double cx, double cy, double r) {
        QPainterPath star;
        star.moveTo(cx, cy - r);
        // Each side bends towards the centre, its control point, passing a quarter of r from it on
        // both axes: 1.75 for r = 7. That gives the thin points.
        star.quadTo(cx, cy, cx + r, cy);
        star.quadTo(cx, cy, cx, cy + r);
        star.quadTo(cx, cy, cx - r, cy);
        star.quadTo(cx, cy, cx, cy - r);
        s.p.drawPath(star);
    };
    sparkle(10, 13, 7);
    sparkle(18.5, 5.5, 3);
}

void drawStar(Strokes &s)
{
    QPainterPath star;
    for (int k = 0; k < 10; ++k) {
        // Ten points, 36 degrees apart, starting at the top: y grows downwards, so -90 degrees is
        // up. Even ones are tips, odd ones the inner corners.
        const double a = -std::numbers::pi / 2 + k * std::numbers::pi / 5;
        const double r = k % 2 == 0 ? 9.5 : 4;
        // The centre is lowered to 12.8 because a star reaches further up than down: the tips span
        // y 3.3 to about 20.5, nearly centred on the grid.
        const QPointF point(12 + r * std::cos(a), 12.8 + r * std::sin(a));
        if (k == 0)
            star.moveTo(point);
        else
            star.lineTo(point);
    }
    star.closeSubpath();
    s.p.drawPath(star);
}

void drawTaskDone(Strokes &s)
{
    s.rect(5, 4, 14, 17);
    // The clip spans y 2.5 to 5.5, across the board's top edge at 4.
    s.rect(9, 2.5, 6, 3, 1);
    s.poly({{8.5, 13}, {11, 15.5}, {15.5, 10.5}});
}

void drawCheckCircle(Strokes &s)
{
    s.circle(12, 12, 9);
    s.poly({{8, 12.5}, {11, 15.5}, {16.5, 9.5}});
}

void drawClock(Strokes &s)
{
    s.circle(12, 12, 9);
    // One stroke draws both hands, bending at the centre of the dial.
    s.poly({{12, 7}, {12, 12}, {15.5, 14}});
}

// EyeOff and Eye need a row each, although one drawing calls the other.
constexpr IconPainter kPainters[] = {
    {IconKind::AllInclusive, drawAllInclusive},
    {IconKind::CheckCircle, drawCheckCircle},
    {IconKind::Checklist, drawChecklist},
    {IconKind::Clock, drawClock},
    {IconKind::Eye, drawEye},
    {IconKind::EyeOff, drawEyeOff},
    {IconKind::HelpOutline, drawHelpOutline},
    {IconKind::Info, drawInfo},
    {IconKind::Key, drawKey},
    {IconKind::Lock, drawLock},
    {IconKind::LockReset, drawLockReset},
    {IconKind::NetworkCheck, drawNetworkCheck},
    {IconKind::Shield, drawShield},
    {IconKind::Sparkles, drawSparkles},
    {IconKind::Star, drawStar},
    {IconKind::TaskDone, drawTaskDone},
};

} // namespace

std::span<const IconPainter> iconshapes::statusIcons()
{
    return kPainters;
}
