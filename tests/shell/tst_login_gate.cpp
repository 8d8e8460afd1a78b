// The login gate and the login card: which page the gate shows, PIN and e-mail logins, the
// remembered session, and a user count that fails.
#include "support/ShellStateFixture.h"
#include "support/WidgetDriver.h"

#include "app/DefaultRoles.h"
#include "app/Session.h"
#include "shell/LoginGate.h"
#include "shell/LoginScreen.h"
#include "shell/MainShell.h"
#include "shell/SetupWizard.h"
#include "shell/TitledPages.h"

#include "data/PreferenceStore.h"
#include "data/ProfileKey.h"
#include "data/SecretStore.h"

#include "ui/SnackBar.h"
#include "ui/StyledTextField.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedLayout>
#include <QTest>

#include <memory>

// Drives a real LoginGate over a test profile and checks which page its stacked layout shows:
// loading, error, setup wizard, login card or main shell. Users, preferences and damage are
// prepared first, then startGate() builds the gate and waits until loading is over. After that
// WidgetDriver types and clicks as a user would. Results are read from the shown page, the snack
// bar, the current user in ShellState and the profile's preferences.
class TestLoginGate : public QObject
{
    Q_OBJECT

private:
    // Declared before the gate, so the gate, which works on the fixture's state, is destroyed
    // first. cleanup() keeps the same order.
    std::unique_ptr<ShellStateFixture> m_f;
    std::unique_ptr<LoginGate> m_gate;
    // Has no root until startGate() or a test sets one, so it can't find widgets before the gate
    // exists.
    WidgetDriver m_ui;

    PreferenceStore &preferences() { return m_f->profile().home().preferences(); }
    // The cast is unchecked: it holds as long as the gate's own layout is a QStackedLayout.
    QWidget *shownPage() const { return static_cast<QStackedLayout *>(m_gate->layout())->currentWidget(); }
    // Call it after the stored users and preferences are in place, since the gate reads them while
    // loading. On return the loading page is gone, and any other page may be showing, the error
    // page included.
    LoginGate &startGate()
    {
        m_gate = std::make_unique<LoginGate>(m_f->state());
        m_gate->resize(1000, 800);
        m_gate->show();
        m_ui.setRoot(m_gate.get());
        // The session restore runs once the event loop turns.
        if (!QTest::qWaitFor([this] { return shownPage()->objectName() != QLatin1String("loginGateLoading"); }))
            qFatal("the gate never finished loading");
        return *m_gate;
    }
    std::optional<qint64> loggedInId() const
    {
        const std::optional<User> &user = m_f->state().currentUser().value();
        return user ? std::optional<qint64>(user->id) : std::nullopt;
    }
    // Renaming the table behind the gate's back makes reading the users fail for real; renaming it
    // back repairs it with the rows intact.
    void setTableName(const QString &from, const QString &to)
    {
        m_f->db().exec(QStringLiteral("ALTER TABLE \"%1\" RENAME TO \"%2\"").arg(from, to));
    }

private Q_SLOTS:
    void initTestCase() { registerTitledPages(); }
    void init() { m_f = std::make_unique<ShellStateFixture>(); }
    void cleanup()
    {
        m_gate.reset();
        m_f.reset();
    }

    void pageFollowsTheUsers();
    void failedUserCountOffersARetry();
    void rememberedSession_data();
    void rememberedSession();
    void pinLogin_data();
    void pinLogin();
    void pinFieldTakesSixDigitsOnly();
    void emailLogin_data();
    void emailLogin();
    void logoutKeepsModeAndEmail();
    void damagedSecretsAreToldOnceOverTheLoginCard();
    void openWarningsAreToldOnceOverTheLoginCard();
};

// Walks one gate through its pages: the wizard with no users, the login card once a user exists,
// the shell after a login, and the card again after the logout.
void TestLoginGate::pageFollowsTheUsers()
{
    startGate();
    QCOMPARE(shownPage(), m_gate->setupWizard());

    // Inactive users are users too: the card, not the wizard.
    m_f->addUser(QStringLiteral("Beto"), QStringLiteral("CAJERO"), quickHash(QStringLiteral("1357")), std::nullopt,
                 false);
    // addUser() alone isn't relied on to refresh the cached answer to whether users exist.
    // Invalidating it must switch the page straight away, as the next comparison doesn't wait.
    m_f->state().hasUsers().invalidate();
    QCOMPARE(shownPage(), m_gate->loginScreen());
    // The page changes at once, but the old one may go away later, so its disappearance is waited
    // for. The same holds for the shell after the logout below.
    QTRY_VERIFY(!m_gate->setupWizard());

    const User ana = m_f->addUser(QStringLiteral("Ana"), QStringLiteral("CAJERO"), quickHash(QStringLiteral("2468")));
    loginAs(m_f->state(), ana);
    QVERIFY(m_gate->mainShell());
    QCOMPARE(shownPage(), m_gate->mainShell());
    logout(m_f->state());
    QCOMPARE(shownPage(), m_gate->loginScreen());
    QTRY_VERIFY(!m_gate->mainShell());
}

void TestLoginGate::failedUserCountOffersARetry()
{
    // A user exists, so the login card is the right page once the table can be read again.
    m_f->addUser(QStringLiteral("Ana"), QStringLiteral("CAJERO"), quickHash(QStringLiteral("2468")));
    setTableName(QStringLiteral("User"), QStringLiteral("User_fuera"));
    startGate();
    QCOMPARE(shownPage()->objectName(), QStringLiteral("loginGateError"));
    // A count that failed must not be taken for a count of zero, which would offer to set up a
    // profile that already has users.
    QVERIFY(!m_gate->setupWizard());
    // Just the beginning is compared, because the rest is the reason for the failure.
    QVERIFY(m_ui.find<QLabel>(QStringLiteral("loginGateErrorText"))
                ->text()
                .startsWith(QStringLiteral("No se pudo leer los usuarios de este perfil: ")));

    // Still failing: the error stays.
    m_ui.click(QStringLiteral("loginGateRetry"));
    QCOMPARE(shownPage()->objectName(), QStringLiteral("loginGateError"));

    setTableName(QStringLiteral("User_fuera"), QStringLiteral("User"));
    m_ui.click(QStringLiteral("loginGateRetry"));
    QCOMPARE(shownPage(), m_gate->loginScreen());
}

// A remembered user id is stored in every row. The columns vary the preference and the user, then
// say whether the session comes back and whether the id is still stored afterwards.
void TestLoginGate::rememberedSession_data()
{
    QTest::addColumn<int>("requireLogin"); // -1 absent, else the flag
    QTest::addColumn<bool>("stillActive");
    QTest::addColumn<bool>("restored");
    QTest::addColumn<bool>("remembered");

    // A preference that was never set behaves like a required login. The id is kept in both cases,
    // though it isn't used.
    QTest::newRow("flag absent") << -1 << true << false << true;
    QTest::newRow("login required") << 1 << true << false << true;
    QTest::newRow("restore allowed") << 0 << true << true << true;
    // The restore is allowed but finds an inactive user, so the login card shows and the id is
    // forgotten.
    QTest::newRow("restore allowed, user deactivated since") << 0 << false << false << false;
}

void TestLoginGate::rememberedSession()
{
    QFETCH(int, requireLogin);
    QFETCH(bool, stillActive);
    QFETCH(bool, restored);
    QFETCH(bool, remembered);

    User ana = m_f->addUser(QStringLiteral("Ana"), QStringLiteral("CAJERO"), quickHash(QStringLiteral("2468")));
    const QString sessionKey = profileKey(QStringLiteral("session_user_id"));
    preferences().setInt(sessionKey, ana.id);
    // With -1 the key isn't written at all, which is a different case from writing false.
    if (requireLogin >= 0)
        preferences().setBool(profileKey(QStringLiteral("require_login_on_start")), requireLogin == 1);
    // Deactivated after the id was stored, as when an administrator does it between two starts.
    if (!stillActive) {
        ana.isActive = false;
        m_f->state().users().saveUser(ana);
    }

    startGate();
    QCOMPARE(loggedInId().has_value(), restored);
    // The cast gives both branches a common type, as the shell and the login card are different
    // widget classes.
    QCOMPARE(shownPage(), restored ? static_cast<QWidget *>(m_gate->mainShell()) : m_gate->loginScreen());
    QCOMPARE(preferences().intValue(sessionKey).has_value(), remembered);
}

// An empty loggedInName means the login must be refused with the given message. In the successful
// rows message and kind are fillers that pinLogin() doesn't read.
void TestLoginGate::pinLogin_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("loggedInName");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("kind");

    QTest::newRow("right PIN") << QStringLiteral("2468") << QStringLiteral("Ana") << QString() << 0;
    QTest::newRow("PIN stored in the clear") << QStringLiteral("8080") << QStringLiteral("Carla") << QString() << 0;
    QTest::newRow("wrong PIN") << QStringLiteral("9999") << QString()
                               << QStringLiteral("PIN incorrecto o usuario inactivo") << int(SnackKind::Error);
    // Gets the same text as a wrong PIN, so the message doesn't tell that the PIN belongs to
    // somebody.
    QTest::newRow("inactive user's PIN") << QStringLiteral("1357") << QString()
                                         << QStringLiteral("PIN incorrecto o usuario inactivo")
                                         << int(SnackKind::Error);
    // 5555 fits both Dario and Elena. Picking either could log in the wrong person, so the login
    // is refused with a text of its own.
    QTest::newRow("PIN of two users")
        << QStringLiteral("5555") << QString()
        << QStringLiteral("Este PIN está asignado a más de un usuario. Solicitá al administrador que lo regenere.")
        << int(SnackKind::Error);
    QTest::newRow("empty") << QString() << QString() << QStringLiteral("Ingresá tu PIN de acceso")
                           << int(SnackKind::Warning);
}

void TestLoginGate::pinLogin()
{
    QFETCH(QString, typed);
    QFETCH(QString, loggedInName);
    QFETCH(QString, message);
    QFETCH(int, kind);

    m_f->addUser(QStringLiteral("Ana"), QStringLiteral("CAJERO"), quickHash(QStringLiteral("2468")));
    m_f->addUser(QStringLiteral("Beto"), QStringLiteral("CAJERO"), quickHash(QStringLiteral("1357")), std::nullopt,
                 false);
    // Carla's PIN is stored as plain digits, unlike the hashed ones around it. Her record is kept
    // so that her stored PIN can be looked at again after the login.
    const User carla = m_f->addUser(QStringLiteral("Carla"), QStringLiteral("VENDEDOR"), QStringLiteral("8080"));
    m_f->addUser(QStringLiteral("Dario"), QStringLiteral("CAJERO"), quickHash(QStringLiteral("5555")));
    m_f->addUser(QStringLiteral("Elena"), QStringLiteral("CAJERO"), quickHash(QStringLiteral("5555")));
    startGate();
    QCOMPARE(m_gate->loginScreen()->mode(), LoginScreen::Mode::Pin);

    m_ui.type(QStringLiteral("pinField"), typed);
    // The return key must do the same as the unlock button.
    QTest::keyClick(m_ui.input(QStringLiteral("pinField")), Qt::Key_Return);
    // The PIN is checked in the background; the button is busy until the answer.
    QTRY_VERIFY(m_ui.find<QPushButton>(QStringLiteral("unlockButton"))->isEnabled());

    if (loggedInName.isEmpty()) {
        QVERIFY(!loggedInId());
        QCOMPARE(m_ui.snackText(), message);
        QCOMPARE(m_ui.snackKind(), SnackKind(kind));
        // The message must not repeat the typed PIN. The empty row is left out because every
        // string contains the empty string.
        if (!typed.isEmpty())
            QVERIFY(!m_ui.snackText().contains(typed));
        return;
    }
    QVERIFY(loggedInId());
    QCOMPARE(m_f->state().currentUser().value()->name, loggedInName);
    QCOMPARE(shownPage(), m_gate->mainShell());
    // The login card lives on behind the shell, so its field has to be emptied by the login.
    QVERIFY(m_ui.input(QStringLiteral("pinField"))->text().isEmpty());
    // Both sides are optionals, and loggedInId() was found set above, so this also proves that the
    // id was stored.
    QCOMPARE(preferences().intValue(profileKey(QStringLiteral("session_user_id"))), loggedInId());
    // A PIN stored in the clear is stored hashed after its first login, and only then.
    QCOMPARE(isHashedSecret(m_f->state().users().userById(carla.id)->pinCode), loggedInName == QLatin1String("Carla"));
}

void TestLoginGate::pinFieldTakesSixDigitsOnly()
{
    m_f->addUser(QStringLiteral("Ana"), QStringLiteral("CAJERO"), quickHash(QStringLiteral("2468")));
    startGate();
    QLineEdit *pin = m_ui.input(QStringLiteral("pinField"));
    QCOMPARE(pin->echoMode(), QLineEdit::Password);
    // The letter, the blank and the dash are dropped, which leaves 12345678, and the field stops
    // at six digits: 123456.
    QTest::keyClicks(pin, QStringLiteral("12a3 4-5678"));
    QCOMPARE(pin->text(), QStringLiteral("123456"));
    // The eye shows the digits.
    m_ui.find<StyledTextField>(QStringLiteral("pinField"))->visibilityAction()->trigger();
    QCOMPARE(pin->echoMode(), QLineEdit::Normal);
}

// Refusals for wrong, differently written or inactive accounts share one text; missing input has
// another.
void TestLoginGate::emailLogin_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("loggedIn");
    QTest::addColumn<QString>("message");

    const QString wrong = QStringLiteral("Email o contraseña incorrectos");
    // Blanks around the e-mail are ignored, whereas two rows down the same blanks around the
    // password make it wrong.
    QTest::newRow("right, blanks around the e-mail")
        << QStringLiteral("  ana@negocio.test ") << QStringLiteral("clave ana") << true << QString();
    QTest::newRow("wrong password") << QStringLiteral("ana@negocio.test") << QStringLiteral("clave beto") << false
                                    << wrong;
    QTest::newRow("blanks around the password count")
        << QStringLiteral("ana@negocio.test") << QStringLiteral(" clave ana ") << false << wrong;
    QTest::newRow("other capitals") << QStringLiteral("Ana@negocio.test") << QStringLiteral("clave ana") << false
                                    << wrong;
    // Beto's password is right, so it is the inactive account alone that gets him refused, with
    // the same text as a wrong password.
    QTest::newRow("inactive user") << QStringLiteral("beto@negocio.test") << QStringLiteral("clave beto") << false
                                   << wrong;
    QTest::newRow("no password") << QStringLiteral("ana@negocio.test") << QString() << false
                                 << QStringLiteral("Ingresá tu email y contraseña");
    // Once the blanks are cut off nothing is left, so this counts as a missing e-mail, not as an
    // unknown one.
    QTest::newRow("only blanks as e-mail")
        << QStringLiteral("   ") << QStringLiteral("clave ana") << false
        << QStringLiteral("Ingresá tu email y contraseña");
}

void TestLoginGate::emailLogin()
{
    QFETCH(QString, email);
    QFETCH(QString, password);
    QFETCH(bool, loggedIn);
    QFETCH(QString, message);

    m_f->addUser(QStringLiteral("Ana"), QStringLiteral("CAJERO"), quickHash(QStringLiteral("2468")),
                 quickHash(QStringLiteral("clave ana")));
    m_f->addUser(QStringLiteral("Beto"), QStringLiteral("CAJERO"), quickHash(QStringLiteral("1357")),
                 quickHash(QStringLiteral("clave beto")), false);
    startGate();
    m_ui.click(QStringLiteral("loginModeEmail"));
    QCOMPARE(m_gate->loginScreen()->mode(), LoginScreen::Mode::Email);
    m_ui.type(QStringLiteral("emailField"), email);
    m_ui.type(QStringLiteral("passwordField"), password);
    m_ui.click(QStringLiteral("emailLoginButton"));

    // Compared without waiting, unlike the PIN login: the e-mail login must be finished when the
    // click returns.
    QCOMPARE(loggedInId().has_value(), loggedIn);
    if (loggedIn) {
        QCOMPARE(m_f->state().currentUser().value()->name, QStringLiteral("Ana"));
        QVERIFY(m_ui.input(QStringLiteral("passwordField"))->text().isEmpty());
    } else {
        QCOMPARE(m_ui.snackText(), message);
    }
}

// Logging out returns to the card as the user left it, with the e-mail mode and address kept,
// while the password and the remembered session are gone.
void TestLoginGate::logoutKeepsModeAndEmail()
{
    m_f->addUser(QStringLiteral("Ana"), QStringLiteral("CAJERO"), quickHash(QStringLiteral("2468")),
                 quickHash(QStringLiteral("clave ana")));
    startGate();
    m_ui.click(QStringLiteral("loginModeEmail"));
    m_ui.type(QStringLiteral("emailField"), QStringLiteral("ana@negocio.test"));
    m_ui.type(QStringLiteral("passwordField"), QStringLiteral("clave ana"));
    // Return in the password field must log in just as the button does.
    QTest::keyClick(m_ui.input(QStringLiteral("passwordField")), Qt::Key_Return);
    QVERIFY(loggedInId());

    logout(m_f->state());
    QCOMPARE(shownPage(), m_gate->loginScreen());
    QCOMPARE(m_gate->loginScreen()->mode(), LoginScreen::Mode::Email);
    QCOMPARE(m_ui.input(QStringLiteral("emailField"))->text(), QStringLiteral("ana@negocio.test"));
    QVERIFY(m_ui.input(QStringLiteral("passwordField"))->text().isEmpty());
    // Had the id stayed, a later start that allows the restore could bring the logged-out user
    // back.
    QVERIFY(!preferences().contains(profileKey(QStringLiteral("session_user_id"))));
}

void TestLoginGate::damagedSecretsAreToldOnceOverTheLoginCard()
{
    const User ana = m_f->addUser(QStringLiteral("Ana"), QStringLiteral("CAJERO"), quickHash(QStringLiteral("2468")));
    // Writes a first entry, so the store has a file that can then be damaged.
    SecretStore::instance().write(QStringLiteral("prueba:gemini_api_key"), QStringLiteral("AIzaSyClave"));
    // The cast is unchecked and relies on the tests running with the file-based secret store.
    QFile file(static_cast<FileSecretStore &>(SecretStore::instance()).filePath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Cut off in the middle of a key, so the content is no longer valid JSON.
    file.write("{\"prueba:gemini");
    file.close();

    startGate();
    QCOMPARE(shownPage(), m_gate->loginScreen());
    QVERIFY2(m_ui.snackText().contains(QStringLiteral("Volvé a ingresar las claves")), qPrintable(m_ui.snackText()));
    QCOMPARE(m_ui.snackKind(), SnackKind::Warning);

    // Once: the shell that follows does not repeat it.
    delete m_ui.snackBar();
    loginAs(m_f->state(), ana);
    QCOMPARE(shownPage(), m_gate->mainShell());
    QVERIFY(!m_ui.snackText().contains(QStringLiteral("claves")));
}

// An older file holds one document number twice under a unique index it never had: the
// profile opens, and the gate tells it once in orange.
void TestLoginGate::openWarningsAreToldOnceOverTheLoginCard()
{
    const User ana = m_f->addUser(QStringLiteral("Ana"), QStringLiteral("CAJERO"), quickHash(QStringLiteral("2468")));
    // The index has to go first, otherwise SQLite would refuse the second row with 20-111.
    m_f->db().exec(QStringLiteral("DROP INDEX \"idx_Client_documentNumber\""));
    m_f->db().exec(QStringLiteral("INSERT INTO Client (documentNumber, name) VALUES ('20-111', 'Ana'), ('20-111', 'Bis')"));
    AppDatabase &holder = m_f->profile().holder();
    // Closing and opening again sends the changed file through the normal opening of a profile,
    // where the duplicate is found.
    holder.close();
    holder.openProfileDatabase(QStringLiteral("prueba"));
    // The fixture's own state was made before the reopening, so a second one is built on the
    // database as it is now and installed as the shared instance.
    ShellState reopened(holder.database());
    ShellState::setInstance(&reopened);

    // Built by hand because startGate() would use the fixture's state instead of the reopened one.
    m_gate = std::make_unique<LoginGate>(reopened);
    m_gate->show();
    m_ui.setRoot(m_gate.get());
    QVERIFY(QTest::qWaitFor([this] { return shownPage() == m_gate->loginScreen(); }));
    // The warning names the repeated document number, so the user can tell which clients it is
    // about.
    QVERIFY2(m_ui.snackText().contains(QStringLiteral("«20-111»")), qPrintable(m_ui.snackText()));
    QCOMPARE(m_ui.snackKind(), SnackKind::Warning);

    delete m_ui.snackBar();
    loginAs(reopened, ana);
    QCOMPARE(shownPage(), m_gate->mainShell());
    QVERIFY(!m_ui.snackText().contains(QStringLiteral("20-111")));
    // The gate must go before the local state it works on leaves scope. The shared instance is
    // then pointed back at the fixture's state, so it doesn't dangle when cleanup() runs.
    m_gate.reset();
    ShellState::setInstance(&m_f->state());
}

QTEST_MAIN(TestLoginGate)
#include "tst_login_gate.moc"
