// The drawings of places, nature and the themes' marks.

#include "IconStrokes.h"

#include <cmath>
#include <numbers>

using iconshapes::IconPainter;
using iconshapes::Strokes;

namespace {

void drawForest(Strokes &s)
{
    s.poly({{8, 3}, {13, 11}, {10.5, 11}, {14, 16}, {2, 16}, {5.5, 11}, {3, 11}}, true);
    s.line(8, 16, 8, 21);
    // Left open on the side facing the front tree, whose base ends at x 14.
    s.poly({{16.5, 8}, {21, 16}, {14.5, 16}});
    s.line(17, 16, 17, 21);
}

void drawGlobe(Strokes &s)
{
    s.circle(12, 12, 9);
    // Drawn on the painter directly because circle() takes a single radius. The height of 9 makes
    // it touch the globe at both poles.
    s.p.drawEllipse(QPointF(12, 12), 4, 9);
    s.line(3, 12, 21, 12);
}

void drawMap(Strokes &s)
{
    s.poly({{3, 6}, {9, 4}, {15, 6}, {21, 4}, {21, 18}, {15, 20}, {9, 18}, {3, 20}}, true);
    // Each fold joins an upper corner of the outline to the lower corner with the same x.
    s.line(9, 4, 9, 18);
    s.line(15, 6, 15, 20);
}

void drawMoon(Strokes &s)
{
    QPainterPath moon;
    moon.moveTo(15, 3.5);
    // Two curves form the outer edge and the third returns along the inner one to the starting
    // point, so the shape closes without closeSubpath().
    moon.cubicTo(6, 4, 4, 16, 11, 19.5);
    moon.cubicTo(15, 21.5, 19.5, 19.5, 21, 15.5);
    moon.cubicTo(13, 17, 9.5, 9, 15, 3.5);
    s.p.drawPath(moon);
}

void drawPalette(Strokes &s)
{
    QPainterPath palette;
    palette.moveTo(12, 21);
    palette.cubicTo(6, 21, 3, 16.5, 3, 12);
    palette.cubicTo(3, 6.5, 7, 3, 12, 3);
    palette.cubicTo(17.5, 3, 21, 6.5, 21, 10.5);
    palette.cubicTo(21, 14, 18, 15, 16, 15);
    // This curve and the next cut the notch in the lower right before returning to the start.
    palette.cubicTo(13.5, 15, 13, 17, 14, 18.5);
    palette.cubicTo(14.8, 19.8, 14, 21, 12, 21);
    s.p.drawPath(palette);
    s.dot(7.5, 11, 1.3);
    s.dot(10, 7, 1.3);
    s.dot(15, 7.5, 1.3);
}

void drawPin(Strokes &s)
{
    s.rect(3, 6, 18, 12);
    s.dot(7.5, 12, 1.3);
    s.dot(12, 12, 1.3);
    s.dot(16.5, 12, 1.3);
}

void drawSun(Strokes &s)
{
    s.circle(12, 12, 4);
    for (int k = 0; k < 8; ++k) {
        const double a = k * std::numbers::pi / 4;
        // Rays run from radius 6.5 to 9, clear of the disc of radius 4. For k = 0 that is (18.5,
        // 12) to (21, 12).
        s.line(12 + 6.5 * std::cos(a), 12 + 6.5 * std::sin(a), 12 + 9 * std::cos(a),
               12 + 9 * std::sin(a));
    }
}

void drawWater(Strokes &s)
{
    QPainterPath waves;
    for (const double y : {8.0, 13.0, 18.0}) {
        waves.moveTo(3, y);
        // Control points 3 above and 3 below y give a rise and then a dip, each only about 0.9
        // high.
        waves.cubicTo(6, y - 3, 9, y + 3, 12, y);
        waves.cubicTo(15, y - 3, 18, y + 3, 21, y);
    }
    s.p.drawPath(waves);
}

constexpr IconPainter kPainters[] = {
    {IconKind::Forest, drawForest},
    {IconKind::Globe, drawGlobe},
    {IconKind::Map, drawMap},
    {IconKind::Moon, drawMoon},
    {IconKind::Palette, drawPalette},
    {IconKind::Pin, drawPin},
    {IconKind::Sun, drawSun},
    {IconKind::Water, drawWater},
};

} // namespace

std::span<const IconPainter> iconshapes::placeIcons()
{
    return kPainters;
}
