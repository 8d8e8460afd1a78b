#include "WindowMetrics.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

constexpr double kMinDialogWidth = 280;

} // namespace

double dialogWidth(QSize window, double requested)
{
    const double w = window.width();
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
    return screen ? screen->availableGeometry().size() : QSize();
}
