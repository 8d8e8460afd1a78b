/*
 * Builds the framed cards and captioned text fields of the product form. Fields report changes
 * through a write callback, so they hold no reference to the editor's state. The accessible name
 * set on a field doubles as its caption, so it must be set before the field is wrapped.
 */
#include "ProductEditorFormParts.h"

#include "TaxonomySuggestionField.h"

#include "ui/FieldCaption.h"
#include "ui/TakenAmountHint.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace productform {

QFrame *card(const QString &title, QVBoxLayout *&body)
{
    auto *frame = new QFrame;
    frame->setFrameShape(QFrame::StyledPanel);
    body = new QVBoxLayout(frame);
    auto *heading = new QLabel(QStringLiteral("<b>%1</b>").arg(title.toHtmlEscaped()));
    body->addWidget(heading);
    return frame;
}

QLineEdit *field(const QString &label, const QString &value, const QString &name,
                 const std::function<void(const QString &)> &write)
{
    auto *edit = new QLineEdit(value);
    edit->setAccessibleName(label);
    edit->setObjectName(name);
    // textEdited tells only of the user's edits; a setText() from code is not written back.
    QObject::connect(edit, &QLineEdit::textEdited, edit, write);
    return edit;
}

QWidget *labelled(QWidget *field, QWidget *shown)
{
    return captionedField(field->accessibleName(), shown ? shown : field, QString(), field);
}

QWidget *withTakenAmount(QLineEdit *edit)
{
    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(edit);
    layout->addWidget(new TakenAmountHint(edit, column));
    return column;
}

QLineEdit *chooser(const QString &label, const QStringList &options, const QString &value,
                   const QString &name, const std::function<void(const QString &)> &write,
                   bool severalValues)
{
    auto *edit = new TaxonomySuggestionField(label, options, severalValues);
    edit->setPlaceholderText(QString()); // labelled() shows the label above it
    edit->setAccessibleName(label);
    edit->setText(value);
    edit->setObjectName(name);
    // Connected after setText(value), so the starting value is not written; later setText() calls
    // are.
    QObject::connect(edit, &QLineEdit::textChanged, edit, write);
    return edit;
}

void clearLayout(QLayout *layout)
{
    // Deleting a layout item leaves its widget alive, so both are deleted, at once.
    while (QLayoutItem *item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

QString withoutExceptionPrefix(QString text)
{
    // Only a leading prefix, 11 characters long, is cut.
    return text.startsWith(QLatin1String("Exception: ")) ? text.mid(11) : text;
}

} // namespace productform
