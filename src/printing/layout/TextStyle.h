#pragma once

#include <QColor>
#include <Qt>

// How a text is set: size in points, weight, slant, colour and the alignment of its lines.
struct TextStyle
{
    qreal size = 8;
    bool bold = false;
    bool italic = false;
    QColor color = Qt::black;
    Qt::Alignment align = Qt::AlignLeft;
};
