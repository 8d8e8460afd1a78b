/*
 * Turns a Theme into what Qt needs to draw it: a palette for code that paints from palette roles
 * and a style sheet for the widgets it has rules for. applyTheme() stores the theme, then installs
 * style, font, palette and sheet on the application. Painted widgets and VendrixStyle read the
 * stored theme through appliedTheme(). Tints are derived with mix(), which gives opaque colours,
 * or withOpacity(), which lets the background show through. Some values stand in both palette and
 * sheet and have to be changed together.
 */
#include "ThemeStyle.h"

#include "VendrixStyle.h"

#include <QApplication>
#include <QFont>
#include <QPointer>
#include <QStyle>

namespace {

// The one stored theme. As a function's static it is built on first use, so appliedTheme() has
// valid colours even before applyTheme() has run.
Theme &currentTheme()
{
    static Theme theme = themeForPreset(QStringLiteral("Claro"));
    return theme;
}

// Moves each channel in a straight line from a (0) to b (1). The alpha of both inputs is ignored
// and the result is opaque, so a translucent colour such as outline would lose its transparency
// here.
QColor mix(const QColor &a, const QColor &b, double amountOfB)
{
    const auto channel = [amountOfB](double x, double y) { return x + (y - x) * amountOfB; };
    return QColor::fromRgbF(channel(a.redF(), b.redF()), channel(a.greenF(), b.greenF()),
                            channel(a.blueF(), b.blueF()), 1.0);
}

// A field's fill: a shade off the surface, towards the text colour.
QColor fieldFill(const Theme &t)
{
    // In "Claro" the red channel goes from 255 towards 30 by 0.04: 255 - 225 × 0.04 = 246. Dark
    // themes take twice the step. The lightness of this fill, not the dark flag, also picks the
    // chevron of the drop-downs.
    return mix(t.surface, t.onSurface, t.dark ? 0.08 : 0.04);
}

} // namespace

QColor withOpacity(const QColor &color, double opacity)
{
    QColor c = color;
    c.setAlphaF(color.alphaF() * opacity);
    return c;
}

// The alpha is written as a whole number from 0 to 255, not as a fraction: the outline 0x1F000000
// becomes "rgba(0, 0, 0, 31)". Chaining arg() works because the numbers put in contain no % marker
// of their own.
QString cssColor(const QColor &color)
{
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alpha());
}

QColor colorShade200(const ColorSwatch &swatch)
{
    // Keys 50, 100, 200: the third shade.
    return swatch.shades[2];
}

// setColor() without a group writes the active, inactive and disabled groups at once. The disabled
// colours therefore have to be set last, or the general calls would overwrite them.
QPalette themePalette(const Theme &t)
{
    QPalette p;
    const QColor disabledText = withOpacity(t.onSurface, 0.38);
    p.setColor(QPalette::Window, t.pageBackground);
    p.setColor(QPalette::WindowText, t.onSurface);
    p.setColor(QPalette::Base, t.surface);
    p.setColor(QPalette::AlternateBase, fieldFill(t));
    p.setColor(QPalette::Text, t.onSurface);
    p.setColor(QPalette::PlaceholderText, t.mutedText);
    p.setColor(QPalette::Button, t.surface);
    p.setColor(QPalette::ButtonText, t.onSurface);
    p.setColor(QPalette::BrightText, t.error);
    p.setColor(QPalette::Highlight, t.primary);
    p.setColor(QPalette::HighlightedText, t.onPrimary);
    p.setColor(QPalette::Link, t.primary);
    p.setColor(QPalette::LinkVisited, t.primary);
    // Tooltips are inverted, light on dark themes and dark on light ones. The QToolTip rule in
    // themeStyleSheet() repeats these values, so change both together.
    p.setColor(QPalette::ToolTipBase, t.dark ? QColor(0xE6, 0xE6, 0xE6) : QColor(0x33, 0x33, 0x33));
    p.setColor(QPalette::ToolTipText, t.dark ? QColor(0x11, 0x11, 0x11) : QColor(0xFF, 0xFF, 0xFF));
    p.setColor(QPalette::Light, mix(t.surface, Qt::white, 0.5));
    // These shades run from the surface towards the text colour. In a dark theme that means they
    // get lighter, so the role named Dark is then brighter than the surface.
    p.setColor(QPalette::Midlight, mix(t.surface, t.onSurface, 0.1));
    p.setColor(QPalette::Mid, mix(t.surface, t.onSurface, 0.25));
    p.setColor(QPalette::Dark, mix(t.surface, t.onSurface, 0.45));
    p.setColor(QPalette::Shadow, t.barShadow);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, disabledText);
    p.setColor(QPalette::Disabled, QPalette::Highlight, withOpacity(t.onSurface, 0.12));
    return p;
}

// Rules of equal weight are settled by order, the later one winning, so general rules stand before
// their variants and states. A dynamic property is matched when a widget is polished; one changed
// afterwards shows only after the widget is polished again.
QString themeStyleSheet(const Theme &t)
{
    const QString primary = cssColor(t.primary);
    const QString text = cssColor(t.onSurface);
    const QString muted = cssColor(t.mutedText);
    const QString outline = cssColor(t.outline);
    const QString surface = cssColor(t.surface);
    // The same 0.12 and 0.38 as in themePalette(), so disabled widgets look alike whether the
    // sheet or the palette colours them.
    const QString disabledFill = cssColor(withOpacity(t.onSurface, 0.12));
    const QString disabledText = cssColor(withOpacity(t.onSurface, 0.38));
    const QString hover = cssColor(withOpacity(t.onSurface, 0.06));
    const QString primaryHover = cssColor(withOpacity(t.primary, 0.10));
    const QString tonal = cssColor(withOpacity(t.primary, 0.14));
    // Opaque on purpose: a hover rule replaces the button's background instead of lying over it,
    // so a translucent tint would let the page show through the filled button.
    const QString filledHover = cssColor(mix(t.primary, t.onPrimary, 0.12));

    QString css;
    // Matches every widget, as they all derive from QWidget, and gives the default that the rules
    // below refine. Family and size repeat the font set in applyTheme().
    css += QStringLiteral("QWidget { color: %1; font-family: Roboto, 'DejaVu Sans'; font-size: 14px; }\n").arg(text);
    css += QStringLiteral("QToolTip { color: %1; background: %2; border: none; padding: 6px 8px; border-radius: 6px; }\n")
               .arg(cssColor(t.dark ? QColor(0x11, 0x11, 0x11) : QColor(Qt::white)),
                    cssColor(t.dark ? QColor(0xE6, 0xE6, 0xE6) : QColor(0x33, 0x33, 0x33)));
    css += QStringLiteral("QMainWindow, QWidget[page=\"true\"] { background: %1; }\n").arg(cssColor(t.pageBackground));
    css += QStringLiteral("QDialog { background: %1; }\n").arg(surface);
    css += QStringLiteral("QFrame[card=\"true\"] { background: %1; border: 1px solid %2; border-radius: 12px; }\n")
               .arg(cssColor(t.card), outline);
    // The border keeps its one pixel and changes only its colour, so the card's content does not
    // move under the mouse.
    css += QStringLiteral("QFrame[card=\"true\"][clickable=\"true\"]:hover { border: 1px solid %1; }\n").arg(primary);
    // The line is the frame's background, not a border, so its thickness is the size given to the
    // frame.
    css += QStringLiteral("QFrame[divider=\"true\"] { background: %1; border: none; }\n").arg(outline);
    css += QStringLiteral("QLabel { background: transparent; }\n");
    css += QStringLiteral("QLabel[textRole=\"headline\"] { font-size: 24px; font-weight: bold; }\n");
    css += QStringLiteral("QLabel[textRole=\"title\"] { font-size: 20px; font-weight: bold; }\n");
    css += QStringLiteral("QLabel[textRole=\"muted\"] { color: %1; }\n").arg(muted);
    css += QStringLiteral("QLabel[textRole=\"error\"] { color: %1; }\n").arg(cssColor(t.error));
    css += QStringLiteral("QLabel[textRole=\"warning\"] { color: %1; }\n").arg(cssColor(t.warning));
    css += QStringLiteral("QLabel[textRole=\"success\"] { color: %1; }\n").arg(cssColor(t.success));

    // Buttons: outlined by default, filled, tonal, danger (red), text, round icon buttons and
    // choice chips (filled while checked).
    // Qt draws square corners when the radius exceeds half the height: buttons are at least 38 high.
    css += QStringLiteral("QPushButton { background: transparent; color: %1; border: 1px solid %2; border-radius: 18px;"
                          " padding: 9px 22px; min-height: 20px; font-weight: 500; }\n").arg(primary, outline);
    css += QStringLiteral("QPushButton:hover { background: %1; }\n").arg(primaryHover);
    css += QStringLiteral("QPushButton:disabled { color: %1; border-color: %2; }\n").arg(disabledText, disabledFill);
    // Without the border a filled button is at least 20 + 2 × 9 = 38 high. Half of that is 19,
    // which still leaves room for the radius of 18; less padding or height would bring the square
    // corners.
    css += QStringLiteral("QPushButton[variant=\"filled\"] { background: %1; color: %2; border: none; }\n")
               .arg(primary, cssColor(t.onPrimary));
    css += QStringLiteral("QPushButton[variant=\"filled\"]:hover { background: %1; }\n").arg(filledHover);
    // Needed because the filled rule comes after the general disabled rule with equal weight and
    // would keep the primary fill and its text colour. It also follows the hover rule, so it wins
    // where both match.
    css += QStringLiteral("QPushButton[variant=\"filled\"]:disabled { background: %1; color: %2; }\n").arg(disabledFill, disabledText);
    css += QStringLiteral("QPushButton[variant=\"tonal\"] { background: %1; color: %2; border: none; }\n").arg(tonal, primary);
    // darker(115) divides the colour's brightness by 1.15 for the hover state. The text is white
    // in every theme, not taken from onPrimary.
    css += QStringLiteral("QPushButton[variant=\"danger\"] { background: %1; color: white; border: none; }\n"
                          "QPushButton[variant=\"danger\"]:hover { background: %2; }\n")
               .arg(cssColor(t.error), cssColor(t.error.darker(115)));
    // A chip is at least 18 + 2 × 6 + 2 × 1 = 32 high, so its radius of 16 is exactly half and the
    // largest that still draws round. Padding, height and radius have to change together.
    css += QStringLiteral("QPushButton[variant=\"chip\"] { border-radius: 16px; padding: 6px 14px; min-height: 18px; }\n"
                          "QPushButton[variant=\"chip\"]:checked { background: %1; color: %2; border-color: %1; }\n")
               .arg(primary, cssColor(t.onPrimary));
    css += QStringLiteral("QPushButton[variant=\"text\"] { background: transparent; border: none; padding: 9px 14px; }\n");
    css += QStringLiteral("QPushButton[variant=\"text\"]:hover { background: %1; }\n").arg(primaryHover);
    // The radius has to fit the icon: the 24 pixel icons of TopBar give 24 + 2 × 6 = 36, whose
    // half, 18, is above 16.
    css += QStringLiteral("QToolButton { background: transparent; border: none; border-radius: 16px; padding: 6px; }\n");
    css += QStringLiteral("QToolButton:hover { background: %1; }\n").arg(hover);

    // Fields.
    css += QStringLiteral("QLineEdit, QPlainTextEdit, QTextEdit, QSpinBox, QDoubleSpinBox, QComboBox {"
                          " background: %1; border: 1px solid %2; border-radius: 10px; padding: 9px 12px;"
                          " selection-background-color: %3; selection-color: %4; }\n")
               .arg(cssColor(fieldFill(t)), outline, primary, cssColor(t.onPrimary));
    // The thicker border is taken out of the padding: 2 + 8 equals 1 + 9 vertically and 2 + 11
    // equals 1 + 12 horizontally. The text therefore stays in place when a field gains focus.
    css += QStringLiteral("QLineEdit:focus, QPlainTextEdit:focus, QTextEdit:focus, QSpinBox:focus, QDoubleSpinBox:focus,"
                          " QComboBox:focus { border: 2px solid %1; padding: 8px 11px; }\n").arg(primary);
    css += QStringLiteral("QLineEdit:disabled, QComboBox:disabled { color: %1; }\n").arg(disabledText);
    // A drop-down opens as a list under its field with up to ten rows (the menu that opens over
    // the current entry cut its last row and showed fewer).
    css += QStringLiteral("QComboBox { combobox-popup: 0; }\n"
                          "QComboBox QAbstractItemView::item { padding: 6px 10px; }\n");
    // The drop-down's arrow is a chevron inside the rounded field, without a button frame.
    css += QStringLiteral("QComboBox::drop-down { border: none; background: transparent; width: 30px; }\n"
                          "QComboBox::down-arrow { image: url(:/ui/%1.png); width: 10px; height: 6px; }\n")
               .arg(fieldFill(t).lightnessF() > 0.5 ? QStringLiteral("chevron-dark")
                                                    : QStringLiteral("chevron-light"));

    // Scrolling.
    css += QStringLiteral("QScrollArea { background: transparent; border: none; }\n"
                          "QScrollArea > QWidget > QWidget { background: transparent; }\n");
    // The margin leaves the handle 10 - 2 × 2 = 6 wide, so the radius of 3 gives round ends.
    // Setting the line buttons to zero size removes the arrows, and the single argument fills both
    // %1 marks.
    css += QStringLiteral("QScrollBar:vertical { background: transparent; width: 10px; margin: 2px; }\n"
                          "QScrollBar::handle:vertical { background: %1; border-radius: 3px; min-height: 32px; }\n"
                          "QScrollBar:horizontal { background: transparent; height: 10px; margin: 2px; }\n"
                          "QScrollBar::handle:horizontal { background: %1; border-radius: 3px; min-width: 32px; }\n"
                          "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }\n"
                          "QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }\n")
               .arg(cssColor(withOpacity(t.onSurface, 0.25)));

    // Top bar and tabs, which sit on the bar's colour.
    css += QStringLiteral("QFrame#topBar { background: %1; border: none; }\n").arg(cssColor(t.barBackground));
    css += QStringLiteral("QFrame#topBar QLabel { color: %1; }\n").arg(cssColor(t.barForeground));
    // Two object names outweigh the one in the rule above, so the title stays white even if
    // barForeground changes. TopBar's constructor sets both names; renaming either there drops
    // these rules.
    css += QStringLiteral("QFrame#topBar QLabel#topBarTitle { font-size: 19px; font-weight: bold; color: #FFFFFF; }\n");
    // A white tint instead of the shared hover colour: that one comes from the text on surfaces,
    // which is dark in light themes, while the bar has a colour of its own.
    css += QStringLiteral("QFrame#topBar QToolButton:hover { background: rgba(255, 255, 255, 30); }\n");
    css += QStringLiteral("QTabWidget::pane { border: none; }\n");
    css += QStringLiteral("QTabBar { background: %1; }\n").arg(cssColor(t.barBackground));
    // The transparent bottom border reserves the 3 pixels that the selected tab fills with the
    // indicator, so selecting a tab does not change its height.
    css += QStringLiteral("QTabBar::tab { background: %1; color: %2; font-size: 14px; padding: 12px 20px;"
                          " border: none; border-bottom: 3px solid transparent; }\n")
               .arg(cssColor(t.barBackground), cssColor(t.tabUnselected));
    css += QStringLiteral("QTabBar::tab:selected { color: %1; font-weight: bold; border-bottom: 3px solid %2; }\n")
               .arg(cssColor(t.tabSelected), cssColor(t.tabIndicator));
    // Tabs that wrap onto further lines, drawn as the tab bar's.
    css += QStringLiteral("WrappingTabBar { background: %1; }\n").arg(cssColor(t.barBackground));
    // Tool buttons playing the part of tabs: padding, font size and border repeat QTabBar::tab,
    // and "checked" stands for its "selected". A change to one look has to be made in the other.
    css += QStringLiteral("QToolButton[wrappingTab=\"true\"] { background: %1; color: %2; font-size: 14px;"
                          " padding: 12px 20px; border: none; border-bottom: 3px solid transparent; }\n")
               .arg(cssColor(t.barBackground), cssColor(t.tabUnselected));
    css += QStringLiteral("QToolButton[wrappingTab=\"true\"]:hover { background: rgba(255, 255, 255, 20); }\n");
    css += QStringLiteral("QToolButton[wrappingTab=\"true\"]:checked { color: %1; font-weight: bold;"
                          " border-bottom: 3px solid %2; }\n")
               .arg(cssColor(t.tabSelected), cssColor(t.tabIndicator));
    // The scroll buttons of a tab bar wider than its place, drawn over the bar, not over the tabs' text.
    css += QStringLiteral("QTabBar::scroller { width: 64px; }\n");
    css += QStringLiteral("QTabBar QToolButton { background: %1; color: %2; border: none; }\n")
               .arg(cssColor(t.barBackground), cssColor(t.tabUnselected));

    // The side menu of the main window.
    css += QStringLiteral("QFrame#sideMenu { background: %1; border: none; }\n")
               .arg(cssColor(t.dark ? t.surface : t.schemeBackground));
    // A plain entry is indented by 32 pixels, groups and "top" entries by 16; their second
    // property outweighs the base rule. The selected rule comes after the hover rule with equal
    // weight, so a selected entry keeps its fill under the mouse.
    css += QStringLiteral("QPushButton[menuEntry=\"true\"] { text-align: left; border: none; border-radius: 8px;"
                          " padding: 10px 12px 10px 32px; color: %1; background: transparent; font-weight: normal; }\n"
                          "QPushButton[menuEntry=\"true\"][inset=\"top\"] { padding-left: 16px; }\n"
                          "QPushButton[menuEntry=\"true\"][menuGroup=\"true\"] { padding-left: 16px; font-weight: bold; }\n"
                          "QPushButton[menuEntry=\"true\"]:hover { background: %2; }\n"
                          "QPushButton[menuEntry=\"true\"][selected=\"true\"] { color: %3; font-weight: bold; background: %4; }\n")
               .arg(text, hover, primary, tonal);

    // The border colour is fixed, so it does not follow the theme as the card fill does.
    css += QStringLiteral("QFrame#helpdeskBanner { background: %1; border: 2px solid %2; border-radius: 14px; }\n")
               .arg(cssColor(t.card), cssColor(QColor::fromRgba(0xFFF59E0B)));

    // Menus and lists.
    css += QStringLiteral("QMenu { background: %1; border: 1px solid %2; border-radius: 8px; padding: 6px; }\n"
                          "QMenu::item { padding: 8px 20px; border-radius: 6px; }\n"
                          "QMenu::item:selected { background: %3; }\n").arg(surface, outline, tonal);
    // Selected rows keep the normal text colour because the fill is only a faint primary over the
    // surface; onPrimary is meant for solid primary.
    css += QStringLiteral("QListView, QTableView, QTreeView { background: %1; border: 1px solid %2; border-radius: 10px;"
                          " selection-background-color: %3; selection-color: %4; }\n")
               .arg(surface, outline, tonal, text);
    css += QStringLiteral("QHeaderView::section { background: %1; color: %2; border: none; padding: 8px; font-weight: bold; }\n")
               .arg(cssColor(fieldFill(t)), muted);
    return css;
}

// Needs an existing QApplication. It can be called again at any time to switch themes: the style
// object is kept, while font, palette and sheet are set anew.
void applyTheme(const Theme &theme)
{
    // Stored before anything else, because the calls below trigger change events and repaints
    // whose handlers, such as TopBar::changeEvent(), read appliedTheme() and would otherwise pick
    // up the previous colours.
    currentTheme() = theme;
    // QApplication takes ownership of the style. The QPointer turns null when the application
    // deletes it, so a later application in the same process gets a new style instead of a
    // dangling pointer.
    static QPointer<VendrixStyle> style;
    if (!style) {
        style = new VendrixStyle;
        QApplication::setStyle(style);
    }
    QFont font(QStringLiteral("Roboto"));
    font.setFamilies({QStringLiteral("Roboto"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(14);
    QApplication::setFont(font);
    QApplication::setPalette(themePalette(theme));
    qApp->setStyleSheet(themeStyleSheet(theme));
}

// The reference is to the one stored object, whose content the next applyTheme() overwrites. Copy
// it to keep the old colours.
const Theme &appliedTheme()
{
    return currentTheme();
}
