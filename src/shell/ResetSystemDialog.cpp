#include "ResetSystemDialog.h"

#include "ui/Icons.h"
#include "ui/StyledTextField.h"
#include "ui/ThemeStyle.h"
#include "ui/WindowMetrics.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

ResetSystemDialog::ResetSystemDialog(QWidget *parent)
    : QDialog(parent),
      m_email(new StyledTextField({.label = QStringLiteral("Email de Administrador"),
                                   .icon = IconKind::ChatBubble,
                                   .dark = appliedTheme().dark},
                                  this)),
      m_password(new StyledTextField(
          {.label = QStringLiteral("Contraseña"), .icon = IconKind::Lock, .dark = appliedTheme().dark, .secret = true},
          this))
{
    setObjectName(QStringLiteral("resetSystemDialog"));
    setWindowTitle(QStringLiteral("Restablecer Sistema"));
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 20);
    layout->setSpacing(16);

    auto *header = new QHBoxLayout;
    header->setSpacing(12);
    header->addWidget(new IconView(IconKind::Shield, 24, IconTone::Error, this));
    auto *title = new QLabel(windowTitle(), this);
    title->setProperty("textRole", QStringLiteral("title"));
    header->addWidget(title, 1);
    layout->addLayout(header);

    auto *text = new QLabel(QStringLiteral("Esta acción borrará TODA la base de datos local (ventas, inventario, "
                                           "clientes y usuarios).\n\nPara continuar ingresá las credenciales de un "
                                           "Administrador."),
                            this);
    text->setWordWrap(true);
    layout->addWidget(text);
    m_email->setObjectName(QStringLiteral("resetEmailField"));
    m_email->lineEdit()->setInputMethodHints(Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase);
    layout->addWidget(m_email);
    m_password->setObjectName(QStringLiteral("resetPasswordField"));
    layout->addWidget(m_password);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *cancel = new QPushButton(QStringLiteral("Cancelar"), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    cancel->setProperty("variant", QStringLiteral("text"));
    auto *reset = new QPushButton(QStringLiteral("Restablecer"), this);
    reset->setObjectName(QStringLiteral("confirmResetButton"));
    reset->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: #FFFFFF; border: none; }")
                             .arg(cssColor(QColor::fromRgba(0xFFD32F2F))));
    buttons->addWidget(cancel);
    buttons->addWidget(reset);
    layout->addSpacing(4);
    layout->addLayout(buttons);

    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(reset, &QPushButton::clicked, this, &QDialog::accept);
    if (parent)
        setFixedWidth(int(dialogWidth(parent, 440)));
}

QString ResetSystemDialog::email() const
{
    return m_email->text();
}

QString ResetSystemDialog::password() const
{
    return m_password->text();
}
