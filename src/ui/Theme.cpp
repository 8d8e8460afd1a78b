/*
 * Builds the colour sets of the program's looks. baseTheme() sets what depends only on light or
 * dark, then a builder for the look fills in the rest and overrides what differs. themeForPreset()
 * picks the builder by name, while pickerTheme() recolours the light preset. Nothing is cached: a
 * call builds a fresh value.
 */
#include "Theme.h"

namespace {

// The constants are 0xAARRGGBB. fromRgba() keeps the alpha byte, which the QColor(QRgb)
// constructor would drop: 0x29FFFFFF stays a faint white of alpha 41 instead of turning opaque.
QColor argb(QRgb value)
{
    return QColor::fromRgba(value);
}

// What every preset derives alike from its brightness.
Theme baseTheme(const QString &name, bool dark)
{
    // Primary, secondary, surface, the backgrounds, the tab colours and the card stay invalid
    // QColors here, so a new preset must set them itself.
    Theme t;
    t.name = name;
    t.dark = dark;
    t.onPrimary = argb(dark ? 0xFF000000 : 0xFFFFFFFF);
    // A copy, not a link: a preset that later changes onPrimary, as oceano() does, must set
    // onSecondary too if both are to match.
    t.onSecondary = t.onPrimary;
    t.onSurface = argb(dark ? 0xFFECEFF4 : 0xFF1E293B);
    t.mutedText = argb(dark ? 0xFF9AA4B2 : 0xFF64748B);
    t.outline = argb(dark ? 0x29FFFFFF : 0x1F000000);
    t.barForeground = argb(0xFFFFFFFF);
    t.barIcons = t.barForeground;
    t.barShadow = argb(0x42000000);
    t.barElevation = 2;
    t.success = argb(dark ? 0xFF4ADE80 : 0xFF15803D);
    t.error = argb(dark ? 0xFFF87171 : 0xFFDC2626);
    t.warning = argb(dark ? 0xFFFB923C : 0xFFEA580C);
    return t;
}

Theme claro()
{
    Theme t = baseTheme(QStringLiteral("Claro"), false);
    t.primary = argb(0xFF2563EB);
    t.schemeBackground = argb(0xFFF1F5F9);
    t.surface = argb(0xFFFFFFFF);
    t.secondary = argb(0xFF0284C7);
    t.onSecondary = argb(0xFFFFFFFF);
    t.barBackground = argb(0xFF1E3A8A);
    t.tabIndicator = argb(0xFF38BDF8);
    t.tabSelected = argb(0xFFFFFFFF);
    t.tabUnselected = argb(0xFFBFDBFE);
    t.card = argb(0xFFFFFFFF);
    t.pageBackground = argb(0xFFF8FAFC);
    return t;
}

Theme oscuro()
{
    Theme t = baseTheme(QStringLiteral("Oscuro"), true);
    t.primary = argb(0xFFFFC107);
    // Such copies depend on the order: primary is set before secondary and surface before
    // schemeBackground, or an invalid colour would be copied.
    t.secondary = t.primary;
    t.surface = argb(0xFF1E1E1E);
    t.schemeBackground = t.surface;
    t.barBackground = argb(0xFF1E1E1E);
    t.barElevation = 1;
    t.barShadow = argb(0xFF000000);
    t.barIcons = argb(0xFFFFC107);
    t.tabIndicator = argb(0xFFFFC107);
    t.tabSelected = argb(0xFFFFC107);
    t.tabUnselected = argb(0xB3FFFFFF);
    t.card = argb(0xFF1E1E1E);
    t.pageBackground = argb(0xFF121212);
    return t;
}

Theme oceano()
{
    Theme t = baseTheme(QStringLiteral("Océano"), true);
    t.surface = argb(0xFF112240);
    t.primary = argb(0xFF00B4D8);
    t.onPrimary = argb(0xFF0A192F);
    t.schemeBackground = argb(0xFF0A192F);
    t.secondary = argb(0xFF00E5FF);
    t.onSecondary = argb(0xFF0A192F);
    t.barBackground = argb(0xFF112240);
    t.barShadow = argb(0x8A000000);
    t.tabIndicator = argb(0xFF00E5FF);
    t.tabSelected = argb(0xFF00E5FF);
    t.tabUnselected = argb(0xFF8892B0);
    t.card = argb(0xFF112240);
    t.pageBackground = argb(0xFF0A192F);
    return t;
}

Theme bosque()
{
    Theme t = baseTheme(QStringLiteral("Bosque"), false);
    t.schemeBackground = argb(0xFFF0FDF4);
    t.surface = argb(0xFFFFFFFF);
    t.secondary = argb(0xFF0D9488);
    t.onSecondary = argb(0xFFFFFFFF);
    t.primary = argb(0xFF15803D);
    t.barBackground = argb(0xFF14532D);
    t.tabIndicator = argb(0xFF4ADE80);
    t.tabSelected = argb(0xFFFFFFFF);
    t.tabUnselected = argb(0xFFBBF7D0);
    t.card = argb(0xFFFFFFFF);
    t.pageBackground = argb(0xFFF7FDF9);
    return t;
}

// Two preset names share this look; the name is passed in so that the theme still tells which one
// was asked for.
Theme goldAndBlue(const QString &name)
{
    Theme t = baseTheme(name, false);
    t.schemeBackground = argb(0xFFFEF3C7);
    t.surface = argb(0xFFFFFFFF);
    t.secondary = argb(0xFFFBBF24);
    t.onSecondary = argb(0xFF000000);
    t.onPrimary = argb(0xFFFFFFFF);
    t.primary = argb(0xFF1E40AF);
    t.barBackground = argb(0xFF1E3A8A);
    t.barIcons = argb(0xFFFCD34D);
    t.tabIndicator = argb(0xFFF59E0B);
    t.tabSelected = argb(0xFFFCD34D);
    t.tabUnselected = argb(0xFF93C5FD);
    t.card = argb(0xFFFFFFFF);
    t.pageBackground = argb(0xFFF8FAFC);
    return t;
}

} // namespace

// A new preset needs the same spelling here and in themeForPreset(), or choosing it silently gives
// the light look.
QStringList themePresetNames()
{
    return {QStringLiteral("Claro"), QStringLiteral("Oscuro"), QStringLiteral("Océano"),
            QStringLiteral("Bosque"), QStringLiteral("Dorado & Azul"), QStringLiteral("Azul & Oro")};
}

Theme themeForPreset(const QString &name)
{
    if (name == QStringLiteral("Oscuro"))
        return oscuro();
    if (name == QStringLiteral("Océano"))
        return oceano();
    if (name == QStringLiteral("Bosque"))
        return bosque();
    if (name == QStringLiteral("Dorado & Azul") || name == QStringLiteral("Azul & Oro"))
        return goldAndBlue(name);
    // Reached for "Claro" and for unknown names alike; the result's name is then "Claro", not the
    // text passed in.
    return claro();
}

// Sets only what differs from claro(), so a change there to the surface, the card or the tab text
// shows up here too.
Theme pickerTheme()
{
    Theme t = claro();
    t.name = QStringLiteral("Vendrix");
    t.primary = argb(0xFF2196F3);
    t.secondary = t.primary;
    t.schemeBackground = argb(0xFFEEF4FB);
    t.barBackground = argb(0xFF1976D2);
    t.tabIndicator = argb(0xFF90CAF9);
    t.pageBackground = argb(0xFFF5F8FC);
    return t;
}
