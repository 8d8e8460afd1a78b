/*
 * Stores pending receipts as one JSON file per key, in a folder of their own for each database.
 * Saving, loading and removing all find the file through existingPath, which goes by the key's
 * hash and ignores the label, so callers need only the key. Listing reads the files back with
 * their labels and leaves it to the caller to interpret the content.
 */
#include "PendingSaleWrites.h"

#include "data/DamagedFile.h"
#include "data/DurableFile.h"
#include "data/storage/Database.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>

namespace {

constexpr QFileDevice::Permissions kOwnerFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
const QString kSuffix = QStringLiteral(".json");

// Names made of data never reach a path: a hash names the profile's folder and each file.
QString hashed(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}

// The absolute path is hashed, so a database opened through a relative path gets the same folder,
// while one moved elsewhere gets a new one.
QString profileFolder(const Database &db)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + QStringLiteral("/Vendrix/pending-sales/") + hashed(QFileInfo(db.path()).absoluteFilePath());
}

// "<hash>.json" or "<hash>_<label>.json".
QString labelOf(const QString &fileName)
{
    // "<hash>_20240305140709_6_123450.json" gives "20240305140709_6_123450": a hex hash has no
    // underscore, so the first one ends it and later ones belong to the label.
    const QString stem = fileName.chopped(kSuffix.size());
    const qsizetype separator = stem.indexOf(QLatin1Char('_'));
    return separator < 0 ? QString() : stem.mid(separator + 1);
}

PendingSaleWrites::File fileAt(const QFileInfo &info)
{
    // The content stays unset when the file cannot be opened, which keeps an unreadable file
    // distinct from an empty one.
    PendingSaleWrites::File file{info.filePath(), labelOf(info.fileName()), info.lastModified(),
                                 std::nullopt};
    QFile reader(info.filePath());
    if (reader.open(QIODevice::ReadOnly))
        file.content = reader.readAll();
    return file;
}

} // namespace

PendingSaleWrites::PendingSaleWrites(const Database &db, QString folder)
    : m_folder(folder.isEmpty() ? profileFolder(db) : std::move(folder))
{
}

std::optional<QString> PendingSaleWrites::save(const QString &key, const QByteArray &content,
                                               const QString &label, bool durable) const
{
    if (!QDir().mkpath(m_folder))
        return QStringLiteral("no se pudo crear la carpeta %1")
            .arg(QDir::toNativeSeparators(m_folder));
    // A folder needs the execute permission to be entered, unlike the files in it.
    QFile::setPermissions(m_folder, kOwnerFile | QFileDevice::ExeOwner);
    static const QRegularExpression digits(QStringLiteral("^[0-9_]*$"));
    // A label with any other character is dropped whole and the file is saved without one, so no
    // separator or wildcard gets into the name.
    const QString safeLabel = digits.match(label).hasMatch() ? label : QString();
    // A key saved before keeps its file and that file's first label, even if this call brings
    // another; a second name would leave two files for one receipt.
    const QString path = existingPath(key).value_or(
        m_folder + QLatin1Char('/') + hashed(key)
        + (safeLabel.isEmpty() ? QString() : QLatin1Char('_') + safeLabel) + kSuffix);
    return durable ? writeFileDurably(path, content) : writeFileChecked(path, content);
}

std::optional<QByteArray> PendingSaleWrites::load(const QString &key) const
{
    const std::optional<QString> path = existingPath(key);
    if (!path)
        return std::nullopt;
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

void PendingSaleWrites::remove(const QString &key) const
{
    if (const std::optional<QString> path = existingPath(key))
        QFile::remove(*path);
}

QList<PendingSaleWrites::File> PendingSaleWrites::all() const
{
    // Files come back oldest change first; a folder not yet created gives an empty list.
    QFileInfoList infos = QDir(m_folder).entryInfoList({QStringLiteral("*") + kSuffix},
                                                       QDir::Files);
    std::sort(infos.begin(), infos.end(), [](const QFileInfo &a, const QFileInfo &b) {
        return a.lastModified() < b.lastModified();
    });
    QList<File> files;
    for (const QFileInfo &info : infos)
        files.append(fileAt(info));
    return files;
}

std::optional<PendingSaleWrites::File> PendingSaleWrites::fileOf(const QString &key) const
{
    const std::optional<QString> path = existingPath(key);
    return path ? std::optional(fileAt(QFileInfo(*path))) : std::nullopt;
}

QString PendingSaleWrites::setAside(const File &file) const
{
    return setDamagedFileAside(file.path);
}

std::optional<QString> PendingSaleWrites::existingPath(const QString &key) const
{
    const QString stem = hashed(key);
    // Both name forms are searched because the label is not known here. Hashes all have the same
    // length, so one key's pattern cannot match another key's file.
    const QStringList names = QDir(m_folder).entryList(
        {stem + kSuffix, stem + QStringLiteral("_*") + kSuffix}, QDir::Files);
    if (names.isEmpty())
        return std::nullopt;
    return m_folder + QLatin1Char('/') + names.first();
}
