#include "StyledTextField.h"

#include "ThemeStyle.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

const QColor kFocusBorder = QColor::fromRgba(0xFF6C63FF);

QString fieldStyle(bool dark)
{
    const QColor text = QColor::fromRgba(dark ? 0xFFFFFFFF : 0xDD000000);
    const QColor background = QColor::fromRgba(dark ? 0xFF262626 : 0xFFF5F5F5);
    const QColor border = QColor::fromRgba(dark ? 0x1FFFFFFF : 0x1F000000);
    return QStringLiteral("QLineEdit { color: %1; background: %2; border: 1px solid %3; border-radius: 12px;"
                          " padding: 11px 12px; font-size: 15px; }"
                          " QLineEdit:focus { border: 2px solid %4; padding: 10px 11px; }")
        .arg(cssColor(text), cssColor(background), cssColor(border), cssColor(kFocusBorder));
}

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
    if (options.dark)
        label->setStyleSheet(QStringLiteral("color: rgba(255, 255, 255, 179);"));
    layout->addWidget(label);

    m_edit->setObjectName(QStringLiteral("fieldEdit"));
    m_edit->setAccessibleName(options.label);
    m_edit->setStyleSheet(fieldStyle(options.dark));
    const QColor iconColor = QColor::fromRgba(options.dark ? 0xB3FFFFFF : 0x8A000000);
    m_edit->addAction(coloredIcon(options.icon, iconColor), QLineEdit::LeadingPosition);
    switch (options.keyboard) {
    case Keyboard::Number:
        m_edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_edit));
        m_edit->setInputMethodHints(Qt::ImhDigitsOnly);
        break;
    case Keyboard::Url:
        m_edit->setInputMethodHints(Qt::ImhUrlCharactersOnly | Qt::ImhNoAutoUppercase);
        break;
    case Keyboard::Text:
        break;
    }
    if (options.secret) {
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

    connect(m_edit, &QLineEdit::textEdited, m_message, &QWidget::hide);
    connect(m_edit, &QLineEdit::returnPressed, this, &StyledTextField::submitted);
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
        const QColor color = QColor::fromRgba(m_options.dark ? 0xB3FFFFFF : 0x8A000000);
        const bool crossed = hidden != m_options.eyeShowsAction;
        m_toggle->setIcon(coloredIcon(crossed ? IconKind::EyeOff : IconKind::Eye, color));
        m_toggle->setProperty("shows", crossed ? QStringLiteral("eyeOff") : QStringLiteral("eye"));
    }
}
