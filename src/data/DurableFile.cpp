/*
 * Replaces a file's content by way of a temporary file beside it, so that the target's name passes
 * from the complete old bytes to the complete new ones. Both public writers go through
 * replaceFile, which has writeTemporary create and verify the new file, renames it over the target
 * and then, if asked to wait for the disk, syncs the folder. The functions that answer an optional
 * text give nothing on success and the reason on failure.
 */
#include "DurableFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

// Reads errno, so it must be called right after the failing call, before another one can overwrite
// it.
QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Waits until what was written through the open file is on the disk.
bool syncToDisk(int handle)
{
#ifdef Q_OS_WIN
    return _commit(handle) == 0;
#else
    // A signal can interrupt fsync before it is done; EINTR therefore means try again, and other
    // errors end the loop.
    int rc;
    do {
        rc = ::fsync(handle);
    } while (rc != 0 && errno == EINTR);
    return rc == 0;
#endif
}

// A rename reaches the disk with the folder's entry.
std::optional<QString> syncFolder(const QString &folder)
{
#ifdef Q_OS_WIN
    // There is no folder sync on this branch: it reports success without doing anything.
    Q_UNUSED(folder);
    return std::nullopt;
#else
    const int handle = ::open(QFile::encodeName(folder).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return systemError();
    const bool synced = syncToDisk(handle);
    // The text is taken before close, which may change errno.
    const QString failure = synced ? QString() : systemError();
    ::close(handle);
    return synced ? std::nullopt : std::optional(failure);
#endif
}

std::optional<QString> writeAll(QFile &file, const QByteArray &bytes)
{
    // A write may take fewer bytes than offered: of 10 bytes the first may take 4, and the next
    // then offers the 6 from offset 4. Empty content skips the loop.
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 count = file.write(bytes.constData() + written, bytes.size() - written);
        // Zero counts as a failure too; otherwise a write that makes no progress would loop
        // forever.
        if (count <= 0)
            return file.errorString();
        written += count;
    }
    return std::nullopt;
}

enum class Wait { ForTheDisk, No };

// The new content, complete (and on the disk), under the temporary name.
std::optional<QString> writeTemporary(const QString &temporary, const QByteArray &bytes,
                                      QFileDevice::Permissions permissions, Wait wait)
{
    // NewOnly makes the open fail if the name is taken, so existing content is not overwritten.
    QFile file(temporary);
    // Unbuffered: every write reaches the system and its failure is seen here.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered, permissions))
        return file.errorString();
    if (const auto failure = writeAll(file, bytes))
        return failure;
    // This comes before the rename, or a crash could leave the final name pointing at content that
    // never reached the disk.
    if (wait == Wait::ForTheDisk && !syncToDisk(file.handle()))
        return systemError();
    if (file.size() != bytes.size())
        return QStringLiteral("el archivo quedó incompleto (%1 de %2 bytes)")
            .arg(file.size())
            .arg(bytes.size());
    // Closed before the last error check so that a failure while closing is reported as well.
    file.close();
    if (file.error() != QFileDevice::NoError)
        return file.errorString();

    // A second QFile opens the file afresh by name, so the comparison covers what a later reader
    // would get.
    QFile written(temporary);
    if (!written.open(QIODevice::ReadOnly))
        return written.errorString();
    if (written.readAll() != bytes)
        return QStringLiteral("el archivo no se leyó igual a lo escrito");
    return std::nullopt;
}

std::optional<QString> replaceFile(const QString &path, const QByteArray &bytes,
                                   QFileDevice::Permissions permissions, Wait wait)
{
    // The temporary file shares the target's folder because a rename replaces a file in one step
    // only within one file system. For "/d/a.json" it is "/d/.a.json.nuevo-" plus a random number
    // in base 36.
    const QFileInfo target(path);
    const QString temporary = target.absolutePath() + QStringLiteral("/.") + target.fileName()
                              + QStringLiteral(".nuevo-")
                              + QString::number(QRandomGenerator::global()->generate64(), 36);
    if (auto failure = writeTemporary(temporary, bytes, permissions, wait)) {
        QFile::remove(temporary);
        return failure;
    }
    // With an error_code the rename reports failure through it instead of throwing.
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(temporary).toStdString(),
                            QFile::encodeName(target.absoluteFilePath()).toStdString(), error);
    if (error) {
        QFile::remove(temporary);
        return QString::fromStdString(error.message());
    }
    // The folder comes last because its entry changes with the rename; path already names the new
    // bytes by then, whatever this step answers.
    return wait == Wait::ForTheDisk ? syncFolder(target.absolutePath()) : std::nullopt;
}

} // namespace

std::optional<QString> writeFileDurably(const QString &path, const QByteArray &bytes,
                                        QFileDevice::Permissions permissions)
{
    return replaceFile(path, bytes, permissions, Wait::ForTheDisk);
}

std::optional<QString> writeFileChecked(const QString &path, const QByteArray &bytes,
                                        QFileDevice::Permissions permissions)
{
    return replaceFile(path, bytes, permissions, Wait::No);
}

bool syncHandleToDisk(int handle)
{
    return syncToDisk(handle);
}

std::optional<QString> syncFolderToDisk(const QString &folder)
{
    return syncFolder(folder);
}
