#pragma once

#include <QColor>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

// The small building blocks of the checkout's boxes.

// A caption over a one-line field, with an optional prefix ("$ ") and suffix ("%"); the
// field is returned, its column in *column.
QLineEdit *captionedField(QWidget *parent, const QString &objectName, const QString &caption,
                          QWidget **column, const QString &prefix = QString(), const QString &suffix = QString());
// A caption over a drop-down list of the items, showing current.
QComboBox *captionedList(QWidget *parent, const QString &objectName, const QString &caption,
                         const QStringList &items, const QString &current, QWidget **column);
// A plain-text label, optionally bold and in a colour (an invalid colour keeps the text's).
QLabel *checkoutLabel(QWidget *parent, const QString &text, bool bold = false, const QColor &color = {});
// A rounded box in the colour, for the method panels and the option boxes.
QWidget *checkoutBox(QWidget *parent, const QString &objectName);
