/*
 * Keeps secrets as string values of one JSON object in a file, and gives the process one store to
 * reach them through. Reads, changes and the damage notice all go through load(), which reads the
 * file afresh until a read fails and remembers that failure. A change runs loadForChange(), edits
 * the object in memory and hands the whole of it to save(), so a refused load stops the change
 * before anything is written. What load() finds wrong is kept in mutable members, from which
 * takeDamageNotice() tells the user once.
 */
#include "SecretStore.h"

#include "DamagedFile.h"
#include "ProcessInstance.h"

#include "data/storage/DatabaseError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStandardPaths>

#include <utility>

namespace {

ProcessInstance<SecretStore> installedStore;

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
// A folder also needs the execute bit, or its owner could not open files inside it: 0600 becomes
// 0700.
constexpr QFileDevice::Permissions kOwnerOnlyFolder = kOwnerOnly | QFileDevice::ExeOwner;
// Mask for comparing permissions: Qt may also report the current user's rights in separate
// ReadUser, WriteUser and ExeUser bits, which would make an exact 0700 folder look different.
constexpr QFileDevice::Permissions kAnyoneAll = QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                                | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                                | QFileDevice::ReadOther | QFileDevice::WriteOther
                                                | QFileDevice::ExeOther;

// The file's folder exists as 0700: created so (no moment with wider rights), or narrowed when
// another part of the program created it first.
void makePrivateFolder(const QString &folder)
{
    const QFileInfo info(folder);
    if (!info.isDir()) {
        // mkpath creates the parents with default rights and mkdir only the last folder with 0700.
        // For /a/b/c, /a/b comes from mkpath and c from mkdir.
        if (!QDir().mkpath(info.absolutePath()) || !QDir().mkdir(folder, kOwnerOnlyFolder))
            throw DatabaseError(QStringLiteral("No se pudo crear la carpeta %1.").arg(folder));
        return;
    }
    // Rights are set only when they differ from 0700, so a folder that already has them costs no
    // change.
    if ((info.permissions() & kAnyoneAll) != kOwnerOnlyFolder && !QFile::setPermissions(folder, kOwnerOnlyFolder))
        throw DatabaseError(QStringLiteral("No se pudo proteger la carpeta %1.").arg(folder));
}

} // namespace

SecretStore &SecretStore::instance()
{
    return installedStore.installedOr(
        [] { return FileSecretStore(FileSecretStore::defaultFilePath()); });
}

void SecretStore::setInstance(SecretStore *store)
{
    installedStore.setInstance(store);
}

FileSecretStore::FileSecretStore(QString filePath)
    : m_filePath(std::move(filePath))
{
}

QString FileSecretStore::defaultFilePath()
{
    // GenericConfigLocation carries no application name, so the program's own folder is appended
    // here.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Vendrix/secretos.json");
}

std::optional<QString> FileSecretStore::read(const QString &key) const
{
    // A missing file, an unreadable one and an unknown key all end in an undefined value, which is
    // not a string and so reads as absent. A number or object stored under the key reads as absent
    // too.
    const QJsonValue value = load().value_or(QJsonObject()).value(key);
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

void FileSecretStore::write(const QString &key, const QString &value)
{
    QJsonObject secrets = loadForChange();
    // Storing the value already held leaves the file untouched. The comparison is with a JSON
    // string, so a missing key differs even from an empty value, which is then stored.
    if (secrets.value(key) == QJsonValue(value))
        return;
    secrets.insert(key, value);
    save(secrets);
}

void FileSecretStore::remove(const QString &key)
{
    QJsonObject secrets = loadForChange();
    if (!secrets.contains(key))
        return;
    secrets.remove(key);
    save(secrets);
}

std::optional<QString> FileSecretStore::takeDamageNotice()
{
    // Called for the flags it sets; its result is not needed. Each exchange below clears its flag,
    // so a message is given once.
    load();
    if (std::exchange(m_unreadableToTell, false)) {
        // m_unreadable holds a value here: load() sets it together with m_unreadableToTell and
        // nothing resets it.
        return QStringLiteral("No se pudo leer el archivo de claves: %1 (%2). Las claves guardadas "
                              "no se usan en esta sesión y no se guardan claves nuevas; revisá el "
                              "archivo y volvé a abrir el programa.")
            .arg(QDir::toNativeSeparators(m_filePath), *m_unreadable);
    }
    if (!std::exchange(m_damageToTell, false))
        return std::nullopt;
    return QStringLiteral("El archivo de claves estaba dañado y se guardó aparte. Volvé a ingresar "
                          "las claves guardadas (Gemini, WooCommerce) en la configuración.");
}

std::optional<QJsonObject> FileSecretStore::load() const
{
    // After one failed read the file is not tried again, so a later change cannot succeed halfway
    // through a run that has been reading the secrets as absent.
    if (m_unreadable)
        return std::nullopt;
    QFile file(m_filePath);
    if (!file.exists())
        return QJsonObject();
    QByteArray content;
    if (file.open(QIODevice::ReadOnly))
        content = file.readAll();
    // Checked before parsing: a failed open or read leaves content empty or cut short, which would
    // otherwise parse as damage and get a possibly valid file set aside.
    if (file.error() != QFileDevice::NoError) {
        // The content may be valid: nothing may replace it or set it aside.
        m_unreadable = file.errorString();
        m_unreadableToTell = true;
        return std::nullopt;
    }
    // Closed before the file may be set aside, since Windows can refuse to move an open file.
    file.close();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(content, &error);
    // Valid JSON of another shape, such as an array, counts as damage, and so does an empty file.
    if (error.error == QJsonParseError::NoError && document.isObject())
        return document.object();
    m_damageToTell = true;
    if (setDamagedFileAside(m_filePath).isEmpty())
        return std::nullopt;
    return QJsonObject();
}

QJsonObject FileSecretStore::loadForChange() const
{
    std::optional<QJsonObject> secrets = load();
    // load() returns nothing for two reasons; m_unreadable tells an unreadable file from a damaged
    // one still in place.
    if (!secrets && m_unreadable) {
        throw DatabaseError(QStringLiteral("No se pudo leer el archivo de claves %1 (%2); no se "
                                           "guarda nada en él para no perder las claves que tiene.")
                                .arg(m_filePath, *m_unreadable));
    }
    if (!secrets) {
        throw DatabaseError(QStringLiteral("El archivo de claves %1 está dañado y no se pudo apartar.")
                                .arg(m_filePath));
    }
    return *secrets;
}

void FileSecretStore::save(const QJsonObject &secrets) const
{
    makePrivateFolder(QFileInfo(m_filePath).absolutePath());
    // QSaveFile writes to a temporary file and replaces the real one at commit(). When an earlier
    // step fails, the chain stops before commit() and the previous file stays whole.
    QSaveFile file(m_filePath);
    // The temporary file is made owner-only before any secret reaches it.
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(kOwnerOnly)
        || file.write(QJsonDocument(secrets).toJson(QJsonDocument::Compact)) < 0 || !file.commit()) {
        throw DatabaseError(QStringLiteral("No se pudo guardar el archivo de claves %1: %2")
                                .arg(m_filePath, file.errorString()));
    }
}
