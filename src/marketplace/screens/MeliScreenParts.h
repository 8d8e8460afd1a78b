#pragma once

#include "ui/Icons.h"

#include <QColor>
#include <QString>

#include <exception>

class QFrame;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

// The building blocks of the marketplace screen's tabs: the status colours, chips, cards,
// tinted boxes and labels of remote text (always plain text).
namespace MeliColors {
inline const QColor green{0x2E, 0x7D, 0x32};
inline const QColor orange{0xEF, 0x6C, 0x00};
inline const QColor darkOrange{0xBF, 0x36, 0x0C};
inline const QColor red{0xC6, 0x28, 0x28};
inline const QColor darkRed{0xB7, 0x1C, 0x1C};
inline const QColor blue{0x15, 0x65, 0xC0};
inline const QColor teal{0x00, 0x79, 0x6B};
inline const QColor blueGrey{0x54, 0x6E, 0x7A};
inline const QColor purple{0x6A, 0x1B, 0x9A};
} // namespace MeliColors

// The colour as text on the widget's background: lightened on a dark one.
QColor meliReadable(const QColor &color, const QWidget *widget);
// A wrapping label of plain text, in the style sheet's text role when given ("muted", "error").
QLabel *meliLabel(const QString &text, QWidget *parent, const QString &role = QString());
// A label in the colour, bold when asked.
QLabel *meliColoredLabel(const QString &text, const QColor &color, QWidget *parent, bool bold = false);
// A small chip: the text in the colour on the colour at 15 %.
QLabel *meliChip(const QString &text, const QColor &color, QWidget *parent, bool bold = false);
// A rounded card and the layout of its content.
QVBoxLayout *meliCard(QWidget *parent, QFrame **card, const QString &name = QString());
// A box tinted with the colour (fill and border at the given opacities) holding an icon and a
// wrapping text in textColor.
QFrame *meliTintedBox(IconKind icon, const QString &text, const QColor &color, const QColor &textColor,
                      double fill, double border, QWidget *parent);
// A push button; "text", "tonal" and "filled" are the style sheet's variants.
QPushButton *meliButton(const QString &name, const QString &text, QWidget *parent,
                        const QString &variant = QString());
// A centred icon over a centred muted text (named name + "Text"): the empty and hint views.
QWidget *meliNotice(IconKind icon, const QString &text, QWidget *parent, const QString &name = QString());
// The style sheet of monospaced text (the theme's sheet sets every widget's font family).
inline const QString kMonospaceStyle = QStringLiteral("font-family: 'DejaVu Sans Mono', monospace;");
// A label of monospaced text (ids, addresses).
QLabel *meliMonospace(const QString &text, QWidget *parent);
// The text a failure shows: a MessageError's message, else the exception's own text.
QString meliErrorText(const std::exception &error);
