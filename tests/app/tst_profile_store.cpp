// The profile list in "perfiles.json", profile ids and their database paths.
#include "support/FixedClock.h"
#include "support/TempHome.h"

#include "app/ProfileStore.h"

#include <QDir>
#include <QFile>
#include <QTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

#include <memory>

using OptionalText = std::optional<QString>;
// Test data columns are looked up by metatype, so these declarations let OptionalText and
// ProfileList serve as column types in the data functions below.
Q_DECLARE_METATYPE(OptionalText)
Q_DECLARE_METATYPE(ProfileList)

namespace {

// The three instants differ in their fractions to cover both written forms: 250000 and 45000
// microseconds are saved as ".250" and ".045", while 123456 needs all six digits.
const DateTime clockInstant = DateTime::fromLocal(2025, 6, 1, 9, 30, 0, 250000);
const DateTime marchInstant = DateTime::fromLocal(2024, 3, 5, 14, 30, 0, 123456);
const DateTime julyInstant = DateTime::fromLocal(2024, 7, 9, 8, 5, 7, 45000);

ProfileEntry entry(const QString &id, const QString &nombre, DateTime creado)
{
    return ProfileEntry{id, nombre, creado};
}

// Leaving out activo gives an unset value, which is not the same as an empty id: it is saved as
// null.
ProfileList listOf(QList<ProfileEntry> perfiles, OptionalText activo = std::nullopt)
{
    return ProfileList{activo, perfiles};
}

} // namespace

namespace QTest {
// QCOMPARE calls this to print both lists when they differ. QTest releases the text with delete[],
// so it has to come from qstrdup and not point into the temporary byte array.
template<>
char *toString(const ProfileList &list)
{
    QString text = QStringLiteral("activo=") + list.activo.value_or(QStringLiteral("<none>"));
    for (const ProfileEntry &e : list.perfiles)
        text += QStringLiteral(" [%1|%2|%3]").arg(e.id, e.nombre, e.creado.toIsoLocal());
    return qstrdup(text.toUtf8().constData());
}
} // namespace QTest

// Checks ProfileStore against real files in a temporary home and a fixed clock, both made anew for
// each data row. Tests put a list file or empty database files in place, call the store, and then
// compare what it returns with what is on disk. Expected paths come from the temporary home and
// expected times from the fixed clock, so exact bytes and file names can be compared. The data
// functions hold the rules case by case, and the functions they feed do the file work.
class TestProfileStore : public QObject
{
    Q_OBJECT

private:
    // One store instance serves the whole run while the home folder changes with each row, so the
    // store has to find its paths anew each time.
    ProfileStore &store() { return ProfileStore::instance(); }
    QString listFile() const { return m_home->documentsFile(QStringLiteral("perfiles.json")); }

    // Closing happens when the QFile goes out of scope, so the content is on disk before the
    // caller asks the store to load it.
    void writeListFile(const QByteArray &content)
    {
        QFile file(listFile());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(content), content.size());
    }

    // A file that cannot be opened gives an empty array, so a missing list fails the content
    // checks instead of stopping here.
    QByteArray readListFile()
    {
        QFile file(listFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // An empty file is enough, because the tests using it depend on the file's name and presence,
    // not its content. The id is not checked, which lets a row create a file for an unsafe id.
    void touchDatabase(const QString &id)
    {
        QFile file(m_home->documentsFile(QStringLiteral("pos_") + id + QStringLiteral(".sqlite")));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    std::unique_ptr<TempHome> m_home;
    std::unique_ptr<FixedClock> m_clock;

private Q_SLOTS:
    // QTest runs this before each data row, not just once per test function, so files written by
    // one row are never seen by the next.
    void init()
    {
        m_home = std::make_unique<TempHome>();
        m_clock = std::make_unique<FixedClock>(clockInstant);
    }

    // Taken down in the reverse order of init().
    void cleanup()
    {
        m_clock.reset();
        m_home.reset();
    }

    void loadProfileList_data()
    {
        QTest::addColumn<QByteArray>("content"); // null: no file
        QTest::addColumn<ProfileList>("expected");

        const ProfileList empty;
        const ProfileEntry tienda = entry(QStringLiteral("tienda"), QStringLiteral("Tienda"), marchInstant);
        const QByteArray tiendaJson =
            R"({"id": "tienda", "nombre": "Tienda", "creado": "2024-03-05T14:30:00.123456"})";

        QTest::newRow("missing file") << QByteArray() << empty;
        // QByteArray("") is empty but not null, so this row writes a file of zero bytes, whereas
        // the row above writes no file.
        QTest::newRow("empty file") << QByteArray("") << empty;
        QTest::newRow("broken JSON") << QByteArray(R"({"activo": "tienda", "perfiles": [)") << empty;
        // The bytes 0xff and 0xfe cannot occur in UTF-8. The braces and quotes are well formed, so
        // the encoding alone makes the list unreadable.
        QTest::newRow("not UTF-8") << QByteArray("{\"activo\": \"\xff\xfe\"}") << empty;
        QTest::newRow("array at the top") << "[" + tiendaJson + "]" << empty;
        QTest::newRow("text at the top") << QByteArray(R"("tienda")") << empty;
        QTest::newRow("object without members") << QByteArray("{}") << empty;
        QTest::newRow("complete")
            << R"({"activo": "tienda", "perfiles": [)" + tiendaJson + "]}" << listOf({tienda}, QStringLiteral("tienda"));
        // The active id is handed back even when no entry has it, and a missing "perfiles" member
        // counts as no entries.
        QTest::newRow("activo not compared with the entries")
            << QByteArray(R"({"activo": "otro"})") << listOf({}, QStringLiteral("otro"));
        // Numbers are turned into text for id and nombre, but not here: 3 leaves activo unset, and
        // the entries still load.
        QTest::newRow("activo a number") << R"({"activo": 3, "perfiles": [)" + tiendaJson + "]}" << listOf({tienda});
        QTest::newRow("activo null") << R"({"activo": null, "perfiles": [)" + tiendaJson + "]}" << listOf({tienda});
        // A single entry object in place of the array is not taken as a list of one.
        QTest::newRow("perfiles not an array")
            << "{\"perfiles\": " + tiendaJson + "}" << empty;
        // A missing, null or empty id drops just that entry. The good entry comes last to show
        // that reading goes on past the bad ones.
        QTest::newRow("entries without an id dropped")
            << R"({"perfiles": [{"nombre": "Sin id", "creado": "2024-03-05T14:30:00"},
                                {"id": null, "nombre": "Nulo"}, {"id": "", "nombre": "Vacío"},
                                )" + tiendaJson + "]}"
            << listOf({tienda});
        QTest::newRow("elements that are not objects skipped")
            << R"({"perfiles": [1, "tienda", null, [], )" + tiendaJson + "]}" << listOf({tienda});
        // 42 becomes "42" and 7.5 becomes "7.5". The fraction ".045" is 45 milliseconds, which
        // equals the 45000 microseconds of julyInstant.
        QTest::newRow("numbers give their digits")
            << QByteArray(R"({"perfiles": [{"id": 42, "nombre": 7.5, "creado": "2024-07-09T08:05:07.045"}]})")
            << listOf({entry(QStringLiteral("42"), QStringLiteral("7.5"), julyInstant)});
        QTest::newRow("missing nombre is empty")
            << QByteArray(R"({"perfiles": [{"id": "a", "creado": "2024-07-09T08:05:07.045"}]})")
            << listOf({entry(QStringLiteral("a"), QString(), julyInstant)});
        // Text that is no date, a number that looks like one and a missing member all end up at
        // the fixed clock's instant, so the three entries share one creado.
        QTest::newRow("creado not a date is now")
            << QByteArray(R"({"perfiles": [{"id": "a", "nombre": "A", "creado": "ayer"},
                                           {"id": "b", "nombre": "B", "creado": 20240305},
                                           {"id": "c", "nombre": "C"}]})")
            << listOf({entry(QStringLiteral("a"), QStringLiteral("A"), clockInstant),
                       entry(QStringLiteral("b"), QStringLiteral("B"), clockInstant),
                       entry(QStringLiteral("c"), QStringLiteral("C"), clockInstant)});
        // Only paths refuse an unsafe id; the entry itself is kept.
        QTest::newRow("unsafe id kept")
            << QByteArray(R"({"perfiles": [{"id": "../Mi Tienda", "nombre": "X", "creado": "2024-07-09T08:05:07.045"}]})")
            << listOf({entry(QStringLiteral("../Mi Tienda"), QStringLiteral("X"), julyInstant)});
    }

    void loadProfileList()
    {
        QFETCH(QByteArray, content);
        QFETCH(ProfileList, expected);
        // The test is for null, not for empty: an empty file must still be written.
        if (!content.isNull())
            writeListFile(content);
        QCOMPARE(store().loadProfileList(), expected);
    }

    // A folder with the list's name makes the path exist without being readable as a file, and
    // loading must still give an empty list.
    void loadOfADirectoryIsEmpty()
    {
        QVERIFY(QDir().mkpath(listFile()));
        QCOMPARE(store().loadProfileList(), ProfileList());
    }

    // Shows that a replaced date becomes permanent once saved. The first load fills in
    // 09:30:00.250 and the save writes it. The clock then moves on by 3,600,000,000 microseconds,
    // one hour, yet the second load still gives 09:30, so the value came from the file.
    void creadoNotADateIsSavedAsNow()
    {
        writeListFile(R"({"activo": null, "perfiles": [{"id": "a", "nombre": "A", "creado": "ayer"}]})");
        store().saveProfileList(store().loadProfileList());
        QVERIFY(readListFile().contains("\"creado\": \"2025-06-01T09:30:00.250\""));
        m_clock->advanceMicroseconds(3600000000);
        QCOMPARE(store().loadProfileList().perfiles.value(0).creado, clockInstant);
    }

    void saveProfileList_data()
    {
        QTest::addColumn<ProfileList>("list");
        QTest::addColumn<QByteArray>("expected");

        QTest::newRow("two entries, activo null")
            << listOf({entry(QStringLiteral("kiosco_nandu"), QStringLiteral("Kiosco \"Ñandú\""), marchInstant),
                       entry(QStringLiteral("tienda"), QStringLiteral("Tienda\\Sur"), julyInstant)})
            << QByteArray("{\n"
                          "  \"activo\": null,\n"
                          "  \"perfiles\": [\n"
                          "    {\n"
                          "      \"id\": \"kiosco_nandu\",\n"
                          "      \"nombre\": \"Kiosco \\\"\xc3\x91" "and\xc3\xba\\\"\",\n"
                          "      \"creado\": \"2024-03-05T14:30:00.123456\"\n"
                          "    },\n"
                          "    {\n"
                          "      \"id\": \"tienda\",\n"
                          "      \"nombre\": \"Tienda\\\\Sur\",\n"
                          "      \"creado\": \"2024-07-09T08:05:07.045\"\n"
                          "    }\n"
                          "  ]\n"
                          "}");
        // An empty list is written as [] on one line, not as brackets with a line break between
        // them.
        QTest::newRow("no entries, activo set")
            << listOf({}, QStringLiteral("tienda"))
            << QByteArray("{\n  \"activo\": \"tienda\",\n  \"perfiles\": []\n}");
    }

    void saveProfileList()
    {
        QFETCH(ProfileList, list);
        QFETCH(QByteArray, expected);
        writeListFile(QByteArray(4096, 'x')); // a longer old file must not leave a tail
        store().saveProfileList(list);
        QCOMPARE(readListFile(), expected);
        // The round trip needs the microseconds of marchInstant to survive, as well as the quotes
        // and backslash in the names.
        QCOMPARE(store().loadProfileList(), list);
        QCOMPARE(store().profileListFile(), listFile());
    }

    // With the whole folder gone, the save has to make it again before it can write the list.
    void saveCreatesTheDocumentsFolder()
    {
        QVERIFY(QDir(m_home->documents()).removeRecursively());
        const ProfileList list = listOf({entry(QStringLiteral("a"), QStringLiteral("A"), marchInstant)});
        store().saveProfileList(list);
        QCOMPARE(store().loadProfileList(), list);
    }

    void failedSaveLeavesTheOldFile_data()
    {
        QTest::addColumn<bool>("documentsIsAFile");
        QTest::newRow("Documents is a regular file") << true;
#ifdef Q_OS_UNIX
        QTest::newRow("write fails over the old file") << false;
#endif
    }

    // Makes a save fail in two ways and checks that the old bytes are still there. Either the
    // folder's place is taken by a regular file, or a file size limit stops the write partway.
    void failedSaveLeavesTheOldFile()
    {
        QFETCH(bool, documentsIsAFile);
        const QByteArray old = "{\"activo\": \"viejo\"}";
        // In the first case the file to protect is the one standing where the folder should be,
        // since no list file can exist beneath it.
        const QString checkedFile = documentsIsAFile ? m_home->documents() : listFile();
        if (documentsIsAFile)
            QVERIFY(QDir(m_home->documents()).removeRecursively());
        QFile file(checkedFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
        file.close();

        // One hundred entries go well past the 256-byte limit set below: their 26-character dates
        // alone come to 2600 bytes.
        ProfileList big;
        for (int i = 0; i < 100; ++i)
            big.perfiles.append(entry(QStringLiteral("p%1").arg(i), QStringLiteral("Perfil"), marchInstant));

        QString message;
        {
#ifdef Q_OS_UNIX
            // Root ignores permissions but not the file size limit: writing past it fails
            // with EFBIG (once the signal that would end the process is ignored).
            const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
            // Read in both cases, because the restore after the save runs in both cases too.
            rlimit previousLimit;
            getrlimit(RLIMIT_FSIZE, &previousLimit);
            if (!documentsIsAFile) {
                // Only the soft limit is lowered. The hard limit stays as it was, so the process
                // may raise the soft one again without special rights.
                const rlimit small{256, previousLimit.rlim_max};
                setrlimit(RLIMIT_FSIZE, &small);
            }
#endif
            // The message is kept for later because a failing QVERIFY returns at once, and here
            // that would skip the restore and leave the limit on the following tests.
            try {
                store().saveProfileList(big);
            } catch (const ProfileError &error) {
                message = QString::fromUtf8(error.what());
            }
#ifdef Q_OS_UNIX
            // The limit goes back before the handler does, so no write can meet the small limit
            // while the signal is able to end the process.
            setrlimit(RLIMIT_FSIZE, &previousLimit);
            std::signal(SIGXFSZ, previousHandler);
#endif
        }
        // Only the start is compared, as the rest depends on the cause. If nothing was thrown the
        // message is empty and the check fails.
        QVERIFY2(message.startsWith(QStringLiteral("No se pudo guardar la lista de perfiles: ")),
                 qPrintable(message));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), old);
        if (!documentsIsAFile) {
            // The list must be the only file in the folder, hidden ones included, so a failed save
            // may not leave a partly written file behind.
            QCOMPARE(QDir(m_home->documents()).entryList(QDir::Files | QDir::Hidden),
                     QStringList{QStringLiteral("perfiles.json")});
            QCOMPARE(store().loadProfileList(), listOf({}, QStringLiteral("viejo")));
        }
    }

    void rememberLastProfile_data()
    {
        QTest::addColumn<OptionalText>("activo");
        QTest::newRow("an id") << OptionalText(QStringLiteral("tienda"));
        QTest::newRow("none") << OptionalText();
    }

    // Only activo may change: both entries must come back in the same order with the same values.
    // Clearing it writes null instead of leaving the member out.
    void rememberLastProfile()
    {
        QFETCH(OptionalText, activo);
        const QList<ProfileEntry> perfiles{entry(QStringLiteral("tienda"), QStringLiteral("Tienda"), marchInstant),
                                           entry(QStringLiteral("kiosco"), QStringLiteral("Kiosco"), julyInstant)};
        store().saveProfileList(listOf(perfiles, QStringLiteral("kiosco")));
        store().rememberLastProfile(activo);
        QCOMPARE(store().loadProfileList(), listOf(perfiles, activo));
        QVERIFY(readListFile().startsWith(activo ? "{\n  \"activo\": \"tienda\",\n"
                                                 : "{\n  \"activo\": null,\n"));
    }

    // Letters are lowered and known accents removed, then each run of other characters becomes one
    // underscore, with none kept at the ends. "  Café & Té  " therefore gives "cafe_te".
    void profileSlug_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("slug");

        QTest::newRow("ñ and accent") << QStringLiteral("Kiosco Ñandú") << QStringLiteral("kiosco_nandu");
        QTest::newRow("blanks and ampersand") << QStringLiteral("  Café & Té  ") << QStringLiteral("cafe_te");
        QTest::newRow("digits and slash") << QStringLiteral("Depósito 24/7") << QStringLiteral("deposito_24_7");
        // The circumflex is not among the accents removed, so "ê" counts as a separator and splits
        // the word into "cr" and "pes".
        QTest::newRow("circumflex is a separator") << QStringLiteral("Crêpes & Café") << QStringLiteral("cr_pes_cafe");
        // Nothing usable remains, so the fixed word "perfil" stands in and the id is not empty.
        QTest::newRow("only punctuation") << QStringLiteral("¡¡!!") << QStringLiteral("perfil");
        QTest::newRow("upper case Ñ") << QStringLiteral("ÑOÑO") << QStringLiteral("nono");
        QTest::newRow("grave and diaeresis") << QStringLiteral("Àlvarö Pingüino Ìì")
                                             << QStringLiteral("alvaro_pinguino_ii");
        QTest::newRow("underscores collapse") << QStringLiteral("__mi__tienda__") << QStringLiteral("mi_tienda");
        // The blank, the emoji and the second blank form one run and give a single underscore.
        QTest::newRow("ç and emoji are separators") << QStringLiteral("Façade \U0001F600 1")
                                                    << QStringLiteral("fa_ade_1");
        QTest::newRow("empty") << QString() << QStringLiteral("perfil");
        QTest::newRow("cut to 48") << QStringLiteral("a").repeated(300) << QStringLiteral("a").repeated(48);
        // The slug before the cut is 47 letters and "_cde". Cutting at 48 would leave the
        // underscore at the end, so it is dropped too and 47 characters remain.
        QTest::newRow("cut before a separator")
            << QStringLiteral("b").repeated(47) + QStringLiteral(" cde") << QStringLiteral("b").repeated(47);
    }

    void profileSlug()
    {
        QFETCH(QString, name);
        QFETCH(QString, slug);
        QCOMPARE(ProfileStore::profileSlug(name), slug);
        // A generated slug must also pass the check that guards database paths, otherwise a new
        // profile would have no path.
        QVERIFY(isSafeProfileId(slug));
    }

    void uniqueProfileId_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QStringList>("databaseFiles");
        QTest::addColumn<QString>("expected");

        const QString tienda = QStringLiteral("Tienda");
        QTest::newRow("free") << tienda << QStringList() << QStringList() << QStringLiteral("tienda");
        QTest::newRow("listed") << tienda << QStringList{QStringLiteral("tienda")} << QStringList()
                                << QStringLiteral("tienda_2");
        QTest::newRow("listed twice") << tienda
                                      << QStringList{QStringLiteral("tienda"), QStringLiteral("tienda_2")}
                                      << QStringList() << QStringLiteral("tienda_3");
        // An id is taken if it is listed or if its database file exists. Here "tienda" is listed
        // and "tienda_2" is only on disk, so the next free one is "tienda_3".
        QTest::newRow("second has only a database file")
            << tienda << QStringList{QStringLiteral("tienda")} << QStringList{QStringLiteral("tienda_2")}
            << QStringLiteral("tienda_3");
        // With an empty list the files alone block both ids, so a new profile does not get an
        // existing database.
        QTest::newRow("only database files")
            << tienda << QStringList() << QStringList{QStringLiteral("tienda"), QStringLiteral("tienda_2")}
            << QStringLiteral("tienda_3");
        QTest::newRow("case counts") << tienda << QStringList{QStringLiteral("Tienda")} << QStringList()
                                     << QStringLiteral("tienda");
        // The lowest free number is used, starting at 2, and not one more than the highest.
        QTest::newRow("gap is used") << tienda << QStringList{QStringLiteral("tienda"), QStringLiteral("tienda_3")}
                                     << QStringList() << QStringLiteral("tienda_2");
        QTest::newRow("fallback slug") << QStringLiteral("!!") << QStringList{QStringLiteral("perfil")}
                                       << QStringList() << QStringLiteral("perfil_2");
        // The suffix counts towards the limit of 48: "_2" takes two characters, so the base is cut
        // to 46.
        const QString longName = QStringLiteral("x").repeated(300);
        const QString cut = QStringLiteral("x").repeated(48);
        QTest::newRow("long name, taken") << longName << QStringList{cut} << QStringList()
                                          << QStringLiteral("x").repeated(46) + QStringLiteral("_2");
        QTest::newRow("long name, _2 and _3 taken")
            << longName
            << QStringList{cut, QStringLiteral("x").repeated(46) + QStringLiteral("_2")}
            << QStringList{QStringLiteral("x").repeated(46) + QStringLiteral("_3")}
            << QStringLiteral("x").repeated(46) + QStringLiteral("_4");
    }

    // The list is passed in and not saved, while the database files are real, so the two sources
    // of taken ids can be varied separately.
    void uniqueProfileId()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, listed);
        QFETCH(QStringList, databaseFiles);
        QFETCH(QString, expected);
        ProfileList list;
        for (const QString &id : listed)
            list.perfiles.append(entry(id, id, marchInstant));
        for (const QString &id : databaseFiles)
            touchDatabase(id);
        QCOMPARE(store().uniqueProfileId(name, list), expected);
    }

    // Only lower-case ASCII letters, digits and underscores appear in the accepted ids. Separators
    // and dots are refused, so an id cannot lead out of the folder.
    void profileDatabasePath_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("safe");

        QTest::newRow("letters") << QStringLiteral("tienda") << true;
        QTest::newRow("digits and underscore") << QStringLiteral("tienda_2") << true;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("parent folder") << QStringLiteral("../tienda") << false;
        QTest::newRow("slash") << QStringLiteral("a/b") << false;
        QTest::newRow("backslash") << QStringLiteral("a\\b") << false;
        QTest::newRow("upper case") << QStringLiteral("Tienda") << false;
        QTest::newRow("blank") << QStringLiteral("mi tienda") << false;
        QTest::newRow("accent") << QStringLiteral("ñandu") << false;
        QTest::newRow("dot") << QStringLiteral("tienda.bak") << false;
    }

    void profileDatabasePath()
    {
        QFETCH(QString, id);
        QFETCH(bool, safe);
        // An unsafe id gives an empty path, not an exception. Safe paths use the platform's own
        // separators, so the expected text is converted as well.
        const QString expected =
            safe ? QDir::toNativeSeparators(m_home->documentsFile(QStringLiteral("pos_") + id + QStringLiteral(".sqlite")))
                 : QString();
        QCOMPARE(store().profileDatabasePath(id), expected);
        QCOMPARE(isSafeProfileId(id), safe);
    }

    // A profile exists only when it is listed, has its database file and has a safe id. The rows
    // take away one condition at a time.
    void profileExists_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QStringList>("databaseFiles");
        QTest::addColumn<bool>("exists");

        const QString tienda = QStringLiteral("tienda");
        QTest::newRow("listed with its file") << tienda << QStringList{tienda} << QStringList{tienda} << true;
        QTest::newRow("listed, file deleted") << tienda << QStringList{tienda} << QStringList() << false;
        QTest::newRow("file but not listed") << tienda << QStringList{QStringLiteral("otra")} << QStringList{tienda}
                                             << false;
        QTest::newRow("empty id") << QString() << QStringList{tienda} << QStringList{tienda} << false;
        QTest::newRow("case counts") << tienda << QStringList{QStringLiteral("Tienda")} << QStringList{tienda}
                                     << false;
        // Both the entry and the file are there, so the capital letter in the id is the only
        // reason for false.
        QTest::newRow("unsafe id listed with a file")
            << QStringLiteral("Tienda") << QStringList{QStringLiteral("Tienda")} << QStringList{QStringLiteral("Tienda")}
            << false;
    }

    void profileExists()
    {
        QFETCH(QString, id);
        QFETCH(QStringList, listed);
        QFETCH(QStringList, databaseFiles);
        QFETCH(bool, exists);
        ProfileList list;
        for (const QString &listedId : listed)
            list.perfiles.append(entry(listedId, listedId, marchInstant));
        // profileExists() takes just an id and gets the entries from the saved list, so the list
        // must be on disk before the call.
        store().saveProfileList(list);
        for (const QString &fileId : databaseFiles)
            touchDatabase(fileId);
        QCOMPARE(store().profileExists(id), exists);
    }

    void createProfileAppendsAnEntry()
    {
        const ProfileEntry first = entry(QStringLiteral("tienda"), QStringLiteral("Tienda"), marchInstant);
        store().saveProfileList(listOf({first}, QStringLiteral("tienda")));

        // Outer blanks and the newline are removed from the stored name. Its slug "tienda" is
        // already listed, hence the id "tienda_2".
        const ProfileEntry created = store().createProfile(QStringLiteral("  Tienda \n"));
        QCOMPARE(created.id, QStringLiteral("tienda_2"));
        QCOMPARE(created.nombre, QStringLiteral("Tienda"));
        QCOMPARE(created.creado, clockInstant);
        // The new entry goes at the end, and creating it does not make it the active one.
        QCOMPARE(store().loadProfileList(), listOf({first, created}, QStringLiteral("tienda")));
        // Creating a profile only adds the entry. Until something makes the database file,
        // profileExists() answers false for it.
        QVERIFY(!QFile::exists(store().profileDatabasePath(created.id)));
        QVERIFY(!store().profileExists(created.id));

        // "tienda_2" has no file yet, but being listed is enough to keep its id from being given
        // out again.
        QCOMPARE(store().createProfile(QStringLiteral("Tienda")).id, QStringLiteral("tienda_3"));
    }

    // A name too long for a file name still makes a profile that opens: a cut id, the whole name.
    void createProfileWithAVeryLongName()
    {
        // "Almacén " has 8 characters, so the name comes to 300 and its slug is far over the id
        // limit.
        const QString name = QStringLiteral("Almacén ") + QStringLiteral("z").repeated(292);
        const ProfileEntry created = store().createProfile(name);
        QCOMPARE(created.nombre, name);
        QCOMPARE(created.id.size(), ProfileStore::kMaxProfileIdLength);
        // Really creating the file shows that the file system accepts the name, and it also meets
        // the file condition of profileExists() below.
        QFile file(store().profileDatabasePath(created.id));
        QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
        file.close();
        QVERIFY(store().profileExists(created.id));
        QCOMPARE(store().loadProfileList().perfiles.value(0).nombre, name);
        QVERIFY(store().createProfile(name).id != created.id);
    }

    void damagedListIsKeptAsideOnce_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("broken JSON") << QByteArray(R"({"activo": "tienda", "perfiles": [)");
        QTest::newRow("empty file") << QByteArray("");
        QTest::newRow("array at the top") << QByteArray("[]");
    }

    // Loading has a side effect when the list is damaged: the file is renamed with its bytes
    // unchanged, so a later save cannot overwrite it.
    void damagedListIsKeptAsideOnce()
    {
        QFETCH(QByteArray, content);
        writeListFile(content);
        QCOMPARE(store().loadProfileList(), ProfileList());
        QVERIFY(!QFile::exists(listFile()));
        const QStringList aside = QDir(m_home->documents()).entryList({QStringLiteral("perfiles.json.danado-*")});
        // The suffix is the fixed clock's time to the second: 09:30:00.250 becomes "093000",
        // without the fraction.
        QCOMPARE(aside, QStringList{QStringLiteral("perfiles.json.danado-2025-06-01_093000")});
        QFile kept(m_home->documentsFile(aside.first()));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), content);
        // Asking for the notice also clears it, so the user can be told once: the second call
        // answers false until another damaged list is found.
        QVERIFY(store().takeDamagedListNotice());
        QVERIFY(!store().takeDamagedListNotice());

        // A second damaged list in the same second gets a name of its own.
        writeListFile(content);
        // The clock has not moved, so the same name would come up again. The "-2" suffix keeps the
        // first copy from being replaced.
        store().loadProfileList();
        QVERIFY(QFile::exists(m_home->documentsFile(QStringLiteral("perfiles.json.danado-2025-06-01_093000-2"))));
        QVERIFY(store().takeDamagedListNotice());
    }

    void createProfileRefusesABlankName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << QString();
        QTest::newRow("blanks") << QStringLiteral("   ");
        QTest::newRow("tabs and newlines") << QStringLiteral("\t\n ");
    }

    void createProfileRefusesABlankName()
    {
        QFETCH(QString, name);
        QString message;
        try {
            store().createProfile(name);
        } catch (const ProfileError &error) {
            message = QString::fromUtf8(error.what());
        }
        // If no ProfileError is thrown the message stays empty, so this comparison also proves
        // that the name was refused.
        QCOMPARE(message, QStringLiteral("Ingresá un nombre para el perfil."));
        // The refusal has to come before anything is saved, so not even an empty list file may
        // appear.
        QVERIFY(!QFile::exists(listFile()));
    }
};

QTEST_GUILESS_MAIN(TestProfileStore)
#include "tst_profile_store.moc"
