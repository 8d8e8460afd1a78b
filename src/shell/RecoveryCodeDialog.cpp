#include "RecoveryCodeDialog.h"

#include "app/AdminRecovery.h"
#include "app/PinLength.h"
#include "app/ShellState.h"

#include "ui/Icons.h"
#include "ui/StyledTextField.h"
#include "ui/WindowMetrics.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

RecoveryCodeDialog::RecoveryCodeDialog(ShellState &state, QString accountKey, QWidget *parent)
    : QDialog(parent),
      m_state(state),
      m_accountKey(std::move(accountKey)),
      m_title(new QLabel(this)),
      m_error(new QLabel(this)),
      m_validate(new QPushButton(QStringLiteral("Validar código"), this)),
      m_save(new QPushButton(QStringLiteral("Guardar clave"), this))
{
    setObjectName(QStringLiteral("recoveryCodeDialog"));
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 20);
    layout->setSpacing(16);
    m_title->setObjectName(QStringLiteral("recoveryTitle"));
    m_title->setProperty("textRole", QStringLiteral("title"));
    layout->addWidget(m_title);
    const std::optional<QString> unavailable = recoveryUnavailable();
    m_codeStep = buildCodeStep(unavailable);
    m_credentialsStep = buildCredentialsStep();
    m_credentialsStep->hide();
    layout->addWidget(m_codeStep);
    layout->addWidget(m_credentialsStep);

    m_error->setObjectName(QStringLiteral("recoveryError"));
    m_error->setProperty("textRole", QStringLiteral("error"));
    m_error->setStyleSheet(QStringLiteral("font-size: 12px;"));
    m_error->setWordWrap(true);
    m_error->hide();
    layout->addWidget(m_error);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *cancel = new QPushButton(QStringLiteral("Cancelar"), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    cancel->setProperty("variant", QStringLiteral("text"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(cancel);
    m_validate->setObjectName(QStringLiteral("validateCodeButton"));
    connect(m_validate, &QPushButton::clicked, this, &RecoveryCodeDialog::validateRecoveryCode);
    m_save->setObjectName(QStringLiteral("saveCredentialsButton"));
    m_save->hide();
    connect(m_save, &QPushButton::clicked, this, &RecoveryCodeDialog::saveNewAdminCredentials);
    for (QPushButton *action : {m_validate, m_save}) {
        action->setProperty("variant", QStringLiteral("filled"));
        buttons->addWidget(action);
    }
    m_validate->setDefault(true);
    if (unavailable) {
        m_validate->hide();
        cancel->setText(QStringLiteral("Cerrar"));
    }
    layout->addSpacing(4);
    layout->addLayout(buttons);

    m_title->setText(QStringLiteral("Recuperar clave"));
    setWindowTitle(m_title->text());
    if (parent)
        setFixedWidth(int(dialogWidth(parent, 440)) + 48);
}

QWidget *RecoveryCodeDialog::buildCodeStep(const std::optional<QString> &unavailable)
{
    auto *step = new QWidget(this);
    auto *layout = new QVBoxLayout(step);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    auto *intro = new QLabel(
        unavailable.value_or(QStringLiteral("Pegá el código que te generó el panel de "
                                            "administración. Válido 24 horas y de un solo uso.")),
        step);
    intro->setObjectName(QStringLiteral("recoveryIntro"));
    intro->setStyleSheet(QStringLiteral("font-size: 13px;"));
    intro->setWordWrap(true);
    layout->addWidget(intro);
    m_code = new StyledTextField(
        {.label = QStringLiteral("Código de recuperación (RST-...)"), .icon = IconKind::Shield},
        step);
    m_code->setObjectName(QStringLiteral("recoveryCodeField"));
    // Without a verifying key no code can be valid: none is asked for.
    m_code->setVisible(!unavailable);
    layout->addWidget(m_code);
    return step;
}

QWidget *RecoveryCodeDialog::buildCredentialsStep()
{
    auto *step = new QWidget(this);
    auto *layout = new QVBoxLayout(step);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(14);
    m_chosenName = new QLabel(step);
    m_chosenName->setObjectName(QStringLiteral("recoveryAdministrator"));
    m_chosenName->setTextFormat(Qt::PlainText);
    m_chosenName->setStyleSheet(QStringLiteral("font-weight: bold;"));
    layout->addWidget(m_chosenName);
    m_chooser = new QComboBox(step);
    m_chooser->setObjectName(QStringLiteral("recoveryAdministratorChooser"));
    layout->addWidget(m_chooser);

    m_password = new StyledTextField(
        {.label = QStringLiteral("Nueva clave"), .icon = IconKind::Lock, .secret = true}, step);
    m_password->setObjectName(QStringLiteral("newPasswordField"));
    m_repeated = new StyledTextField(
        {.label = QStringLiteral("Repetir clave"), .icon = IconKind::Lock, .secret = true}, step);
    m_repeated->setObjectName(QStringLiteral("repeatPasswordField"));
    m_pin = new StyledTextField({.label = QStringLiteral("Nuevo PIN de caja (%1 a %2 dígitos)")
                                              .arg(kMinPinLength)
                                              .arg(kMaxPinLength),
                                 .icon = IconKind::PointOfSale,
                                 .keyboard = StyledTextField::Keyboard::Number},
                                step);
    m_pin->setObjectName(QStringLiteral("newPinField"));
    m_pin->lineEdit()->setMaxLength(kMaxPinLength);
    m_pin->lineEdit()->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("\\d{0,%1}").arg(kMaxPinLength)), m_pin->lineEdit()));
    for (StyledTextField *field : {m_password, m_repeated, m_pin})
        layout->addWidget(field);
    return step;
}

void RecoveryCodeDialog::showAdministrators(const QList<User> &administrators)
{
    const bool choose = administrators.size() >= 2;
    m_chooser->clear();
    for (const User &administrator : administrators)
        m_chooser->addItem(administrator.name, administrator.id);
    m_chooser->setVisible(choose);
    m_chosenName->setText(choose ? QStringLiteral("Administrador a recuperar:")
                                 : QStringLiteral("Usuario: ")
                                  + (administrators.isEmpty() ? QString() : administrators.first().name));
}

void RecoveryCodeDialog::showError(const QString &text)
{
    m_error->setText(text);
    m_error->setVisible(!text.isEmpty());
    // The dialog's width is fixed; its height follows the wrapped texts.
    adjustSize();
}

void RecoveryCodeDialog::validateRecoveryCode()
{
    const RecoveryCodeCheck check = ::validateRecoveryCode(m_state, m_code->text(), m_accountKey);
    if (!check.error.isEmpty()) {
        showError(check.error);
        return;
    }
    showError(QString());
    showAdministrators(check.administrators);
    m_title->setText(QStringLiteral("Nueva clave de administrador"));
    setWindowTitle(m_title->text());
    m_codeStep->hide();
    m_credentialsStep->show();
    m_validate->hide();
    m_save->show();
    m_save->setDefault(true);
    adjustSize();
    m_password->setFocus();
}

void RecoveryCodeDialog::saveNewAdminCredentials()
{
    std::optional<qint64> administratorId;
    if (m_chooser->currentIndex() >= 0)
        administratorId = m_chooser->currentData().toLongLong();
    try {
        const std::optional<QString> refusal =
            ::saveNewAdminCredentials(m_state, m_code->text(), m_accountKey, administratorId, m_password->text(),
                                      m_repeated->text(), m_pin->text());
        if (refusal) {
            showError(*refusal);
            return;
        }
    } catch (const DatabaseError &e) {
        showError(QStringLiteral("No se pudo guardar la clave: ") + e.message());
        return;
    }
    Q_EMIT credentialsSaved();
    accept();
}
