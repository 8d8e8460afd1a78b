#pragma once

#include <QProxyStyle>

// Fusion with Material-like check boxes and radio buttons in the applied theme's colours.
class VendrixStyle final : public QProxyStyle
{
public:
    VendrixStyle();

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
};
