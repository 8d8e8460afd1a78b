#pragma once

#include "FontTheme.h"
#include "TextStyle.h"

#include <QFont>

class QPaintDevice;
class QPainter;

// What nodes need to measure and draw: the document's fonts, the device whose resolution
// text is measured for, and the painter while pages are drawn. Units are points.
class LayoutContext
{
public:
    LayoutContext(FontTheme fonts, QPaintDevice *device);

    QFont font(const TextStyle &style) const;
    QPaintDevice *device() const { return m_device; }
    QPainter *painter() const { return m_painter; }
    void setPainter(QPainter *painter) { m_painter = painter; }

private:
    FontTheme m_fonts;
    QPaintDevice *m_device;
    QPainter *m_painter = nullptr;
};
