// The drawings of the shop: sales, stock, products and deliveries.

#include "IconStrokes.h"

using iconshapes::IconPainter;
using iconshapes::Strokes;

namespace {

void drawBriefcase(Strokes &s)
{
    s.rect(3, 7, 18, 13);
    // The handle's lower edge, 4 + 3 = 7, lies on the case's top.
    s.rect(9, 4, 6, 3, 1);
    s.line(3, 12.5, 21, 12.5);
}

void drawCart(Strokes &s)
{
    // One open stroke: the handle, down the basket's side, along its bottom and back along the
    // rim.
    s.poly({{2, 4}, {5, 4}, {7.5, 15}, {18, 15}, {20.5, 7}, {6, 7}});
    s.circle(9, 19, 1.5);
    s.circle(17, 19, 1.5);
}

void drawCategory(Strokes &s)
{
    s.poly({{12, 3}, {17, 11}, {7, 11}}, true);
    // The circle and the square next to it both end at y 20.5.
    s.circle(17, 17, 3.5);
    s.rect(3.5, 13.5, 7, 7, 1);
}

void drawDeliveryRider(Strokes &s)
{
    s.circle(6, 17, 2.5);
    s.circle(18, 17, 2.5);
    // The frame starts at the rear wheel's rim (6 + 2.5) and touches the front one's at 15.5
    // before rising to the handlebar.
    s.poly({{8.5, 17}, {15.5, 17}, {14, 10}, {16, 6.5}, {18.5, 6.5}});
    s.line(4, 12.5, 10.5, 12.5);
    s.circle(9, 4.5, 1.8);
}

void drawGift(Strokes &s)
{
    s.rect(3, 8, 18, 4, 1);
    s.rect(5, 12, 14, 9, 1);
    s.line(12, 8, 12, 21);
    // The two loops mirror each other about x = 12 and meet the ribbon at the top of the lid.
    s.poly({{12, 8}, {8.5, 4.5}, {6.5, 6}, {8, 8}});
    s.poly({{12, 8}, {15.5, 4.5}, {17.5, 6}, {16, 8}});
}

void drawInventory(Strokes &s)
{
    s.rect(3, 4, 18, 5, 1);
    // The sides start at y 9, the lid's lower edge; the lid closes the top, so the path stays
    // open.
    s.poly({{4.5, 9}, {4.5, 20}, {19.5, 20}, {19.5, 9}});
    s.line(10, 13, 14, 13);
}

void drawPointOfSale(Strokes &s)
{
    s.rect(6, 3, 12, 6, 1.5);
    // The post fills the gap between the screen's lower edge, y 9, and the base's top, y 11.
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
    // The sheet starts inside the body, which ends at y 17, and comes out below it to y 21.
    s.rect(7, 14, 10, 7, 1);
    s.dot(17.5, 11, 0.9);
}

void drawReceipt(Strokes &s)
{
    // The lower edge zigzags between y 20 and 21.5. The path is left open, so the top has no line.
    s.poly({{5, 2.5}, {5, 21.5}, {7.3, 20}, {9.6, 21.5}, {12, 20}, {14.4, 21.5}, {16.7, 20}, {19, 21.5}, {19, 2.5}});
    s.line(8.5, 8, 15.5, 8);
    s.line(8.5, 12, 15.5, 12);
    s.line(8.5, 16, 13, 16);
}

void drawScale(Strokes &s)
{
    s.line(12, 4, 12, 20);
    s.line(8, 20, 16, 20);
    s.line(5, 7, 19, 7);
    // Each pan hangs from one end of the beam, (5, 7) and (19, 7), so moving the beam means moving
    // these points.
    s.poly({{5, 7}, {2.5, 13}, {7.5, 13}}, true);
    s.poly({{19, 7}, {16.5, 13}, {21.5, 13}}, true);
}

void drawScanner(Strokes &s)
{
    s.poly({{3, 8}, {3, 4}, {7, 4}});
    s.poly({{17, 4}, {21, 4}, {21, 8}});
    s.poly({{21, 16}, {21, 20}, {17, 20}});
    s.poly({{7, 20}, {3, 20}, {3, 16}});
    // The bars stand 3, 2.5, 2 and 2.5 apart, and stay inside the four corner marks.
    for (double x : {7.0, 10.0, 12.5, 14.5, 17.0})
        s.line(x, 8, x, 16);
}

void drawShoppingBag(Strokes &s)
{
    s.rect(4, 8, 16, 13);
    // The handle is 7 wide, so its half circle ends at y 3.5 + 3.5 = 7 and the uprights go on to
    // 11, 3 units into the bag.
    s.arch(8.5, 15.5, 3.5, 11);
}

void drawStorefront(Strokes &s)
{
    s.poly({{3, 9}, {4.5, 4}, {19.5, 4}, {21, 9}}, true);
    // The walls start at the awning's lower edge, y 9, which serves as their top line.
    s.poly({{4.5, 9}, {4.5, 20}, {19.5, 20}, {19.5, 9}});
    s.rect(10, 14, 4, 6, 0.5);
}

void drawTruck(Strokes &s)
{
    s.rect(2, 6, 12, 10, 1);
    // Not closed, because the box's right edge, x 2 + 12 = 14, already draws the cab's back.
    s.poly({{14, 9}, {18, 9}, {21, 12.5}, {21, 16}, {14, 16}});
    s.circle(7, 17.5, 2);
    s.circle(17, 17.5, 2);
}

void drawVariants(Strokes &s)
{
    s.rect(3, 3, 8, 8, 1.5);
    s.rect(13, 3, 8, 8, 1.5);
    s.rect(3, 13, 8, 8, 1.5);
    // Radius 4 fills the same 8 × 8 cell, 13 to 21, as the squares fill theirs.
    s.circle(17, 17, 4);
}

void drawWallet(Strokes &s)
{
    s.rect(3, 6, 18, 13);
    // The clasp ends at x 14 + 7 = 21, flush with the wallet's right edge.
    s.rect(14, 10, 7, 5, 1.5);
    s.dot(17, 12.5, 0.9);
    s.line(5, 6, 16, 3.5);
}

// A new drawing needs a row here, or the lookup passes over it.
constexpr IconPainter kPainters[] = {
    {IconKind::Briefcase, drawBriefcase},
    {IconKind::Cart, drawCart},
    {IconKind::Category, drawCategory},
    {IconKind::DeliveryRider, drawDeliveryRider},
    {IconKind::Gift, drawGift},
    {IconKind::Inventory, drawInventory},
    {IconKind::PointOfSale, drawPointOfSale},
    {IconKind::PriceTag, drawPriceTag},
    {IconKind::Printer, drawPrinter},
    {IconKind::Receipt, drawReceipt},
    {IconKind::Scale, drawScale},
    {IconKind::Scanner, drawScanner},
    {IconKind::ShoppingBag, drawShoppingBag},
    {IconKind::Storefront, drawStorefront},
    {IconKind::Truck, drawTruck},
    {IconKind::Variants, drawVariants},
    {IconKind::Wallet, drawWallet},
};

} // namespace

std::span<const IconPainter> iconshapes::shopIcons()
{
    return kPainters;
}
