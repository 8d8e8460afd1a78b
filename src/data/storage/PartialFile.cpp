/*
 * Builds files under a temporary name and swaps them into place once complete, and clears away
 * those that an interrupted run left. A PartialFile creates its file, locks it and lists its path
 * in heldPaths; commit() flushes and renames it, and the destructor deletes it if that did not
 * happen. The cleanup consults heldPaths for this process and the lock for others. Outside Windows
 * that lock is a flock on m_handle, so it ends when the handle is closed or the process dies.
 */
#include "PartialFile.h"

#include "DatabaseError.h"

#include "data/DurableFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

// The partial files this process holds. The cleanup never opens them: closing its handle
// would drop the locks SQLite holds on them.
QMutex heldMutex;
// Shared by all threads, so it is touched only under heldMutex. Paths are compared as plain text,
// in the spelling that hold() received.
QSet<QString> heldPaths;

void hold(const QString &path)
{
    const QMutexLocker lock(&heldMutex);
    heldPaths.insert(path);
}

void letGo(const QString &path)
{
    const QMutexLocker lock(&heldMutex);
    heldPaths.remove(path);
}

bool heldHere(const QString &path)
{
    const QMutexLocker lock(&heldMutex);
    return heldPaths.contains(path);
}

// Reads errno, so call it before another system call can overwrite the reason.
QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// The greedy group takes all but the last suffix: "a.db.0123456789abcdef.parcial" gives "a.db".
// Digits must be lower case, as the constructor writes them.
const QRegularExpression &partialNamePattern()
{
    static const QRegularExpression pattern(QStringLiteral("^(.+)\\.[0-9a-f]{16}\\.parcial$"));
    return pattern;
}

#ifndef Q_OS_WIN
// Whether the handle is still the file named path (another process's cleanup may have removed
// a new file before it was locked).
bool isFileAt(int handle, const QString &path)
{
    struct stat opened = {};
    struct stat named = {};
    // Device and inode together identify a file. If the name was removed, stat fails; if it now
    // names another file, the inodes differ.
    return ::fstat(handle, &opened) == 0 && ::stat(QFile::encodeName(path).constData(), &named) == 0
           && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}
#endif

} // namespace

PartialFile::PartialFile(QString finalPath) : m_finalPath(std::move(finalPath))
{
    for (;;) {
        m_path = QStringLiteral("%1.%2.parcial")
                     .arg(m_finalPath)
                     .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
#ifdef Q_OS_WIN
        // Windows does not remove a file that another program has open; this process's own
        // partial files are known by name.
        QFile file(m_path);
        // NewOnly makes the open fail on an existing file instead of emptying it. The handle
        // closes when the loop iteration ends.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                      QFile::ReadOwner | QFile::WriteOwner))
            break;
        if (QFileInfo::exists(m_path))
            continue;
        throw DatabaseError(
            QStringLiteral("no se pudo crear el archivo %1 (%2)").arg(m_path, file.errorString()));
#else
        // O_EXCL makes checking and creating one step. O_CLOEXEC keeps a started program from
        // inheriting the handle, which would keep the lock alive after this process closes it.
        m_handle = ::open(QFile::encodeName(m_path).constData(),
                          O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (m_handle < 0 && errno == EEXIST)
            continue;
        if (m_handle < 0) {
            throw DatabaseError(
                QStringLiteral("no se pudo crear el archivo %1 (%2)").arg(m_path, systemError()));
        }
        // flock waits while another process's cleanup has the file locked. If that cleanup then
        // unlinked it, isFileAt answers false and the loop starts again with a new name.
        if (::flock(m_handle, LOCK_EX) == 0 && isFileAt(m_handle, m_path))
            break;
        ::close(m_handle);
        m_handle = -1;
#endif
    }
    hold(m_path);
}

// Deletes before releasing, so the file stays held until it is gone.
PartialFile::~PartialFile()
{
    if (!m_committed) {
        for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm"),
                                      QStringLiteral("-journal")})
            QFile::remove(m_path + suffix);
    }
    release();
}

// May run twice, from commit() and then from the destructor: the handle is -1 by then and removing
// an absent path does nothing.
void PartialFile::release() noexcept
{
#ifndef Q_OS_WIN
    if (m_handle >= 0)
        ::close(m_handle);
    m_handle = -1;
#endif
    letGo(m_path);
}

void PartialFile::commit()
{
    // If this throws before the rename, m_committed stays false and the destructor removes the
    // temporary file. If only the folder flush failed, that name no longer exists and the new file
    // stays at the final path.
    renameInPlace(m_path, m_finalPath);
    m_committed = true;
    release();
}

void renameInPlace(const QString &from, const QString &to)
{
    {
        // Read-write: Windows flushes only a handle that may write.
        QFile file(from);
        if (!file.open(QIODevice::ReadWrite))
            throw DatabaseError(
                QStringLiteral("no se pudo abrir %1 (%2)").arg(from, file.errorString()));
        // Must come before the rename: otherwise a power cut could leave the final name on a file
        // whose content never reached the disk.
        if (!syncHandleToDisk(file.handle()))
            throw DatabaseError(
                QStringLiteral("no se pudo guardar %1 (%2)").arg(from, systemError()));
    }
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(from).toStdString(),
                            QFile::encodeName(to).toStdString(), error);
    if (error) {
        throw DatabaseError(QStringLiteral("no se pudo reemplazar %1 (%2)")
                                .arg(to, QString::fromLocal8Bit(error.message())));
    }
    // A failure here is reported although the rename is done, so the target already is the new
    // file.
    if (const auto failure = syncFolderToDisk(QFileInfo(to).absolutePath()))
        throw DatabaseError(QStringLiteral("no se pudo guardar %1 (%2)").arg(to, *failure));
}

void copyFileInPlace(const QString &source, const QString &target)
{
    // Declared before the two QFiles so that it is destroyed after them: when something throws,
    // both are closed before the temporary file is removed.
    PartialFile copy(target);
    QFile from(source);
    QFile to(copy.path());
    if (!from.open(QIODevice::ReadOnly))
        throw DatabaseError(
            QStringLiteral("no se pudo leer %1 (%2)").arg(source, from.errorString()));
    if (!to.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw DatabaseError(
            QStringLiteral("no se pudo escribir %1 (%2)").arg(copy.path(), to.errorString()));
    constexpr qint64 kChunk = 1 << 20;
    while (!from.atEnd()) {
        const QByteArray chunk = from.read(kChunk);
        // A failed read returns an empty array, which would pass the write check below, so the
        // error is tested first.
        if (from.error() != QFileDevice::NoError)
            throw DatabaseError(
                QStringLiteral("no se pudo leer %1 (%2)").arg(source, from.errorString()));
        if (to.write(chunk) != chunk.size())
            throw DatabaseError(
                QStringLiteral("no se pudo escribir %1 (%2)").arg(copy.path(), to.errorString()));
    }
    if (to.size() != from.size())
        throw DatabaseError(QStringLiteral("la copia de %1 quedó incompleta").arg(source));
    // Both must be closed here because commit() opens the copy again to flush it and then renames
    // it.
    to.close();
    from.close();
    copy.commit();
}

bool isPartialFileName(const QString &fileName)
{
    return partialNamePattern().match(fileName).hasMatch();
}

QString partialFileTarget(const QString &partialPath)
{
    const QRegularExpressionMatch match = partialNamePattern().match(partialPath);
    return match.hasMatch() ? match.captured(1) : QString();
}

QStringList removeStalePartialFiles(const QString &folder,
                                    const std::function<bool(const QString &path)> &keep)
{
    QStringList removed;
    const QDir dir(folder);
    // Hidden is included because a target whose name begins with a dot gives a temporary name that
    // does too.
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden)) {
        const QString path = dir.filePath(name);
        if (!isPartialFileName(name) || heldHere(path) || (keep && keep(path)))
            continue;
#ifdef Q_OS_WIN
        if (QFile::remove(path))
            removed << name;
#else
        const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        if (handle < 0)
            continue;
        // A copy under way holds its lock until it is renamed or removed.
        if (::flock(handle, LOCK_EX | LOCK_NB) == 0 && isFileAt(handle, path)
            && ::unlink(QFile::encodeName(path).constData()) == 0) {
            removed << name;
        }
        ::close(handle);
#endif
    }
    return removed;
}
