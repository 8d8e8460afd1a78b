#pragma once

#include "ui/CardPage.h"

enum class IconKind;
class GoogleSignInButton;
class ProgressSpinner;
class QPushButton;
class ShellState;
class StyledTextField;

// The login card: PIN or e-mail and password, Google, and the two ways out for a business
// that cannot log in (recovery code, reset). A login puts the user into CurrentUserState;
// the gate then shows the main shell. The card keeps its mode and the e-mail between logins.
// The PIN is checked off the interface thread; the window keeps painting meanwhile.
class LoginScreen final : public CardPage
{
    Q_OBJECT

public:
    enum class Mode { Email, Pin };

    explicit LoginScreen(ShellState &state, QWidget *parent = nullptr);

    Mode mode() const { return m_mode; }
    void setMode(Mode mode);

private:
    QWidget *buildModeSwitch();
    QWidget *buildPinForm();
    QWidget *buildEmailForm();
    QWidget *buildDivider();
    QPushButton *buildLink(const QString &objectName, const QString &text, IconKind icon);

    void loginWithPin();
    void setPinBusy(bool busy);
    void submitEmailLogin();
    void loginWithGoogle();
    void recoverAdminAccess();
    void resetSystem();

    ShellState &m_state;
    Mode m_mode = Mode::Pin;
    QPushButton *m_emailSegment;
    QPushButton *m_pinSegment;
    // Only the form of the mode is shown, so the card keeps that form's height.
    QWidget *m_emailForm;
    QWidget *m_pinForm;
    StyledTextField *m_pin;
    QPushButton *m_unlock;
    ProgressSpinner *m_unlockSpinner;
    bool m_pinBusy = false;
    StyledTextField *m_email;
    StyledTextField *m_password;
    GoogleSignInButton *m_google;
};
