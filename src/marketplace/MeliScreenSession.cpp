/*
 * Holds the cloud client shared by the screen's tabs and passes permission changes on as
 * manageChanged.
 */
#include "MeliScreenSession.h"

#include "app/ShellState.h"

#include <QPointer>

MeliScreenSession::MeliScreenSession(QObject *parent) : QObject(parent)
{
    connect(&ShellState::instance().permissions(), &PermissionSet::changed, this,
            &MeliScreenSession::manageChanged);
}

QCoro::Task<> MeliScreenSession::ensureClient()
{
    if (m_client)
        co_return;
    const QPointer<MeliScreenSession> self(this);
    CloudApiClient client = co_await openCloudApiClient();
    // Two first calls may both be waiting here; the earlier client stays, so references from
    // client() keep their object. The session may also be gone by now.
    if (self && !m_client)
        m_client = std::move(client);
}

MeliActions MeliScreenSession::actions() const
{
    return MeliActions(*m_client, [](const QString &key) { return hasPermission(key); });
}

bool MeliScreenSession::manage() const
{
    return hasPermission(QStringLiteral("marketplace.manage"));
}

Database &MeliScreenSession::database() const
{
    return ShellState::instance().database();
}
