#pragma once

#include "Icons.h"

#include <QPainter>
#include <QPainterPath>

#include <initializer_list>
#include <span>

// What the icons' drawings share: the strokes they are made of and the table of each family
// of icons, which drawIconShape() looks through.
namespace iconshapes {

// The strokes the icons are made of, on a 24 × 24 grid.
struct Strokes
{
    QPainter &p;

    void line(double x1, double y1, double x2, double y2)
    {
        p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    }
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
    void rect(double x, double y, double w, double h, double r = 2)
    {
        p.drawRoundedRect(QRectF(x, y, w, h), r, r);
    }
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

struct IconPainter
{
    IconKind kind;
    void (*draw)(Strokes &);
};

// One painter per icon of the family, in the order of IconKind.
// Arrows, adding, closing, editing, saving, searching and syncing (IconShapes.cpp).
std::span<const IconPainter> controlIcons();
// People, users and agents (IconShapesPeople.cpp).
std::span<const IconPainter> peopleIcons();
// The shop: sales, stock, products and deliveries (IconShapesShop.cpp).
std::span<const IconPainter> shopIcons();
// Notices, checks, security and ratings (IconShapesStatus.cpp).
std::span<const IconPainter> statusIcons();
// Documents, pictures, charts, messages and devices (IconShapesMedia.cpp).
std::span<const IconPainter> mediaIcons();
// Places, nature and the themes' marks (IconShapesPlaces.cpp).
std::span<const IconPainter> placeIcons();

} // namespace iconshapes
