// Start-up: the command line, the automatic choice of a profile, the adoption of older
// installations and the one-time guide flag migration.
#include "support/TempHome.h"

#include "app/GuideFlagsMigration.h"
#include "app/LegacyProfileMigration.h"
#include "app/ProfileError.h"
#include "app/ProfileOpening.h"
#include "app/ProfileStore.h"

#include "data/AppDatabase.h"
#include "data/ProfileKey.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTest>

namespace {

// Leaves an empty file, and empties one that already exists. A QVERIFY that fails here marks the
// test as failed but returns only from this helper, so the calling test goes on.
void touch(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

// Keeps the order of the list, so comparisons made with it check the order of the profiles as well
// as their ids.
QStringList ids(const ProfileList &list)
{
    QStringList result;
    for (const ProfileEntry &entry : list.perfiles)
        result << entry.id;
    return result;
}

} // namespace

// The tests that work with files create their own TempHome, but the open database and the current
// profile id belong to the whole process and outlive it. That is why cleanup() resets both.
class TestStartup : public QObject
{
    Q_OBJECT

private:
    // Lists the ids as profiles, each with its database file.
    static void listProfiles(TempHome &home, const QStringList &idsWithFiles, const QStringList &idsWithoutFiles = {})
    {
        // Every id is listed, those with files first, and each name equals its id. Only the first
        // group gets a file on disk, which is how a test sets up a profile whose database is
        // missing.
        ProfileList list;
        for (const QString &id : idsWithFiles + idsWithoutFiles)
            list.perfiles.append({id, id, DateTime::now()});
        // The last id listed counts as the last opened profile: for tienda and kiosco it is
        // kiosco. An empty list has none.
        list.activo = list.perfiles.isEmpty() ? std::nullopt : std::optional(list.perfiles.last().id);
        ProfileStore::instance().saveProfileList(list);
        for (const QString &id : idsWithFiles)
            touch(home.documentsFile(QStringLiteral("pos_%1.sqlite").arg(id)));
    }

private Q_SLOTS:
    void cleanup()
    {
        // This runs after failed tests too. A database left open would make the next test's
        // openProfile() refuse any other profile.
        AppDatabase::instance().close();
        setCurrentProfileId(QString());
    }

    void argumentsAreReadInOrder_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("requested");
        QTest::addColumn<bool>("choose");
        // The program's own name is in the list and must be passed over like any unknown argument.
        QTest::newRow("none") << QStringList{QStringLiteral("vendrix")} << QString() << false;
        QTest::newRow("last --perfil= wins")
            << QStringList{QStringLiteral("--perfil=a"), QStringLiteral("--perfil=b")} << QStringLiteral("b") << false;
        // An empty id counts as no request. QString comparison treats null and empty alike, so
        // this row expects the same value as the first.
        QTest::newRow("empty id") << QStringList{QStringLiteral("--perfil=")} << QString() << false;
        // An option with a single dash is not recognised, so "x" is not taken as the requested id,
        // and unknown arguments do not stop the reading.
        QTest::newRow("choose and unknown")
            << QStringList{QStringLiteral("--elegir"), QStringLiteral("--otro"), QStringLiteral("-perfil=x")}
            << QString() << true;
    }

    void argumentsAreReadInOrder()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, requested);
        QFETCH(bool, choose);
        const StartupArguments parsed = parseStartupArguments(arguments);
        QCOMPARE(parsed.requestedProfileId, requested);
        QCOMPARE(parsed.choose, choose);
    }

    void profileChosenAtStart_data()
    {
        QTest::addColumn<QStringList>("withFiles");
        QTest::addColumn<QStringList>("withoutFiles");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected"); // empty: the picker
        const QStringList one{QStringLiteral("tienda")};
        const QStringList two{QStringLiteral("tienda"), QStringLiteral("kiosco")};
        QTest::newRow("one profile opens") << one << QStringList() << QStringList() << QStringLiteral("tienda");
        // listProfiles() marks kiosco as the last opened, yet with two profiles that is not enough
        // to open it without asking.
        QTest::newRow("two profiles: picker, despite the last opened")
            << two << QStringList() << QStringList() << QString();
        // A lone profile would open by itself; --elegir turns that off.
        QTest::newRow("--elegir with one profile") << one << QStringList() << QStringList{QStringLiteral("--elegir")}
                                                   << QString();
        // An explicit id that can be opened outranks --elegir.
        QTest::newRow("--elegir with a valid id")
            << two << QStringList() << QStringList{QStringLiteral("--elegir"), QStringLiteral("--perfil=kiosco")}
            << QStringLiteral("kiosco");
        // After an unusable id the automatic choice still applies, and here it finds a single
        // profile.
        QTest::newRow("unknown id is ignored") << one << QStringList() << QStringList{QStringLiteral("--perfil=otro")}
                                               << QStringLiteral("tienda");
        // Being listed is not enough: the database file must exist for a requested id to count.
        QTest::newRow("id without its database file is ignored")
            << QStringList() << two << QStringList{QStringLiteral("--perfil=kiosco")} << QString();
        QTest::newRow("last --perfil= decides")
            << two << QStringList() << QStringList{QStringLiteral("--perfil=tienda"), QStringLiteral("--perfil=kiosco")}
            << QStringLiteral("kiosco");
    }

    void profileChosenAtStart()
    {
        QFETCH(QStringList, withFiles);
        QFETCH(QStringList, withoutFiles);
        QFETCH(QStringList, arguments);
        QFETCH(QString, expected);
        TempHome home;
        listProfiles(home, withFiles, withoutFiles);
        const StartupChoice chosen = chooseStartupProfile(parseStartupArguments(arguments), ProfileStore::instance());
        // No chosen profile becomes an empty text, the mark that the table uses for the picker.
        QCOMPARE(chosen.profileId.value_or(QString()), expected);
    }

    void onlyProfileWithoutItsDatabaseShowsThePickerWithANotice_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no arguments") << QStringList();
        QTest::newRow("--elegir") << QStringList{QStringLiteral("--elegir")};
        QTest::newRow("--perfil= of it") << QStringList{QStringLiteral("--perfil=tienda")};
    }

    // The outcome is the same for all three argument rows: a profile without its file is never
    // chosen, not even when it is asked for by id.
    void onlyProfileWithoutItsDatabaseShowsThePickerWithANotice()
    {
        QFETCH(QStringList, arguments);
        TempHome home;
        // Saved by hand because listProfiles() would make the name equal to the id; here they
        // differ, which proves that the notice shows the name.
        ProfileStore::instance().saveProfileList({std::nullopt, {{QStringLiteral("tienda"), QStringLiteral("Tienda Sur"),
                                                                  DateTime::now()}}});
        const StartupChoice chosen = chooseStartupProfile(parseStartupArguments(arguments), ProfileStore::instance());
        QVERIFY(!chosen.profileId);
        QCOMPARE(chosen.notice, std::optional<QString>(QStringLiteral("No se encontró la base de datos del perfil Tienda Sur")));
        // Opening a missing database could create an empty one, and the shop would seem to have
        // lost its data. The choice must leave the path untouched.
        QVERIFY(!QFile::exists(home.documentsFile(QStringLiteral("pos_tienda.sqlite"))));
    }

    // Among several listed profiles, each one whose database file is missing is named in the
    // picker's notice; none is created.
    void missingDatabasesAmongSeveralAreTold_data()
    {
        QTest::addColumn<QStringList>("withFiles");
        QTest::addColumn<QStringList>("withoutFiles");
        QTest::addColumn<QString>("notice");
        QTest::newRow("one of two missing")
            << QStringList{QStringLiteral("tienda")} << QStringList{QStringLiteral("kiosco")}
            << QStringLiteral("No se encontró la base de datos del perfil kiosco");
        // One line for each missing profile, in list order. The list is tienda, kiosco, deposito,
        // and the first has its file, so kiosco comes before deposito.
        QTest::newRow("two of three missing")
            << QStringList{QStringLiteral("tienda")}
            << QStringList{QStringLiteral("kiosco"), QStringLiteral("deposito")}
            << QStringLiteral("No se encontró la base de datos del perfil kiosco\n"
                              "No se encontró la base de datos del perfil deposito");
        // The picker still appears because there are two profiles, but there is nothing to tell.
        QTest::newRow("none missing")
            << QStringList{QStringLiteral("tienda"), QStringLiteral("kiosco")} << QStringList()
            << QString();
    }
    void missingDatabasesAmongSeveralAreTold()
    {
        QFETCH(QStringList, withFiles);
        QFETCH(QStringList, withoutFiles);
        QFETCH(QString, notice);
        TempHome home;
        listProfiles(home, withFiles, withoutFiles);
        const StartupChoice chosen = chooseStartupProfile({}, ProfileStore::instance());
        QVERIFY(!chosen.profileId);
        QCOMPARE(chosen.notice.value_or(QString()), notice);
        for (const QString &id : withoutFiles)
            QVERIFY(!QFile::exists(home.documentsFile(QStringLiteral("pos_%1.sqlite").arg(id))));
    }

    // A damaged list is kept aside and rebuilt from the database files; the picker shows the
    // rebuilt list with a notice, once, even when a single profile would open by itself.
    void damagedListIsKeptAsideRebuiltAndTold()
    {
        TempHome home;
        // The rebuild works from this file; with its id it gives the single entry expected below.
        touch(home.documentsFile(QStringLiteral("pos_tienda.sqlite")));
        QFile list(home.documentsFile(QStringLiteral("perfiles.json")));
        QVERIFY(list.open(QIODevice::WriteOnly));
        // The text ends before its closing brackets, so it does not parse. The name "Tienda Sur"
        // exists nowhere else.
        list.write(R"({"activo": "tienda", "perfiles": [{"id": "tienda", "nombre": "Tienda Sur")");
        list.close();

        const StartupChoice first = chooseStartupProfile({}, ProfileStore::instance());
        // A single profile with its file would normally open at once. The picker comes first here
        // so that the notice is seen.
        QVERIFY(!first.profileId);
        QVERIFY2(first.notice.value_or(QString()).startsWith(QStringLiteral("La lista de perfiles estaba dañada")),
                 qPrintable(first.notice.value_or(QString())));
        QCOMPARE(ids(ProfileStore::instance().loadProfileList()), QStringList{QStringLiteral("tienda")});
        const QStringList aside =
            QDir(home.documents()).entryList({QStringLiteral("perfiles.json.danado-*")}, QDir::Files);
        QCOMPARE(aside.size(), 1);
        // The notice gives the name of the file set aside, so the user can find it. The check on
        // the start of the text above has already shown that the notice has a value.
        QVERIFY(first.notice->contains(aside.first()));
        QFile kept(home.documentsFile(aside.first()));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        // The bytes must survive, since the profile names cannot be recovered from the database
        // file names.
        QVERIFY(kept.readAll().contains("Tienda Sur"));

        // The second start reads the rebuilt list, which is sound, so the automatic choice works
        // again and no notice remains.
        const StartupChoice second = chooseStartupProfile({}, ProfileStore::instance());
        QCOMPARE(second.profileId, std::optional<QString>(QStringLiteral("tienda")));
        QVERIFY(!second.notice);
    }

    void databaseFilesBecomeProfiles()
    {
        TempHome home;
        // The id is the part between "pos_" and ".sqlite". For the displayed name the underscore
        // becomes a space: a_b is shown as "a b".
        touch(home.documentsFile(QStringLiteral("pos_a_b.sqlite")));
        touch(home.documentsFile(QStringLiteral("pos_tienda.sqlite")));
        // This file is adopted only when there are no other profiles to list, so here it must stay
        // where it is.
        touch(home.documentsFile(QStringLiteral("default.sqlite")));
        // A folder whose name fits the pattern is not a database and must not become a profile.
        QDir(home.documents()).mkdir(QStringLiteral("pos_carpeta.sqlite"));
        migrateLegacyProfiles(ProfileStore::instance());
        const ProfileList list = ProfileStore::instance().loadProfileList();
        QCOMPARE(ids(list), (QStringList{QStringLiteral("a_b"), QStringLiteral("tienda")}));
        QCOMPARE(list.perfiles[0].nombre, QStringLiteral("a b"));
        // Finding files says nothing about which profile was used last.
        QVERIFY(!list.activo);
        QVERIFY(QFile::exists(home.documentsFile(QStringLiteral("default.sqlite"))));
    }

    // Older versions named files after ids that are no longer safe: each is adopted under an
    // id made by the slug rule, with its write-ahead files, and keeps its text as the name.
    void unsafeFileIdsAreAdoptedUnderSafeIds()
    {
        // "Tienda" gives the slug tienda, but pos_tienda.sqlite already has that id, so it becomes
        // tienda_2. "Café Sur" loses its accent and its space and becomes cafe_sur. The two file
        // names that differ only in case need a file system that tells them apart.
        TempHome home;
        touch(home.documentsFile(QStringLiteral("pos_Tienda.sqlite")));
        touch(home.documentsFile(QStringLiteral("pos_Tienda.sqlite-wal")));
        touch(home.documentsFile(QStringLiteral("pos_Tienda.sqlite-shm")));
        touch(home.documentsFile(QStringLiteral("pos_tienda.sqlite")));
        touch(home.documentsFile(QStringLiteral("pos_Café Sur.sqlite")));
        // The prefix and extension are matched with their exact case, so this file is passed over
        // and "otro" is absent from the expected names.
        touch(home.documentsFile(QStringLiteral("POS_otro.SQLITE")));
        migrateLegacyProfiles(ProfileStore::instance());

        // A hash compares without regard to order, so this test does not fix the order in which
        // the files are adopted.
        QHash<QString, QString> names;
        for (const ProfileEntry &entry : ProfileStore::instance().loadProfileList().perfiles) {
            QVERIFY2(ProfileStore::instance().profileExists(entry.id), qPrintable(entry.id));
            names.insert(entry.id, entry.nombre);
        }
        const QHash<QString, QString> expected{{QStringLiteral("tienda_2"), QStringLiteral("Tienda")},
                                               {QStringLiteral("cafe_sur"), QStringLiteral("Café Sur")},
                                               {QStringLiteral("tienda"), QStringLiteral("tienda")}};
        QCOMPARE(names, expected);
        // The empty suffix stands for the database itself. The write-ahead file can hold committed
        // data not yet in the database, so the files have to move together.
        for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
            QVERIFY(QFile::exists(home.documentsFile(QStringLiteral("pos_tienda_2.sqlite") + suffix)));
            QVERIFY(!QFile::exists(home.documentsFile(QStringLiteral("pos_Tienda.sqlite") + suffix)));
        }
    }

    // No other file uses the id tienda here, so the move aims at pos_tienda.sqlite. When the
    // write-ahead file cannot follow, the database must be back under its old name and the profile
    // left out. One such failure does not stop the others: kiosco is still listed and nothing is
    // thrown.
    void unsafeFileThatCannotMoveIsNotListed()
    {
        TempHome home;
        touch(home.documentsFile(QStringLiteral("pos_Tienda.sqlite")));
        touch(home.documentsFile(QStringLiteral("pos_Tienda.sqlite-wal")));
        touch(home.documentsFile(QStringLiteral("pos_kiosco.sqlite")));
        // A folder where the write-ahead file would go makes its move fail.
        QVERIFY(QDir(home.documents()).mkpath(QStringLiteral("pos_tienda.sqlite-wal/ocupado")));
        migrateLegacyProfiles(ProfileStore::instance());
        QCOMPARE(ids(ProfileStore::instance().loadProfileList()), QStringList{QStringLiteral("kiosco")});
        QVERIFY(QFile::exists(home.documentsFile(QStringLiteral("pos_Tienda.sqlite"))));
        QVERIFY(QFile::exists(home.documentsFile(QStringLiteral("pos_Tienda.sqlite-wal"))));
        // A database left under the new name would be separated from its write-ahead file.
        QVERIFY(!QFile::exists(home.documentsFile(QStringLiteral("pos_tienda.sqlite"))));
    }

    void legacyFileIsAdopted()
    {
        TempHome home;
        // Nothing stands between the prefix and the extension, so there is no id. The file is not
        // listed, nor does it count as a profile that would stop the adoption of default.sqlite.
        touch(home.documentsFile(QStringLiteral("pos_.sqlite")));
        touch(home.documentsFile(QStringLiteral("default.sqlite")));
        touch(home.documentsFile(QStringLiteral("default.sqlite-wal")));
        // One key without a profile prefix and one that already has it. The first must be copied
        // under the prefix; the second must not get it twice.
        PreferenceStore::instance().setString(QStringLiteral("x"), QStringLiteral("texto"));
        PreferenceStore::instance().setInt(QStringLiteral("cliente_actual:y"), 4);
        migrateLegacyProfiles(ProfileStore::instance());

        QVERIFY(!QFile::exists(home.documentsFile(QStringLiteral("default.sqlite"))));
        QVERIFY(QFile::exists(home.documentsFile(QStringLiteral("pos_cliente_actual.sqlite"))));
        QVERIFY(QFile::exists(home.documentsFile(QStringLiteral("pos_cliente_actual.sqlite-wal"))));
        const ProfileList list = ProfileStore::instance().loadProfileList();
        QCOMPARE(ids(list), QStringList{QStringLiteral("cliente_actual")});
        // This profile has a fixed name with a capital letter, not one derived from its id, which
        // would give "cliente actual".
        QCOMPARE(list.perfiles[0].nombre, QStringLiteral("Cliente actual"));
        PreferenceStore &prefs = PreferenceStore::instance();
        // The preference is copied, not moved: the key without prefix keeps its value.
        QCOMPARE(prefs.stringValue(QStringLiteral("x")), std::optional<QString>(QStringLiteral("texto")));
        QCOMPARE(prefs.stringValue(QStringLiteral("cliente_actual:x")), std::optional<QString>(QStringLiteral("texto")));
        QCOMPARE(prefs.intValue(QStringLiteral("cliente_actual:y")), std::optional<qint64>(4));
        QVERIFY(!prefs.contains(QStringLiteral("cliente_actual:cliente_actual:y")));
        // Adoption only lists the profile. Making it the current one is left to openProfile().
        QCOMPARE(currentProfileId(), QString());
    }

    void aFailedAdoptionMovesNothing()
    {
        TempHome home;
        touch(home.documentsFile(QStringLiteral("default.sqlite")));
        touch(home.documentsFile(QStringLiteral("default.sqlite-wal")));
        // A folder where the write-ahead file would go makes its move fail.
        QVERIFY(QDir(home.documents()).mkpath(QStringLiteral("pos_cliente_actual.sqlite-wal/ocupado")));
        // Unlike the move to a slug id, a failure here is thrown to the caller. Both files keep
        // their names and the list stays empty, so a later start finds the same situation and can
        // try again.
        QVERIFY_THROWS_EXCEPTION(ProfileError, migrateLegacyProfiles(ProfileStore::instance()));
        QVERIFY(QFile::exists(home.documentsFile(QStringLiteral("default.sqlite"))));
        QVERIFY(QFile::exists(home.documentsFile(QStringLiteral("default.sqlite-wal"))));
        QVERIFY(!QFile::exists(home.documentsFile(QStringLiteral("pos_cliente_actual.sqlite"))));
        QVERIFY(ProfileStore::instance().loadProfileList().perfiles.isEmpty());
    }

    void nothingToAdoptWritesNothing()
    {
        TempHome home;
        migrateLegacyProfiles(ProfileStore::instance());
        // A first start with no files must not leave an empty list behind.
        QVERIFY(!QFile::exists(home.documentsFile(QStringLiteral("perfiles.json"))));
    }

    // A step after the database opened fails (the preference store refuses every write):
    // nothing of that profile stays, and the next profile opens its own database.
    void openProfileIsAllOrNothing()
    {
        TempHome home;
        // Neither profile has a file, so openProfile() has to create the database. kiosco is
        // listed last and therefore is the last opened one.
        listProfiles(home, {}, {QStringLiteral("tienda"), QStringLiteral("kiosco")});
        // This write comes first so that the preferences table exists when the triggers are
        // created on it.
        home.preferences().setBool(QStringLiteral("creada"), true);
        // A second connection to the same file. Triggers are part of the database schema, so they
        // also act on the writes of the application's own connection.
        std::unique_ptr<Database> saboteur = Database::open(
            QDir(home.home()).filePath(QStringLiteral(".config/Vendrix/preferencias.sqlite")));
        // Storing a preference may insert a new row or update an existing one, so both are
        // blocked. The one argument fills both places marked %1, the trigger's name and its event.
        for (const char *when : {"INSERT", "UPDATE"}) {
            saboteur->exec(QStringLiteral("CREATE TRIGGER busy_%1 BEFORE %1 ON preferences "
                                          "BEGIN SELECT RAISE(ABORT, 'ocupada'); END")
                               .arg(QLatin1String(when)));
        }
        const QString tiendaFile = home.documentsFile(QStringLiteral("pos_tienda.sqlite"));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, openProfile(QStringLiteral("tienda")));
        AppDatabase &holder = AppDatabase::instance();
        QVERIFY(!holder.isOpened());
        // SQLite removes the write-ahead file when the last connection closes, so its absence
        // shows that the database was really closed and not just dropped from the holder.
        QVERIFY(!QFile::exists(tiendaFile + QStringLiteral("-wal"))); // closed
        QCOMPARE(currentProfileId(), QString());
        // Still the value set by listProfiles(): the failed opening must not be remembered.
        QCOMPARE(ProfileStore::instance().loadProfileList().activo,
                 std::optional<QString>(QStringLiteral("kiosco")));

        saboteur->exec(QStringLiteral("DROP TRIGGER busy_INSERT"));
        saboteur->exec(QStringLiteral("DROP TRIGGER busy_UPDATE"));
        // Cleared on purpose. The list already named kiosco, so without this the check after the
        // opening would pass even if openProfile() remembered nothing.
        ProfileStore::instance().rememberLastProfile(std::nullopt);
        openProfile(QStringLiteral("kiosco"));
        // The path proves that the holder has the new profile's database and not one left from the
        // failed attempt.
        QCOMPARE(holder.database().path(), home.documentsFile(QStringLiteral("pos_kiosco.sqlite")));
        QCOMPARE(currentProfileId(), QStringLiteral("kiosco"));
        QCOMPARE(ProfileStore::instance().loadProfileList().activo,
                 std::optional<QString>(QStringLiteral("kiosco")));
        PreferenceStore &prefs = PreferenceStore::instance();
        // Opening a profile also runs the guide flag migration, which leaves its mark under that
        // profile's prefix.
        QCOMPARE(prefs.boolValue(QStringLiteral("kiosco:guide_migrated_v1")),
                 std::optional<bool>(true));
        QVERIFY(!prefs.contains(QStringLiteral("tienda:guide_migrated_v1")));

        // The process keeps its one database: another profile is refused, the same one is kept.
        QVERIFY_THROWS_EXCEPTION(ProfileError, openProfile(QStringLiteral("tienda")));
        QCOMPARE(currentProfileId(), QStringLiteral("kiosco"));
        // Opening the profile that is already open does not throw and leaves the database open.
        openProfile(QStringLiteral("kiosco"));
        QVERIFY(holder.isOpened());
    }

    // Calls migrateGuideFlags() directly, with the current profile id set by hand, because the
    // keys it reads and writes carry that id as their prefix.
    void openProfileRemembersItAndMigratesTheGuideFlagsOnce()
    {
        TempHome home;
        listProfiles(home, {});
        setCurrentProfileId(QStringLiteral("tienda"));
        PreferenceStore &prefs = PreferenceStore::instance();
        prefs.setBool(QStringLiteral("tienda:hasSeenPosOnboarding"), true);
        prefs.setBool(QStringLiteral("tienda:hasSeenOnboarding"), false);
        migrateGuideFlags();
        QCOMPARE(prefs.boolValue(QStringLiteral("tienda:guide_seen_pos")), std::optional<bool>(true));
        // The old flag exists but is false, so no new key is written for it. Only flags that are
        // true are carried over.
        QVERIFY(!prefs.contains(QStringLiteral("tienda:guide_seen_dashboard")));
        QCOMPARE(prefs.boolValue(QStringLiteral("tienda:guide_migrated_v1")), std::optional<bool>(true));
        // The old flag turns true after the migration mark was set. A second run that ignored the
        // mark would now write guide_seen_dashboard, so its absence proves that the run was
        // skipped.
        prefs.setBool(QStringLiteral("tienda:hasSeenOnboarding"), true);
        migrateGuideFlags();
        QVERIFY(!prefs.contains(QStringLiteral("tienda:guide_seen_dashboard")));
    }
};

// No GUI application is created: these tests check the choice of the picker and its notice as
// values, without showing them.
QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
