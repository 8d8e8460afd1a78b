#pragma once

#include <QColor>
#include <Qt>

// How a text is set: size in points, weight, slant, colour and the alignment of its lines;
// optionally at most a number of lines, the last one ending in an ellipsis or clipped at the
// edge when the text goes on.
struct TextStyle
{
    qreal size = 8;
    bool bold = false;
    bool italic = false;
    QColor color = Qt::black;
    Qt::Alignment align = Qt::AlignLeft;
    int maxLines = 0;  // 0: as many as the text needs
    bool clip = false; // past maxLines: cut at the edge instead of an ellipsis
};
