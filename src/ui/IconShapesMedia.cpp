// The drawings of documents, pictures, charts, messages and devices.

#include "IconStrokes.h"

using iconshapes::IconPainter;
using iconshapes::Strokes;

namespace {

void drawBrokenImage(Strokes &s)
{
    // The torn edges zigzag in step, the lower one 5 units below: 10 and 13 above, 15 and 18
    // below.
    s.poly({{4, 12}, {4, 4}, {20, 4}, {20, 10}, {16, 13}, {12, 10}, {8, 13}, {4, 10}});
    s.poly({{4, 15}, {8, 18}, {12, 15}, {16, 18}, {20, 15}, {20, 20}, {4, 20}}, true);
}

void drawChatBubble(Strokes &s)
{
    // The tail starts and ends at y 17, the bubble's lower edge (4 + 13).
    s.poly({{7, 17}, {7, 21}, {12, 17}});
    s.rect(3, 4, 18, 13, 3);
}

void drawDashboard(Strokes &s)
{
    // Both columns are 8 wide and 18 high, gap included: 10 + 2 + 6 on the left and 6 + 2 + 10 on
    // the right, so their edges line up.
    s.rect(3, 3, 8, 10, 1.5);
    s.rect(13, 3, 8, 6, 1.5);
    s.rect(13, 11, 8, 10, 1.5);
    s.rect(3, 15, 8, 6, 1.5);
}

void drawDescription(Strokes &s)
{
    s.poly({{5, 3}, {14, 3}, {19, 8}, {19, 21}, {5, 21}}, true);
    // The fold joins the two ends of the cut corner, (14, 3) and (19, 8).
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

void drawImage(Strokes &s)
{
    s.rect(3, 4, 18, 16);
    // The ridge begins and ends on the frame's sides, x 3 and x 21.
    s.poly({{3, 17}, {9, 11}, {13, 15}, {15.5, 12.5}, {21, 18}});
    s.circle(15.5, 8.5, 1.6);
}

void drawInsights(Strokes &s)
{
    s.poly({{3, 17}, {9, 11}, {13, 15}, {21, 7}});
    // The dots repeat the line's last three points, so they must move together with it.
    s.dot(9, 11, 1.4);
    s.dot(13, 15, 1.4);
    s.dot(21, 7, 1.4);
}

void drawPhone(Strokes &s)
{
    s.rect(7, 2.5, 10, 19, 2);
    s.line(10.5, 5.5, 13.5, 5.5);
    s.dot(12, 18, 1.1);
}

void drawCamera(Strokes &s)
{
    s.poly({{3, 8}, {7, 8}, {9, 5}, {15, 5}, {17, 8}, {21, 8}, {21, 19}, {3, 19}}, true);
    s.circle(12, 13, 3.5);
}

void drawForum(Strokes &s)
{
    s.poly({{3, 4}, {15, 4}, {15, 12}, {8, 12}, {4, 15}, {4, 12}, {3, 12}}, true);
    // Left open, so the rear bubble stops 2 units short of the front one instead of crossing it.
    s.poly({{17, 8}, {21, 8}, {21, 16}, {20, 16}, {20, 19}, {16, 16}, {10, 16}, {10, 14}});
}

// Each family's table has this name; the unnamed namespace keeps them apart.
constexpr IconPainter kPainters[] = {
    {IconKind::BrokenImage, drawBrokenImage},
    {IconKind::Camera, drawCamera},
    {IconKind::ChatBubble, drawChatBubble},
    {IconKind::Dashboard, drawDashboard},
    {IconKind::Description, drawDescription},
    {IconKind::Desktop, drawDesktop},
    {IconKind::Forum, drawForum},
    {IconKind::Image, drawImage},
    {IconKind::Insights, drawInsights},
    {IconKind::Phone, drawPhone},
};

} // namespace

std::span<const IconPainter> iconshapes::mediaIcons()
{
    return kPainters;
}
