// Opening the profile database once per process, its failures, and the one-time
// migration of the products' channel flags.
#include "support/DamagedDatabaseFile.h"
#include "support/FixedClock.h"
#include "support/TempHome.h"

#include "data/AppDatabase.h"
#include "data/ClientQueries.h"
#include "data/CollectionRegistry.h"
#include "data/ProductQueries.h"
#include "data/ProfileDatabaseOpens.h"
#include "data/ProfileKey.h"
#include "data/SaleQueries.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSet>
#include <QTest>

#include <sys/stat.h>

namespace {

// The barcode also serves as the name, and price and stock are plain fillers: the tests tell
// products apart by their channel flags and by whether they are deleted.
Product product(const QString &barcode, bool native, bool woo, bool deleted = false)
{
    Product p = initProduct();
    p.barcode = barcode;
    p.companyId = companyIdValue();
    p.name = barcode;
    p.price = 1;
    p.stock = 1;
    p.syncWithNativeStore = native;
    p.syncWithWooCommerce = woo;
    p.isDeleted = deleted;
    // A fixed day well before the 2026 clock of migrationCases, so a product the migration left
    // alone can be told from one it stamped with the current time.
    p.lastUpdated = DateTime::fromLocal(2025, 1, 1);
    return p;
}

// Gives -1 when stat fails, so a file that does not exist fails the comparison with 0600 instead
// of passing unnoticed.
int fileMode(const QString &path)
{
    struct stat info;
    // st_mode also holds the file type. The mask keeps the permission bits alone: a regular file
    // with st_mode 0100600 gives 0600.
    return stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

// The migration runs at an open while this preference is absent, and a successful run sets it to
// true. The tests remove it or set it to choose whether the next open migrates.
const QString kFlag = QStringLiteral("tienda_2:migrated_product_sync_flags_v2");
// The migration removes this preference when it changes a live product and leaves it when it
// changes none, so its presence tells the two outcomes apart.
const QString kCatalogState = QStringLiteral("tienda_2:site_sync_catalog_state");

} // namespace

// QTest calls init() and cleanup() around each test row and fills the rows from the function of
// the same name ending in _data. Every test declares its TempHome before its holders: locals are
// destroyed in reverse order, so the databases go before the folder they live in.
class TestAppDatabase : public QObject
{
    Q_OBJECT

private:
    // Stores products in the profile "tienda_2" before any migration has run.
    static void seed(const QList<Product> &products)
    {
        // The caller must have its TempHome alive already. The seeder is destroyed on return, so
        // the test's own holder opens the file afresh.
        AppDatabase seeder;
        // With the flag set, this open skips the migration. Removing the flag after the write is
        // what makes the test's own open meet products that were never migrated.
        PreferenceStore::instance().setBool(kFlag, true);
        seeder.openProfileDatabase(QStringLiteral("tienda_2"));
        // The caller's list is const, and migrationCases compares it with the stored products
        // afterwards, so putAll works on a copy.
        QList<Product> copy = products;
        seeder.database().write([&](WriteTxn &txn) { productCollection(seeder.database()).putAll(txn, copy); });
        PreferenceStore::instance().remove(kFlag);
        // Some state has to be there beforehand, or a test could not see whether the migration
        // dropped it.
        PreferenceStore::instance().setString(kCatalogState, QStringLiteral("{}"));
    }

    // The profile file of "tienda_2" as an older version left it, made by the statements.
    static void writeOlderFile(const TempHome &home, const QStringList &statements)
    {
        // Opening through Database instead of AppDatabase adds no tables, columns or indexes, so
        // the file holds what the statements make and no more. The connection goes with the
        // pointer at the end of the function, before the test opens the file.
        std::unique_ptr<Database> old =
            Database::open(home.documentsFile(QStringLiteral("pos_tienda_2.sqlite")));
        for (const QString &sql : statements)
            old->exec(sql);
    }

private Q_SLOTS:
    void init() { setCurrentProfileId(QStringLiteral("tienda_2")); }
    void cleanup() { setCurrentProfileId(QString()); }

    void opensTheProfileFileOnceAndKeepsIt()
    {
        TempHome home;
        AppDatabase holder;
        QVERIFY(!holder.isOpened());
        // Asking for the database before an open throws, so a caller cannot get a reference to
        // nothing.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, holder.database());
        holder.openProfileDatabase(QStringLiteral("tienda_2"));
        QVERIFY(holder.isOpened());
        QCOMPARE(holder.database().path(), home.documentsFile(QStringLiteral("pos_tienda_2.sqlite")));
        Database *first = &holder.database();
        // A second open without a close is ignored, even for another profile: the holder keeps the
        // first database and no file for "otro" appears.
        holder.openProfileDatabase(QStringLiteral("otro"));
        // Comparing addresses shows that it is the very same object, not the same file opened
        // again. References handed out earlier therefore stay valid.
        QCOMPARE(&holder.database(), first);
        QVERIFY(!QFile::exists(home.documentsFile(QStringLiteral("pos_otro.sqlite"))));
        QVERIFY(holder.database().hasTable(QStringLiteral("Product")));
    }

    // The profile files hold PIN and password hashes: only their owner may read them, new
    // ones and those an older version left readable alike.
    void profileFilesAreOwnerOnly()
    {
        TempHome home;
        // Under this mask a file created with the usual 0644 or 0666 ends up as 0644. The 0600
        // expected below must then come from the program and not from a strict mask on the machine
        // running the test.
        const mode_t oldMask = umask(022);
        // A failing QCOMPARE returns from the function at once. The guard puts the process-wide
        // mask back on that path too, so later tests are not affected.
        const auto restoreMask = qScopeGuard([&] { umask(oldMask); });
        const QString path = home.documentsFile(QStringLiteral("pos_tienda_2.sqlite"));
        // SQLite keeps recent changes in the -wal, so it can hold the same hashes as the database
        // file and needs the same mode.
        const QStringList files{path, path + QStringLiteral("-wal"), path + QStringLiteral("-shm")};
        {
            AppDatabase holder;
            holder.openProfileDatabase(QStringLiteral("tienda_2"));
            // Checked while the holder is still open, because SQLite normally deletes the -wal and
            // -shm files when the last connection closes.
            for (const QString &file : files)
                QCOMPARE(fileMode(file), 0600);
        }
        // This is 0644, the mode an older version could have left. The next open has to tighten an
        // existing file, not just create new ones with the right mode.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                                | QFile::ReadOther));
        AppDatabase holder;
        holder.openProfileDatabase(QStringLiteral("tienda_2"));
        for (const QString &file : files)
            QCOMPARE(fileMode(file), 0600);
    }

    void closeReturnsTheHolderToUnopened()
    {
        TempHome home;
        AppDatabase holder;
        // Closing a holder that was never opened does nothing, so callers need not ask isOpened()
        // first.
        holder.close();
        holder.openProfileDatabase(QStringLiteral("tienda_2"));
        Database &first = holder.database();
        holder.close();
        QVERIFY(!holder.isOpened());
        QCOMPARE(holder.profileId(), QString());
        QVERIFY_THROWS_EXCEPTION(DatabaseError, holder.database());
        // The reference taken before the close is still used here. The Database object must
        // therefore outlive close(), merely closed, so that code still holding it gets an error
        // instead of reading freed memory.
        QVERIFY(!first.isOpen());
        QVERIFY_THROWS_EXCEPTION(DatabaseError, productCollection(first).count());
        // After a close the holder takes another profile, unlike a second open without one, which
        // is ignored.
        holder.openProfileDatabase(QStringLiteral("otro"));
        QCOMPARE(holder.profileId(), QStringLiteral("otro"));
        QCOMPARE(holder.database().path(), home.documentsFile(QStringLiteral("pos_otro.sqlite")));
    }

    // Only a missing file is a new profile: anything else that is not a sound database is
    // refused, left byte for byte as it was, and the holder can still open once it is gone.
    void failedOpenLeavesItUnopenedAndTouchesNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("expected");
        // These are prefixes: the test matches them with startsWith, so a message may go on with
        // details after the cause.
        const QString damaged =
            QStringLiteral("La base de datos del perfil está dañada o no es válida: ");
        QTest::newRow("not a database")
            << QStringLiteral("text")
            << damaged + QStringLiteral("el archivo no es una base de datos SQLite válida");
        QTest::newRow("empty file")
            << QStringLiteral("empty") << damaged + QStringLiteral("el archivo está vacío");
        QTest::newRow("damaged page")
            << QStringLiteral("damaged")
            << damaged + QStringLiteral("la verificación de integridad encontró daños");
        // A folder cannot be read as a file at all, so it gets the general message for a failed
        // open and not the one about damage.
        QTest::newRow("folder in its place")
            << QStringLiteral("folder") << QStringLiteral("No se pudo abrir la base de datos");
    }

    void failedOpenLeavesItUnopenedAndTouchesNothing()
    {
        QFETCH(QString, kind);
        QFETCH(QString, expected);
        TempHome home;
        const QString path = home.documentsFile(QStringLiteral("pos_tienda_2.sqlite"));
        if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(path));
        } else if (kind == QLatin1String("damaged")) {
            writeDamagedDatabase(path);
        } else {
            // "text" and "empty" share this branch: opening for writing creates the file, and only
            // "text" then gets content, 200 lines of 40 bytes, or 8000 bytes. That is far more
            // than SQLite's 100-byte header, so the file is refused for what it holds and not for
            // being short.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            if (kind == QLatin1String("text"))
                file.write(QByteArray("perfiles de texto, no una base de datos\n").repeated(200));
        }
        // The content before the attempt, compared afterwards to show that a refused open wrote
        // nothing. A folder has no bytes to compare.
        QByteArray before;
        if (kind != QLatin1String("folder")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            before = file.readAll();
        }
        AppDatabase holder;
        try {
            holder.openProfileDatabase(QStringLiteral("tienda_2"));
            QFAIL("opened");
        } catch (const DatabaseError &e) {
            // DamagedDatabase is caught here as well, since it derives from DatabaseError. The
            // expected text is what separates damage from other failures.
            QVERIFY2(e.message().startsWith(expected), qPrintable(e.message()));
        }
        QVERIFY(!holder.isOpened());
        if (kind != QLatin1String("folder")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), before);
            // A refused open must not leave a -wal either: beside an empty file, for one, its
            // presence changes how the next open judges that file.
            QVERIFY(!QFile::exists(path + QStringLiteral("-wal")));
            QFile::remove(path);
        } else {
            QVERIFY(QDir(path).removeRecursively());
        }
        // The same holder is used again: a failed open leaves no half-open state behind. With the
        // obstacle gone the file is missing, which counts as a new profile.
        holder.openProfileDatabase(QStringLiteral("tienda_2"));
        QVERIFY(holder.isOpened());
    }

    // The empty file that a creation cut short left (before SQLite wrote its first page) is
    // created again, with a warning, when it has no -wal, was never opened here and is not
    // older than the profile's entry; any other empty file is refused as damaged and kept.
    void anEmptyFileLeftByACutCreationIsCreatedAgain_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("recreated");
        QTest::newRow("cut creation") << QStringLiteral("cut creation") << true;
        QTest::newRow("a -wal beside it") << QStringLiteral("wal") << false;
        QTest::newRow("opened here before") << QStringLiteral("opened") << false;
        QTest::newRow("older than its entry") << QStringLiteral("older") << false;
        QTest::newRow("no entry to compare with") << QStringLiteral("unlisted") << false;
    }
    void anEmptyFileLeftByACutCreationIsCreatedAgain()
    {
        QFETCH(QString, state);
        QFETCH(bool, recreated);
        TempHome home;
        const QString path = home.documentsFile(QStringLiteral("pos_tienda_2.sqlite"));
        // The profile's entry is dated a minute ago, so an empty file created now is newer than
        // its entry, as when creating the database began after the profile was listed.
        const DateTime listed = DateTime::fromQDateTime(QDateTime::currentDateTime().addSecs(-60));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Dates the file one hour before the entry. An empty file older than its own profile
            // entry cannot come from the creation that followed the entry, so it is refused.
            if (state == QLatin1String("older"))
                QVERIFY(file.setFileTime(listed.toLocalQDateTime().addSecs(-3600),
                                         QFileDevice::FileModificationTime));
        }
        // An empty -wal is enough: its presence alone rules out a creation cut short before the
        // first page.
        if (state == QLatin1String("wal")) {
            QFile wal(path + QStringLiteral("-wal"));
            QVERIFY(wal.open(QIODevice::WriteOnly));
        }
        // Leaves the record that an open of this profile makes in the preferences. A file that was
        // opened here once had content, so finding it empty now means a loss and not an unfinished
        // creation.
        if (state == QLatin1String("opened"))
            recordDatabaseOpen(home.preferences(), QStringLiteral("tienda_2"));
        // Without a date to compare with, the age of the file cannot be judged, and the open
        // refuses it instead of guessing.
        const std::optional<DateTime> listedAt =
            state == QLatin1String("unlisted") ? std::nullopt : std::optional(listed);

        AppDatabase holder;
        try {
            holder.openProfileDatabase(QStringLiteral("tienda_2"), listedAt);
            // Both outcomes are checked against the row: an open must have been expected here, and
            // a refusal must have been expected in the handler below.
            QVERIFY(recreated);
        } catch (const DamagedDatabase &e) {
            QVERIFY2(!recreated, qPrintable(e.message()));
            QVERIFY(e.message().endsWith(QStringLiteral("el archivo está vacío")));
            // The refused file is still there and still empty, so it was neither filled nor
            // deleted.
            QCOMPARE(QFileInfo(path).size(), 0);
            return;
        }
        QCOMPARE(
            holder.openWarnings(),
            QStringList{QStringLiteral("La base de datos del perfil había quedado vacía porque "
                                       "su creación se interrumpió; se creó de nuevo.")});
        // The new database has its tables, or this query would throw, and it holds no products.
        QCOMPARE(productCollection(holder.database()).count(), 0);
        QVERIFY(QFileInfo(path).size() > 0);
    }

    // The whole file is read at open only when something asks for it: the last session did
    // not end with the normal close, the file was never checked here, or its last check is a
    // week old. Otherwise the header and the schema are checked, which still refuses a file
    // cut short.
    void theWholeFileIsCheckedOnlyWhenNeeded_data()
    {
        QTest::addColumn<QString>("before");  // "clean", "unclosed", "week", "never"
        QTest::addColumn<QString>("damage");  // "page", "cut"
        QTest::addColumn<QString>("refusal"); // the cause, or "" for an open
        const QString found = QStringLiteral("la verificación de integridad encontró daños");
        const QString cut = QStringLiteral("el archivo está incompleto");
        // The one row that expects an open: after a normal close within the week only the header
        // and the schema are read, so damage in another page goes unnoticed until the next full
        // check.
        QTest::newRow("a damaged page after a normal close this week is not looked for")
            << "clean"
            << "page" << QString();
        QTest::newRow("a damaged page after a session that did not close") << "unclosed"
                                                                           << "page" << found;
        QTest::newRow("a damaged page a week after the last check") << "week"
                                                                    << "page" << found;
        QTest::newRow("a damaged page in a file new here") << "never"
                                                           << "page" << found;
        QTest::newRow("a file cut short after a session that did not close") << "unclosed"
                                                                             << "cut" << cut;
        QTest::newRow("a file cut short after a normal close") << "clean"
                                                               << "cut" << cut;
    }
    void theWholeFileIsCheckedOnlyWhenNeeded()
    {
        QFETCH(QString, before);
        QFETCH(QString, damage);
        QFETCH(QString, refusal);
        TempHome home;
        // The clock stands still unless the test moves it, so the age of the last check is exact
        // and does not depend on how fast the test runs.
        FixedClock clock(DateTime::fromLocal(2026, 6, 1, 9, 0));
        const QString path = home.documentsFile(QStringLiteral("pos_tienda_2.sqlite"));
        // This open and close leave a sound file, a record of its check and a normal end. "never"
        // skips them, so the damaged file is the first one this profile has here.
        if (before != QLatin1String("never")) {
            AppDatabase first;
            first.openProfileDatabase(QStringLiteral("tienda_2"));
            first.close();
        }
        if (before == QLatin1String("unclosed")) {
            // Opened again and never closed, as by a kill.
            AppDatabase killed;
            // Leaving the block destroys the holder without close() or endSession(). Destruction
            // alone must not be recorded as a normal end, or this case would look the same as
            // "clean".
            killed.openProfileDatabase(QStringLiteral("tienda_2"));
        }
        // The last check is now exactly kFullCheckInterval old, so the limit itself already counts
        // as due and not just the time beyond it.
        if (before == QLatin1String("week"))
            clock.advanceMicroseconds(std::chrono::microseconds(kFullCheckInterval).count());
        if (damage == QLatin1String("page")) {
            writeDamagedDatabase(path);
        } else {
            // Half the file still starts with a valid header, but the header's page count is now
            // larger than what the file holds. That can be seen without reading every page, so the
            // cut is found even after a normal close.
            QVERIFY(QFile::resize(path, QFileInfo(path).size() / 2));
        }

        AppDatabase holder;
        try {
            holder.openProfileDatabase(QStringLiteral("tienda_2"));
            // An open is right only for the row without a refusal text. The handler checks the
            // opposite case.
            QVERIFY2(refusal.isEmpty(), "opened");
        } catch (const DamagedDatabase &e) {
            QVERIFY2(!refusal.isEmpty(), qPrintable(e.message()));
            QVERIFY2(
                e.message().startsWith(QStringLiteral("La base de datos del perfil está dañada o "
                                                      "no es válida: ")
                                       + refusal),
                qPrintable(e.message()));
        }
    }

    // The program's normal end, and a close, write every change back into the database file
    // although another connection keeps the -wal (the file alone, copied by hand, holds the
    // shop), and the next open need not read the whole file.
    void aNormalEndLeavesEveryChangeInTheFile_data()
    {
        QTest::addColumn<bool>("closes");
        QTest::newRow("the end of the session") << false;
        QTest::newRow("a close") << true;
    }
    void aNormalEndLeavesEveryChangeInTheFile()
    {
        QFETCH(bool, closes);
        TempHome home;
        const QString path = home.documentsFile(QStringLiteral("pos_tienda_2.sqlite"));
        AppDatabase holder;
        holder.openProfileDatabase(QStringLiteral("tienda_2"));
        // SQLite writes the -wal back and deletes it when the last connection closes. This second
        // connection prevents that, so the changes reach the file only if the holder writes them
        // back itself.
        std::unique_ptr<Database> other = Database::open(path);
        QList<Product> products{product(QStringLiteral("779001"), true, false)};
        holder.database().write(
            [&](WriteTxn &txn) { productCollection(holder.database()).putAll(txn, products); });
        // Killed now, the next open would read the whole file.
        QVERIFY(needsFullCheck(home.preferences(), QStringLiteral("tienda_2")));
        // Both ways must leave the file complete. They differ in what remains: endSession() keeps
        // the database open, while close() returns the holder to unopened.
        if (closes)
            holder.close();
        else
            holder.endSession();
        QCOMPARE(holder.isOpened(), !closes);
        // The size is 0 when the -wal was emptied after its changes were written back. A -wal that
        // still held the product would have a size above 0.
        QCOMPARE(QFileInfo(path + QStringLiteral("-wal")).size(), 0);
        QVERIFY(!needsFullCheck(home.preferences(), QStringLiteral("tienda_2")));
        const QString copy = home.documentsFile(QStringLiteral("copia.sqlite"));
        // The database file is copied without its -wal, as a user would copy it by hand. A product
        // still waiting in the -wal would be missing from the copy.
        QVERIFY(QFile::copy(path, copy));
        std::unique_ptr<Database> copied = Database::open(copy);
        // Database::open gives a plain connection, so the registered collections have to be set up
        // here before a product query can use it.
        ensureRegisteredCollections(*copied);
        QCOMPARE(productCollection(*copied).count(), 1);
    }

    void unsafeProfileIdsNeverReachAPath_data()
    {
        QTest::addColumn<QString>("profileId");
        // Put into a file path, this id would lead out of the documents folder.
        QTest::newRow("parent folder") << QStringLiteral("../fuera");
        // In a regular expression $ also matches just before a final line break, so a check that
        // relies on it would accept this id. That makes it a case of its own.
        QTest::newRow("trailing line break") << QStringLiteral("tienda\n");
        QTest::newRow("empty") << QString();
    }

    void unsafeProfileIdsNeverReachAPath()
    {
        QFETCH(QString, profileId);
        TempHome home;
        AppDatabase holder;
        // The id is refused with an error, not cleaned up into a usable one, since two different
        // ids could then end up in the same file.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, holder.openProfileDatabase(profileId));
        QVERIFY(!holder.isOpened());
        QVERIFY(QDir(home.documents()).entryList(QDir::Files).isEmpty());
    }

    void migrationCases_data()
    {
        QTest::addColumn<QList<Product>>("products");
        QTest::addColumn<bool>("catalogStateKept");
        QTest::addColumn<QList<bool>>("expectedFlags"); // both flags of each product after the open
        // A deleted product does not count: its flags stay false and the catalogue state is kept,
        // although the migration still marks itself as done.
        QTest::newRow("no live product")
            << QList<Product>{product(QStringLiteral("del"), false, false, true)} << true
            << QList<bool>{false};
        // The product already has both flags, so there is nothing to change and its date stays as
        // it was.
        QTest::newRow("every live product flagged")
            << QList<Product>{product(QStringLiteral("a"), true, true)} << true << QList<bool>{true};
        // One live product lacking a flag is enough to drop the catalogue state. It gets both
        // flags, while the deleted one beside it keeps neither.
        QTest::newRow("live product without WooCommerce, deleted one without both")
            << QList<Product>{product(QStringLiteral("live"), true, false),
                              product(QStringLiteral("del"), false, false, true)}
            << false << QList<bool>{true, false};
    }

    void migrationCases()
    {
        QFETCH(QList<Product>, products);
        QFETCH(bool, catalogStateKept);
        QFETCH(QList<bool>, expectedFlags);
        TempHome home;
        seed(products);
        // Set after the seeding and before the open that migrates, so the date the migration
        // writes can be compared exactly with clock.now().
        FixedClock clock(DateTime::fromLocal(2026, 12, 31, 10, 0, 0, 5));
        AppDatabase holder;
        holder.openProfileDatabase(QStringLiteral("tienda_2"));
        QCOMPARE(PreferenceStore::instance().boolValue(kFlag), std::optional<bool>(true));
        QCOMPARE(PreferenceStore::instance().contains(kCatalogState), catalogStateKept);
        // Ids follow the order of insertion, so sorting by id pairs after[i] with products[i] and
        // expectedFlags[i].
        const QList<Product> after = productCollection(holder.database()).query().orderBy(QStringLiteral("id")).all();
        QCOMPARE(after.size(), expectedFlags.size());
        for (qsizetype i = 0; i < after.size(); ++i) {
            const bool both = after[i].syncWithNativeStore && after[i].syncWithWooCommerce;
            QCOMPARE(both, expectedFlags[i]);
            // Only a live product lacking a flag gets a new date. In the last row "live" has
            // native true and WooCommerce false, so it takes clock.now(), while "del" keeps 1
            // January 2025.
            const bool changed = !products[i].isDeleted
                                 && !(products[i].syncWithNativeStore && products[i].syncWithWooCommerce);
            QCOMPARE(after[i].lastUpdated, changed ? clock.now() : products[i].lastUpdated);
            // The migration changes the channel flags and the date but must leave the sync mark of
            // the product as it was.
            QCOMPARE(after[i].isSynced, products[i].isSynced);
        }
    }

    // A file from before the sync and channel flags existed: the columns are added at open,
    // its rows read them back false, and the filters and the flag migration take them.
    void rowsStoredBeforeTheFlagsExistedAreFiltered()
    {
        TempHome home;
        writeOlderFile(home, {
            QStringLiteral("CREATE TABLE Product (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                           "barcode TEXT, name TEXT)"),
            QStringLiteral("INSERT INTO Product (barcode, name) "
                           "VALUES ('1', 'Yerba'), ('2', 'Mate')"),
            QStringLiteral("CREATE TABLE Sale (id INTEGER PRIMARY KEY AUTOINCREMENT, total REAL, "
                           "paymentMethod TEXT)"),
            QStringLiteral("INSERT INTO Sale (total, paymentMethod) "
                           "VALUES (10, 'Efectivo'), (20, 'Efectivo')"),
        });
        AppDatabase holder;
        holder.openProfileDatabase(QStringLiteral("tienda_2"));
        Database &db = holder.database();
        // A column added to existing rows without a default holds NULL, and in SQL NULL = 0 is not
        // true. A filter that only compared with 0 would miss both old sales, so the count has to
        // be 2.
        QCOMPARE(filterSalesNotDeleted(saleCollection(db).query()).count(), 2);
        QCOMPARE(filterSalesNotSynced(saleCollection(db).query()).count(), 2);
        QCOMPARE(filterSalesNotDeleted(saleCollection(db).query()).all().size(), 2);
        // Both flags are true because the open also ran the migration: the old rows read as not
        // deleted and without channels, so they counted as live products to change.
        for (const Product &p : productCollection(db).query().all())
            QVERIFY(p.syncWithNativeStore && p.syncWithWooCommerce && !p.isDeleted);
        QCOMPARE(PreferenceStore::instance().boolValue(kFlag), std::optional<bool>(true));
    }

    // An older file without a unique index holds one value twice: the profile opens with a
    // warning that names the collection and the field as the user knows them (the stored
    // names go to the log), keeps both records, and the index follows at the first open
    // after the duplicate is gone.
    void duplicatesUnderAUniqueIndexLeaveItForLater_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("collection");
        QTest::addColumn<QString>("field");
        // The words shown to the user contain accents, so the plain literals are converted from
        // UTF-8.
        const auto row = [](const char *name, const char *table, const char *column,
                            const char *collection, const char *field) {
            QTest::newRow(name) << QString::fromUtf8(table) << QString::fromUtf8(column)
                                << QString::fromUtf8(collection) << QString::fromUtf8(field);
        };
        row("sales by sync code", "Sale", "syncId", "ventas", "código de sincronización");
        row("clients by document", "Client", "documentNumber", "clientes", "número de documento");
        row("products by barcode", "Product", "barcode", "productos", "código de barras");
    }
    void duplicatesUnderAUniqueIndexLeaveItForLater()
    {
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(QString, collection);
        QFETCH(QString, field);
        TempHome home;
        const QString create =
            QStringLiteral("CREATE TABLE %1 (id INTEGER PRIMARY KEY AUTOINCREMENT, %2 TEXT)");
        // The ids become 1, 2 and 3: records 1 and 2 share 's-1', and 's-2' is a value without a
        // duplicate.
        const QString insert =
            QStringLiteral("INSERT INTO %1 (%2) VALUES ('s-1'), ('s-1'), ('s-2')");
        writeOlderFile(home, {create.arg(table, column), insert.arg(table, column)});
        {
            // Must come before the open. QTest fails the test if the announced message never
            // appears, so this checks the log line as well as hiding it.
            QTest::ignoreMessage(QtWarningMsg,
                                 qPrintable(QStringLiteral("Unique index %1.%2 left for a later "
                                                           "open: value \"s-1\" is stored more "
                                                           "than once")
                                                .arg(table, column)));
            AppDatabase holder;
            holder.openProfileDatabase(QStringLiteral("tienda_2"));
            const QStringList warnings = holder.openWarnings();
            // One pair of duplicates gives one warning. The other unique indexes find nothing
            // repeated and add none.
            QCOMPARE(warnings.size(), 1);
            QCOMPARE(warnings[0], QStringLiteral("Hay varios registros de %1 con %2 «s-1»: el "
                                                 "control de valores repetidos queda pendiente "
                                                 "hasta que los corrijas y vuelvas a abrir el "
                                                 "perfil.")
                                      .arg(collection, field));
            // Record 2 gets its own value, as a user would correct it. This only clears the way:
            // the index is made at the next open.
            holder.database().exec(
                QStringLiteral("UPDATE %1 SET %2 = 's-3' WHERE id = 2").arg(table, column));
        }
        AppDatabase holder;
        holder.openProfileDatabase(QStringLiteral("tienda_2"));
        QVERIFY(holder.openWarnings().isEmpty());
        try {
            // Record 1 still holds 's-1', so giving it to record 2 again must fail. That proves
            // the second open really created the index.
            holder.database().exec(
                QStringLiteral("UPDATE %1 SET %2 = 's-1' WHERE id = 2").arg(table, column));
            QFAIL("stored a duplicate");
        } catch (const UniqueViolation &e) {
            // The error names table and column with a dot between them, for example Sale.syncId.
            QCOMPARE(e.index(), table + u'.' + column);
        }
    }

    // An older file holds product indexes that no query uses any more: the profile opens, those
    // are dropped, the listed ones are kept, and an index that is not ours is left alone.
    void indexesNoLongerListedAreDropped()
    {
        TempHome home;
        writeOlderFile(
            home, {
                      QStringLiteral("CREATE TABLE Product (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                                     "barcode TEXT, companyId TEXT, isDeleted INTEGER, name TEXT)"),
                      QStringLiteral("CREATE INDEX idx_Product_companyId ON Product (companyId)"),
                      QStringLiteral("CREATE INDEX idx_Product_isDeleted ON Product (isDeleted)"),
                      QStringLiteral("CREATE INDEX own_Product_name ON Product (name)"),
                      QStringLiteral("INSERT INTO Product (barcode, companyId, isDeleted, name) "
                                     "VALUES ('001', 'EMPRESA_A', 0, 'Yerba')"),
                  });
        AppDatabase holder;
        holder.openProfileDatabase(QStringLiteral("tienda_2"));
        Database &db = holder.database();
        QSet<QString> indexes;
        {
            // The handle lives in a block of its own, so the statement is released before the
            // product query further down.
            StatementHandle names = db.statement(QStringLiteral(
                "SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = 'Product'"));
            while (names->step())
                indexes.insert(names->textValue(0));
        }
        QVERIFY(!indexes.contains(QStringLiteral("idx_Product_companyId")));
        QVERIFY(!indexes.contains(QStringLiteral("idx_Product_isDeleted")));
        // The older file did not have this index, so the open creates the listed ones as well as
        // dropping the others.
        QVERIFY(indexes.contains(QStringLiteral("idx_Product_barcode")));
        // This index does not follow the idx_Product_ naming of the others, so the open must not
        // take it for one of its own.
        QVERIFY(indexes.contains(QStringLiteral("own_Product_name")));
        QCOMPARE(productCollection(db).query().first()->name, QStringLiteral("Yerba"));
    }

    void migrationRunsOnlyOnce()
    {
        TempHome home;
        seed({product(QStringLiteral("a"), false, false)});
        // seed() removed the flag, so it is set again here: the product still lacks both channels,
        // but the open must take the migration as done.
        PreferenceStore::instance().setBool(kFlag, true);
        AppDatabase holder;
        holder.openProfileDatabase(QStringLiteral("tienda_2"));
        const Product p = *productCollection(holder.database()).query().first();
        QVERIFY(!p.syncWithNativeStore && !p.syncWithWooCommerce);
        QVERIFY(PreferenceStore::instance().contains(kCatalogState));
    }

    void failedMigrationIsSilentAndRetriedNextTime()
    {
        TempHome home;
        seed({product(QStringLiteral("a"), false, true)});
        {
            // A trigger makes every product update fail, as a full disk would.
            AppDatabase saboteur;
            // Without the flag this open would migrate the product before the trigger exists, and
            // the later open would have nothing left to fail on.
            PreferenceStore::instance().setBool(kFlag, true);
            saboteur.openProfileDatabase(QStringLiteral("tienda_2"));
            // The trigger is stored in the database file, so it still acts when another holder
            // opens the profile. RAISE(ABORT) undoes the update and reports an error.
            saboteur.database().exec(QStringLiteral(
                "CREATE TRIGGER fail_update BEFORE UPDATE ON \"Product\" BEGIN SELECT RAISE(ABORT, 'disco lleno'); END"));
            PreferenceStore::instance().remove(kFlag);
        }
        {
            AppDatabase holder;
            holder.openProfileDatabase(QStringLiteral("tienda_2"));
            QVERIFY(holder.isOpened());
            // The failed run leaves the flag unset and the catalogue state in place. Setting the
            // flag regardless would keep the product without its channel for good.
            QVERIFY(!PreferenceStore::instance().contains(kFlag));
            QVERIFY(PreferenceStore::instance().contains(kCatalogState));
            QVERIFY(!productCollection(holder.database()).query().first()->syncWithNativeStore);
            // Dropped through the holder that is already open, so the next open meets the same
            // unmigrated product with nothing in its way.
            holder.database().exec(QStringLiteral("DROP TRIGGER fail_update"));
        }
        // A new holder is needed because one that is already open ignores a further open and would
        // not run the migration again.
        AppDatabase next;
        next.openProfileDatabase(QStringLiteral("tienda_2"));
        QCOMPARE(PreferenceStore::instance().boolValue(kFlag), std::optional<bool>(true));
        QVERIFY(productCollection(next.database()).query().first()->syncWithNativeStore);
    }
};

QTEST_GUILESS_MAIN(TestAppDatabase)
#include "tst_app_database.moc"
