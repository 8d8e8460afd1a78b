#pragma once

class QWidget;

// Drop-downs and spin boxes (dates included) take the mouse wheel only while they have the
// keyboard focus: over one without it the wheel scrolls what holds it, so scrolling a form
// never changes a value by passing over it. The wheel no longer gives them the focus either.

// Whether the widget is one whose value the wheel would change.
bool isWheelGuarded(const QWidget *widget);

// Guards every drop-down and spin box of the application; installed once, at start.
void installWheelGuard();
