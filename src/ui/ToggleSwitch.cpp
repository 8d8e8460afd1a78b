/*
 * Paints a two-state switch over QAbstractButton, which supplies the clicking, the checked state
 * and the signals. Painting reads the applied theme afresh, so no colours but the optional active
 * one are kept. The size is fixed, and the geometry follows from it.
 */
#include "ToggleSwitch.h"

#include "ThemeStyle.h"

#include <QPainter>

ToggleSwitch::ToggleSwitch(QWidget *parent) : QAbstractButton(parent)
{
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize ToggleSwitch::sizeHint() const
{
    return {46, 28};
}

void ToggleSwitch::setActiveColor(const QColor &color)
{
    m_activeColor = color;
    update();
}

void ToggleSwitch::paintEvent(QPaintEvent *)
{
    const Theme &theme = appliedTheme();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // At 46 × 28 the track is 42 × 20, with a margin that holds the outline.
    const QRectF track(2, 4, width() - 4, height() - 8);
    const bool on = isChecked();
    QColor fill = !on                       ? withOpacity(theme.onSurface, 0.12)
                  : m_activeColor.isValid() ? m_activeColor
                                            : theme.primary;
    // onPrimary is matched to the theme's primary only, so a given active colour gets a white
    // thumb.
    QColor thumb = on ? (m_activeColor.isValid() ? QColor(Qt::white) : theme.onPrimary)
                      : theme.mutedText;
    if (!isEnabled()) {
        fill = withOpacity(fill, 0.4);
        thumb = withOpacity(thumb, 0.5);
    }
    p.setPen(on ? Qt::NoPen : QPen(theme.mutedText, 1.5));
    p.setBrush(fill);
    p.drawRoundedRect(track, track.height() / 2, track.height() / 2);
    // On: radius 10 - 3 = 7 at x = 44 - 10 = 34. Off: radius 5 at x = 12.
    const double radius = on ? track.height() / 2 - 3 : track.height() / 2 - 5;
    const double cx = on ? track.right() - track.height() / 2 : track.left() + track.height() / 2;
    p.setPen(Qt::NoPen);
    p.setBrush(thumb);
    p.drawEllipse(QPointF(cx, track.center().y()), radius, radius);
}
