/*
 * Checks that writing a file replaces it as a whole or, on failure, leaves the old content and the
 * folder listing as they were. The write functions return an optional error text, empty on
 * success, hence the negated checks. The success test overwrites a short file with a longer one;
 * the failure test runs the same steps over a table of obstacles and compares the state before and
 * after.
 */
#include "support/FileSizeLimit.h"

#include "data/DurableFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The marker "(missing)" lets a path that cannot be opened, such as a folder, be compared like any
// content.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

} // namespace

class DurableFileTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void replacesTheFileWhole();
    void failureKeepsTheOldFile_data();
    void failureKeepsTheOldFile();
};

void DurableFileTest::replacesTheFileWhole()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("pendiente.json"));
    QVERIFY(!writeFileDurably(path, "primero"));
    const std::optional<QString> failure = writeFileDurably(path, QByteArray(5000, 'x'));
    QVERIFY2(!failure, qPrintable(failure.value_or(QString())));
    QCOMPARE(contentOf(path), QByteArray(5000, 'x'));
    // Qt reports the current user's rights next to the owner's, so the User bits are masked out;
    // what remains must grant nothing to group or others.
    QCOMPARE(QFile::permissions(path) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
             QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Nothing but the file itself is left in the folder.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("pendiente.json")});
}

void DurableFileTest::failureKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("sizeLimit"); // 0: none
    QTest::addColumn<bool>("durable");  // writeFileDurably, else writeFileChecked
    // A write that the system refuses halfway, as on a full disk: Qt's QSaveFile reports
    // this one as written.
    QTest::newRow("write cut short") << QStringLiteral("pendiente.json") << 1000 << true;
    QTest::newRow("write cut short, not waiting for the disk")
        << QStringLiteral("pendiente.json") << 1000 << false;
    QTest::newRow("folder missing") << QStringLiteral("no-existe/pendiente.json") << 0 << true;
    QTest::newRow("a folder in the way") << QStringLiteral("carpeta") << 0 << true;
}

void DurableFileTest::failureKeepsTheOldFile()
{
    QFETCH(QString, name);
    QFETCH(int, sizeLimit);
    QFETCH(bool, durable);
    QTemporaryDir folder;
    const QString path = folder.filePath(name);
    QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("carpeta/dentro")));
    QFile oldFile(path); // where the folder allows it, the content the failure must keep
    if (oldFile.open(QIODevice::WriteOnly))
        oldFile.write("viejo");
    oldFile.close();
    const QStringList before =
        QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    // This is "viejo" where the file could be created, and "(missing)" where its folder does not
    // exist or the path is itself a folder.
    const QByteArray old = contentOf(path);
    std::optional<QString> failure;
    {
        // The limit object is destroyed at the end of this block, before the checks. At 1000 bytes
        // it stops the 5000-byte write partway.
        std::optional<FileSizeLimit> limit;
        if (sizeLimit > 0)
            limit.emplace(sizeLimit);
        failure = durable ? writeFileDurably(path, QByteArray(5000, 'x'))
                          : writeFileChecked(path, QByteArray(5000, 'x'));
    }
    QVERIFY(failure);
    QVERIFY(!failure->isEmpty());
    QCOMPARE(contentOf(path), old);
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             before);
}

QTEST_GUILESS_MAIN(DurableFileTest)
#include "tst_durable_file.moc"
