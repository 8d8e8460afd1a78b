#include "SteppedDatabaseCopy.h"

#include "data/storage/DatabaseError.h"
#include "data/storage/Statement.h"

#include <QCoroTimer>
#include <QFile>

#include <sqlite3.h>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;

namespace {

// Pages per step: 1024 pages of 4 KiB take a few milliseconds.
constexpr int kPagesPerStep = 1024;

struct ConnectionCloser
{
    void operator()(sqlite3 *db) const { sqlite3_close_v2(db); }
};

} // namespace

QCoro::Task<void> copyDatabaseInSteps(sqlite3 *source, QString targetPath)
{
    if (!source)
        throw DatabaseError(QStringLiteral("la base de datos está cerrada"));
    {
        QFile file(targetPath);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                       QFile::ReadOwner | QFile::WriteOwner)) {
            throw DatabaseError(QStringLiteral("no se pudo crear el archivo %1 (%2)")
                                    .arg(targetPath, file.errorString()));
        }
    }
    QString failure;
    {
        sqlite3 *raw = nullptr;
        int rc = sqlite3_open_v2(targetPath.toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE,
                                 nullptr);
        std::unique_ptr<sqlite3, ConnectionCloser> target(raw);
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
    if (!failure.isEmpty()) {
        QFile::remove(targetPath);
        QFile::remove(targetPath + QStringLiteral("-journal"));
        throw DatabaseError(failure);
    }
}
