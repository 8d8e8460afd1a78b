// The drawings of people, users and agents.

#include "IconStrokes.h"

using iconshapes::IconPainter;
using iconshapes::Strokes;

namespace {

void drawAdminBadge(Strokes &s)
{
    s.rect(3, 5, 18, 15);
    s.circle(9, 11, 2.2);
    s.poly({{5.5, 17}, {6.5, 14.5}, {11.5, 14.5}, {12.5, 17}});
    s.line(14.5, 10, 18.5, 10);
    s.line(14.5, 14, 18.5, 14);
}

void drawBadge(Strokes &s)
{
    s.rect(3, 6, 18, 14);
    // The tab reaches down to y 7, one unit over the card's top edge.
    s.rect(9.5, 3, 5, 4, 1);
    s.circle(8.5, 12.5, 2);
    s.line(6, 17, 11, 17);
    s.line(14, 11.5, 18, 11.5);
    s.line(14, 15, 18, 15);
}

void drawPeople(Strokes &s)
{
    s.circle(9, 8, 3.2);
    s.circle(16.5, 8.5, 2.5);
    QPainterPath shoulders;
    shoulders.moveTo(3, 20);
    shoulders.cubicTo(3, 13.5, 15, 13.5, 15, 20);
    // A second moveTo() starts the rear person's shoulder as its own curve, not joined to the
    // front one.
    shoulders.moveTo(15.5, 13.6);
    shoulders.cubicTo(19, 13.6, 21, 15.5, 21, 19);
    s.p.drawPath(shoulders);
}

// A head and shoulders, moved left to make room for the plus of the adding form.
// A head and shoulders centred on x; a sign beside it needs x moved to the left.
void drawPersonShape(Strokes &s, double x)
{
    // The head ends at y 12. The curve does not reach its control points at 13.5: its top is (21 +
    // 3 × 13.5 + 3 × 13.5 + 21) / 8 ≈ 15.4, which leaves a gap for the neck.
    s.circle(x, 8, 4);
    QPainterPath body;
    body.moveTo(x - 7, 21);
    body.cubicTo(x - 7, 13.5, x + 7, 13.5, x + 7, 21);
    s.p.drawPath(body);
}

void drawPerson(Strokes &s)
{
    drawPersonShape(s, 12);
}

void drawPersonAdd(Strokes &s)
{
    // Centred on 9.5 the shoulders span x 2.5 to 16.5, and the plus takes 16.5 to 22.5.
    drawPersonShape(s, 9.5);
    s.line(19.5, 6, 19.5, 12);
    s.line(16.5, 9, 22.5, 9);
}

void drawPersonSearch(Strokes &s)
{
    drawPersonShape(s, 9.5);
    s.circle(19, 8.5, 2.3);
    // Starts just outside the lens, whose rim is at about (20.6, 10.1) on this diagonal.
    s.line(20.7, 10.2, 22.5, 12);
}

void drawSupportAgent(Strokes &s)
{
    QPainterPath band;
    band.moveTo(5, 13);
    // The negative sweep goes clockwise from the left, over the top, to the right. The arc begins
    // at (5, 12), so arcTo() first adds a short upright from y 13.
    band.arcTo(QRectF(5, 4, 14, 16), 180, -180);
    s.p.drawPath(band);
    s.rect(3.5, 12, 3.5, 6, 1.5);
    s.rect(17, 12, 3.5, 6, 1.5);
    s.poly({{18.8, 18}, {18.8, 19.5}, {13, 21}});
}

void drawRobot(Strokes &s)
{
    s.rect(5, 8, 14, 11, 3);
    s.line(12, 8, 12, 4.5);
    s.dot(12, 4, 1.2);
    s.dot(9.5, 13, 1.3);
    s.dot(14.5, 13, 1.3);
    s.line(2.5, 12, 2.5, 15);
    s.line(21.5, 12, 21.5, 15);
}

// A row pairs a kind with its drawing; drawPersonShape() has none because it is only a part of
// three others.
constexpr IconPainter kPainters[] = {
    {IconKind::AdminBadge, drawAdminBadge},
    {IconKind::Badge, drawBadge},
    {IconKind::People, drawPeople},
    {IconKind::Person, drawPerson},
    {IconKind::PersonAdd, drawPersonAdd},
    {IconKind::PersonSearch, drawPersonSearch},
    {IconKind::Robot, drawRobot},
    {IconKind::SupportAgent, drawSupportAgent},
};

} // namespace

std::span<const IconPainter> iconshapes::peopleIcons()
{
    return kPainters;
}
