#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

// The colours of one look of the program: a colour scheme around a key colour plus the
// styles of the top bar, the tabs, the cards and the page background.
struct Theme
{
    QString name;       // the preset name it was made for
    bool dark = false;

    // Colour scheme.
    QColor primary;
    QColor onPrimary;
    QColor secondary;
    QColor onSecondary;
    QColor schemeBackground; // behind panels such as the side menu
    QColor surface;          // dialogs, menus, fields
    QColor onSurface;        // text
    QColor mutedText;
    QColor outline;          // borders and dividers

    // Top bar.
    QColor barBackground;
    QColor barForeground;
    QColor barIcons;
    QColor barShadow;
    int barElevation = 2;

    // Tabs: the indicator is as wide as the whole tab.
    QColor tabIndicator;
    QColor tabSelected;
    QColor tabUnselected;

    QColor card;
    QColor pageBackground;

    // Message colours of snack bars and texts.
    QColor success;
    QColor error;
    QColor warning;
};

// The preset names that the settings offer, in their order.
QStringList themePresetNames();
// The theme of a preset; names are compared exactly, and an unknown name gives "Claro".
Theme themeForPreset(const QString &name);
// The look of the profile picker: a light scheme around blue 0xFF2196F3.
Theme pickerTheme();
