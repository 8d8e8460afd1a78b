#pragma once

#include "Icons.h"

class QPainter;

// Strokes the icon's outline on a 24 × 24 grid with the painter's pen, rounded ends included.
void drawIconShape(QPainter &painter, IconKind kind);
