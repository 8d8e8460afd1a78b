#pragma once

#include <QSize>

class QScrollArea;
class QWidget;

// Sizes that follow the application window (not the screen), read at the moment of the call.

// A dialog or side panel width: the requested width clamped to at least 280 and at most the
// window width minus 80 (from 700 wide) or minus 32 (narrower windows), never below 280.
double dialogWidth(QSize window, double requested);
double dialogWidth(const QWidget *widget, double requested);
// A dialog height: the fraction of the window height, clamped to 320…900.
double dialogHeight(QSize window, double fraction);
double dialogHeight(const QWidget *widget, double fraction);
// Whether the compact layout applies: narrower than 700 or lower than 550.
bool isCompactWindow(QSize window);
bool isCompactWindow(const QWidget *widget);
// The size of the window that holds the widget; for no widget (a dialog without a parent),
// the primary screen's available size.
QSize windowSizeOf(const QWidget *widget);

// Gives the scroll area the height of its content laid out at the area's width, between
// least and most, and lets its window take the new size (inside the screen).
void fitScrollToContent(QScrollArea *scroll, int least, int most);
