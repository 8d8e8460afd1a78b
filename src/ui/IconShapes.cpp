#include "IconShapes.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

namespace {

// The strokes the icons are made of, on a 24 × 24 grid.
struct Strokes
{
    QPainter &p;

    void line(double x1, double y1, double x2, double y2) { p.drawLine(QPointF(x1, y1), QPointF(x2, y2)); }
    void poly(std::initializer_list<QPointF> points, bool closed = false)
    {
        QPainterPath path;
        auto it = points.begin();
        path.moveTo(*it);
        for (++it; it != points.end(); ++it)
            path.lineTo(*it);
        if (closed)
            path.closeSubpath();
        p.drawPath(path);
    }
    void rect(double x, double y, double w, double h, double r = 2) { p.drawRoundedRect(QRectF(x, y, w, h), r, r); }
    void circle(double cx, double cy, double r) { p.drawEllipse(QPointF(cx, cy), r, r); }
    // Two uprights joined by a half circle on top (a lock's shackle, a bag's handle).
    void arch(double left, double right, double top, double bottom)
    {
        const double size = right - left;
        QPainterPath path;
        path.moveTo(left, bottom);
        path.lineTo(left, top + size / 2);
        path.arcTo(QRectF(left, top, size, size), 180, -180);
        path.lineTo(right, bottom);
        p.drawPath(path);
    }
    // A filled circle in the pen's colour.
    void dot(double cx, double cy, double r)
    {
        p.save();
        p.setBrush(p.pen().color());
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(cx, cy), r, r);
        p.restore();
    }
};

void drawAdd(Strokes &s)
{
    s.line(12, 5, 12, 19);
    s.line(5, 12, 19, 12);
}

void drawAdminBadge(Strokes &s)
{
    s.rect(3, 5, 18, 15);
    s.circle(9, 11, 2.2);
    s.poly({{5.5, 17}, {6.5, 14.5}, {11.5, 14.5}, {12.5, 17}});
    s.line(14.5, 10, 18.5, 10);
    s.line(14.5, 14, 18.5, 14);
}

void drawAllInclusive(Strokes &s)
{
    QPainterPath loop;
    loop.moveTo(12, 12);
    loop.cubicTo(15, 7, 21, 7.5, 21, 12);
    loop.cubicTo(21, 16.5, 15, 17, 12, 12);
    loop.cubicTo(9, 7, 3, 7.5, 3, 12);
    loop.cubicTo(3, 16.5, 9, 17, 12, 12);
    s.p.drawPath(loop);
}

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
    cloud.setFillRule(Qt::WindingFill);
    s.p.drawPath(cloud.simplified());
    s.line(12, 16, 12, 10.5);
    s.poly({{9.5, 13}, {12, 10.5}, {14.5, 13}});
}

void drawBadge(Strokes &s)
{
    s.rect(3, 6, 18, 14);
    s.rect(9.5, 3, 5, 4, 1);
    s.circle(8.5, 12.5, 2);
    s.line(6, 17, 11, 17);
    s.line(14, 11.5, 18, 11.5);
    s.line(14, 15, 18, 15);
}

void drawBriefcase(Strokes &s)
{
    s.rect(3, 7, 18, 13);
    s.rect(9, 4, 6, 3, 1);
    s.line(3, 12.5, 21, 12.5);
}

void drawBrokenImage(Strokes &s)
{
    s.poly({{4, 12}, {4, 4}, {20, 4}, {20, 10}, {16, 13}, {12, 10}, {8, 13}, {4, 10}});
    s.poly({{4, 15}, {8, 18}, {12, 15}, {16, 18}, {20, 15}, {20, 20}, {4, 20}}, true);
}

void drawCart(Strokes &s)
{
    s.poly({{2, 4}, {5, 4}, {7.5, 15}, {18, 15}, {20.5, 7}, {6, 7}});
    s.circle(9, 19, 1.5);
    s.circle(17, 19, 1.5);
}

void drawCategory(Strokes &s)
{
    s.poly({{12, 3}, {17, 11}, {7, 11}}, true);
    s.circle(17, 17, 3.5);
    s.rect(3.5, 13.5, 7, 7, 1);
}

void drawChatBubble(Strokes &s)
{
    s.poly({{7, 17}, {7, 21}, {12, 17}});
    s.rect(3, 4, 18, 13, 3);
}

void drawCheck(Strokes &s)
{
    s.poly({{5, 12.5}, {10, 17.5}, {19, 7}});
}

void drawChecklist(Strokes &s)
{
    s.poly({{3, 7}, {5, 9}, {8.5, 5}});
    s.poly({{3, 15}, {5, 17}, {8.5, 13}});
    s.line(11.5, 7, 21, 7);
    s.line(11.5, 15, 21, 15);
}

void drawChevronDown(Strokes &s)
{
    s.poly({{6, 9}, {12, 15}, {18, 9}});
}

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
    const double r = cloud ? 5 : 7.5;
    const QPointF c = cloud ? QPointF(12, 13.5) : QPointF(12, 12);
    QPainterPath arcs;
    arcs.arcMoveTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 30);
    arcs.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 30, 150);
    arcs.arcMoveTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 210);
    arcs.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 210, 150);
    s.p.drawPath(arcs);
    const double a = r * 0.9;
    s.poly({{c.x() - r - 2.2, c.y() - 2}, {c.x() - r, c.y() + 0.5}, {c.x() - r + 2.4, c.y() - 1.6}});
    s.poly({{c.x() + r + 2.2, c.y() + 2}, {c.x() + r, c.y() - 0.5}, {c.x() + r - 2.4, c.y() + 1.6}});
    if (cloud) {
        QPainterPath top;
        top.moveTo(6, 8);
        top.cubicTo(7, 2, 16, 2, 17.5, 7);
        s.p.drawPath(top);
        s.line(c.x() - a, 21, c.x() + a, 21);
    }
}

void drawCloudSync(Strokes &s)
{
    drawSyncArrows(s, true);
}

void drawDashboard(Strokes &s)
{
    s.rect(3, 3, 8, 10, 1.5);
    s.rect(13, 3, 8, 6, 1.5);
    s.rect(13, 11, 8, 10, 1.5);
    s.rect(3, 15, 8, 6, 1.5);
}

void drawDeleteForever(Strokes &s)
{
    s.poly({{6, 7}, {7, 21}, {17, 21}, {18, 7}});
    s.line(4, 7, 20, 7);
    s.poly({{9, 7}, {9.5, 4}, {14.5, 4}, {15, 7}});
    s.line(10, 11.5, 14, 16.5);
    s.line(14, 11.5, 10, 16.5);
}

void drawDeliveryRider(Strokes &s)
{
    s.circle(6, 17, 2.5);
    s.circle(18, 17, 2.5);
    s.poly({{8.5, 17}, {15.5, 17}, {14, 10}, {16, 6.5}, {18.5, 6.5}});
    s.line(4, 12.5, 10.5, 12.5);
    s.circle(9, 4.5, 1.8);
}

void drawDescription(Strokes &s)
{
    s.poly({{5, 3}, {14, 3}, {19, 8}, {19, 21}, {5, 21}}, true);
    s.poly({{14, 3}, {14, 8}, {19, 8}});
    s.line(8, 13, 16, 13);
    s.line(8, 17, 16, 17);
}

void drawDesktop(Strokes &s)
{
    s.rect(3, 4, 18, 12);
    s.line(12, 16, 12, 20);
    s.line(8, 20, 16, 20);
}

void drawEdit(Strokes &s)
{
    s.poly({{4, 20}, {5, 15.5}, {15.5, 5}, {19, 8.5}, {8.5, 19}}, true);
    s.line(13.5, 7, 17, 10.5);
}

void drawEye(Strokes &s)
{
    QPainterPath eye;
    eye.moveTo(2, 12);
    eye.quadTo(12, 2.5, 22, 12);
    eye.quadTo(12, 21.5, 2, 12);
    s.p.drawPath(eye);
    s.circle(12, 12, 3);
}

void drawEyeOff(Strokes &s)
{
    drawEye(s);
    s.line(4, 4, 20, 20);
}

void drawForest(Strokes &s)
{
    s.poly({{8, 3}, {13, 11}, {10.5, 11}, {14, 16}, {2, 16}, {5.5, 11}, {3, 11}}, true);
    s.line(8, 16, 8, 21);
    s.poly({{16.5, 8}, {21, 16}, {14.5, 16}});
    s.line(17, 16, 17, 21);
}

void drawGift(Strokes &s)
{
    s.rect(3, 8, 18, 4, 1);
    s.rect(5, 12, 14, 9, 1);
    s.line(12, 8, 12, 21);
    s.poly({{12, 8}, {8.5, 4.5}, {6.5, 6}, {8, 8}});
    s.poly({{12, 8}, {15.5, 4.5}, {17.5, 6}, {16, 8}});
}

void drawGlobe(Strokes &s)
{
    s.circle(12, 12, 9);
    s.p.drawEllipse(QPointF(12, 12), 4, 9);
    s.line(3, 12, 21, 12);
}

void drawHelpOutline(Strokes &s)
{
    s.circle(12, 12, 9);
    QPainterPath mark;
    mark.moveTo(9.5, 9.5);
    mark.cubicTo(9.5, 6.5, 14.5, 6.5, 14.5, 9.5);
    mark.cubicTo(14.5, 11.5, 12, 11.5, 12, 14);
    s.p.drawPath(mark);
    s.dot(12, 17, 1.1);
}

void drawImage(Strokes &s)
{
    s.rect(3, 4, 18, 16);
    s.poly({{3, 17}, {9, 11}, {13, 15}, {15.5, 12.5}, {21, 18}});
    s.circle(15.5, 8.5, 1.6);
}

void drawInfo(Strokes &s)
{
    s.circle(12, 12, 9);
    s.line(12, 11, 12, 17);
    s.dot(12, 7.7, 1.1);
}

void drawInsights(Strokes &s)
{
    s.poly({{3, 17}, {9, 11}, {13, 15}, {21, 7}});
    s.dot(9, 11, 1.4);
    s.dot(13, 15, 1.4);
    s.dot(21, 7, 1.4);
}

void drawInventory(Strokes &s)
{
    s.rect(3, 4, 18, 5, 1);
    s.poly({{4.5, 9}, {4.5, 20}, {19.5, 20}, {19.5, 9}});
    s.line(10, 13, 14, 13);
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
    s.arch(8, 16, 3, 10);
    s.dot(12, 15.5, 1.4);
}

void drawLockReset(Strokes &s)
{
    QPainterPath arc;
    arc.arcMoveTo(QRectF(3, 3, 18, 18), 120);
    arc.arcTo(QRectF(3, 3, 18, 18), 120, 300);
    s.p.drawPath(arc);
    s.poly({{5, 4.5}, {7.6, 4.8}, {7.3, 7.6}});
    s.rect(9, 11.5, 6, 5, 1);
    QPainterPath shackle;
    shackle.moveTo(10.2, 11.5);
    shackle.arcTo(QRectF(10.2, 8.5, 3.6, 5), 180, -180);
    s.p.drawPath(shackle);
}

void drawLogout(Strokes &s)
{
    s.poly({{10, 4}, {4, 4}, {4, 20}, {10, 20}});
    s.line(9, 12, 20, 12);
    s.poly({{16, 8}, {20, 12}, {16, 16}});
}

void drawMap(Strokes &s)
{
    s.poly({{3, 6}, {9, 4}, {15, 6}, {21, 4}, {21, 18}, {15, 20}, {9, 18}, {3, 20}}, true);
    s.line(9, 4, 9, 18);
    s.line(15, 6, 15, 20);
}

void drawMenu(Strokes &s)
{
    s.line(4, 7, 20, 7);
    s.line(4, 12, 20, 12);
    s.line(4, 17, 20, 17);
}

void drawMoon(Strokes &s)
{
    QPainterPath moon;
    moon.moveTo(15, 3.5);
    moon.cubicTo(6, 4, 4, 16, 11, 19.5);
    moon.cubicTo(15, 21.5, 19.5, 19.5, 21, 15.5);
    moon.cubicTo(13, 17, 9.5, 9, 15, 3.5);
    s.p.drawPath(moon);
}

// Signal arcs rising from a point, and a check mark beside them.
void drawNetworkCheck(Strokes &s)
{
    for (const double r : {4.0, 8.0, 12.0}) {
        QPainterPath arc;
        arc.arcMoveTo(QRectF(10 - r, 18 - r, 2 * r, 2 * r), 55);
        arc.arcTo(QRectF(10 - r, 18 - r, 2 * r, 2 * r), 55, 70);
        s.p.drawPath(arc);
    }
    s.dot(10, 18, 1.4);
    s.poly({{15, 17}, {17.5, 19.5}, {22, 14.5}});
}

void drawPalette(Strokes &s)
{
    QPainterPath palette;
    palette.moveTo(12, 21);
    palette.cubicTo(6, 21, 3, 16.5, 3, 12);
    palette.cubicTo(3, 6.5, 7, 3, 12, 3);
    palette.cubicTo(17.5, 3, 21, 6.5, 21, 10.5);
    palette.cubicTo(21, 14, 18, 15, 16, 15);
    palette.cubicTo(13.5, 15, 13, 17, 14, 18.5);
    palette.cubicTo(14.8, 19.8, 14, 21, 12, 21);
    s.p.drawPath(palette);
    s.dot(7.5, 11, 1.3);
    s.dot(10, 7, 1.3);
    s.dot(15, 7.5, 1.3);
}

void drawPeople(Strokes &s)
{
    s.circle(9, 8, 3.2);
    s.circle(16.5, 8.5, 2.5);
    QPainterPath shoulders;
    shoulders.moveTo(3, 20);
    shoulders.cubicTo(3, 13.5, 15, 13.5, 15, 20);
    shoulders.moveTo(15.5, 13.6);
    shoulders.cubicTo(19, 13.6, 21, 15.5, 21, 19);
    s.p.drawPath(shoulders);
}

// A head and shoulders, moved left to make room for the plus of the adding form.
// A head and shoulders centred on x; a sign beside it needs x moved to the left.
void drawPersonShape(Strokes &s, double x)
{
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
    drawPersonShape(s, 9.5);
    s.line(19.5, 6, 19.5, 12);
    s.line(16.5, 9, 22.5, 9);
}

void drawPersonSearch(Strokes &s)
{
    drawPersonShape(s, 9.5);
    s.circle(19, 8.5, 2.3);
    s.line(20.7, 10.2, 22.5, 12);
}

void drawPhone(Strokes &s)
{
    s.rect(7, 2.5, 10, 19, 2);
    s.line(10.5, 5.5, 13.5, 5.5);
    s.dot(12, 18, 1.1);
}

void drawPin(Strokes &s)
{
    s.rect(3, 6, 18, 12);
    s.dot(7.5, 12, 1.3);
    s.dot(12, 12, 1.3);
    s.dot(16.5, 12, 1.3);
}

void drawPointOfSale(Strokes &s)
{
    s.rect(6, 3, 12, 6, 1.5);
    s.line(12, 9, 12, 11);
    s.rect(3, 11, 18, 10);
    s.line(3, 16, 21, 16);
    s.dot(7.5, 13.5, 0.9);
    s.dot(10.5, 13.5, 0.9);
    s.dot(13.5, 13.5, 0.9);
}

void drawPriceTag(Strokes &s)
{
    s.poly({{3, 3}, {12, 3}, {21, 12}, {12, 21}, {3, 12}}, true);
    s.circle(7.5, 7.5, 1.5);
}

void drawPrinter(Strokes &s)
{
    s.rect(6, 3, 12, 5, 1);
    s.rect(3, 8, 18, 9);
    s.rect(7, 14, 10, 7, 1);
    s.dot(17.5, 11, 0.9);
}

void drawReceipt(Strokes &s)
{
    s.poly({{5, 2.5}, {5, 21.5}, {7.3, 20}, {9.6, 21.5}, {12, 20}, {14.4, 21.5}, {16.7, 20}, {19, 21.5}, {19, 2.5}});
    s.line(8.5, 8, 15.5, 8);
    s.line(8.5, 12, 15.5, 12);
    s.line(8.5, 16, 13, 16);
}

void drawSave(Strokes &s)
{
    s.poly({{4, 4}, {17, 4}, {20, 7}, {20, 20}, {4, 20}}, true);
    s.rect(8, 4, 7, 5, 0.5);
    s.rect(7, 13, 10, 7, 0.5);
}

void drawScale(Strokes &s)
{
    s.line(12, 4, 12, 20);
    s.line(8, 20, 16, 20);
    s.line(5, 7, 19, 7);
    s.poly({{5, 7}, {2.5, 13}, {7.5, 13}}, true);
    s.poly({{19, 7}, {16.5, 13}, {21.5, 13}}, true);
}

void drawScanner(Strokes &s)
{
    s.poly({{3, 8}, {3, 4}, {7, 4}});
    s.poly({{17, 4}, {21, 4}, {21, 8}});
    s.poly({{21, 16}, {21, 20}, {17, 20}});
    s.poly({{7, 20}, {3, 20}, {3, 16}});
    for (double x : {7.0, 10.0, 12.5, 14.5, 17.0})
        s.line(x, 8, x, 16);
}

void drawSearch(Strokes &s)
{
    s.circle(10, 10, 6);
    s.line(14.5, 14.5, 20, 20);
}

void drawSettings(Strokes &s)
{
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
    s.p.drawPath(gear);
    s.circle(12, 12, 3);
}

void drawShield(Strokes &s)
{
    QPainterPath shield;
    shield.moveTo(12, 3);
    shield.lineTo(20, 6);
    shield.lineTo(20, 11.5);
    shield.cubicTo(20, 16, 16.5, 19.5, 12, 21);
    shield.cubicTo(7.5, 19.5, 4, 16, 4, 11.5);
    shield.lineTo(4, 6);
    shield.closeSubpath();
    s.p.drawPath(shield);
}

void drawShoppingBag(Strokes &s)
{
    s.rect(4, 8, 16, 13);
    s.arch(8.5, 15.5, 3.5, 11);
}

void drawSparkles(Strokes &s)
{
    const auto sparkle = [&s](double cx, double cy, double r) {
        QPainterPath star;
        star.moveTo(cx, cy - r);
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
        const double a = -std::numbers::pi / 2 + k * std::numbers::pi / 5;
        const double r = k % 2 == 0 ? 9.5 : 4;
        const QPointF point(12 + r * std::cos(a), 12.8 + r * std::sin(a));
        if (k == 0)
            star.moveTo(point);
        else
            star.lineTo(point);
    }
    star.closeSubpath();
    s.p.drawPath(star);
}

void drawStorefront(Strokes &s)
{
    s.poly({{3, 9}, {4.5, 4}, {19.5, 4}, {21, 9}}, true);
    s.poly({{4.5, 9}, {4.5, 20}, {19.5, 20}, {19.5, 9}});
    s.rect(10, 14, 4, 6, 0.5);
}

void drawSun(Strokes &s)
{
    s.circle(12, 12, 4);
    for (int k = 0; k < 8; ++k) {
        const double a = k * std::numbers::pi / 4;
        s.line(12 + 6.5 * std::cos(a), 12 + 6.5 * std::sin(a), 12 + 9 * std::cos(a), 12 + 9 * std::sin(a));
    }
}

void drawSupportAgent(Strokes &s)
{
    QPainterPath band;
    band.moveTo(5, 13);
    band.arcTo(QRectF(5, 4, 14, 16), 180, -180);
    s.p.drawPath(band);
    s.rect(3.5, 12, 3.5, 6, 1.5);
    s.rect(17, 12, 3.5, 6, 1.5);
    s.poly({{18.8, 18}, {18.8, 19.5}, {13, 21}});
}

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

void drawTaskDone(Strokes &s)
{
    s.rect(5, 4, 14, 17);
    s.rect(9, 2.5, 6, 3, 1);
    s.poly({{8.5, 13}, {11, 15.5}, {15.5, 10.5}});
}

void drawTruck(Strokes &s)
{
    s.rect(2, 6, 12, 10, 1);
    s.poly({{14, 9}, {18, 9}, {21, 12.5}, {21, 16}, {14, 16}});
    s.circle(7, 17.5, 2);
    s.circle(17, 17.5, 2);
}

void drawUpload(Strokes &s)
{
    s.line(12, 16, 12, 4);
    s.poly({{7, 9}, {12, 4}, {17, 9}});
    s.poly({{4, 15}, {4, 20}, {20, 20}, {20, 15}});
}

void drawVariants(Strokes &s)
{
    s.rect(3, 3, 8, 8, 1.5);
    s.rect(13, 3, 8, 8, 1.5);
    s.rect(3, 13, 8, 8, 1.5);
    s.circle(17, 17, 4);
}

void drawWallet(Strokes &s)
{
    s.rect(3, 6, 18, 13);
    s.rect(14, 10, 7, 5, 1.5);
    s.dot(17, 12.5, 0.9);
    s.line(5, 6, 16, 3.5);
}

void drawWater(Strokes &s)
{
    QPainterPath waves;
    for (const double y : {8.0, 13.0, 18.0}) {
        waves.moveTo(3, y);
        waves.cubicTo(6, y - 3, 9, y + 3, 12, y);
        waves.cubicTo(15, y - 3, 18, y + 3, 21, y);
    }
    s.p.drawPath(waves);
}

void drawArrowBack(Strokes &s)
{
    s.line(19, 12, 5, 12);
    s.poly({{11, 6}, {5, 12}, {11, 18}});
}

void drawCamera(Strokes &s)
{
    s.poly({{3, 8}, {7, 8}, {9, 5}, {15, 5}, {17, 8}, {21, 8}, {21, 19}, {3, 19}}, true);
    s.circle(12, 13, 3.5);
}

void drawCheckCircle(Strokes &s)
{
    s.circle(12, 12, 9);
    s.poly({{8, 12.5}, {11, 15.5}, {16.5, 9.5}});
}

void drawClock(Strokes &s)
{
    s.circle(12, 12, 9);
    s.poly({{12, 7}, {12, 12}, {15.5, 14}});
}

void drawForum(Strokes &s)
{
    s.poly({{3, 4}, {15, 4}, {15, 12}, {8, 12}, {4, 15}, {4, 12}, {3, 12}}, true);
    s.poly({{17, 8}, {21, 8}, {21, 16}, {20, 16}, {20, 19}, {16, 16}, {10, 16}, {10, 14}});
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

void drawSend(Strokes &s)
{
    s.poly({{3, 20}, {21, 12}, {3, 4}, {5, 12}}, true);
    s.line(5, 12, 12, 12);
}

struct IconPainter
{
    IconKind kind;
    void (*draw)(Strokes &);
};

// One painter per icon, in the order of IconKind.
constexpr IconPainter kPainters[] = {
    {IconKind::Add, drawAdd},
    {IconKind::AdminBadge, drawAdminBadge},
    {IconKind::AllInclusive, drawAllInclusive},
    {IconKind::ArrowBack, drawArrowBack},
    {IconKind::ArrowForward, drawArrowForward},
    {IconKind::Backup, drawBackup},
    {IconKind::Badge, drawBadge},
    {IconKind::Briefcase, drawBriefcase},
    {IconKind::BrokenImage, drawBrokenImage},
    {IconKind::Camera, drawCamera},
    {IconKind::Cart, drawCart},
    {IconKind::Category, drawCategory},
    {IconKind::ChatBubble, drawChatBubble},
    {IconKind::Check, drawCheck},
    {IconKind::CheckCircle, drawCheckCircle},
    {IconKind::Checklist, drawChecklist},
    {IconKind::ChevronDown, drawChevronDown},
    {IconKind::ChevronUp, drawChevronUp},
    {IconKind::Clock, drawClock},
    {IconKind::Close, drawClose},
    {IconKind::CloudSync, drawCloudSync},
    {IconKind::Dashboard, drawDashboard},
    {IconKind::DeleteForever, drawDeleteForever},
    {IconKind::DeliveryRider, drawDeliveryRider},
    {IconKind::Description, drawDescription},
    {IconKind::Desktop, drawDesktop},
    {IconKind::Edit, drawEdit},
    {IconKind::Eye, drawEye},
    {IconKind::EyeOff, drawEyeOff},
    {IconKind::Forest, drawForest},
    {IconKind::Forum, drawForum},
    {IconKind::Gift, drawGift},
    {IconKind::Globe, drawGlobe},
    {IconKind::HelpOutline, drawHelpOutline},
    {IconKind::Image, drawImage},
    {IconKind::Info, drawInfo},
    {IconKind::Insights, drawInsights},
    {IconKind::Inventory, drawInventory},
    {IconKind::Key, drawKey},
    {IconKind::Lock, drawLock},
    {IconKind::LockReset, drawLockReset},
    {IconKind::Logout, drawLogout},
    {IconKind::Map, drawMap},
    {IconKind::Menu, drawMenu},
    {IconKind::Moon, drawMoon},
    {IconKind::NetworkCheck, drawNetworkCheck},
    {IconKind::Palette, drawPalette},
    {IconKind::People, drawPeople},
    {IconKind::Person, drawPerson},
    {IconKind::PersonAdd, drawPersonAdd},
    {IconKind::PersonSearch, drawPersonSearch},
    {IconKind::Phone, drawPhone},
    {IconKind::Pin, drawPin},
    {IconKind::PointOfSale, drawPointOfSale},
    {IconKind::PriceTag, drawPriceTag},
    {IconKind::Printer, drawPrinter},
    {IconKind::Receipt, drawReceipt},
    {IconKind::Robot, drawRobot},
    {IconKind::Save, drawSave},
    {IconKind::Scale, drawScale},
    {IconKind::Scanner, drawScanner},
    {IconKind::Search, drawSearch},
    {IconKind::Send, drawSend},
    {IconKind::Settings, drawSettings},
    {IconKind::Shield, drawShield},
    {IconKind::ShoppingBag, drawShoppingBag},
    {IconKind::Sparkles, drawSparkles},
    {IconKind::Star, drawStar},
    {IconKind::Storefront, drawStorefront},
    {IconKind::Sun, drawSun},
    {IconKind::SupportAgent, drawSupportAgent},
    {IconKind::Swap, drawSwap},
    {IconKind::Sync, drawSync},
    {IconKind::TaskDone, drawTaskDone},
    {IconKind::Truck, drawTruck},
    {IconKind::Upload, drawUpload},
    {IconKind::Variants, drawVariants},
    {IconKind::Wallet, drawWallet},
    {IconKind::Water, drawWater},
};

} // namespace

void drawIconShape(QPainter &painter, IconKind kind)
{
    const auto *entry = std::find_if(std::begin(kPainters), std::end(kPainters),
                                     [kind](const IconPainter &candidate) { return candidate.kind == kind; });
    if (entry == std::end(kPainters))
        return;
    Strokes strokes{painter};
    entry->draw(strokes);
}
