#pragma once

#include "cloud/BuilderAccount.h"

#include <QList>
#include <QWidget>

#include <QCoroTask>

#include <optional>

class QComboBox;
class QLabel;
class ProgressSpinner;
class QPushButton;
class StyledTextField;

// "Tu cuenta en la nube": links this computer to the store builder account (e-mail and
// password, a choice among the account's stores, creating the store from this installation)
// and unlinks it. Only the session is stored, never the password. Framed, it draws its own
// tinted box; unframed it stands inside the card that holds it.
class CloudAccountScreen final : public QWidget
{
    Q_OBJECT

public:
    explicit CloudAccountScreen(bool framed, QWidget *parent = nullptr);

    void restoreCloudSession();
    QCoro::Task<> connectCloudAccount();
    QCoro::Task<> createCloudAccount();
    void disconnectCloudAccount();

Q_SIGNALS:
    // A session was stored: this computer is now linked.
    void linked();

private:
    // Whether e-mail and password are filled in; else the message tells what is missing.
    bool hasCredentials();
    void signIn(const BuilderSession &session, const QString &message);
    void setMessage(const QString &text, bool isError);
    void startRequest();
    void refresh();

    StyledTextField *m_email;
    StyledTextField *m_password;
    QWidget *m_form;
    QComboBox *m_tenantChoice;
    QWidget *m_tenantRow;
    QPushButton *m_connect;
    ProgressSpinner *m_connectSpinner;
    QPushButton *m_create;
    QWidget *m_signedIn;
    QLabel *m_signedInText;
    QPushButton *m_disconnect;
    QLabel *m_message;

    bool m_busy = false;
    bool m_isError = false;
    bool m_offerAccountCreation = false;
    QList<BuilderTenant> m_tenants;
    std::optional<BuilderSession> m_session;
};
