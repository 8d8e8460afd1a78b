#include "SteppedDatabaseCopy.h"

#include "data/DurableFile.h"
#include "data/storage/DatabaseError.h"
#include "data/storage/Statement.h"

#include <QCoroFuture>
#include <QCoroTimer>
#include <QFile>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>

#include <sqlite3.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>

using namespace std::chrono_literals;

namespace {

// Pages per step: 1024 pages of 4 KiB take a few milliseconds.
constexpr int kPagesPerStep = 1024;

struct ConnectionCloser
{
    void operator()(sqlite3 *db) const { sqlite3_close_v2(db); }
};

// Waits until the file's content is on the disk; answers the system's reason when it is not.
QString flushToDisk(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return file.errorString();
    return syncHandleToDisk(file.handle()) ? QString()
                                           : QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

QCoro::Task<void> copyDatabaseInSteps(sqlite3 *source, QString targetPath)
{
    if (!source)
        throw DatabaseError(QStringLiteral("la base de datos está cerrada"));
    if (!QFileInfo(targetPath).isFile() || QFileInfo(targetPath).size() != 0)
        throw DatabaseError(QStringLiteral("el archivo %1 no está vacío").arg(targetPath));
    QString failure;
    {
        sqlite3 *raw = nullptr;
        int rc = sqlite3_open_v2(targetPath.toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE,
                                 nullptr);
        std::unique_ptr<sqlite3, ConnectionCloser> target(raw);
        // A failed copy is removed whole, so the new file needs no journal; it reaches the disk
        // once at the end, off the interface thread, rather than in the last step.
        if (rc == SQLITE_OK)
            rc = sqlite3_exec(raw, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF", nullptr,
                              nullptr, nullptr);
        sqlite3_backup *backup =
            rc == SQLITE_OK ? sqlite3_backup_init(raw, "main", source, "main") : nullptr;
        if (!backup) {
            failure = sqliteErrorText(raw, sqlite3_errcode(raw));
        } else {
            do {
                rc = sqlite3_backup_step(backup, kPagesPerStep);
                if (rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
                    co_await QCoro::sleepFor(rc == SQLITE_OK ? 0ms : 10ms);
            } while (rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED);
            sqlite3_backup_finish(backup);
            if (rc != SQLITE_DONE)
                failure = sqliteErrorText(raw, rc);
        }
    }
    if (failure.isEmpty())
        failure = co_await QtConcurrent::run(&flushToDisk, targetPath);
    if (!failure.isEmpty())
        throw DatabaseError(failure);
}

QCoro::Task<void> copyDatabaseFileInSteps(QString sourcePath, QString targetPath)
{
    sqlite3 *raw = nullptr;
    const int rc = sqlite3_open_v2(sourcePath.toUtf8().constData(), &raw, SQLITE_OPEN_READONLY,
                                   nullptr);
    std::unique_ptr<sqlite3, ConnectionCloser> source(raw);
    if (rc != SQLITE_OK)
        throw DatabaseError(sqliteErrorText(raw, rc));
    co_await copyDatabaseInSteps(raw, targetPath);
}
