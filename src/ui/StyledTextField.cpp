/*
 * Builds a form field as a column of caption, line edit and error message. The options settle the
 * validator, the input hints and the visibility button at construction; a stored copy serves the
 * later checks and icon changes. Typing hides the message and Return emits submitted(), but
 * neither validates, so that is left to the form through validate().
 */
#include "StyledTextField.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

// Only the field's shape: its fill, border, text and focus colours are the theme's style sheet's.
const QString kFieldShape = QStringLiteral(
    "QLineEdit { border-radius: 12px; padding: 11px 12px; font-size: 15px; }"
    " QLineEdit:focus { padding: 10px 11px; }");

} // namespace

StyledTextField::StyledTextField(const Options &options, QWidget *parent)
    : QWidget(parent),
      m_options(options),
      m_edit(new QLineEdit(this)),
      m_message(new QLabel(this)),
      m_hidden(options.secret)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);

    auto *label = new QLabel(options.label, this);
    label->setProperty("textRole", QStringLiteral("muted"));
    layout->addWidget(label);

    m_edit->setObjectName(QStringLiteral("fieldEdit"));
    m_edit->setAccessibleName(options.label);
    m_edit->setStyleSheet(kFieldShape);
    m_edit->addAction(themedIcon(options.icon, IconTone::Muted), QLineEdit::LeadingPosition);
    switch (options.keyboard) {
    case Keyboard::Number:
        // The pattern accepts empty text, so the field can be cleared, and Return still submits
        // it, as QLineEdit holds back returnPressed for unacceptable input. Signs and decimal
        // separators are refused.
        m_edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_edit));
        m_edit->setInputMethodHints(Qt::ImhDigitsOnly);
        break;
    case Keyboard::Url:
        // Hints only guide an on-screen keyboard; nothing is filtered here.
        m_edit->setInputMethodHints(Qt::ImhUrlCharactersOnly | Qt::ImhNoAutoUppercase);
        break;
    case Keyboard::Text:
        break;
    }
    if (options.secret) {
        // Created without an icon; the setTextHidden call below supplies it and so has to come
        // after this.
        m_toggle = m_edit->addAction(QIcon(), QLineEdit::TrailingPosition);
        m_toggle->setObjectName(QStringLiteral("toggleVisibility"));
        connect(m_toggle, &QAction::triggered, this, [this] { setTextHidden(!m_hidden); });
    }
    setTextHidden(m_hidden);
    layout->addWidget(m_edit);

    m_message->setProperty("textRole", QStringLiteral("error"));
    m_message->setObjectName(QStringLiteral("fieldMessage"));
    m_message->hide();
    layout->addWidget(m_message);

    // textEdited fires for the user's edits only, so a message stays up after setText() until the
    // next edit or validate().
    connect(m_edit, &QLineEdit::textEdited, m_message, &QWidget::hide);
    connect(m_edit, &QLineEdit::returnPressed, this, &StyledTextField::submitted);
    // Focus given to the field as a whole lands in the line edit.
    setFocusProxy(m_edit);
}

QString StyledTextField::text() const
{
    return m_edit->text();
}

void StyledTextField::setText(const QString &text)
{
    m_edit->setText(text);
}

std::optional<QString> StyledTextField::validate()
{
    std::optional<QString> message;
    // Trimmed for the check only; text() still returns the surrounding blanks.
    if (m_options.required && m_edit->text().trimmed().isEmpty())
        message = QStringLiteral("Campo requerido");
    m_message->setText(message.value_or(QString()));
    m_message->setVisible(message.has_value());
    return message;
}

void StyledTextField::setTextHidden(bool hidden)
{
    m_hidden = hidden;
    m_edit->setEchoMode(hidden ? QLineEdit::Password : QLineEdit::Normal);
    if (m_toggle) {
        // By default hidden text shows the crossed eye and visible text the open one;
        // eyeShowsAction swaps them, so hidden with eyeShowsAction gives true != true, the open
        // eye.
        const bool crossed = hidden != m_options.eyeShowsAction;
        m_toggle->setIcon(themedIcon(crossed ? IconKind::EyeOff : IconKind::Eye, IconTone::Muted));
        // Names the picture in use, since a QIcon does not tell which kind it was made from.
        m_toggle->setProperty("shows", crossed ? QStringLiteral("eyeOff") : QStringLiteral("eye"));
    }
}
