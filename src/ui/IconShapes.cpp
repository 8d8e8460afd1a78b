// The drawings of the common controls (arrows, adding, closing, editing, saving, searching,
// syncing) and drawIconShape(), which looks through every family of icons.

#include "IconShapes.h"
#include "IconStrokes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using iconshapes::IconPainter;
using iconshapes::Strokes;

namespace {

void drawAdd(Strokes &s)
{
    s.line(12, 5, 12, 19);
    s.line(5, 12, 19, 12);
}

// The head's middle point is the shaft's end, (20, 12), so both strokes meet in one tip.
void drawArrowForward(Strokes &s)
{
    s.line(4, 12, 20, 12);
    s.poly({{14, 6}, {20, 12}, {14, 18}});
}

void drawBackup(Strokes &s)
{
    QPainterPath cloud;
    cloud.addEllipse(QRectF(3, 10, 8, 8));
    cloud.addEllipse(QRectF(7, 4.5, 10, 10));
    cloud.addEllipse(QRectF(13, 9, 8, 9));
    cloud.addRect(QRectF(7, 13, 10, 5));
    // The ellipses and the rectangle overlap. Under the default odd-even rule the doubly covered
    // parts would count as holes; with the winding fill simplified() merges them all into one
    // outer outline.
    cloud.setFillRule(Qt::WindingFill);
    s.p.drawPath(cloud.simplified());
    s.line(12, 16, 12, 10.5);
    s.poly({{9.5, 13}, {12, 10.5}, {14.5, 13}});
}

void drawCheck(Strokes &s)
{
    s.poly({{5, 12.5}, {10, 17.5}, {19, 7}});
}

void drawChevronDown(Strokes &s)
{
    s.poly({{6, 9}, {12, 15}, {18, 9}});
}

// The down chevron mirrored about y = 12, so a control that swaps the two does not shift.
void drawChevronUp(Strokes &s)
{
    s.poly({{6, 15}, {12, 9}, {18, 15}});
}

void drawClose(Strokes &s)
{
    s.line(6, 6, 18, 18);
    s.line(18, 6, 6, 18);
}

// The two turning arrows, with the cloud above them for the cloud form.
void drawSyncArrows(Strokes &s, bool cloud)
{
    // The cloud form shrinks the circle and lowers its centre to leave room for the curve on top
    // and the line below.
    const double r = cloud ? 5 : 7.5;
    const QPointF c = cloud ? QPointF(12, 13.5) : QPointF(12, 12);
    QPainterPath arcs;
    // Qt counts degrees anticlockwise from three o'clock. The arcs run from 30 to 180 and from 210
    // to 360, which leaves two gaps of 30 degrees. arcMoveTo() starts each one without a line
    // joining it to the last.
    arcs.arcMoveTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 30);
    arcs.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 30, 150);
    arcs.arcMoveTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 210);
    arcs.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 210, 150);
    s.p.drawPath(arcs);
    const double a = r * 0.9;
    // Each head sits where an arc ends: the left one points down at 180 degrees, the right one up
    // at 360. With r = 7.5 the tips are (4.5, 12.5) and (19.5, 11.5).
    s.poly({{c.x() - r - 2.2, c.y() - 2}, {c.x() - r, c.y() + 0.5}, {c.x() - r + 2.4, c.y() - 1.6}});
    s.poly({{c.x() + r + 2.2, c.y() + 2}, {c.x() + r, c.y() - 0.5}, {c.x() + r - 2.4, c.y() + 1.6}});
    if (cloud) {
        QPainterPath top;
        top.moveTo(6, 8);
        top.cubicTo(7, 2, 16, 2, 17.5, 7);
        s.p.drawPath(top);
        // With r = 5 this runs from x 7.5 to 16.5, below the circle's lowest point at y 18.5.
        s.line(c.x() - a, 21, c.x() + a, 21);
    }
}

void drawCloudSync(Strokes &s)
{
    drawSyncArrows(s, true);
}

void drawDeleteForever(Strokes &s)
{
    s.poly({{6, 7}, {7, 21}, {17, 21}, {18, 7}});
    s.line(4, 7, 20, 7);
    s.poly({{9, 7}, {9.5, 4}, {14.5, 4}, {15, 7}});
    s.line(10, 11.5, 14, 16.5);
    s.line(14, 11.5, 10, 16.5);
}

void drawEdit(Strokes &s)
{
    s.poly({{4, 20}, {5, 15.5}, {15.5, 5}, {19, 8.5}, {8.5, 19}}, true);
    // Parallel to the pencil's upper end, with both ends lying on its long sides.
    s.line(13.5, 7, 17, 10.5);
}

void drawLogout(Strokes &s)
{
    s.poly({{10, 4}, {4, 4}, {4, 20}, {10, 20}});
    s.line(9, 12, 20, 12);
    s.poly({{16, 8}, {20, 12}, {16, 16}});
}

void drawMenu(Strokes &s)
{
    s.line(4, 7, 20, 7);
    s.line(4, 12, 20, 12);
    s.line(4, 17, 20, 17);
}

void drawSave(Strokes &s)
{
    s.poly({{4, 4}, {17, 4}, {20, 7}, {20, 20}, {4, 20}}, true);
    // Both inner boxes share an edge with the outline: this one at y 4, the next at y 13 + 7 = 20.
    s.rect(8, 4, 7, 5, 0.5);
    s.rect(7, 13, 10, 7, 0.5);
}

void drawSearch(Strokes &s)
{
    s.circle(10, 10, 6);
    // The rim's lower right point is 10 + 6 × 0.707 ≈ 14.2 on both axes, so the handle starts just
    // outside it.
    s.line(14.5, 14.5, 20, 20);
}

void drawSettings(Strokes &s)
{
    QPainterPath gear;
    constexpr int teeth = 8;
    for (int k = 0; k < teeth; ++k) {
        // Eight teeth stand 45 degrees (0.785 rad) apart. Each has its foot at radius 7, 0.4 rad
        // either side of a, and its top at radius 9.5, 0.2 rad either side, so the feet of
        // neighbours nearly meet.
        const double a = k * 2 * std::numbers::pi / teeth;
        const double w = 0.2;
        const QPointF points[] = {
            {12 + 7 * std::cos(a - 2 * w), 12 + 7 * std::sin(a - 2 * w)},
            {12 + 9.5 * std::cos(a - w), 12 + 9.5 * std::sin(a - w)},
            {12 + 9.5 * std::cos(a + w), 12 + 9.5 * std::sin(a + w)},
            {12 + 7 * std::cos(a + 2 * w), 12 + 7 * std::sin(a + 2 * w)},
        };
        for (int i = 0; i < 4; ++i) {
            // Only the very first point moves; a lineTo() on an empty path would draw a line from
            // the origin.
            if (k == 0 && i == 0)
                gear.moveTo(points[i]);
            else
                gear.lineTo(points[i]);
        }
    }
    gear.closeSubpath();
    s.p.drawPath(gear);
    s.circle(12, 12, 3);
}

// The lower arrow is the upper one turned half round about (12, 12), so a change to one needs the
// same in the other.
void drawSwap(Strokes &s)
{
    s.line(4, 8, 20, 8);
    s.poly({{16, 4}, {20, 8}, {16, 12}});
    s.line(20, 16, 4, 16);
    s.poly({{8, 12}, {4, 16}, {8, 20}});
}

void drawSync(Strokes &s)
{
    drawSyncArrows(s, false);
}

void drawUpload(Strokes &s)
{
    s.line(12, 16, 12, 4);
    s.poly({{7, 9}, {12, 4}, {17, 9}});
    s.poly({{4, 15}, {4, 20}, {20, 20}, {20, 15}});
}

void drawArrowBack(Strokes &s)
{
    s.line(19, 12, 5, 12);
    s.poly({{11, 6}, {5, 12}, {11, 18}});
}

// The fourth point, (5, 12), is the notch at the back, where the inner line starts.
void drawSend(Strokes &s)
{
    s.poly({{3, 20}, {21, 12}, {3, 4}, {5, 12}}, true);
    s.line(5, 12, 12, 12);
}

// The search compares kinds, so the order does not affect the result. A drawing is reached only
// through its row here.
constexpr IconPainter kPainters[] = {
    {IconKind::Add, drawAdd},
    {IconKind::ArrowBack, drawArrowBack},
    {IconKind::ArrowForward, drawArrowForward},
    {IconKind::Backup, drawBackup},
    {IconKind::Check, drawCheck},
    {IconKind::ChevronDown, drawChevronDown},
    {IconKind::ChevronUp, drawChevronUp},
    {IconKind::Close, drawClose},
    {IconKind::CloudSync, drawCloudSync},
    {IconKind::DeleteForever, drawDeleteForever},
    {IconKind::Edit, drawEdit},
    {IconKind::Logout, drawLogout},
    {IconKind::Menu, drawMenu},
    {IconKind::Save, drawSave},
    {IconKind::Search, drawSearch},
    {IconKind::Send, drawSend},
    {IconKind::Settings, drawSettings},
    {IconKind::Swap, drawSwap},
    {IconKind::Sync, drawSync},
    {IconKind::Upload, drawUpload},
};

} // namespace

std::span<const IconPainter> iconshapes::controlIcons()
{
    // The array has static storage, so the span stays valid after the return.
    return kPainters;
}

void drawIconShape(QPainter &painter, IconKind kind)
{
    // The first family with a matching row wins and ends the search. A kind found in no family
    // draws nothing and reports nothing.
    for (const std::span<const IconPainter> family :
         {iconshapes::controlIcons(), iconshapes::peopleIcons(), iconshapes::shopIcons(),
          iconshapes::statusIcons(), iconshapes::mediaIcons(), iconshapes::placeIcons()}) {
        const auto entry =
            std::find_if(family.begin(), family.end(),
                         [kind](const IconPainter &candidate) { return candidate.kind == kind; });
        if (entry != family.end()) {
            Strokes strokes{painter};
            entry->draw(strokes);
            return;
        }
    }
}
