#pragma once

#include <QPointer>
#include <QWidget>

class LoginScreen;
class MainShell;
class QLabel;
class QStackedLayout;
class SetupWizard;
class ShellState;

// The gate in front of everything: while a user is logged in, the main shell; otherwise the
// login card when the profile has users (active or not), the setup wizard when it has none,
// and an error with a retry when the users cannot be counted. It restores a remembered
// session once, when it starts. Over the login card or the shell it tells, in orange and
// once, that a damaged secrets file was set aside.
class LoginGate final : public QWidget
{
    Q_OBJECT

public:
    explicit LoginGate(ShellState &state, QWidget *parent = nullptr);

    LoginScreen *loginScreen() const { return m_login; }
    MainShell *mainShell() const;
    SetupWizard *setupWizard() const;

private:
    QWidget *buildLoadingPage();
    QWidget *buildErrorPage();
    void rebuild();
    void showPage(QWidget *page);

    ShellState &m_state;
    QStackedLayout *m_pages;
    bool m_loading = true;
    bool m_openWarningsTold = false;
    QWidget *m_loadingPage;
    QWidget *m_errorPage;
    QLabel *m_errorText;
    LoginScreen *m_login;
    QPointer<QWidget> m_shell;
    QPointer<QWidget> m_wizard;
};
