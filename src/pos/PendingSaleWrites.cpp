/*
 * Keeps each pending receipt as a JSON file in a folder that belongs to one database. The syncId
 * alone determines the file's path, so save(), load() and remove() find the same file without an
 * index, and saving a syncId again replaces its content. all() needs no ids: it lists the folder.
 */
#include "PendingSaleWrites.h"

#include "data/storage/Database.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

namespace {

constexpr QFileDevice::Permissions kOwnerFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Names made of data never reach a path: a hash names the profile's folder and each file.
QString hashed(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}

QString profileFolder(const Database &db)
{
    // Hashing the absolute path gives each database file its own folder, and the same one whether
    // it was opened by a relative or an absolute path.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + QStringLiteral("/Vendrix/pending-sales/") + hashed(QFileInfo(db.path()).absoluteFilePath());
}

} // namespace

PendingSaleWrites::PendingSaleWrites(const Database &db, QString folder)
    : m_folder(folder.isEmpty() ? profileFolder(db) : std::move(folder))
{
}

bool PendingSaleWrites::save(const QString &syncId, const QByteArray &content) const
{
    if (!QDir().mkpath(m_folder))
        return false;
    // A folder also needs the execute bit, or its owner could not open the files inside.
    QFile::setPermissions(m_folder, kOwnerFile | QFileDevice::ExeOwner);
    // QSaveFile writes to a temporary file and commit() renames it into place, so a failure midway
    // leaves an earlier file of this syncId intact. A failed write() makes commit() return false,
    // so that one check covers both.
    QSaveFile file(filePath(syncId));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.setPermissions(kOwnerFile);
    file.write(content);
    if (!file.commit())
        return false;
    QFile::setPermissions(filePath(syncId), kOwnerFile);
    return true;
}

std::optional<QByteArray> PendingSaleWrites::load(const QString &syncId) const
{
    QFile file(filePath(syncId));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

void PendingSaleWrites::remove(const QString &syncId) const
{
    QFile::remove(filePath(syncId));
}

QList<QByteArray> PendingSaleWrites::all() const
{
    QFileInfoList files = QDir(m_folder).entryInfoList({QStringLiteral("*.json")}, QDir::Files);
    // Age is the time of the last write, so a receipt saved again moves to the end.
    std::sort(files.begin(), files.end(), [](const QFileInfo &a, const QFileInfo &b) {
        return a.lastModified() < b.lastModified();
    });
    QList<QByteArray> contents;
    for (const QFileInfo &info : files) {
        QFile file(info.filePath());
        // A file that cannot be opened is skipped, so one bad entry does not hide the others.
        if (file.open(QIODevice::ReadOnly))
            contents.append(file.readAll());
    }
    return contents;
}

QString PendingSaleWrites::filePath(const QString &syncId) const
{
    return m_folder + QLatin1Char('/') + hashed(syncId) + QStringLiteral(".json");
}
