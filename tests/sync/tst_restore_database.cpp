// Restoring the profile database from a picked copy: what is refused, what is replaced, and
// how a failure keeps the current database working.
#include "BackupTestFixture.h"
#include "support/SyncComputer.h"

#include "support/DamagedDatabaseFile.h"
#include "support/RecordingRestarter.h"

#include "sync/backup/DatabaseBackup.h"
#include "sync/backup/DatabaseRestore.h"

#include "data/storage/PartialFile.h"

#include "data/PreferenceStore.h"
#include "data/ProfileKey.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <sqlite3.h>

namespace {

// Refusals of the picked file start with this text, followed by the reason. Tests match only that
// beginning, so the message may carry further detail after the reason.
const QString kNotACopy = QStringLiteral("El archivo elegido no es una copia de seguridad válida: ");
// Failures after the file was accepted start with this text. The text of the caught error follows,
// and it is compared in full.
const QString kNotRestored =
    QStringLiteral("No se pudo restaurar la copia (la base actual sigue en uso): ");

} // namespace

class TestRestoreDatabase : public QObject
{
    Q_OBJECT

private:
    // Created first and released last, because the database, the state and the preferences used by
    // every test come from it.
    std::unique_ptr<BackupTestFixture> m_f;
    // Records the exit codes, so a test can go on after a restore that would end the process. It
    // is not passed to restore(); it only has to exist while the restore runs.
    std::unique_ptr<RecordingRestarter> m_restarter;
    // Stands in for the step that moves the finished copy over the current file. While it is
    // empty, the restore keeps its own step.
    std::function<void(PartialFile &)> m_putInPlace;

    QString picked(const QString &name) const { return m_f->profile().home().documentsFile(name); }
    // Runs a whole restore and blocks until its coroutine has finished, so the checks that follow
    // see the final state.
    Outcome restore(const QString &path)
    {
        DatabaseRestore restore = DatabaseRestore::forProcess(m_f->state());
        // Replaced only when a test asks for it, because assigning an empty function would leave
        // the restore with nothing to call.
        if (m_putInPlace)
            restore.putInPlace = m_putInPlace;
        return QCoro::waitFor(restoreDatabase(restore, path));
    }
    PreferenceStore &preferences() { return m_f->profile().home().preferences(); }
    // The current database is the original one, open and writable, and nothing was replaced.
    void verifyUntouched()
    {
        // A failed check returns from this helper only, not from the calling test, so callers run
        // it as their last step.
        QVERIFY(m_f->db().isOpen());
        // The new client is written through the open connection and then read back by path. Both
        // names appear only if the connection and the file on disk are still the same database.
        BackupTestFixture::addClient(m_f->db(), QStringLiteral("Después"));
        QCOMPARE(BackupTestFixture::clientNames(m_f->profile().path()),
                 QStringList({QStringLiteral("Original"), QStringLiteral("Después")}));
        // A restore that fails at the rename has already kept a copy of the current database in
        // this folder, so this also requires that copy to be removed again.
        QVERIFY(m_f->backupFolderFiles().isEmpty());
        QVERIFY(m_restarter->exitCodes().isEmpty());
        // The pull position still describes the database in use, so a restore that replaced
        // nothing must not clear it.
        QVERIFY(preferences().contains(profileKey(kSyncServerTimestampKey)));
        QVERIFY(preferences().contains(profileKey(QStringLiteral("sync_pull_chain"))));
        // The star after "parcial" also finds companion files, such as one ending in
        // ".parcial-journal". entryList() does not go into subfolders, so this covers only the
        // files beside the database.
        const QStringList leftovers = QDir(m_f->profile().home().documents())
                                          .entryList({QStringLiteral("*.parcial*")}, QDir::Files);
        QVERIFY2(leftovers.isEmpty(), qPrintable(leftovers.join(QLatin1Char(' '))));
    }

private Q_SLOTS:
    // Runs before every test and every data row, so each one starts with a new profile, one stale
    // partial file in each of the two folders, and stored sync state.
    void init()
    {
        m_f = std::make_unique<BackupTestFixture>();
        m_restarter = std::make_unique<RecordingRestarter>();
        // One test object serves all the tests, so a step set by an earlier test would otherwise
        // still be in force here.
        m_putInPlace = nullptr;
        // Copies that interrupted backups and restores left: the restore's end removes them.
        QVERIFY(
            QDir().mkpath(m_f->profile().home().documentsFile(QStringLiteral("Vendrix_Backups"))));
        // One file lies beside the database and one in the backup folder. The folder has to exist
        // by now, since opening a file for writing does not create its directory.
        for (const QString &stale : {QStringLiteral("pos_prueba.sqlite.00112233aabbccdd.parcial"),
                                     QStringLiteral("Vendrix_Backups/prueba_2025-03-05_09-07-03."
                                                    "sqlite.0123456789abcdef.parcial")}) {
            QFile file(m_f->profile().home().documentsFile(stale));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(4096, 'x'));
        }
        // The checks after a restore look only at whether these keys exist, not at their values.
        preferences().setInt(profileKey(kSyncServerTimestampKey), 1735000000000);
        // A pull chain under way.
        preferences().setString(profileKey(QStringLiteral("sync_pull_chain")),
                                QStringLiteral("{\"parts\":1}"));
        // The chain above declares one part, and this is it. A successful restore has to remove
        // the part together with the chain entry.
        preferences().setString(profileKey(QStringLiteral("sync_pull_chain_part_0")),
                                QStringLiteral("{}"));
        // This key is not part of the pull state. It is here to show that a successful restore
        // clears selected keys and not everything about sync.
        preferences().setString(profileKey(QStringLiteral("sync_log_entries")),
                                QStringLiteral("[]"));
    }
    void cleanup()
    {
        // Released in the reverse order of init(), so the restarter never outlives the fixture.
        m_restarter.reset();
        m_f.reset();
    }

    void aFileThatIsNoCopyIsRefused_data()
    {
        // "kind" selects how the picked file is made, and "reason" is the text expected right
        // after the common beginning of the refusal.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("text") << "text" << "no es una base de datos SQLite";
        QTest::newRow("empty") << "empty" << "el archivo está vacío";
        QTest::newRow("damaged") << "damaged" << "la verificación de integridad encontró daños";
        QTest::newRow("another program's") << "foreign" << "no tiene las tablas";
        // No branch of the test creates a file for this kind, so the path simply does not exist.
        QTest::newRow("missing") << "missing" << "no se encontró el archivo";
    }
    void aFileThatIsNoCopyIsRefused()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const QString path = picked(QStringLiteral("elegido.sqlite"));
        if (kind == QLatin1String("text") || kind == QLatin1String("empty")) {
            // The file object closes at the end of this block, so the content is on disk before
            // the restore reads it. For "empty" nothing is written, and opening alone leaves a
            // file of 0 bytes.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The two lines take 28 bytes, so 200 repetitions give 5600. That is far longer than
            // the 100 byte header of an SQLite file, so the content is at fault and not the
            // length.
            if (kind == QLatin1String("text"))
                file.write(QByteArrayLiteral("fecha;total\n01/03/2025;1500\n").repeated(200));
        } else if (kind == QLatin1String("damaged")) {
            writeDamagedDatabase(path);
        } else if (kind == QLatin1String("foreign")) {
            // A sound SQLite file with an unrelated table: it gets past the format and integrity
            // checks and is refused for its missing tables. The connection closes at the end of
            // the branch, before the restore.
            std::unique_ptr<Database> other = Database::open(path);
            other->exec(QStringLiteral("CREATE TABLE agenda (nombre TEXT)"));
        }
        const Outcome outcome = restore(path);
        QVERIFY(!outcome.succeeded);
        QVERIFY2(outcome.message.startsWith(kNotACopy + reason), qPrintable(outcome.message));
        // The picked file is judged before sync is touched, so a refusal causes neither a stop nor
        // a resume.
        QVERIFY(m_f->sync.calls.isEmpty());
        verifyUntouched();
    }

    void aGoodCopyReplacesTheDatabaseAndEndsTheProcess_data()
    {
        QTest::addColumn<bool>("withWal");
        QTest::newRow("closed copy") << false;
        QTest::newRow("copy in WAL mode with its -wal") << true;
    }
    void aGoodCopyReplacesTheDatabaseAndEndsTheProcess()
    {
        QFETCH(bool, withWal);
        const QString path = picked(QStringLiteral("copia.sqlite"));
        if (withWal) {
            // The rows stay in the -wal: copying both files while the writer is open keeps
            // a pair that only reads whole through SQLite.
            const QString source = picked(QStringLiteral("fuente.sqlite"));
            std::unique_ptr<Database> writer = Database::open(source);
            // Turned off before anything is written, so no commit moves the rows from the -wal
            // into the main file.
            writer->exec(QStringLiteral("PRAGMA wal_autocheckpoint=0"));
            ensureRegisteredCollections(*writer);
            BackupTestFixture::addClient(*writer, QStringLiteral("De la copia"));
            // The writer must still be open here: when the last connection closes, SQLite moves
            // the -wal into the main file and deletes it.
            QVERIFY(QFile::copy(source, path));
            QVERIFY(QFile::copy(source + QStringLiteral("-wal"), path + QStringLiteral("-wal")));
            // Without rows in the -wal this case would quietly become the same as the closed copy.
            QVERIFY(QFileInfo(path + QStringLiteral("-wal")).size() > 0);
        } else {
            BackupTestFixture::writeProgramDatabase(path, QStringLiteral("De la copia"));
        }

        const Outcome outcome = restore(path);
        QVERIFY2(outcome.succeeded, qPrintable(outcome.message));
        // Exactly one request to end the process, with code 0.
        QCOMPARE(m_restarter->exitCodes(), QList<int>{0});
        // There is no "resume" after a success: the process is about to end, and sync must not run
        // over the new database before that.
        QCOMPARE(m_f->sync.calls, QStringList{QStringLiteral("stop")});
        // The same database object now reads the copy, and so does the next open.
        QCOMPARE(clientCollection(m_f->db()).query().all().first().name,
                 QStringLiteral("De la copia"));
        QCOMPARE(BackupTestFixture::clientNames(m_f->profile().path()),
                 QStringList{QStringLiteral("De la copia")});
        // The replaced database is not lost: it is kept as a single file whose name starts with
        // the profile's name, and it still holds the original client.
        const QStringList kept = m_f->backupFolderFiles();
        QCOMPARE(kept.size(), 1);
        QVERIFY(kept.first().startsWith(QStringLiteral("prueba_")));
        QCOMPARE(BackupTestFixture::clientNames(
                     m_f->profile().home().documentsFile(QStringLiteral("Vendrix_Backups/")
                                                         + kept.first())),
                 QStringList{QStringLiteral("Original")});
        // The timestamp and the pull chain belong to the replaced database. If they stayed, the
        // next pull would skip changes that the copy does not have.
        QVERIFY(!preferences().contains(profileKey(kSyncServerTimestampKey)));
        QVERIFY(!preferences().contains(profileKey(QStringLiteral("sync_pull_chain"))));
        QVERIFY(!preferences().contains(profileKey(QStringLiteral("sync_pull_chain_part_0"))));
        QVERIFY(preferences().contains(profileKey(QStringLiteral("sync_log_entries"))));
        // Only the owner may have access to the restored file: mode 0600 passes, while 0644 leaves
        // ReadGroup and ReadOther set and fails.
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther
                                          | QFile::WriteOther;
        QCOMPARE(QFile::permissions(m_f->profile().path()) & others, QFile::Permissions());
    }

    void aRestoredDatabasePullsAgainFromTheStart()
    {
        // This computer's sync over the profile database, against the fake server.
        FakeCloudSync cloud;
        SyncContext context;
        // The service keeps this pointer across the restore. That works because the restore
        // reopens the same database object and does not create another one.
        context.database = &m_f->db();
        context.profileId = currentProfileId();
        context.preferences = &preferences();
        context.machineIdentifier = []() -> QCoro::Task<QString> {
            co_return QStringLiteral("pc-1");
        };
        context.cloudSettings = [&cloud] {
            return CloudAccountSettings{cloud.serverUrl(), cloud.accountKey(),
                                        QStringLiteral("https://nube.invalid/api"),
                                        QStringLiteral("tu-servidor.ejemplo.com")};
        };
        SyncRequests requests;
        SyncService service(context, requests);
        const auto sync = [&] { QCoro::waitFor(service.runSync(QStringLiteral("manual"))); };
        // Syncs once before the copy is made, so the copy comes from a database that already has a
        // sync behind it.
        sync();
        const QString copy = picked(QStringLiteral("copia.sqlite"));
        QVERIFY(QCoro::waitFor(writeDatabaseBackup(m_f->state(), copy)).succeeded);

        // Another computer sends a client after the copy, and this one pulls it.
        SyncComputer other(m_f->profile().home(), cloud, QStringLiteral("otra"),
                           QStringLiteral("pc-2"));
        Client late = initClient();
        late.name = QStringLiteral("Enviado después");
        late.documentNumber = QStringLiteral("20333333334");
        other.store(late);
        other.sync();
        sync();
        // A later change moves the stored timestamp well past that client.
        Client later = initClient();
        later.name = QStringLiteral("Más tarde");
        later.documentNumber = QStringLiteral("20444444445");
        other.store(later);
        other.sync();
        sync();
        // All three clients are here before the restore, so their absence afterwards can only come
        // from the restore.
        QCOMPARE(BackupTestFixture::clientNames(m_f->profile().path()).size(), 3);

        QVERIFY(restore(copy).succeeded);
        QCOMPARE(BackupTestFixture::clientNames(m_f->profile().path()),
                 QStringList{QStringLiteral("Original")});
        // With the old timestamp still stored, this run would ask only for newer changes and miss
        // the client sent before it. Starting again from nothing brings both back.
        sync();
        QCOMPARE(BackupTestFixture::clientNames(m_f->profile().path()),
                 QStringList({QStringLiteral("Original"), QStringLiteral("Enviado después"),
                              QStringLiteral("Más tarde")}));
    }

    // Up to the one rename that replaces it, the current file stays in place and whole, a copy
    // of it is kept in "Vendrix_Backups" and the new copy beside it is complete: a restore cut
    // at any moment leaves the profile a database.
    void theCurrentFileStaysInPlaceUntilTheCompleteCopyReplacesIt()
    {
        const QString path = picked(QStringLiteral("copia.sqlite"));
        BackupTestFixture::writeProgramDatabase(path, QStringLiteral("De la copia"));
        const QString current = m_f->profile().path();
        QStringList atTheRename;
        // Runs at the moment of the rename and reads the files by path. It replaces the real step,
        // so it has to commit the copy itself.
        m_putInPlace = [&](PartialFile &copy) {
            // The names are collected here and compared after the restore, because a failing
            // QCOMPARE would return only from this lambda and skip the commit.
            atTheRename << BackupTestFixture::clientNames(current)
                        << BackupTestFixture::clientNames(copy.path());
            // Only finished copies count: the pattern wants names that end in ".sqlite", which
            // leaves out those ending in ".parcial".
            const QStringList kept =
                m_f->backupFolderFiles().filter(QRegularExpression(QStringLiteral("\\.sqlite$")));
            // With any other number of copies the third name is missing and the comparison below
            // fails, without calling first() on an empty list.
            if (kept.size() == 1) {
                atTheRename << BackupTestFixture::clientNames(m_f->profile().home().documentsFile(
                    QStringLiteral("Vendrix_Backups/") + kept.first()));
            }
            copy.commit();
        };
        const Outcome outcome = restore(path);
        QVERIFY2(outcome.succeeded, qPrintable(outcome.message));
        QCOMPARE(atTheRename,
                 (QStringList{QStringLiteral("Original"), QStringLiteral("De la copia"),
                              QStringLiteral("Original")}));
        QCOMPARE(BackupTestFixture::clientNames(current),
                 QStringList{QStringLiteral("De la copia")});
    }

    void aFailedRenameKeepsTheCurrentDatabase()
    {
        const QString path = picked(QStringLiteral("copia.sqlite"));
        BackupTestFixture::writeProgramDatabase(path, QStringLiteral("De la copia"));
        // Throws in place of committing, so the failure comes at the last step, when the copy is
        // complete and sync has stopped.
        m_putInPlace = [](PartialFile &) { throw DatabaseError(QStringLiteral("disco lleno")); };
        const Outcome outcome = restore(path);
        QVERIFY(!outcome.succeeded);
        QCOMPARE(outcome.message, kNotRestored + QStringLiteral("disco lleno"));
        // Sync was stopped before the rename was tried, so the failure has to start it again.
        QCOMPARE(m_f->sync.calls, QStringList({QStringLiteral("stop"), QStringLiteral("resume")}));
        verifyUntouched();
    }

    void aDatabaseHeldByAnotherProgramIsNotReplaced()
    {
        const QString path = picked(QStringLiteral("copia.sqlite"));
        BackupTestFixture::writeProgramDatabase(path, QStringLiteral("De la copia"));
        sqlite3 *other = nullptr;
        QCOMPARE(sqlite3_open(m_f->profile().path().toUtf8().constData(), &other), SQLITE_OK);
        // sqlite3_open() does not read the file yet. The first query makes this connection take
        // part in the database's WAL, and it then holds its lock until it is closed.
        QCOMPARE(sqlite3_exec(other, "SELECT count(*) FROM Client", nullptr, nullptr, nullptr),
                 SQLITE_OK);
        const Outcome outcome = restore(path);
        // Closed before the checks, since a failing one returns at once and would leave the
        // connection open.
        sqlite3_close(other);
        QCOMPARE(outcome.message, QStringLiteral("La base de datos está abierta en otro programa. "
                                                 "Cerralo e intentá de nuevo."));
        QCOMPARE(m_f->sync.calls, QStringList({QStringLiteral("stop"), QStringLiteral("resume")}));
        verifyUntouched();
    }

    void aUserWithoutTheRightIsRefused()
    {
        // The picked copy is a good one, so the missing right is the only ground for refusing it.
        loginAs(m_f->state(), m_f->cashier);
        const QString path = picked(QStringLiteral("copia.sqlite"));
        BackupTestFixture::writeProgramDatabase(path, QStringLiteral("De la copia"));
        const Outcome outcome = restore(path);
        QVERIFY(!outcome.succeeded);
        QVERIFY2(outcome.message.contains(QStringLiteral("no tiene permiso")),
                 qPrintable(outcome.message));
        verifyUntouched();
    }
};

QTEST_GUILESS_MAIN(TestRestoreDatabase)
#include "tst_restore_database.moc"
