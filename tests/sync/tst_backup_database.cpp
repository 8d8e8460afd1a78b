// The backup of the open profile database: a consistent copy that never destroys a file.
#include "BackupTestFixture.h"

#include "sync/backup/DatabaseBackup.h"

#include "data/PreferenceStore.h"
#include "data/ProfileDatabaseOpens.h"

#include <QFile>
#include <QTest>

#include <sqlite3.h>

namespace {

// Runs writeDatabaseBackup on a real profile database and checks what it leaves on disk. Each test
// prepares files, rows or a user, calls the backup helper, which waits for the coroutine to end,
// and then looks at the Outcome's message, at the target file and mostly at leftover "*.parcial*"
// files. Failures are provoked by closing the database, choosing a target that cannot be written
// or logging in another user. All state lives in one fixture that is rebuilt around each test.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives an empty array, so a target that has vanished differs
    // from the non-empty bytes read earlier.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestBackupDatabase : public QObject
{
    Q_OBJECT

private:
    // New for every test and every data row, so a closed database, added clients or another login
    // never reach the next one.
    std::unique_ptr<BackupTestFixture> m_f;

    QString documentsFile(const QString &name) { return m_f->profile().home().documentsFile(name); }
    Outcome backup(const QString &target)
    {
        // Runs an event loop until the task ends, so a copy that suspends between steps still
        // reads as one call.
        return QCoro::waitFor(writeDatabaseBackup(m_f->state(), target));
    }
    QStringList partialFiles(const QString &folder)
    {
        // The trailing star also matches files that SQLite would put beside an unfinished copy,
        // such as "x.parcial-journal". Subfolders are not searched.
        return QDir(folder).entryList({QStringLiteral("*.parcial*")}, QDir::Files);
    }

private Q_SLOTS:
    void init() { m_f = std::make_unique<BackupTestFixture>(); }
    // Must empty m_f before the next init: assigning over a live fixture would build the new one
    // first, and the old one's destructor would then set the SyncStopping instance back to null.
    void cleanup() { m_f.reset(); }

    void namesAndPaths()
    {
        // The clock counts microseconds and the name milliseconds: 1741176423123456 loses its last
        // three digits.
        QCOMPARE(proposedBackupFileName(DateTime::fromMicrosecondsSinceEpoch(1741176423123456)),
                 QStringLiteral("backup_brenvol_1741176423123.sqlite"));
        QCOMPARE(databaseFilePath(m_f->db()), QFileInfo(m_f->profile().path()).absoluteFilePath());
    }

    void theCopyHoldsEveryRowWhileAnotherConnectionWrites()
    {
        for (int i = 0; i < 500; ++i)
            BackupTestFixture::addClient(m_f->db(), QStringLiteral("Cliente %1").arg(i));
        // Another program has a write open and not committed: the copy holds what is stored.
        sqlite3 *other = nullptr;
        QCOMPARE(sqlite3_open(m_f->profile().path().toUtf8().constData(), &other), SQLITE_OK);
        // BEGIN IMMEDIATE takes the write lock at once and this connection keeps it until the
        // ROLLBACK, so the backup has to succeed without that lock.
        QCOMPARE(sqlite3_exec(other,
                              "BEGIN IMMEDIATE; INSERT INTO Client (name) VALUES ('Sin confirmar')",
                              nullptr, nullptr, nullptr),
                 SQLITE_OK);
        const QString target = documentsFile(QStringLiteral("copia.sqlite"));
        const Outcome outcome = backup(target);
        // Released before the outcome is checked, because a failing QVERIFY returns at once and
        // would leave the lock held and the connection open.
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);

        QVERIFY2(outcome.succeeded, qPrintable(outcome.message));
        QCOMPARE(outcome.message, QStringLiteral("Copia de seguridad guardada en:\n") + target);
        const QStringList names = BackupTestFixture::clientNames(target);
        // The 500 clients added above and the fixture's "Original".
        QCOMPARE(names.size(), 501);
        QVERIFY(!names.contains(QStringLiteral("Sin confirmar")));
        QVERIFY(m_f->db().isOpen());
        QVERIFY(partialFiles(m_f->profile().home().documents()).isEmpty());
    }

    void anExistingFileIsReplacedOnlyByACompleteCopy()
    {
        const QString target = documentsFile(QStringLiteral("copia.sqlite"));
        BackupTestFixture::writeProgramDatabase(target, QStringLiteral("Copia vieja"));
        const QByteArray old = bytesOf(target);

        // A copy that cannot be made leaves the file as it was.
        m_f->db().close();
        const Outcome failed = backup(target);
        QVERIFY(!failed.succeeded);
        QVERIFY2(failed.message.startsWith(QStringLiteral("Error al crear backup: ")),
                 qPrintable(failed.message));
        // Compared byte for byte, which also shows changes that a list of client names would hide.
        QCOMPARE(bytesOf(target), old);

        m_f->db().reopen();
        const Outcome done = backup(target);
        QVERIFY2(done.succeeded, qPrintable(done.message));
        // "Copia vieja" is gone: the copy replaces the old file and does not merge with it.
        QCOMPARE(BackupTestFixture::clientNames(target), QStringList{QStringLiteral("Original")});
        QVERIFY(partialFiles(m_f->profile().home().documents()).isEmpty());
    }

    void aPlaceThatCannotBeWrittenFails_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder is a file") << "nota.txt/copia.sqlite" << "no se pudo crear el archivo";
        // This target fails later than the first row's: the copy can be written, but not put in
        // the folder's place, so a partial file has to be removed.
        QTest::newRow("target is a folder") << "carpeta" << "no se pudo reemplazar";
    }
    void aPlaceThatCannotBeWrittenFails()
    {
        QFETCH(QString, target);
        QFETCH(QString, reason);
        QFile note(documentsFile(QStringLiteral("nota.txt")));
        QVERIFY(note.open(QIODevice::WriteOnly));
        note.close();
        // The inner folder keeps "carpeta" from being empty, and the last check shows that its
        // content survives the failed replacement.
        QVERIFY(QDir().mkpath(documentsFile(QStringLiteral("carpeta/dentro"))));

        const Outcome outcome = backup(documentsFile(target));
        QVERIFY(!outcome.succeeded);
        QVERIFY2(outcome.message.startsWith(QStringLiteral("Error al crear backup: ") + reason),
                 qPrintable(outcome.message));
        QVERIFY(partialFiles(m_f->profile().home().documents()).isEmpty());
        QVERIFY(QFileInfo(documentsFile(QStringLiteral("carpeta/dentro"))).isDir());
    }

    // Each row is a pattern that the test fills in: %1 is the database file, %2 its folder, %3 the
    // folder's name, %4 the file's name and %5 a link to the folder. For /h/datos/pos.sqlite the
    // ".." row gives /h/datos/../datos/pos.sqlite.
    void theLiveDatabaseIsNoTarget_data()
    {
        QTest::addColumn<QString>("spelling");
        QTest::newRow("database") << "%1";
        QTest::newRow("write-ahead log") << "%1-wal";
        QTest::newRow("shared memory") << "%1-shm";
        QTest::newRow("through ..") << "%2/../%3/%4";
        QTest::newRow("through a link") << "%5/%4";
    }
    void theLiveDatabaseIsNoTarget()
    {
        QFETCH(QString, spelling);
        BackupTestFixture::addClient(m_f->db(), QStringLiteral("Reciente"));
        const QFileInfo live(m_f->profile().path());
        const QString link = documentsFile(QStringLiteral("enlace"));
        // The link leads to the folder, not to the file, so comparing file paths as plain text
        // would not recognise the database.
        QVERIFY(QFile::link(live.absolutePath(), link));
        const QString target = QString(spelling)
                                   .replace(QStringLiteral("%1"), live.absoluteFilePath())
                                   .replace(QStringLiteral("%2"), live.absolutePath())
                                   .replace(QStringLiteral("%3"), live.absoluteDir().dirName())
                                   .replace(QStringLiteral("%4"), live.fileName())
                                   .replace(QStringLiteral("%5"), link);

        const Outcome outcome = backup(target);
        QVERIFY(!outcome.succeeded);
        QCOMPARE(outcome.message, QStringLiteral("Error al crear backup: Elegí otro archivo: ese "
                                                 "es la base de datos en uso."));
        // All the spellings lead into the live database's folder, so a partial copy would be
        // looked for there.
        QVERIFY(partialFiles(live.absolutePath()).isEmpty());
        QVERIFY(m_f->db().isOpen());
        // A write after the refusal, read back below on another connection, shows that the open
        // database still works and lost no row.
        BackupTestFixture::addClient(m_f->db(), QStringLiteral("Después"));
        QCOMPARE(BackupTestFixture::clientNames(live.absoluteFilePath()),
                 (QStringList{QStringLiteral("Original"), QStringLiteral("Reciente"),
                              QStringLiteral("Después")}));
    }

    // Copies that interrupted backups left, in the chosen folder and the program's own, are
    // removed once a backup has ended; the copy that an interrupted restore was putting in
    // place of a missing profile database stays for start-up to offer.
    void staleCopiesAreRemovedOnceABackupEnds_data()
    {
        QTest::addColumn<bool>("succeeds");
        QTest::newRow("a backup made") << true;
        QTest::newRow("a backup that failed") << false;
    }
    void staleCopiesAreRemovedOnceABackupEnds()
    {
        QFETCH(bool, succeeds);
        const QString chosen = documentsFile(QStringLiteral("pendrive"));
        const QString backups = documentsFile(QStringLiteral("Vendrix_Backups"));
        QVERIFY(QDir().mkpath(chosen) && QDir().mkpath(backups));
        const QStringList stale{chosen + QStringLiteral("/copia.sqlite.0a1b2c3d4e5f6071.parcial"),
                                backups
                                    + QStringLiteral("/prueba_2025-03-05_09-07-03.sqlite."
                                                     "8899aabbccddeeff.parcial"),
                                documentsFile(QStringLiteral("pos_prueba.sqlite.0011223344556677."
                                                             "parcial"))};
        // A restore runs only on a profile opened here.
        recordDatabaseOpen(PreferenceStore::instance(), QStringLiteral("otra"));
        // Unlike the three stale copies, this one belongs to a profile recorded as opened whose
        // database file the test never creates, so it has to stay.
        const QString restoreTrace =
            documentsFile(QStringLiteral("pos_otra.sqlite.7766554433221100.parcial"));
        for (const QString &path : stale + QStringList{restoreTrace}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // These bytes are no SQLite database, so the removal cannot depend on opening the file
            // as one.
            file.write(QByteArray(4096, 'x'));
        }
        // A closed database makes the backup fail, and the stale copies have to go all the same.
        if (!succeeds)
            m_f->db().close();

        const Outcome outcome = backup(chosen + QStringLiteral("/copia.sqlite"));
        QCOMPARE(outcome.succeeded, succeeds);
        for (const QString &path : stale)
            QVERIFY2(!QFile::exists(path), qPrintable(path));
        QVERIFY(QFile::exists(restoreTrace));
        if (!succeeds)
            m_f->db().reopen();
    }

    void aUserWithoutTheRightMakesNoCopy()
    {
        // Only the logged-in user differs from a backup that succeeds, so the refusal comes from
        // the role's permissions.
        loginAs(m_f->state(), m_f->cashier);
        const QString target = documentsFile(QStringLiteral("copia.sqlite"));
        const Outcome outcome = backup(target);
        QVERIFY(!outcome.succeeded);
        QVERIFY2(outcome.message.contains(QStringLiteral("no tiene permiso")),
                 qPrintable(outcome.message));
        QVERIFY(!QFile::exists(target));
    }
};

QTEST_GUILESS_MAIN(TestBackupDatabase)
#include "tst_backup_database.moc"
