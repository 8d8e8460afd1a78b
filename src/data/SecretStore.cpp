#include "SecretStore.h"

#include "ProcessInstance.h"
#include "data/storage/DatabaseError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

ProcessInstance<SecretStore> installedStore;

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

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
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Vendrix/secretos.json");
}

std::optional<QString> FileSecretStore::read(const QString &key) const
{
    const QJsonValue value = load().value(key);
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

void FileSecretStore::write(const QString &key, const QString &value)
{
    QJsonObject secrets = load();
    if (secrets.value(key) == QJsonValue(value))
        return;
    secrets.insert(key, value);
    save(secrets);
}

void FileSecretStore::remove(const QString &key)
{
    QJsonObject secrets = load();
    if (!secrets.contains(key))
        return;
    secrets.remove(key);
    save(secrets);
}

// A missing file holds no secret; a damaged one is an error, so that a write never replaces
// secrets it could not read.
QJsonObject FileSecretStore::load() const
{
    QFile file(m_filePath);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly)) {
        throw DatabaseError(QStringLiteral("No se pudo leer el archivo de claves %1: %2")
                                .arg(m_filePath, file.errorString()));
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        throw DatabaseError(QStringLiteral("El archivo de claves %1 está dañado.").arg(m_filePath));
    }
    return document.object();
}

void FileSecretStore::save(const QJsonObject &secrets) const
{
    const QString folder = QFileInfo(m_filePath).absolutePath();
    if (!QDir(folder).exists()) {
        if (!QDir().mkpath(folder))
            throw DatabaseError(QStringLiteral("No se pudo crear la carpeta %1.").arg(folder));
        QFile::setPermissions(folder, kOwnerOnly | QFileDevice::ExeOwner);
    }
    QSaveFile file(m_filePath);
    // The temporary file is made owner-only before any secret reaches it.
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(kOwnerOnly)
        || file.write(QJsonDocument(secrets).toJson(QJsonDocument::Compact)) < 0 || !file.commit()) {
        throw DatabaseError(QStringLiteral("No se pudo guardar el archivo de claves %1: %2")
                                .arg(m_filePath, file.errorString()));
    }
}
