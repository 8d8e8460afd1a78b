/*
 * Builds the caption-over-field columns, labels and boxes the checkout is assembled from. The
 * field and list builders return the input itself and hand its enclosing column back through a
 * pointer, so the caller can bind the input and place the column separately.
 */
#include "CheckoutFields.h"

#include "ui/ThemeStyle.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Adding content to the installed layout also makes column the parent of the widgets in it, so
// callers may build their row with no parent.
QWidget *captioned(QWidget *parent, const QString &caption, QLayout *content)
{
    auto *column = new QWidget(parent);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto *label = new QLabel(caption, column);
    label->setTextFormat(Qt::PlainText);
    label->setProperty("textRole", QStringLiteral("muted"));
    layout->addWidget(label);
    layout->addLayout(content);
    return column;
}

} // namespace

// The caller still has to put *column into a layout; column must not be null, as it is written
// without a check.
QLineEdit *captionedField(QWidget *parent, const QString &objectName, const QString &caption,
                          QWidget **column, const QString &prefix, const QString &suffix)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(4);
    auto *field = new QLineEdit;
    field->setObjectName(objectName);
    field->setAccessibleName(caption);
    if (!prefix.isEmpty())
        row->addWidget(new QLabel(prefix));
    row->addWidget(field, 1);
    if (!suffix.isEmpty())
        row->addWidget(new QLabel(suffix));
    *column = captioned(parent, caption, row);
    return field;
}

QComboBox *captionedList(QWidget *parent, const QString &objectName, const QString &caption,
                         const QStringList &items, const QString &current, QWidget **column)
{
    auto *row = new QHBoxLayout;
    auto *list = new QComboBox;
    list->setObjectName(objectName);
    list->setAccessibleName(caption);
    list->addItems(items);
    // Selects by exact text. When nothing matches, the first item stays selected. Callers connect
    // their signals later, so this initial choice reaches no handler.
    list->setCurrentText(current);
    row->addWidget(list, 1);
    *column = captioned(parent, caption, row);
    return list;
}

QLabel *checkoutLabel(QWidget *parent, const QString &text, bool bold, const QColor &color)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    QString style;
    if (bold)
        style += QStringLiteral("font-weight: bold;");
    // A default QColor is invalid, which leaves the style sheet without a colour rule.
    if (color.isValid())
        style += QStringLiteral("color: %1;").arg(cssColor(color));
    if (!style.isEmpty())
        label->setStyleSheet(style);
    return label;
}

QWidget *checkoutBox(QWidget *parent, const QString &objectName)
{
    auto *box = new QFrame(parent);
    box->setObjectName(objectName);
    const Theme &theme = appliedTheme();
    // The #name selector keeps the border and background on the box itself; a bare rule would also
    // reach its children.
    box->setStyleSheet(QStringLiteral("#%1 { background: %2; border: 1px solid %3; border-radius: 8px; }")
                           .arg(objectName, cssColor(theme.card), cssColor(theme.outline)));
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(8);
    return box;
}
