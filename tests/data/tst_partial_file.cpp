// Files written under a temporary name until complete, and the cleanup of those that an
// interrupted copy left.
#include "data/storage/Database.h"
#include "data/storage/DatabaseError.h"
#include "data/storage/NewDatabaseFile.h"
#include "data/storage/PartialFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A file that can't be opened gives the same empty result as an empty one, so the tests compare
// with content that isn't empty.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

class TestPartialFile : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;

    QString path(const QString &name) const { return m_dir->filePath(name); }
    // Hidden files are listed too, so a leftover whose name begins with a dot would also be seen.
    QStringList files() const { return QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden); }

private Q_SLOTS:
    // Runs before each test and each data row. Replacing the pointer deletes the previous
    // directory with its content, so no test sees files of another.
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }

    void aCommittedFileReplacesTheTargetWhole()
    {
        const QString target = path(QStringLiteral("copia.sqlite"));
        writeBytes(target, "vieja");
        {
            PartialFile partial(target);
            QVERIFY(isPartialFileName(QFileInfo(partial.path()).fileName()));
            // The target can be worked out from the temporary name alone, without the object that
            // made it.
            QCOMPARE(partialFileTarget(partial.path()), target);
            // Neither group nor others can read the file, and this already holds before any
            // content is written to it.
            QCOMPARE(QFile::permissions(partial.path()) & (QFile::ReadOther | QFile::ReadGroup),
                     QFile::Permissions());
            writeBytes(partial.path(), "nueva y completa");
            // Until the commit the target is the old file.
            QCOMPARE(bytesOf(target), QByteArray("vieja"));
            partial.commit();
        }
        QCOMPARE(bytesOf(target), QByteArray("nueva y completa"));
        QCOMPARE(files(), QStringList{QStringLiteral("copia.sqlite")});
    }

    void anAbandonedFileLeavesTheTargetAndNothingElse()
    {
        const QString target = path(QStringLiteral("copia.sqlite"));
        writeBytes(target, "vieja");
        {
            PartialFile partial(target);
            // With no commit, the end of the scope removes the temporary file.
            writeBytes(partial.path(), "a medias");
            // SQLite names its journal after the database file, so an abandoned database can leave
            // this second file, which has to go as well.
            writeBytes(partial.path() + QStringLiteral("-wal"), "diario");
        }
        QCOMPARE(bytesOf(target), QByteArray("vieja"));
        QCOMPARE(files(), QStringList{QStringLiteral("copia.sqlite")});
    }

    void aFileIsCopiedInPlaceOnlyWhole()
    {
        const QString source = path(QStringLiteral("origen.sqlite"));
        // Three million bytes (10 × 300000), so a copy that stopped after a first block would not
        // compare equal.
        const QByteArray content = QByteArray("0123456789").repeated(300000);
        writeBytes(source, content);
        const QString target = path(QStringLiteral("Vendrix_Backups/copia.sqlite"));
        QVERIFY(QDir().mkpath(path(QStringLiteral("Vendrix_Backups"))));
        copyFileInPlace(source, target);
        QCOMPARE(bytesOf(target), content);
        QCOMPARE(bytesOf(source), content);
        QVERIFY_THROWS_EXCEPTION(DatabaseError,
                                 copyFileInPlace(path(QStringLiteral("no-existe.sqlite")), target));
        // The failed copy leaves the earlier one whole at the target, and the listing below shows
        // no temporary file beside it.
        QCOMPARE(bytesOf(target), content);
        QCOMPARE(QDir(path(QStringLiteral("Vendrix_Backups"))).entryList(QDir::Files),
                 QStringList{QStringLiteral("copia.sqlite")});
    }

    // Copies cut by a kill are removed; copies still being written (by this process or by
    // another one), the files that only look alike and those the caller keeps stay.
    void onlyStaleCopiesAreRemoved()
    {
        // A temporary name is the target's name, 16 lower-case hexadecimal digits and ".parcial".
        const QString stale = path(QStringLiteral("backup.sqlite.00112233aabbccdd.parcial"));
        const QString kept = path(QStringLiteral("pos_tienda.sqlite.0123456789abcdef.parcial"));
        const QString another = path(QStringLiteral("otra.sqlite.ffffffffffffffff.parcial"));
        // Each name misses the pattern in one way: no digits, only two of them, upper-case digits,
        // no suffix.
        const QStringList alike{
            QStringLiteral("notas.parcial"), QStringLiteral("a.sqlite.12.parcial"),
            QStringLiteral("a.sqlite.00112233AABBCCDD.parcial"), QStringLiteral("backup.sqlite")};
        for (const QString &name : alike)
            writeBytes(path(name), "x");
        for (const QString &file : {stale, kept, another})
            writeBytes(file, "x");
        // Alive until the end of the test, so the copy of this process counts as being written
        // during both cleanups.
        PartialFile running(path(QStringLiteral("nueva.sqlite")));
        // Another process holds its copy's lock until its input ends.
        QProcess holder;
        holder.start(QStringLiteral("flock"), {another, QStringLiteral("cat")});
        QVERIFY(holder.waitForStarted());
        holder.write("x\n");
        // waitForStarted() only shows that flock was launched. flock runs cat after it has the
        // lock, so the echoed line proves that the lock is held; cleaning up earlier could remove
        // the file.
        QVERIFY(holder.waitForReadyRead());

        const QStringList removed = removeStalePartialFiles(
            m_dir->path(), [&](const QString &file) { return file == kept; });
        // The end of its input stops cat, and the lock goes with the process. This must come after
        // the first cleanup, which needs the lock held.
        holder.closeWriteChannel();
        QVERIFY(holder.waitForFinished());
        QCOMPARE(removed, QStringList{QFileInfo(stale).fileName()});
        // The list mixes full paths and bare names, hence the two ways of looking.
        for (const QString &file : QStringList{kept, another, running.path()} + alike)
            QVERIFY2(QFileInfo::exists(file) || QFileInfo::exists(path(file)), qPrintable(file));
        QVERIFY(!QFileInfo::exists(stale));

        // Once the other process has ended, its copy is stale too.
        QCOMPARE(removeStalePartialFiles(m_dir->path(),
                                         [&](const QString &file) { return file == kept; }),
                 QStringList{QFileInfo(another).fileName()});
        QVERIFY(QFileInfo::exists(running.path()));
    }

    // A new database appears at its path only once it holds its schema: while it is written
    // nothing is there, and a creation that fails leaves nothing at all.
    void aNewDatabaseAppearsOnlyWhole_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::newRow("schema written") << false;
        QTest::newRow("creation fails") << true;
    }
    void aNewDatabaseAppearsOnlyWhole()
    {
        QFETCH(bool, fails);
        const QString target = path(QStringLiteral("pos_tienda.sqlite"));
        // Starts as true, so the check below also fails if the callback is never run.
        bool presentWhileWritten = true;
        const auto fill = [&](Database &db) {
            presentWhileWritten = QFile::exists(target);
            db.exec(QStringLiteral("CREATE TABLE marca (valor TEXT)"));
            db.exec(QStringLiteral("INSERT INTO marca VALUES ('nueva')"));
            // Thrown after the table and row are written, so the cleanup has to deal with a file
            // that already has content.
            if (fails)
                throw DatabaseError(QStringLiteral("disco lleno"));
        };
        if (fails)
            QVERIFY_THROWS_EXCEPTION(DatabaseError, createDatabaseFile(target, fill));
        else
            createDatabaseFile(target, fill);
        QVERIFY(!presentWhileWritten);
        if (fails) {
            // Not even a temporary file or a journal is left.
            QCOMPARE(files(), QStringList());
            return;
        }
        // Checked before the database is opened again: with no -wal beside it, the row read below
        // must come from the main file.
        QCOMPARE(files(), QStringList{QStringLiteral("pos_tienda.sqlite")});
        std::unique_ptr<Database> db = Database::open(target);
        StatementHandle row = db->statement(QStringLiteral("SELECT valor FROM marca"));
        QVERIFY(row->step());
        QCOMPARE(row->textValue(0), QStringLiteral("nueva"));
    }
};

QTEST_GUILESS_MAIN(TestPartialFile)
#include "tst_partial_file.moc"
