// The checkpoint after a quiet spell: the database file alone holds every committed change.
#include "data/IdleCheckpoint.h"
#include "data/storage/Database.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr qint64 kMinuteUs = 60LL * 1000000;

// The rows that a copy of the database file alone, without its -wal, holds.
int rowsInTheFileAlone(const QString &path, const QString &folder)
{
    const QString copy = folder + QStringLiteral("/copia.sqlite");
    QFile::remove(copy);
    if (!QFile::copy(path, copy))
        return -1;
    std::unique_ptr<Database> db = Database::open(copy);
    StatementHandle count =
        db->statement(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'venta'"));
    if (!count->step() || count->intValue(0) == 0)
        return 0;
    StatementHandle rows = db->statement(QStringLiteral("SELECT count(*) FROM venta"));
    return rows->step() ? int(rows->intValue(0)) : -1;
}

} // namespace

class TestIdleCheckpoint : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Looks at the given minutes after a write, with writes at some of them: the file alone
    // holds the rows once five minutes passed without a write.
    void checkpointsAfterFiveQuietMinutes_data()
    {
        QTest::addColumn<QList<int>>("looks");    // minutes after the first write
        QTest::addColumn<QList<int>>("writesAt"); // minutes with a write just before the look
        QTest::addColumn<int>("rowsInFile");      // after the last look
        QTest::newRow("five quiet minutes") << QList<int>{0, 1, 5} << QList<int>{} << 2;
        QTest::newRow("four quiet minutes") << QList<int>{0, 4} << QList<int>{} << 0;
        QTest::newRow("a write restarts the wait") << QList<int>{0, 3, 6} << QList<int>{3} << 0;
        QTest::newRow("five quiet minutes after the last write")
            << QList<int>{0, 3, 6, 8} << QList<int>{3} << 3;
    }
    void checkpointsAfterFiveQuietMinutes()
    {
        QFETCH(QList<int>, looks);
        QFETCH(QList<int>, writesAt);
        QFETCH(int, rowsInFile);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("pos_tienda.sqlite"));
        std::unique_ptr<Database> db = Database::open(path);
        // Another connection, as another program would keep, so that nothing else writes the
        // -wal back.
        std::unique_ptr<Database> other = Database::open(path);
        IdleCheckpoint idle(*db);
        db->exec(QStringLiteral("CREATE TABLE venta (total REAL)"));
        db->exec(QStringLiteral("INSERT INTO venta VALUES (1), (2)"));
        const DateTime start = DateTime::fromLocal(2026, 6, 1, 9, 0);
        for (const int minute : std::as_const(looks)) {
            if (writesAt.contains(minute))
                db->exec(QStringLiteral("INSERT INTO venta VALUES (3)"));
            idle.look(start.addMicroseconds(minute * kMinuteUs));
        }
        QCOMPARE(rowsInTheFileAlone(path, dir.path()), rowsInFile);
        if (rowsInFile > 0)
            QCOMPARE(QFileInfo(path + QStringLiteral("-wal")).size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestIdleCheckpoint)
#include "tst_idle_checkpoint.moc"
