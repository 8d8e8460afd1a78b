#pragma once

#include "app/AsyncMutex.h"
#include "WsaaTicket.h"

#include <QHash>
#include <QString>

#include <memory>
#include <optional>

struct ArcaIssuer;

// The WSAA login tickets of this user, one per cache key: kept in memory and in a private
// file (folder 0700, file 0600) so that a restart reuses a ticket that WSAA would not grant
// again while it is valid. Ticket files are never logged.
class TicketStore
{
public:
    // folder: where the ticket files live; empty means the user's private data folder.
    explicit TicketStore(QString folder = QString());

    // The key that tells logins apart: environment, CUIT digits, certificate and key paths.
    static QString cacheKey(const ArcaIssuer &issuer);

    // The ticket held in memory for the key, valid or not; touches no file.
    std::optional<WsaaTicket> inMemory(const QString &key) const;
    // The ticket kept in the key's file, read into memory when found.
    std::optional<WsaaTicket> loadFromFile(const QString &key);
    // Keeps the ticket in memory and in the key's file; answers why the file could not be
    // written (the ticket then lasts only as long as the process).
    std::optional<QString> store(const QString &key, const WsaaTicket &ticket);
    // Forgets the key's ticket in memory and on disk when it is the one that was refused; a
    // newer ticket that a login stored meanwhile stays.
    void drop(const QString &key, const WsaaTicket &refused);
    // The private folder (0700) of the tickets and the other ARCA evidence of this user.
    QString folder() const { return m_folder; }
    // Creates the folder when missing and keeps it owner-only; false when that fails.
    bool makePrivateFolder() const;
    // One login at a time per key.
    AsyncMutex &loginLock(const QString &key);

    static TicketStore &instance();
    // Replaces the process store (nullptr restores the default one). The caller keeps ownership.
    static void setInstance(TicketStore *store);

private:
    QString filePath(const QString &key) const;

    QString m_folder;
    QHash<QString, WsaaTicket> m_tickets;
    QHash<QString, std::shared_ptr<AsyncMutex>> m_locks;
};
