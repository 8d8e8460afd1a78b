#pragma once

#include "data/User.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <optional>

class QComboBox;
class QLabel;
class QPushButton;
class ShellState;
class StyledTextField;

// Recovery of administrator access with a one-time code: step 1 checks the code, step 2 sets
// a new password and PIN for an active administrator. Refusals stay in the dialog in red; it
// closes (accepted) only after the new credentials were stored. Logs nobody in.
class RecoveryCodeDialog final : public QDialog
{
    Q_OBJECT

public:
    RecoveryCodeDialog(ShellState &state, QString accountKey, QWidget *parent = nullptr);

Q_SIGNALS:
    void credentialsSaved();

private:
    QWidget *buildCodeStep(const std::optional<QString> &unavailable);
    QWidget *buildCredentialsStep();
    void showAdministrators(const QList<User> &administrators);
    void showError(const QString &text);
    void validateRecoveryCode();
    void saveNewAdminCredentials();

    ShellState &m_state;
    QString m_accountKey;
    QLabel *m_title;
    QWidget *m_codeStep;
    QWidget *m_credentialsStep;
    StyledTextField *m_code;
    QLabel *m_chosenName;
    QComboBox *m_chooser;
    StyledTextField *m_password;
    StyledTextField *m_repeated;
    StyledTextField *m_pin;
    QLabel *m_error;
    QPushButton *m_validate;
    QPushButton *m_save;
};
