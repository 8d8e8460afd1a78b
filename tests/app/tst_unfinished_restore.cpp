// A profile that a restore cut short left without its database file: which copy start-up
// offers back, and putting it in place.
#include "support/TempHome.h"

#include "app/ProfileBackup.h"
#include "app/ProfileStore.h"
#include "app/UnfinishedRestore.h"

#include "data/CollectionRegistry.h"
#include "data/ProfileDatabaseOpens.h"
#include "data/storage/Database.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// Both names carry the id tienda, and the offer is expected to name that profile alone although
// kiosco is listed too.
const QString kBackup = QStringLiteral("tienda_2025-03-05_14-07-09.sqlite");
const QString kPartial = QStringLiteral("pos_tienda.sqlite.00112233aabbccdd.parcial");

// A database of the program holding one marked row.
void writeProgramDatabase(const QString &path, const QString &mark)
{
    // The handle is released when the function returns, before the callers change the file's time
    // or length.
    std::unique_ptr<Database> db = Database::open(path);
    ensureRegisteredCollections(*db);
    db->exec(QStringLiteral("CREATE TABLE marca (valor TEXT)"));
    db->exec(QStringLiteral("INSERT INTO marca VALUES ('%1')").arg(mark));
}

// The mark tells which file's content is being read, whatever its name. The statement is declared
// after the database and so is released before it.
QString markOf(const QString &path)
{
    std::unique_ptr<Database> db = Database::open(path);
    StatementHandle row = db->statement(QStringLiteral("SELECT valor FROM marca"));
    return row->step() ? row->textValue(0) : QString();
}

// QFile sets times only on an open file, and ReadWrite opens it without truncating the content.
void setModified(const QString &path, const QDateTime &at)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(at, QFileDevice::FileModificationTime));
}

} // namespace

// One table-driven test goes through the whole sequence: lay out the files, search, compare the
// offer, finish the restore and search again. The rows differ only in which files exist and in
// what state, with the expected offer in the last column.
class TestUnfinishedRestore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // What a restore cut short leaves: the file it set aside among the backups (written after
    // the last open, or before it), its own copy beside the missing file (complete or cut),
    // or the profile's file still in place.
    void theCopyOffered_data()
    {
        QTest::addColumn<bool>("fileInPlace");
        QTest::addColumn<QString>("backup");  // "", "after last open", "before last open"
        QTest::addColumn<QString>("partial"); // "", "complete", "cut"
        QTest::addColumn<QString>("offered"); // file name, or "" for no offer

        // Both copies are usable here. The set-aside database, marked "apartada", wins over the
        // copy being restored, marked "elegida".
        QTest::newRow("cut between the renames: the set-aside file first")
            << false << "after last open"
            << "complete" << kBackup;
        QTest::newRow("only the restore's complete copy") << false << ""
                                                          << "complete" << kPartial;
        QTest::newRow("a cut copy is no copy") << false << ""
                                               << "cut" << QString();
        QTest::newRow("a cut copy leaves the set-aside file") << false << "after last open"
                                                              << "cut" << kBackup;
        // The profile was opened after this backup was written, so the backup does not show that a
        // restore was under way.
        QTest::newRow("a backup from before the last open is no trace")
            << false << "before last open"
            << "" << QString();
        QTest::newRow("nothing left: no offer") << false << ""
                                                << "" << QString();
        // The same two copies as in the first row, but with the database present neither is
        // offered.
        QTest::newRow("the file in place: nothing to finish") << true << "after last open"
                                                              << "complete" << QString();
    }
    void theCopyOffered()
    {
        QFETCH(bool, fileInPlace);
        QFETCH(QString, backup);
        QFETCH(QString, partial);
        QFETCH(QString, offered);
        TempHome home;
        ProfileStore &store = ProfileStore::instance();
        store.saveProfileList(
            {std::nullopt,
             {{QStringLiteral("kiosco"), QStringLiteral("Kiosco"), DateTime::now()},
              {QStringLiteral("tienda"), QStringLiteral("Tienda Sur"),
               DateTime::fromLocal(2025, 3, 5, 10, 0)}}});
        // kiosco gets its database in every row, so only tienda can lack one and a single offer is
        // the most to expect.
        writeProgramDatabase(store.profileDatabasePath(QStringLiteral("kiosco")),
                             QStringLiteral("k"));
        const QString database = store.profileDatabasePath(QStringLiteral("tienda"));
        if (fileInPlace)
            writeProgramDatabase(database, QStringLiteral("actual"));
        // The recorded time is read back and used as the reference for the backup's age. If it
        // were 10:00:00, the backup would be dated 10:01:00 or 09:59:00.
        recordDatabaseOpen(home.preferences(), QStringLiteral("tienda"));
        const QDateTime lastOpen = *lastDatabaseOpen(home.preferences(), QStringLiteral("tienda"));
        QVERIFY(QDir().mkpath(backupFolder()));
        const QString backupPath = QDir(backupFolder()).filePath(kBackup);
        if (!backup.isEmpty()) {
            writeProgramDatabase(backupPath, QStringLiteral("apartada"));
            // Writing the database stamps it with the current time, so the chosen time has to be
            // set afterwards.
            setModified(backupPath,
                        lastOpen.addSecs(backup == QLatin1String("after last open") ? 60 : -60));
        }
        const QString partialPath = home.documentsFile(kPartial);
        if (partial == QLatin1String("complete")) {
            writeProgramDatabase(partialPath, QStringLiteral("elegida"));
        } else if (partial == QLatin1String("cut")) {
            writeProgramDatabase(partialPath, QStringLiteral("elegida"));
            // The cut keeps the first 4096 bytes, including the SQLite header, so the start of the
            // file alone does not reveal that the rest is gone.
            QVERIFY(QFile::resize(partialPath, 4096));
        }

        const QList<UnfinishedRestore> found = findUnfinishedRestores(store);
        if (offered.isEmpty()) {
            QVERIFY(found.isEmpty());
            return;
        }
        QCOMPARE(found.size(), 1);
        QCOMPARE(found[0].profile.id, QStringLiteral("tienda"));
        QCOMPARE(QFileInfo(found[0].copyPath).fileName(), offered);
        // The date comes from the file itself, because the test sets no time on the restore's own
        // copy.
        const QString date = QFileInfo(found[0].copyPath)
                                 .lastModified()
                                 .toString(QStringLiteral("dd/MM/yyyy HH:mm"));
        QCOMPARE(found[0].question(),
                 QStringLiteral("La restauración del perfil Tienda Sur no terminó. ¿Restaurar la "
                                "copia %1 del %2?")
                     .arg(offered, date));

        // The mark is read before finishing, since the restore's own copy is no longer at this
        // path afterwards.
        const QString mark = markOf(found[0].copyPath);
        finishRestore(found[0], store);
        QCOMPARE(markOf(database), mark);
        // A backup stays among the backups; the restore's own copy is gone into place.
        QCOMPARE(QFile::exists(backupPath), !backup.isEmpty());
        // Both rows that offer the backup also create a partial file, which must stay where it is.
        // This condition depends on that: a row with a backup alone would have no partial file to
        // find.
        QCOMPARE(QFile::exists(partialPath), offered != kPartial);
        // The backup can still be newer than the last open, yet the database now in place is
        // enough to end the offer.
        QVERIFY(findUnfinishedRestores(store).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestUnfinishedRestore)
#include "tst_unfinished_restore.moc"
