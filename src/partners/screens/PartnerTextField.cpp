/*
 * Stacks a label, a line edit and an error message into one form row. validate() sets and shows or
 * hides the message, and typing hides it again until the next validate(). The caller decides when
 * to validate; text() returns the input untrimmed.
 */
#include "PartnerTextField.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

PartnerTextField::PartnerTextField(const QString &label, const QString &name, const QString &text,
                                   bool required, QWidget *parent)
    : QWidget(parent),
      m_required(required),
      m_edit(new QLineEdit(text, this)),
      m_message(new QLabel(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    auto *title = new QLabel(label, this);
    title->setProperty("textRole", QStringLiteral("muted"));
    layout->addWidget(title);
    m_edit->setObjectName(name);
    m_edit->setAccessibleName(label);
    m_edit->setMinimumHeight(40);
    layout->addWidget(m_edit);
    m_message->setObjectName(name + QStringLiteral("Message"));
    m_message->setProperty("textRole", QStringLiteral("error"));
    m_message->hide();
    layout->addWidget(m_message);
    // textEdited fires for the user's typing and not for setText(), so a text set from code leaves
    // a shown message in place.
    connect(m_edit, &QLineEdit::textEdited, m_message, &QWidget::hide);
    // Focus given to the row goes to the line edit.
    setFocusProxy(m_edit);
}

QString PartnerTextField::text() const
{
    return m_edit->text();
}

void PartnerTextField::setText(const QString &text)
{
    m_edit->setText(text);
}

bool PartnerTextField::validate()
{
    // Blanks count as empty here, but the text in the edit is left as typed.
    const bool valid = !m_required || !m_edit->text().trimmed().isEmpty();
    m_message->setText(valid ? QString() : QStringLiteral("Campo obligatorio"));
    m_message->setVisible(!valid);
    return valid;
}
