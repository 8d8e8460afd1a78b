// The profile picker (create, choose, back up, desktop shortcut), the change of profile from
// the settings card, and the file names those build from data.
#include "support/ShellStateFixture.h"
#include "support/FixedClock.h"
#include "support/RecordingRestarter.h"
#include "support/TempHome.h"

#include "shell/DesktopShortcut.h"
#include "app/ProfileBackup.h"
#include "shell/ProfileCard.h"
#include "shell/ProfilePickerApp.h"
#include "shell/ProfileSwitch.h"
#include "shell/Startup.h"
#include "app/SafeFileName.h"

#include "app/ProfileStore.h"

#include "data/CollectionRegistry.h"
#include "data/PreferenceStore.h"
#include "data/ProfileDatabaseOpens.h"
#include "data/storage/Database.h"

#include "ui/SnackBar.h"
#include "ui/StyledTextField.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <stdexcept>

namespace {

// Lists the profiles, each named like its id, with a database holding one row for those given.
void listProfiles(const QStringList &withDatabase, const QStringList &withoutDatabase = {})
{
    // Both groups go into the saved list, and ids in withoutDatabase stay without a file, which is
    // how a test gets a listed profile whose database is missing. The fixed creation date is the
    // one a card later shows as "Creado 05/03/2025".
    ProfileList list;
    for (const QString &id : withDatabase + withoutDatabase)
        list.perfiles.append({id, id, DateTime::fromLocal(2025, 3, 5, 10, 0)});
    ProfileStore &store = ProfileStore::instance();
    store.saveProfileList(list);
    // The list is saved first and the files follow. The marca row holds the profile's own id, so a
    // copy can be opened later and matched to the profile it came from. The handle is released at
    // the end of each pass, before a picker works on the file.
    for (const QString &id : withDatabase) {
        std::unique_ptr<Database> db = Database::open(store.profileDatabasePath(id));
        db->exec(QStringLiteral("CREATE TABLE marca (valor TEXT)"));
        db->exec(QStringLiteral("INSERT INTO marca VALUES ('%1')").arg(id));
    }
}

QStringList backupFiles()
{
    // Sorting by name also sorts by time for one profile, because the date and time in the name
    // run from year to second. A folder that does not exist gives an empty list, so "no backup was
    // made" can be checked without creating it.
    return QDir(backupFolder()).entryList(QDir::Files, QDir::Name);
}

// Answers the next modal dialog: ticks or clears the named box when there is one, then
// presses the named button. What the dialog showed is kept in seen.
void answerNextDialog(const QString &buttonName, std::optional<bool> backupTicked, QStringList *seen)
{
    // A modal dialog blocks its caller, so this has to be called before the code that opens the
    // dialog: the timer then fires inside the dialog's own event loop. The lambda copies the name
    // and the tick, but seen is a plain pointer and must outlive the dialog.
    QTimer::singleShot(0, [=] {
        QWidget *dialog = QApplication::activeModalWidget();
        QVERIFY(dialog);
        for (QLabel *label : dialog->findChildren<QLabel *>())
            seen->append(label->text());
        auto *box = dialog->findChild<QCheckBox *>(QStringLiteral("backupBeforeSwitch"));
        // The state is noted before the box is touched, so seen holds the dialog's default: "[box
        // 1]" for ticked, "[box 0]" for cleared, "[no box]" when the dialog has none.
        seen->append(box ? QStringLiteral("[box %1]").arg(box->isChecked()) : QStringLiteral("[no box]"));
        // With std::nullopt the box stays as the dialog set it, which lets a test confirm the
        // default choice.
        if (box && backupTicked)
            box->setChecked(*backupTicked);
        QTest::mouseClick(dialog->findChild<QPushButton *>(buttonName), Qt::LeftButton);
    });
}

} // namespace

// Drives the real picker against a temporary home. Tests that build it with openPicker() replace
// the opening of a profile with a callback that records the id or fails on demand; those that use
// startUp() go through the program's own start-up instead.
class TestProfilePicker : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TempHome> m_home;
    // Ids handed to the picker's callback, in order; an opening that failed leaves no entry.
    QStringList m_opened;
    // While set, the callback throws with this text. It is read at the moment of the call, so a
    // test can change it with the picker already on screen.
    std::optional<QString> m_openFailure;

    std::unique_ptr<ProfilePickerApp> openPicker()
    {
        auto picker = std::make_unique<ProfilePickerApp>([this](const QString &id) {
            // Throwing before the id is recorded keeps m_opened a list of successful openings.
            if (m_openFailure)
                throw std::runtime_error(m_openFailure->toStdString());
            m_opened << id;
        });
        picker->show();
        return picker;
    }

    static QLineEdit *nameEdit(ProfilePickerApp &picker)
    {
        // Keys are sent to the line edit inside the styled field, since that inner widget is the
        // one that takes the typing.
        return picker.findChild<StyledTextField *>(QStringLiteral("profileNameField"))->lineEdit();
    }

    static QWidget *view(ProfilePickerApp &picker, const QString &name)
    {
        // Looks the view up by object name, whether it is showing or not; callers check visibility
        // themselves.
        return picker.findChild<QWidget *>(name);
    }

    // The visible red ("error") or orange ("warning") message of a view.
    static QString errorText(ProfilePickerApp &picker, const QString &viewName,
                             const QString &role = QStringLiteral("error"))
    {
        for (QLabel *label : view(picker, viewName)->findChildren<QLabel *>()) {
            // isVisible() is also false when a parent is hidden, so a message in the view that is
            // not on screen does not count, nor does old text in a hidden label.
            if (label->property("textRole") == role && label->isVisible())
                return label->text();
        }
        // An empty string means no such message is showing, and tests compare against it for that.
        return QString();
    }

    static QWidget *card(ProfilePickerApp &picker, const QString &id)
    {
        // Returns null when the profile has no card, which is how a test proves that a profile is
        // not listed.
        return picker.findChild<QWidget *>(QStringLiteral("profileEntry_") + id);
    }

private Q_SLOTS:
    void init()
    {
        // QTest calls this before each test and each data row, so every one begins with a new home
        // and with a callback that succeeds.
        m_home = std::make_unique<TempHome>();
        m_opened.clear();
        m_openFailure.reset();
    }
    // Pickers are locals of the test functions and are gone by the time this runs, so the home
    // outlives the windows that use its files.
    void cleanup() { m_home.reset(); }

    void firstRunShowsTheCreateView()
    {
        // No list has been saved in this home, so the picker has nothing to choose from: it goes
        // straight to creation and hides the way back to the list.
        auto picker = openPicker();
        QCOMPARE(picker->windowTitle(), QStringLiteral("Vendrix"));
        QVERIFY(view(*picker, QStringLiteral("createView"))->isVisible());
        QVERIFY(!picker->findChild<QPushButton *>(QStringLiteral("backToList"))->isVisible());
        QVERIFY(picker->findChild<QCheckBox *>(QStringLiteral("createShortcutBox"))->isChecked());
    }

    void onlyProfilesWithTheirDatabaseAreListed()
    {
        // Both ids are in the saved list, but borrado has no file on disk. The picker must leave
        // it out instead of offering a profile that cannot be opened.
        listProfiles({QStringLiteral("tienda")}, {QStringLiteral("borrado")});
        auto picker = openPicker();
        QVERIFY(view(*picker, QStringLiteral("listView"))->isVisible());
        QVERIFY(card(*picker, QStringLiteral("tienda")));
        QVERIFY(!card(*picker, QStringLiteral("borrado")));
        const QStringList texts = [&] {
            QStringList all;
            for (QLabel *label : card(*picker, QStringLiteral("tienda"))->findChildren<QLabel *>())
                all << label->text();
            return all;
        }();
        QVERIFY(texts.contains(QStringLiteral("Creado 05/03/2025")));
    }

    // What start-up shows: the picker it opened, taken over by the test.
    static std::unique_ptr<ProfilePickerApp> startUp()
    {
        // QTest runs only slots that return void, so this helper is not taken for a test although
        // it stands among them. Start-up returns no window, hence the search through the top-level
        // widgets for a visible picker.
        startVendrix({QStringLiteral("vendrix")});
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (auto *picker = qobject_cast<ProfilePickerApp *>(window); picker && picker->isVisible()) {
                // The unique_ptr becomes the owner. If closing the window also deleted it, the
                // pointer would free it a second time.
                picker->setAttribute(Qt::WA_DeleteOnClose, false);
                return std::unique_ptr<ProfilePickerApp>(picker);
            }
        }
        // Callers check for null before using the picker, so a start-up that showed something else
        // fails there.
        return nullptr;
    }

    // Start-up removes the copies that interrupted backups, restores and creations left, but
    // keeps the copy that a restore was putting in place of a profile database that is missing.
    void startUpRemovesStaleCopies()
    {
        listProfiles({QStringLiteral("tienda"), QStringLiteral("kiosco")});
        QVERIFY(QDir().mkpath(backupFolder()));
        // One leftover of each kind: a copy beside a listed database, one of a profile that was
        // never created, one under another name pattern, and one inside the backup folder.
        const QStringList stale{
            m_home->documentsFile(QStringLiteral("pos_tienda.sqlite.00112233aabbccdd.parcial")),
            // A creation cut short, of a profile never opened here.
            m_home->documentsFile(QStringLiteral("pos_nuevo.sqlite.aabbccddeeff0011.parcial")),
            m_home->documentsFile(
                QStringLiteral("backup_brenvol_1.sqlite.0123456789abcdef.parcial")),
            backupFolder()
                + QStringLiteral("/tienda_2025-03-05_09-07-03.sqlite.8899aabbccddeeff.parcial")};
        // A restore runs only on a profile opened here.
        recordDatabaseOpen(PreferenceStore::instance(), QStringLiteral("borrado"));
        // pos_nuevo and pos_borrado both lack their real database. What tells them apart is the
        // recorded opening above: with it, this copy may be all that remains of the profile, so it
        // has to survive.
        const QString restoreTrace =
            m_home->documentsFile(QStringLiteral("pos_borrado.sqlite.7766554433221100.parcial"));
        // Empty files are enough, as the outcome under test depends on the names and on the
        // recorded opening, not on the content. Each QFile closes at the end of its pass, before
        // start-up runs.
        for (const QString &path : stale + QStringList{restoreTrace}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const std::unique_ptr<ProfilePickerApp> picker = startUp();
        QVERIFY(picker);
        for (const QString &path : stale)
            QVERIFY2(!QFile::exists(path), qPrintable(path));
        QVERIFY(QFile::exists(restoreTrace));
    }

    // A restore cut between its renames left one of two listed profiles without its file and
    // the file it set aside among the backups: start-up asks first, and puts that file back
    // only when told to. Told no, it changes nothing and names the missing database.
    void startUpOffersBackAnUnfinishedRestore_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("restored");
        // The button is given by object name, and restored tells whether the database must be back
        // in place afterwards.
        QTest::newRow("restore") << "confirmButton" << true;
        QTest::newRow("not now") << "cancelButton" << false;
    }
    void startUpOffersBackAnUnfinishedRestore()
    {
        QFETCH(QString, button);
        QFETCH(bool, restored);
        listProfiles({QStringLiteral("tienda"), QStringLiteral("kiosco")});
        const QString database = ProfileStore::instance().profileDatabasePath(QStringLiteral("tienda"));
        {
            // Adds the program's own collections next to the marca table. The inner braces close
            // the database before its file is renamed below.
            std::unique_ptr<Database> db = Database::open(database);
            ensureRegisteredCollections(*db);
        }
        QVERIFY(QDir().mkpath(backupFolder()));
        // The set-aside file follows the naming of ordinary backups, profile id and then date and
        // time, and that is what ties it to tienda.
        const QString setAside = backupFolder() + QStringLiteral("/tienda_2025-03-05_14-07-09.sqlite");
        QVERIFY(QFile::rename(database, setAside));

        QStringList seen;
        // Queued before startUp() because the question appears while start-up is still running and
        // holds it until answered.
        answerNextDialog(button, std::nullopt, &seen);
        const std::unique_ptr<ProfilePickerApp> picker = startUp();
        QVERIFY(picker);
        // The date in the question is the file's modification time, not the one in its name: the
        // name says 2025-03-05 14:07:09, while the text shows when this test last wrote the
        // database. The expected text is therefore built from the file itself.
        QVERIFY2(seen.contains(QStringLiteral("La restauración del perfil tienda no terminó. ¿Restaurar "
                                              "la copia tienda_2025-03-05_14-07-09.sqlite del %1?")
                                   .arg(QFileInfo(setAside).lastModified().toString(
                                       QStringLiteral("dd/MM/yyyy HH:mm")))),
                 qPrintable(seen.join(QLatin1Char('|'))));
        // True for both answers: restoring copies the file back and leaves the backup where it
        // was.
        QVERIFY(QFile::exists(setAside));
        // Database, card and warning move together. After a restore the file exists, the card is
        // there and no warning shows; after "not now" all three are the opposite.
        QCOMPARE(QFile::exists(database), restored);
        QCOMPARE(bool(card(*picker, QStringLiteral("tienda"))), restored);
        QCOMPARE(errorText(*picker, QStringLiteral("listView"), QStringLiteral("warning")),
                 restored ? QString() : QStringLiteral("No se encontró la base de datos del perfil tienda"));
    }

    void startUpWithTheOnlyDatabaseMissingTellsIt()
    {
        // The id and the visible name differ on purpose, so the check below shows that the warning
        // uses the name. No database is created for the profile.
        ProfileStore::instance().saveProfileList(
            {QStringLiteral("tienda"), {{QStringLiteral("tienda"), QStringLiteral("Tienda Sur"), DateTime::now()}}});
        const std::unique_ptr<ProfilePickerApp> picker = startUp();
        QVERIFY(picker);
        // The one listed profile cannot be opened, which leaves no card to show, so the create
        // view comes up and carries the warning.
        QVERIFY(view(*picker, QStringLiteral("createView"))->isVisible());
        QCOMPARE(errorText(*picker, QStringLiteral("createView"), QStringLiteral("warning")),
                 QStringLiteral("No se encontró la base de datos del perfil Tienda Sur"));
        // Opening a database path creates the file, so start-up must notice the loss without
        // opening it. An empty database in its place would hide that the data is gone.
        QVERIFY(!QFile::exists(m_home->documentsFile(QStringLiteral("pos_tienda.sqlite"))));
    }

    void startUpWithADamagedListShowsTheRebuiltListWithANotice()
    {
        listProfiles({QStringLiteral("tienda")});
        QFile list(m_home->documentsFile(QStringLiteral("perfiles.json")));
        // Leaves JSON that stops in the middle of a name, as an interrupted write would. The
        // database made by listProfiles is still on disk, and tienda must get its card back even
        // though the list can no longer be read.
        QVERIFY(list.open(QIODevice::WriteOnly | QIODevice::Truncate));
        list.write("{\"perfiles\": [{\"id\": \"tienda\", \"nombre\": \"Tienda Su");
        list.close();
        const std::unique_ptr<ProfilePickerApp> picker = startUp();
        QVERIFY(picker);
        QVERIFY(view(*picker, QStringLiteral("listView"))->isVisible());
        QVERIFY(card(*picker, QStringLiteral("tienda")));
        QVERIFY(errorText(*picker, QStringLiteral("listView"), QStringLiteral("warning"))
                    .startsWith(QStringLiteral("La lista de perfiles estaba dañada")));
        QVERIFY(m_opened.isEmpty());
    }

    void aBlankNameIsRefused()
    {
        auto picker = openPicker();
        // Three blanks are typed and Return confirms. The name counts as empty once trimmed, so
        // nothing may be saved and no opening attempted.
        QTest::keyClicks(nameEdit(*picker), QStringLiteral("   "));
        QTest::keyClick(nameEdit(*picker), Qt::Key_Return);
        QCOMPARE(errorText(*picker, QStringLiteral("createView")), QStringLiteral("Ingresá un nombre para el perfil."));
        QVERIFY(ProfileStore::instance().loadProfileList().perfiles.isEmpty());
        QVERIFY(m_opened.isEmpty());
    }

    void createAndEnterWithItsShortcut()
    {
        listProfiles({QStringLiteral("tienda")});
        auto picker = openPicker();
        QTest::mouseClick(picker->findChild<QPushButton *>(QStringLiteral("createAnother")), Qt::LeftButton);
        QVERIFY(view(*picker, QStringLiteral("createView"))->isVisible());
        QVERIFY(picker->findChild<QPushButton *>(QStringLiteral("backToList"))->isVisible());
        // The blanks around the name are dropped, and the id made from "Tienda" would be "tienda",
        // which is taken, so the new profile gets "tienda_2". Names may repeat in a way ids may
        // not: the id is part of the database's file name.
        QTest::keyClicks(nameEdit(*picker), QStringLiteral(" Tienda "));
        QTest::mouseClick(picker->findChild<QPushButton *>(QStringLiteral("createAndEnter")), Qt::LeftButton);

        QCOMPARE(m_opened, QStringList{QStringLiteral("tienda_2")});
        QVERIFY(!picker->isVisible());
        const ProfileList list = ProfileStore::instance().loadProfileList();
        // A new profile goes to the end of the list, after the one that was there.
        QCOMPARE(list.perfiles.last().id, QStringLiteral("tienda_2"));
        QCOMPARE(list.perfiles.last().nombre, QStringLiteral("Tienda"));

        QFile shortcut(QDir(m_home->desktop()).filePath(QStringLiteral("Vendrix - Tienda.desktop")));
        QVERIFY(shortcut.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(shortcut.readAll());
        QVERIFY(text.contains(QStringLiteral("Name=Vendrix - Tienda\n")));
        // The quote closes the program path, so a path with blanks stays one word, and the newline
        // right after the id shows that nothing follows the argument. The shortcut carries the id,
        // not the name, as ids are unique.
        QVERIFY(text.contains(QStringLiteral("\" --perfil=tienda_2\n")));
        QVERIFY(text.contains(QStringLiteral("Exec=\"") + QCoreApplication::applicationFilePath() + QLatin1Char('"')));
        QVERIFY(text.contains(QStringLiteral("Path=") + QCoreApplication::applicationDirPath() + QLatin1Char('\n')));
        // The entry is marked executable for its owner, besides having the right text.
        QVERIFY(shortcut.permissions() & QFile::ExeOwner);
    }

    void aShortcutThatFailsDoesNotStopTheCreation()
    {
        // With the desktop folder gone the shortcut cannot be written, although its box is ticked
        // by default. The profile must be created and opened all the same.
        QVERIFY(QDir(m_home->desktop()).removeRecursively());
        auto picker = openPicker();
        nameEdit(*picker)->setText(QStringLiteral("Kiosco Ñandú"));
        QTest::keyClick(nameEdit(*picker), Qt::Key_Return);
        // The id is the name in lower case, without accents and with the blank turned into an
        // underscore: "Kiosco Ñandú" gives "kiosco_nandu".
        QCOMPARE(m_opened, QStringList{QStringLiteral("kiosco_nandu")});
    }

    void aFailedOpeningAfterCreationShowsItsText()
    {
        m_openFailure = QStringLiteral("disco lleno");
        auto picker = openPicker();
        QTest::keyClicks(nameEdit(*picker), QStringLiteral("Tienda"));
        QTest::keyClick(nameEdit(*picker), Qt::Key_Return);
        // The create view shows the exception's text as it is, while the list view puts "No se
        // pudo abrir el perfil: " before it.
        QCOMPARE(errorText(*picker, QStringLiteral("createView")), QStringLiteral("disco lleno"));
        QVERIFY(!picker->isBusy());
        QVERIFY(picker->isVisible());
        // The profile is saved before it is opened, and a failed opening does not undo that.
        QCOMPARE(ProfileStore::instance().loadProfileList().perfiles.size(), 1);
    }

    void choosingAProfileOpensIt()
    {
        listProfiles({QStringLiteral("tienda"), QStringLiteral("kiosco")});
        auto picker = openPicker();
        // Set after the picker is built, which works because the callback reads it on each call.
        // The first click fails and the second, on the same card, succeeds: an error must leave
        // the picker usable.
        m_openFailure = QStringLiteral("base bloqueada");
        QTest::mouseClick(card(*picker, QStringLiteral("kiosco")), Qt::LeftButton);
        QCOMPARE(errorText(*picker, QStringLiteral("listView")), QStringLiteral("No se pudo abrir el perfil: base bloqueada"));
        QVERIFY(!picker->isBusy());

        m_openFailure.reset();
        QTest::mouseClick(card(*picker, QStringLiteral("kiosco")), Qt::LeftButton);
        // One entry after two clicks, since the failed attempt threw before recording its id.
        QCOMPARE(m_opened, QStringList{QStringLiteral("kiosco")});
        QVERIFY(!picker->isVisible());
    }

    void backToTheList()
    {
        listProfiles({QStringLiteral("tienda")});
        auto picker = openPicker();
        QTest::mouseClick(picker->findChild<QPushButton *>(QStringLiteral("createAnother")), Qt::LeftButton);
        // Confirming an empty name puts an error on the create view. It is checked first, so that
        // finding none on the list view afterwards means something.
        QTest::keyClick(nameEdit(*picker), Qt::Key_Return);
        QVERIFY(!errorText(*picker, QStringLiteral("createView")).isEmpty());
        QTest::mouseClick(picker->findChild<QPushButton *>(QStringLiteral("backToList")), Qt::LeftButton);
        QVERIFY(view(*picker, QStringLiteral("listView"))->isVisible());
        QVERIFY(errorText(*picker, QStringLiteral("listView")).isEmpty());
    }

    void backupCopiesTheDatabase()
    {
        // Backup names carry the time to the second, so the clock is held still and the test can
        // spell out the expected file name.
        FixedClock clock(DateTime::fromLocal(2025, 3, 5, 14, 7, 9));
        listProfiles({QStringLiteral("tienda")});
        auto picker = openPicker();
        auto *backup = card(*picker, QStringLiteral("tienda"))->findChild<QToolButton *>(QStringLiteral("backupButton"));
        QTest::mouseClick(backup, Qt::LeftButton);
        const QString expected = QDir(backupFolder()).filePath(QStringLiteral("tienda_2025-03-05_14-07-09.sqlite"));
        SnackBar *snack = currentSnackBar(picker.get());
        QCOMPARE(snack->text(), QStringLiteral("Copia guardada en:\n") + expected);
        QCOMPARE(snack->kind(), SnackKind::Success);
        QCOMPARE(snack->duration(), std::chrono::milliseconds(5000));

        // One million microseconds is one second: 14:07:09 becomes 14:07:10, the second copy gets
        // a name of its own and the first one is kept.
        clock.advanceMicroseconds(1'000'000);
        QTest::mouseClick(backup, Qt::LeftButton);
        QCOMPARE(backupFiles(), QStringList({QStringLiteral("tienda_2025-03-05_14-07-09.sqlite"),
                                             QStringLiteral("tienda_2025-03-05_14-07-10.sqlite")}));
        QVERIFY(!picker->isBusy());

        // Reading the marker row back proves that the copy is a usable database with the profile's
        // data, not merely a file with the right name.
        std::unique_ptr<Database> copy = Database::open(expected);
        StatementHandle read = copy->statement(QStringLiteral("SELECT valor FROM marca"));
        QVERIFY(read->step());
        QCOMPARE(read->textValue(0), QStringLiteral("tienda"));
    }

    void backupOfAMissingDatabase()
    {
        listProfiles({QStringLiteral("tienda")});
        auto picker = openPicker();
        // The file is removed once the picker is open, because a profile already without its
        // database would get no card and so no backup button.
        QVERIFY(QFile::remove(ProfileStore::instance().profileDatabasePath(QStringLiteral("tienda"))));
        QTest::mouseClick(card(*picker, QStringLiteral("tienda"))->findChild<QToolButton *>(QStringLiteral("backupButton")),
                          Qt::LeftButton);
        SnackBar *snack = currentSnackBar(picker.get());
        QCOMPARE(snack->text(), QStringLiteral("Error al crear la copia: No se encontró la base del perfil."));
        QCOMPARE(snack->kind(), SnackKind::Error);
        QVERIFY(!picker->isBusy());
    }

    void shortcutOfACard()
    {
        ProfileList list;
        list.perfiles.append({QStringLiteral("norte"), QStringLiteral("Tienda/Norte"), DateTime::now()});
        ProfileStore::instance().saveProfileList(list);
        // Opening the path creates the database, and the unused handle closes it at once. The file
        // has to exist for the card to appear.
        Database::open(ProfileStore::instance().profileDatabasePath(QStringLiteral("norte")));
        auto picker = openPicker();
        QTest::mouseClick(card(*picker, QStringLiteral("norte"))->findChild<QToolButton *>(QStringLiteral("shortcutButton")),
                          Qt::LeftButton);
        SnackBar *snack = currentSnackBar(picker.get());
        // The message keeps the name as the user wrote it, slash included; only the file name is
        // changed.
        QCOMPARE(snack->text(), QStringLiteral("Acceso directo \"Vendrix - Tienda/Norte\" creado en el escritorio."));
        QCOMPARE(snack->kind(), SnackKind::Success);
        // The name's slash does not reach the path.
        QCOMPARE(QDir(m_home->desktop()).entryList(QDir::Files), QStringList{QStringLiteral("Vendrix - Tienda_Norte.desktop")});

        // The second half repeats the click without a desktop folder. The failure must be told in
        // the snack bar, after a message of success has already been there.
        QVERIFY(QDir(m_home->desktop()).removeRecursively());
        QTest::mouseClick(card(*picker, QStringLiteral("norte"))->findChild<QToolButton *>(QStringLiteral("shortcutButton")),
                          Qt::LeftButton);
        QVERIFY(currentSnackBar(picker.get())->text().startsWith(QStringLiteral("No se pudo crear el acceso directo: ")));
        QCOMPARE(currentSnackBar(picker.get())->kind(), SnackKind::Error);
    }

    void safeFileNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("safe");
        // Letters outside ASCII, inner blanks and hyphens pass through unchanged.
        QTest::newRow("plain") << "Vendrix - Kiosco Ñandú" << "Vendrix - Kiosco Ñandú";
        QTest::newRow("separators") << "a/b\\c" << "a_b_c";
        // Each refused character becomes its own underscore and runs are not merged, so the
        // question mark and the quote together give the double one in "c__d".
        QTest::newRow("refused characters") << "a:b*c?\"d<e>f|g" << "a_b_c__d_e_f_g";
        // Dots and blanks are removed at the two ends only, and no underscore takes their place.
        QTest::newRow("dots and blanks at the ends") << " ..secreto.. " << "secreto";
        // The result can be empty, so a caller that builds a file name from it has to allow for
        // that.
        QTest::newRow("only dots") << "..." << "";
        QTest::newRow("control characters") << QStringLiteral("a\nb\tc") << "a_b_c";
    }
    void safeFileNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, safe);
        QCOMPARE(safeFileName(name), safe);
    }

    void pathsStayInsideTheirFolder()
    {
        const QString folder = m_home->desktop();
        // Only a plain name directly in the folder gives a path; any other input gives an empty
        // string, which callers must check. "sub/a.desktop" would still lie below the folder, but
        // it is refused too, as is an empty name.
        QCOMPARE(pathInsideFolder(folder, QStringLiteral("a.desktop")), QDir(folder).filePath(QStringLiteral("a.desktop")));
        QCOMPARE(pathInsideFolder(folder, QStringLiteral("../a.desktop")), QString());
        QCOMPARE(pathInsideFolder(folder, QStringLiteral("sub/a.desktop")), QString());
        QCOMPARE(pathInsideFolder(folder, QStringLiteral("..")), QString());
        QCOMPARE(pathInsideFolder(folder, QString()), QString());
    }
};

// The change of profile from the settings card, over an open profile database.
class TestProfileSwitch : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ShellStateFixture> m_f;
    // Takes the place of the real restart, noting the arguments of each start and each exit code
    // so that the test process itself goes on.
    std::unique_ptr<RecordingRestarter> m_restarter;

    void listActive(std::optional<QString> activo)
    {
        ProfileList list;
        // The ampersand in the name shows where text is treated as HTML or as plain text: the
        // dialog must escape it, the card must not.
        list.perfiles.append({QStringLiteral("prueba"), QStringLiteral("Prueba & Cía"), DateTime::now()});
        list.activo = activo;
        ProfileStore::instance().saveProfileList(list);
    }

private Q_SLOTS:
    void init()
    {
        m_f = std::make_unique<ShellStateFixture>();
        m_restarter = std::make_unique<RecordingRestarter>();
    }
    void cleanup()
    {
        // Released in the reverse order of init().
        m_restarter.reset();
        m_f.reset();
    }

    void switchWithBackup()
    {
        FixedClock clock(DateTime::fromLocal(2025, 3, 5, 9, 0, 0));
        listActive(QStringLiteral("prueba"));
        QWidget screen;
        screen.show();
        QStringList seen;
        // The box is left as it comes, so the backup checked below also proves that it is ticked
        // by default.
        answerNextDialog(QStringLiteral("confirmButton"), std::nullopt, &seen);
        switchProfile(&screen, m_f->db());
        // The label uses rich text for the bold name, so "&" has to reach it as "&amp;".
        QVERIFY(seen.contains(QStringLiteral("Perfil actual: <b>Prueba &amp; Cía</b>")));
        QVERIFY(seen.contains(QStringLiteral("[box 1]")));
        QCOMPARE(backupFiles(), QStringList{QStringLiteral("prueba_2025-03-05_09-00-00.sqlite")});
        // The active profile is cleared and the new process gets "--elegir"; this one then ends
        // with code 0. With exactly one start and one exit expected, a repeated restart would fail
        // here too.
        QCOMPARE(ProfileStore::instance().loadProfileList().activo, std::nullopt);
        QCOMPARE(m_restarter->starts(), QList<QStringList>{{QStringLiteral("--elegir")}});
        QCOMPARE(m_restarter->exitCodes(), QList<int>{0});
    }

    void switchWithoutBackup()
    {
        listActive(QStringLiteral("prueba"));
        QWidget screen;
        screen.show();
        QStringList seen;
        // Clears the box before confirming: no file may be written, yet the switch goes ahead.
        answerNextDialog(QStringLiteral("confirmButton"), false, &seen);
        switchProfile(&screen, m_f->db());
        QVERIFY(backupFiles().isEmpty());
        QCOMPARE(m_restarter->exitCodes(), QList<int>{0});
    }

    void cancelKeepsEverything()
    {
        listActive(QStringLiteral("prueba"));
        QWidget screen;
        screen.show();
        QStringList seen;
        answerNextDialog(QStringLiteral("cancelButton"), std::nullopt, &seen);
        switchProfile(&screen, m_f->db());
        // Cancelling leaves the active profile set, so the next start still knows which one was in
        // use.
        QCOMPARE(ProfileStore::instance().loadProfileList().activo, std::optional<QString>(QStringLiteral("prueba")));
        QVERIFY(m_restarter->starts().isEmpty());
        QVERIFY(backupFiles().isEmpty());
    }

    void unknownCurrentProfile()
    {
        // Without an active profile there is no id to name a backup after, so the dialog shows no
        // box. Confirming still restarts the program.
        listActive(std::nullopt);
        QWidget screen;
        screen.show();
        QStringList seen;
        answerNextDialog(QStringLiteral("confirmButton"), std::nullopt, &seen);
        switchProfile(&screen, m_f->db());
        QVERIFY(seen.contains(QStringLiteral("Perfil actual: (desconocido)")));
        QVERIFY(seen.contains(QStringLiteral("[no box]")));
        QVERIFY(backupFiles().isEmpty());
        QCOMPARE(m_restarter->exitCodes(), QList<int>{0});
    }

    void screenRemovedWhileTheDialogWaits()
    {
        listActive(QStringLiteral("prueba"));
        // Created on the heap because it is deleted while switchProfile() is still running; the
        // QPointer turns null at that moment.
        QPointer<QWidget> screen = new QWidget;
        screen->show();
        QTimer::singleShot(0, [&screen] {
            QVERIFY(QApplication::activeModalWidget());
            delete screen.data();
        });
        switchProfile(screen, m_f->db());
        // A null pointer here shows that the timer did run and the screen went away during the
        // dialog. That must count as no answer: no restart and no backup.
        QVERIFY(!screen);
        QVERIFY(m_restarter->starts().isEmpty());
        QVERIFY(backupFiles().isEmpty());
    }

    void aRestartThatFailsKeepsThisProfileRunning()
    {
        listActive(QStringLiteral("prueba"));
        // The new process does not start, so this one must not exit, or the user would be left
        // with no program at all. No exit code may be recorded, and the error appears on the
        // screen that asked.
        m_restarter->setStartSucceeds(false);
        QWidget screen;
        screen.show();
        QStringList seen;
        answerNextDialog(QStringLiteral("confirmButton"), false, &seen);
        switchProfile(&screen, m_f->db());
        QVERIFY(m_restarter->exitCodes().isEmpty());
        SnackBar *snack = currentSnackBar(&screen);
        QCOMPARE(snack->text(), QStringLiteral("No se pudo cambiar de perfil: no se pudo iniciar el programa de nuevo."));
        QCOMPARE(snack->kind(), SnackKind::Error);
    }

    void cardShowsTheActiveProfile_data()
    {
        QTest::addColumn<bool>("known");
        QTest::addColumn<QString>("text");
        QTest::newRow("known") << true << "Perfil activo: Prueba & Cía";
        QTest::newRow("none") << false << "Perfil activo: (sin perfil)";
    }
    void cardShowsTheActiveProfile()
    {
        QFETCH(bool, known);
        QFETCH(QString, text);
        listActive(known ? std::optional<QString>(QStringLiteral("prueba")) : std::nullopt);
        // Declared before the card, which receives it by reference, so it is destroyed after the
        // card.
        const std::unique_ptr<Database> db =
            Database::open(ProfileStore::instance().profileDatabasePath(QStringLiteral("prueba")));
        ProfileCard card(*db);
        card.show();
        // Here the name shows with a bare "&", unlike the escaped one in the switch dialog.
        QCOMPARE(card.findChild<QLabel *>(QStringLiteral("activeProfile"))->text(), text);
        auto *shortcut = card.findChild<QPushButton *>(QStringLiteral("profileShortcutButton"));
        // A shortcut needs a profile to point to, so the button is hidden when none is active and
        // the rest of the test does not apply.
        QCOMPARE(shortcut->isVisible(), known);
        if (!known)
            return;
        QTest::mouseClick(shortcut, Qt::LeftButton);
        QCOMPARE(currentSnackBar(&card)->text(),
                 QStringLiteral("Acceso directo \"Vendrix - Prueba & Cía\" creado en el escritorio."));
        // The button must be ready for another click once the shortcut is made.
        QVERIFY(shortcut->isEnabled());
    }
};

int main(int argc, char *argv[])
{
    // QTEST_MAIN runs a single test class, so main() is written out for the two of them, which
    // share one QApplication.
    QApplication app(argc, argv);
    TestProfilePicker picker;
    TestProfileSwitch profileSwitch;
    // The bitwise "|" evaluates both sides, where "||" would skip one class after a failure in the
    // other. The result is zero only when both runs return zero.
    return QTest::qExec(&picker, argc, argv) | QTest::qExec(&profileSwitch, argc, argv);
}

#include "tst_profile_picker.moc"
