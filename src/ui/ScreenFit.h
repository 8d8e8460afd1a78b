#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

// No window opens taller or wider than its screen's available area, nor off its edges: each
// window (a dialog, a form, the main window) is brought inside when it is shown, so a long
// form shows its scroll bar instead of falling off the screen.

// The geometry (client area) for a window at `geometry` whose frame adds `frame`: no larger
// than `available` allows, though never below `minimum`, then moved inside `available`,
// keeping its centre where the smaller size allows it. A window that fits stays as it is.
QRect fittedWindowGeometry(QRect geometry, QMargins frame, QRect available, QSize minimum);

// Brings a shown or showing top-level window inside its screen's available area. The frame
// is the window's own once the window system drew it, else that of the window it belongs to
// (or of the active window), else a title bar's worth for a decorated window.
void fitWindowToScreen(QWidget *window);

// Fits every window of the application as it is shown; installed once, at start.
void installScreenFit();
