// The secrets file: owner-only in an owner-only folder, rewritten atomically; a damaged one is
// kept aside, never replaced; one that cannot be read is left untouched and never written over.
#include "data/SecretStore.h"
#include "data/storage/DatabaseError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

// Runs FileSecretStore against a real folder below a temporary directory and checks the values it
// returns as well as the files and permission bits on disk. init clears the folder, then a test
// prepares the state it needs, creates a store and reads, writes or removes. Two kinds of bad file
// are told apart: content that can be read but is no JSON object is moved aside and writing goes
// on, while a file that cannot be read stays in place and makes write and remove throw. In both
// cases takeDamageNotice hands out its message once.
constexpr QFileDevice::Permissions kOwnerReadWrite = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QFileDevice::Permissions unixPermissions(const QString &path)
{
    // Qt reports the owner bits twice (as "user" and "owner"); compare only the latter.
    return QFile::permissions(path) & (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                       | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                       | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
}

} // namespace

class TestSecretStore : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object and is shared by its tests, which is why init has to clear
    // the folder below it.
    QTemporaryDir m_dir;
    QString m_folder;
    QString m_path;

private Q_SLOTS:
    // Qt Test calls this before each test function and each of its data rows. The folder is
    // removed and not created again, so a store that writes first has to make the whole path
    // itself.
    void init()
    {
        m_folder = m_dir.filePath(QStringLiteral("config/Vendrix"));
        QDir(m_folder).removeRecursively();
        m_path = m_folder + QStringLiteral("/secretos.json");
    }

    void secretsRoundTripThroughTheFile()
    {
        FileSecretStore store(m_path);
        QVERIFY(!store.read(QStringLiteral("a:gemini_api_key")));
        // Removing a key that is not there must do nothing, not even create an empty file.
        store.remove(QStringLiteral("a:gemini_api_key"));
        QVERIFY(!QFile::exists(m_path));

        store.write(QStringLiteral("a:gemini_api_key"), QStringLiteral("clave-a\nclave-b"));
        store.write(QStringLiteral("b:gemini_api_key"), QStringLiteral("otra"));
        // A second store on the same path can get the values only from the file.
        const FileSecretStore again(m_path);
        QCOMPARE(again.read(QStringLiteral("a:gemini_api_key")), std::optional<QString>(QStringLiteral("clave-a\nclave-b")));
        QCOMPARE(again.read(QStringLiteral("b:gemini_api_key")), std::optional<QString>(QStringLiteral("otra")));

        store.remove(QStringLiteral("a:gemini_api_key"));
        // This store has already answered for the key, so one that kept its first reading would
        // still return the removed value.
        QVERIFY(!again.read(QStringLiteral("a:gemini_api_key")));
        QVERIFY(again.read(QStringLiteral("b:gemini_api_key")));
    }

    void fileIsOwnerOnlyAndNoTemporaryFileRemains()
    {
        FileSecretStore store(m_path);
        store.write(QStringLiteral("k"), QStringLiteral("v"));
        QCOMPARE(unixPermissions(m_path), kOwnerReadWrite);
        // A folder needs the execute bit to be entered, so it ends up as 0700 where the file is
        // 0600.
        QCOMPARE(unixPermissions(m_folder), kOwnerReadWrite | QFileDevice::ExeOwner);
        // Hidden files are listed too, so a temporary file with a leading dot would be noticed.
        QCOMPARE(QDir(m_folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("secretos.json")});

        // A file that someone opened up is made owner-only again at the next change.
        QFile::setPermissions(m_path, kOwnerReadWrite | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        store.write(QStringLiteral("k"), QStringLiteral("w"));
        QCOMPARE(unixPermissions(m_path), kOwnerReadWrite);
    }

    void folderIsMadeOwnerOnlyWhenAnotherPartCreatedIt()
    {
        // The preference store shares the folder and creates it with the usual rights.
        QVERIFY(QDir().mkpath(m_folder));
        // These bits make 0755, which the write below must narrow to 0700 although the folder
        // already exists.
        QVERIFY(QFile::setPermissions(m_folder, kOwnerReadWrite | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                                    | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                                    | QFileDevice::ExeOther));
        FileSecretStore store(m_path);
        store.write(QStringLiteral("k"), QStringLiteral("v"));
        QCOMPARE(unixPermissions(m_folder), kOwnerReadWrite | QFileDevice::ExeOwner);
    }

    void damagedFileIsKeptAsideAndReadsAsNoSecret_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("cut short") << QByteArray("{\"k\": \"v\"");
        QTest::newRow("empty") << QByteArray("");
        // Valid JSON, but a list: parsing without an error is not enough, the top level has to be
        // an object.
        QTest::newRow("not an object") << QByteArray("[\"v\"]");
    }

    void damagedFileIsKeptAsideAndReadsAsNoSecret()
    {
        QFETCH(QByteArray, content);
        QDir().mkpath(m_folder);
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();

        FileSecretStore store(m_path);
        // This first read is what discovers the damage and moves the file, so the folder is listed
        // after it.
        QVERIFY(!store.read(QStringLiteral("k")));
        // The end of the new name is not fixed, so it is matched by pattern; exactly one such file
        // may exist.
        const QStringList aside = QDir(m_folder).entryList({QStringLiteral("secretos.json.danado-*")}, QDir::Files);
        QCOMPARE(aside.size(), 1);
        QVERIFY(!QFile::exists(m_path));
        // The user is told once.
        QVERIFY(store.takeDamageNotice().value_or(QString()).contains(QStringLiteral("Volvé a ingresar")));
        QVERIFY(!store.takeDamageNotice());

        // The next secret starts a new owner-only file; the damaged one stays as it was.
        store.write(QStringLiteral("k"), QStringLiteral("nuevo-secreto"));
        QCOMPARE(store.read(QStringLiteral("k")), std::optional<QString>(QStringLiteral("nuevo-secreto")));
        QCOMPARE(unixPermissions(m_path), kOwnerReadWrite);
        QFile kept(QDir(m_folder).filePath(aside.first()));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), content);
        // The write and read since then worked on a good file and may not raise a second notice.
        QVERIFY(!store.takeDamageNotice());
    }

    void anUnreadableFileIsLeftAsItIsAndNeverWrittenOver_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("no read permission") << "permission";
        QTest::newRow("a folder in its place") << "folder";
        QTest::newRow("reading fails with an I/O error") << "io";
    }
    void anUnreadableFileIsLeftAsItIsAndNeverWrittenOver()
    {
        QFETCH(QString, kind);
        QDir().mkpath(m_folder);
        if (kind == QLatin1String("permission")) {
            // Permission bits do not stop the superuser, so the file would be read and this row
            // could not fail as intended.
            if (::geteuid() == 0)
                QSKIP("the superuser reads every file");
            QFile file(m_path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("{\"k\": \"v\"}");
            file.close();
            // The owner may still write, so the later refusal has to come from the store having
            // failed to read, not from the file system.
            QVERIFY(QFile::setPermissions(m_path, QFileDevice::WriteOwner));
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(m_path));
        } else {
            // Opening succeeds; the first read at offset 0 fails with EIO.
            QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), m_path));
        }
        // Taken before the store exists; the same listing at the end shows that nothing was
        // renamed, added or deleted.
        const QStringList before =
            QDir(m_folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

        FileSecretStore store(m_path);
        QVERIFY(!store.read(QStringLiteral("k")));
        const QString notice = store.takeDamageNotice().value_or(QString());
        QVERIFY2(notice.startsWith(QStringLiteral("No se pudo leer el archivo de claves: ")),
                 qPrintable(notice));
        QVERIFY(!store.takeDamageNotice());
        // Writing would replace contents the store has never seen and lose the other secrets in
        // them, so it throws. remove rewrites the file as well and has to refuse for the same
        // reason.
        QVERIFY_THROWS_EXCEPTION(DatabaseError,
                                 store.write(QStringLiteral("k"), QStringLiteral("nuevo")));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, store.remove(QStringLiteral("k")));
        QVERIFY(!store.read(QStringLiteral("k")));
        QCOMPARE(QDir(m_folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        QVERIFY(!store.takeDamageNotice());
        QFile::setPermissions(m_path, kOwnerReadWrite);
    }

    void damageFoundBeforeAnyReadIsToldWhenAsked()
    {
        QDir().mkpath(m_folder);
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{");
        file.close();
        FileSecretStore store(m_path);
        // No read came before, so the request for the notice has to examine the file itself, and
        // it also moves the damaged file aside.
        QVERIFY(store.takeDamageNotice());
        QVERIFY(!QFile::exists(m_path));
        QVERIFY(!store.takeDamageNotice());
    }
};

QTEST_GUILESS_MAIN(TestSecretStore)
#include "tst_secret_store.moc"
