#pragma once

#include "MeliTabPage.h"

#include <QJsonObject>

// "Cuentas": the bridge's server state, the link button, the linked accounts and how the
// link works. It shows what the screen hands it; the screen runs the link and unlink.
class MeliAccountsTab final : public MeliTabPage
{
    Q_OBJECT

public:
    MeliAccountsTab(MeliScreenSession &session, QWidget *parent);

    void showStatus(const QJsonObject &status, bool linkWaiting);

Q_SIGNALS:
    void linkRequested();
    void unlinkRequested(const QJsonObject &connection);

private:
    void rebuild();
    QWidget *serverCard(QWidget *parent);
    QWidget *linkButton(QWidget *parent);
    QWidget *connectionCard(const QJsonObject &connection, QWidget *parent);
    QWidget *howItWorksCard(QWidget *parent);

    QJsonObject m_status;
    bool m_linkWaiting = false;
};

// The facts line of a linked account: site, seller id, token and, when known, the refresh token's days.
QString meliConnectionFacts(const QJsonObject &connection);
