/*
 * Tests a candidate database file in steps that go from cheap to costly and stops at the first
 * problem, which it returns as text. The file system is asked first, then SQLite opens the file
 * read-only, reads its table list and checks its structure. The queries run through firstText(),
 * which reports errors through a string that stays empty on success.
 */
#include "DatabaseCopyCheck.h"

#include "data/storage/Statement.h"

#include <QFileInfo>

#include <sqlite3.h>

#include <memory>

namespace {

// Lets unique_ptr close the connection on every return path of the check.
struct ConnectionCloser
{
    void operator()(sqlite3 *db) const { sqlite3_close_v2(db); }
};

// The first column of the first row of sql as text, or SQLite's reason in failure.
QString firstText(sqlite3 *db, const char *sql, QString *failure)
{
    // Stays null when preparing fails, and sqlite3_finalize accepts null, so the single call at
    // the end serves all outcomes.
    sqlite3_stmt *stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(stmt);
    // Stays empty when the statement ends without a row, which is not counted as a failure.
    QString text;
    if (rc == SQLITE_ROW)
        text = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
    else if (rc != SQLITE_DONE)
        *failure = sqliteErrorText(db, rc);
    sqlite3_finalize(stmt);
    return text;
}

} // namespace

QString databaseCopyProblem(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return QStringLiteral("no se encontró el archivo");
    // SQLite opens an empty file as a database without tables, so this case is caught here to give
    // a clearer reason.
    if (info.size() == 0)
        return QStringLiteral("el archivo está vacío");
    sqlite3 *raw = nullptr;
    // Read-only mode also keeps SQLite from creating the file if it vanished after the test above.
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    // SQLite usually hands back a connection even when opening fails, and it must be closed too.
    // It is therefore owned before rc is tested, and still open when its error text is read.
    std::unique_ptr<sqlite3, ConnectionCloser> db(raw);
    if (rc != SQLITE_OK)
        return QStringLiteral("no se pudo abrir (%1)").arg(sqliteErrorText(raw, rc));
    QString failure;
    // The sales and the settings record are what every copy of this program holds.
    const QString tables = firstText(raw,
                                     "SELECT count(*) FROM sqlite_master WHERE type = 'table' "
                                     "AND name IN ('Sale', 'BusinessProfile')",
                                     &failure);
    // Opening does not yet read the contents, so a file of another kind is first noticed by this
    // query.
    if (!failure.isEmpty())
        return QStringLiteral("no es una base de datos SQLite (%1)").arg(failure);
    // The argument 1 ends the check at the first problem found. A sound file gives the single row
    // "ok"; otherwise the row describes the damage, while a failure to run the check arrives in
    // failure.
    const QString check = firstText(raw, "PRAGMA quick_check(1)", &failure);
    if (!failure.isEmpty() || check != QLatin1String("ok")) {
        return QStringLiteral("la verificación de integridad encontró daños (%1)")
            .arg(failure.isEmpty() ? check : failure);
    }
    // Judged last, so that damage is reported before missing tables. The count arrives as text: a
    // file with Sale but no BusinessProfile gives "1" and is refused.
    if (tables != QLatin1String("2"))
        return QStringLiteral("no tiene las tablas de ventas y de configuración de este programa");
    return {};
}
