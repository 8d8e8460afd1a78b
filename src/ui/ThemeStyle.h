#pragma once

#include "Theme.h"

#include <QPalette>
#include <QString>

#include <array>

// The Fusion palette of a theme.
QPalette themePalette(const Theme &theme);
// The application style sheet of a theme: rounded cards, buttons and fields, the top bar and
// the tabs. Widgets opt into a look with the dynamic properties "card" (true), "variant"
// ("filled", "tonal", "danger", "text", "icon", "chip") and "textRole" ("title", "headline", "muted", "error",
// "warning", "success").
QString themeStyleSheet(const Theme &theme);

// Dresses the whole application in the theme (VendrixStyle over Fusion, palette, style sheet,
// Roboto) and remembers it for the painted icons and widgets.
void applyTheme(const Theme &theme);
// The theme applied last; "Claro" before any.
const Theme &appliedTheme();

// A colour with its alpha scaled by opacity (0…1).
QColor withOpacity(const QColor &color, double opacity);
// "rgba(r, g, b, a)" for style sheets.
QString cssColor(const QColor &color);

// One hue as its family of shades 50, 100, 200, … 900, lightest first; every shade is given.
struct ColorSwatch
{
    std::array<QColor, 10> shades;
};
// The swatch's shade 200 (light tints for borders and fills).
QColor colorShade200(const ColorSwatch &swatch);
