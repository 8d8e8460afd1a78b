/*
 * Draws check boxes and radio buttons in the theme's colours and leaves the rest to Fusion.
 * pixelMetric() fixes the indicator's size, and drawPrimitive() paints within the rectangle that
 * results from it. Colours are read from appliedTheme() at each paint, so one style object serves
 * successive themes.
 */
#include "VendrixStyle.h"

#include "ThemeStyle.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleFactory>
#include <QStyleOption>

// QProxyStyle takes ownership of the Fusion style created here.
VendrixStyle::VendrixStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

int VendrixStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
        // One size for width and height keeps the indicators square; drawPrimitive() scales the
        // tick by the width alone.
        return 18;
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing:
        return 10;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

void VendrixStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                 const QWidget *widget) const
{
    if (element != PE_IndicatorCheckBox && element != PE_IndicatorRadioButton) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const Theme &theme = appliedTheme();
    const bool enabled = option->state & State_Enabled;
    // State_NoChange is the partly checked state. It counts as on, so it gets the filled box, with
    // a dash in place of the tick.
    const bool on = option->state & (State_On | State_NoChange);
    const double opacity = enabled ? 1.0 : 0.38;
    const QColor accent = withOpacity(theme.primary, opacity);
    // Both factors multiply: a disabled border has 0.6 × 0.38 = 0.228 of the text colour's
    // opacity.
    const QColor border = withOpacity(theme.onSurface, 0.6 * opacity);
    // An 18 pixel indicator leaves a box of 16, with a margin for the pen and the smoothed edges.
    const QRectF box = QRectF(option->rect).adjusted(1, 1, -1, -1);

    // The painter belongs to the caller, so its pen, brush and hints are put back at the end.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (element == PE_IndicatorRadioButton) {
        painter->setPen(QPen(on ? accent : border, 2));
        painter->setBrush(Qt::NoBrush);
        // Half of the 2 pixel pen lies outside the path; the inset of 1 keeps the ring's outer
        // edge on the box.
        painter->drawEllipse(box.adjusted(1, 1, -1, -1));
        if (on) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(accent);
            painter->drawEllipse(box.center(), box.width() / 4, box.height() / 4);
        }
    } else if (on) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(accent);
        painter->drawRoundedRect(box, 3, 3);
        painter->setPen(QPen(theme.onPrimary, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const double x = box.left();
        const double y = box.top();
        const double s = box.width();
        if (option->state & State_NoChange) {
            painter->drawLine(QPointF(x + s * 0.25, y + s * 0.5), QPointF(x + s * 0.75, y + s * 0.5));
        } else {
            // Points are fractions of the box. With a side of 16 the tick runs from about (3.5,
            // 8.3) down to (6.7, 11.5) and up to (12.5, 5.1).
            QPainterPath check;
            check.moveTo(x + s * 0.22, y + s * 0.52);
            check.lineTo(x + s * 0.42, y + s * 0.72);
            check.lineTo(x + s * 0.78, y + s * 0.32);
            painter->drawPath(check);
        }
    } else {
        painter->setPen(QPen(border, 2));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    }
    painter->restore();
}
