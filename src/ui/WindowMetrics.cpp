/*
 * Works out dialog sizes from the size of the window around a widget. The widget overloads resolve
 * that size through windowSizeOf() and hand it to the QSize ones, which hold the arithmetic.
 */
#include "WindowMetrics.h"

#include "ScreenFit.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QWidget>

#include <algorithm>

namespace {

constexpr double kMinDialogWidth = 280;

} // namespace

double dialogWidth(QSize window, double requested)
{
    const double w = window.width();
    // A window 1000 wide allows 920, one 699 wide 667. At 300 the result would be 268, so the
    // outer max lifts it to 280 and keeps the clamp's bounds in order.
    const double upper = std::max(kMinDialogWidth, w >= 700 ? w - 80 : w - 32);
    return std::clamp(requested, kMinDialogWidth, upper);
}

double dialogWidth(const QWidget *widget, double requested)
{
    return dialogWidth(windowSizeOf(widget), requested);
}

double dialogHeight(QSize window, double fraction)
{
    return std::clamp(window.height() * fraction, 320.0, 900.0);
}

double dialogHeight(const QWidget *widget, double fraction)
{
    return dialogHeight(windowSizeOf(widget), fraction);
}

bool isCompactWindow(QSize window)
{
    return window.width() < 700 || window.height() < 550;
}

bool isCompactWindow(const QWidget *widget)
{
    return isCompactWindow(windowSizeOf(widget));
}

QSize windowSizeOf(const QWidget *widget)
{
    if (widget)
        return widget->window()->size();
    const QScreen *screen = QGuiApplication::primaryScreen();
    // With no screen the size is -1 by -1, which the functions above turn into 280, 320 and
    // compact.
    return screen ? screen->availableGeometry().size() : QSize();
}

void fitScrollToContent(QScrollArea *scroll, int least, int most)
{
    QWidget *content = scroll->widget();
    if (!content || !content->layout())
        return;
    const int width = scroll->width() - 2 * scroll->frameWidth();
    const int height = content->layout()->totalHeightForWidth(width);
    // A negative height means the layout has no height for width.
    scroll->setMinimumHeight(std::clamp(height < 0 ? content->sizeHint().height() : height, least,
                                        std::max(least, most)));
    QWidget *window = scroll->window();
    window->adjustSize();
    if (window->isVisible() && window->isWindow())
        fitWindowToScreen(window);
}
