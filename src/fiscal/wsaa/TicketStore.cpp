/*
 * Keeps login tickets in a hash in memory and in one JSON file per key, so that they outlast the
 * process. wsaaLogin asks inMemory first, takes loginLock, asks again, then tries loadFromFile,
 * and calls store after a new login; drop takes back a ticket that was refused. The lookups do not
 * look at the expiry, which is left to the caller and isTicketValid.
 */
#include "TicketStore.h"

#include "fiscal/ArcaFormat.h"

#include "fiscal/ArcaRecords.h"

#include "app/TextFormat.h"
#include "data/DurableFile.h"
#include "data/ProcessInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

namespace {

ProcessInstance<TicketStore> installedStore;

// Stands for a value that is not set, so that it gives another key than a value set to empty text.
const QString kUnset = QStringLiteral("\u2205");

QString valueOrMarker(const std::optional<QString> &value)
{
    return value ? *value : kUnset;
}

QString defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/Vendrix/arca");
}

} // namespace

TicketStore::TicketStore(QString folder)
    : m_folder(folder.isEmpty() ? defaultFolder() : std::move(folder))
{
}

// A change in any of the four parts gives another key and so another ticket. An issuer in the test
// environment with nothing else set gives "false|∅|∅|∅".
QString TicketStore::cacheKey(const ArcaIssuer &issuer)
{
    return QStringList{issuer.isProduction ? QStringLiteral("true") : QStringLiteral("false"),
                       issuer.taxId ? digitsOnly(*issuer.taxId) : kUnset,
                       valueOrMarker(issuer.certificatePath),
                       valueOrMarker(issuer.privateKeyPath)}
        .join(QLatin1Char('|'));
}

std::optional<WsaaTicket> TicketStore::inMemory(const QString &key) const
{
    const auto found = m_tickets.constFind(key);
    if (found == m_tickets.constEnd())
        return std::nullopt;
    return *found;
}

// A missing file, broken JSON and a missing member all end as nothing, because a failed parse
// gives an empty object. The caller then simply logs in anew.
std::optional<WsaaTicket> TicketStore::loadFromFile(const QString &key)
{
    QFile file(filePath(key));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
    const auto expiration = DateTime::parseIso(object.value(QStringLiteral("expirationTime")).toString());
    const QString token = object.value(QStringLiteral("token")).toString();
    const QString sign = object.value(QStringLiteral("sign")).toString();
    if (!expiration || token.isEmpty() || sign.isEmpty())
        return std::nullopt;
    WsaaTicket ticket{token, sign, *expiration};
    // An expired ticket is put in memory as well; the caller checks it, and the next store
    // replaces it.
    m_tickets.insert(key, ticket);
    return ticket;
}

// Memory comes first, so the ticket serves this process even when the folder or the file fails.
std::optional<QString> TicketStore::store(const QString &key, const WsaaTicket &ticket)
{
    m_tickets.insert(key, ticket);
    if (!makePrivateFolder())
        return QStringLiteral("no se pudo crear la carpeta %1")
            .arg(QDir::toNativeSeparators(m_folder));
    const QString expiration = isoUtc(ticket.expirationTime);
    const QJsonObject object{{QStringLiteral("token"), ticket.token},
                             {QStringLiteral("sign"), ticket.sign},
                             {QStringLiteral("expirationTime"), expiration}};
    return writeFileDurably(filePath(key), QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// Say ticket A is refused while another login has already stored B: the held token differs from
// A's, so B stays in memory and on disk.
void TicketStore::drop(const QString &key, const WsaaTicket &refused)
{
    const auto held = m_tickets.constFind(key);
    if (held != m_tickets.constEnd() && (held->token != refused.token || held->sign != refused.sign))
        return;
    // Both copies must go. If the file stayed, the next loadFromFile would bring the refused
    // ticket back for as long as its date is valid.
    m_tickets.remove(key);
    QFile::remove(filePath(key));
}

// mkpath also succeeds when the folder exists, so the permissions are set again at each call.
bool TicketStore::makePrivateFolder() const
{
    if (!QDir().mkpath(m_folder))
        return false;
    return QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// The mutex is made on first use. The hash holds pointers to it, so the returned reference stays
// good when the hash grows and moves its entries; no method removes a lock.
AsyncMutex &TicketStore::loginLock(const QString &key)
{
    auto &lock = m_locks[key];
    if (!lock)
        lock = std::make_shared<AsyncMutex>();
    return *lock;
}

TicketStore &TicketStore::instance()
{
    return installedStore.installedOr([] { return TicketStore(); });
}

void TicketStore::setInstance(TicketStore *store)
{
    installedStore.setInstance(store);
}

// The key holds paths and separators that cannot stand in a file name. Its digest is 64 hex digits
// whatever the key's length.
QString TicketStore::filePath(const QString &key) const
{
    const QByteArray digest = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex();
    return m_folder + QStringLiteral("/wsaa_") + QString::fromLatin1(digest) + QStringLiteral(".json");
}
