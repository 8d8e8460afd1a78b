#include "ResetSystemDialog.h"

#include "ui/StyledTextField.h"
#include "ui/ThemeStyle.h"

#include <QLineEdit>
#include <QPushButton>

ResetSystemDialog::ResetSystemDialog(QWidget *parent)
    : ConfirmDialog(parent, QStringLiteral("Restablecer Sistema"), QStringLiteral("Cancelar"),
                    QStringLiteral("Restablecer"), IconKind::Shield, IconTone::Error),
      m_email(new StyledTextField(
          {.label = QStringLiteral("Email de Administrador"), .icon = IconKind::ChatBubble}, this)),
      m_password(new StyledTextField(
          {.label = QStringLiteral("Contraseña"), .icon = IconKind::Lock, .secret = true}, this))
{
    setObjectName(QStringLiteral("resetSystemDialog"));
    setBodySpacing(16);
    addText(QStringLiteral("Esta acción borrará TODA la base de datos local (ventas, inventario, "
                           "clientes y usuarios).\n\nPara continuar ingresá las credenciales de un "
                           "Administrador."));
    m_email->setObjectName(QStringLiteral("resetEmailField"));
    m_email->lineEdit()->setInputMethodHints(Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase);
    addBodyWidget(m_email);
    m_password->setObjectName(QStringLiteral("resetPasswordField"));
    addBodyWidget(m_password);

    QPushButton *reset = confirmButton();
    reset->setObjectName(QStringLiteral("confirmResetButton"));
    reset->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: #FFFFFF; border: none; }")
                             .arg(cssColor(QColor::fromRgba(0xFFD32F2F))));
    // The erasing answer is never the one Enter gives.
    reset->setDefault(false);
    cancelButton()->setDefault(true);
    // The fields come first: the e-mail has the focus, then the password, then the answers.
    setTabOrder(m_password->lineEdit(), cancelButton());
    setTabOrder(cancelButton(), reset);
    m_email->lineEdit()->setFocus();
}

QString ResetSystemDialog::email() const
{
    return m_email->text();
}

QString ResetSystemDialog::password() const
{
    return m_password->text();
}
