/*
 * Asks for one number and closes as accepted only when the text parses and the caller's check, if
 * there is one, agrees. The constructor stacks the body from top to bottom: subject, label, field
 * row, sum hint and a hidden error message. accept() is the only place that sets the stored value,
 * so value() stays empty after a cancelled dialog.
 */
#include "NumberDialog.h"

#include "app/TypedNumber.h"
#include "ui/TakenAmountHint.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

NumberDialog::NumberDialog(QWidget *parent, const QString &title, const QString &confirmLabel,
                           const Field &field, std::function<bool(double)> accepts)
    : ConfirmDialog(parent, title, QStringLiteral("Cancelar"), confirmLabel),
      m_field(new QLineEdit(field.text, this)),
      m_message(new QLabel(this)),
      m_accepts(std::move(accepts))
{
    setObjectName(QStringLiteral("numberDialog"));
    if (!field.subject.isEmpty()) {
        auto *subject = new QLabel(field.subject, this);
        subject->setObjectName(QStringLiteral("numberSubject"));
        // The subject comes from the caller; as plain text, characters such as < are shown rather
        // than read as markup.
        subject->setTextFormat(Qt::PlainText);
        subject->setWordWrap(true);
        subject->setStyleSheet(QStringLiteral("font-weight: bold;"));
        addBodyWidget(subject);
    }
    auto *label = new QLabel(field.label, this);
    label->setProperty("textRole", QStringLiteral("muted"));
    addBodyWidget(label);

    auto *row = new QHBoxLayout;
    row->setSpacing(6);
    if (!field.prefix.isEmpty())
        row->addWidget(new QLabel(field.prefix, this));
    m_field->setObjectName(QStringLiteral("numberField"));
    m_field->setPlaceholderText(field.hint);
    m_field->setAccessibleName(field.label);
    // With the initial text selected, the first keystroke replaces it.
    m_field->selectAll();
    row->addWidget(m_field, 1);
    auto *fieldRow = new QWidget(this);
    row->setContentsMargins(0, 0, 0, 0);
    // Setting the layout reparents the prefix and the field to this wrapper, which lets the pair
    // go into the body as one widget.
    fieldRow->setLayout(row);
    addBodyWidget(fieldRow);
    if (field.takesSum)
        addBodyWidget(new TakenAmountHint(m_field, this));

    m_message->setObjectName(QStringLiteral("numberMessage"));
    m_message->setProperty("textRole", QStringLiteral("error"));
    m_message->setWordWrap(true);
    m_message->hide();
    addBodyWidget(m_message);
    // An error lasts until the user next edits the text.
    connect(m_field, &QLineEdit::textEdited, m_message, &QWidget::hide);
    setBodySpacing(8);
    m_field->setFocus();
}

void NumberDialog::accept()
{
    const std::optional<double> number = parseTypedNumber(m_field->text());
    if (!number) {
        m_message->setText(notANumberMessage(m_field->text()));
        m_message->show();
        // The message was hidden when the dialog was sized, so the dialog has to grow to make room
        // for it.
        adjustSize();
        return;
    }
    // Without a check, any parsed number passes. A refusal shows nothing here, so explaining it is
    // up to the check itself.
    if (m_accepts && !m_accepts(*number))
        return;
    // Stored before the base class accepts, so code that reacts to the closing can already read
    // value().
    m_value = number;
    ConfirmDialog::accept();
}
