// The user repository: PIN and e-mail logins, and the administration of users with its rules.
#include "support/ShellStateFixture.h"

#include "app/DefaultRoles.h"
#include "app/Session.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

#include <time.h>

namespace {

// CPU time of the calling thread, which other programs on the machine do not inflate.
qint64 threadCpuMicroseconds()
{
    // Seconds and nanoseconds are joined into microseconds: 2 s and 345678901 ns give 2345678. The
    // cast comes before the multiplication so that it is done in 64 bits. Only differences between
    // two readings on the same thread mean anything.
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

} // namespace

// Qt Test calls init() and cleanup() around each test function, and around each row of a table. So
// every run starts from a new fixture whose one user, the administrator Jefa, is logged in, and
// nothing stored by one test reaches the next.
class TestUserRepository : public QObject
{
    Q_OBJECT

private:
    // Owns the state behind users(), so a reference to the repository must not outlive cleanup().
    std::unique_ptr<ShellStateFixture> m_f;
    // A copy taken in init(). Later changes to the stored record do not reach it, which is why the
    // tests compare against stored().
    User m_admin;

    UserRepository &users() { return m_f->state().users(); }
    // Reads the record again instead of relying on the caller's copy. The result is dereferenced
    // unchecked, so the user must still exist; tests of deletion call userById themselves.
    User stored(const User &user) { return *users().userById(user.id); }
    // Turns the coroutine into a plain call by running an event loop until it finishes.
    PinLoginResult pinLogin(const QString &pin) { return QCoro::waitFor(users().findUserByPin(pin)); }
    // A non-administrator who may manage users.
    User loginManager()
    {
        // The extra key is saved before loginAs, so that the session starts with it. Apart from
        // "users.manage" the manager has just a cashier's role, which the tests on keys not held
        // depend on.
        User manager = m_f->addUser(QStringLiteral("Encargada"), QStringLiteral("CAJERO"), quickHash(QStringLiteral("5555")));
        manager.permissionExtras = QStringList{QStringLiteral("users.manage")};
        users().saveUser(manager);
        loginAs(m_f->state(), manager);
        return manager;
    }
    // Builds an edit that changes nothing: PIN and new password stay unset, which leaves the
    // stored ones in force. Tests then alter a single field, so that a refusal can be traced to
    // it.
    UserEdit editOf(const User &user)
    {
        UserEdit edit;
        edit.name = user.name;
        edit.email = user.email;
        edit.role = user.role;
        const QStringList extras = user.permissionExtras.value_or(QStringList());
        // A user without extras gives an empty set here. Saving that set must leave the stored
        // extras null, as updateUserKeepsOrRewritesThePin checks.
        edit.extraKeys = QSet<QString>(extras.begin(), extras.end());
        return edit;
    }

private Q_SLOTS:
    void init()
    {
        m_f = std::make_unique<ShellStateFixture>();
        // Several tests rely on these secrets: 9999 is the PIN already taken by an active user,
        // and "clave-jefa" is the password that must survive refused edits.
        m_admin = m_f->addUser(QStringLiteral("Jefa"), kAdminRoleCode, quickHash(QStringLiteral("9999")),
                               quickHash(QStringLiteral("clave-jefa")));
        loginAs(m_f->state(), m_admin);
    }
    void cleanup() { m_f.reset(); }

    void pinLoginFindsTheOneActiveHolder();
    void pinLoginRehashesAPlainPin();
    void emailLoginIsExact();
    void emailLoginRehashesAPlainPassword();
    void unknownEmailTakesAsLongAsAWrongPassword();
    void pinLoginLeavesTheThreadToItsEvents();
    void createUserRefuses_data();
    void createUserRefuses();
    void createUserStoresTrimmedAndHashed();
    void createUserWithADuplicateEmailFails();
    void updateUserKeepsOrRewritesThePin();
    void updateUserNeverChangesOwnRole();
    void updateUserChecksThePinOfOthers();
    void nonAdministratorsCannotTouchAdministratorsOrPermissions();
    void deleteUserRules();
    void nonAdministratorsStayWithinTheirOwnKeys_data();
    void nonAdministratorsStayWithinTheirOwnKeys();
};

void TestUserRepository::pinLoginFindsTheOneActiveHolder()
{
    const User ana = m_f->addUser(QStringLiteral("Ana"), QStringLiteral("CAJERO"), quickHash(QStringLiteral("4321")));
    // Beto has the same PIN but is inactive, so Ana is still the only match.
    m_f->addUser(QStringLiteral("Beto"), QStringLiteral("CAJERO"), quickHash(QStringLiteral("4321")), std::nullopt, false);
    PinLoginResult result = pinLogin(QStringLiteral("4321"));
    QVERIFY(result.user);
    QCOMPARE(result.user->id, ana.id);

    // Carla is a second active holder, with her PIN stored as plain text. Picking either one could
    // log in the wrong person, so the login is refused.
    const User carla = m_f->addUser(QStringLiteral("Carla"), QStringLiteral("VENDEDOR"), QStringLiteral("4321"));
    result = pinLogin(QStringLiteral("4321"));
    QVERIFY(!result.user);
    QCOMPARE(result.message, QStringLiteral("Este PIN está asignado a más de un usuario. "
                                            "Solicitá al administrador que lo regenere."));
    // Neither holder's stored PIN was touched by the refusal.
    QCOMPARE(stored(carla).pinCode, QStringLiteral("4321"));

    result = pinLogin(QStringLiteral("0000"));
    QVERIFY(!result.user);
    QCOMPARE(result.message, QStringLiteral("PIN incorrecto o usuario inactivo"));
}

void TestUserRepository::pinLoginRehashesAPlainPin()
{
    const User ana = m_f->addUser(QStringLiteral("Ana"), QStringLiteral("CAJERO"), QStringLiteral("2468"));
    // The spy is created after Ana is added, so it counts only what the login causes: one notice
    // for the rewritten record.
    QSignalSpy listChanged(&m_f->state().allUsers(), &StateHolderBase::changed);
    QVERIFY(pinLogin(QStringLiteral("2468")).user);
    const QString rewritten = stored(ana).pinCode;
    QVERIFY(isHashedSecret(rewritten));
    QVERIFY(verifySecret(QStringLiteral("2468"), rewritten));
    QCOMPARE(listChanged.size(), 1);

    // Once hashed it is not written again.
    const qint64 before = m_f->totalChanges();
    // A second login finds a hash and must write nothing; without that check, each login would
    // change the database and notify the lists.
    QVERIFY(pinLogin(QStringLiteral("2468")).user);
    QCOMPARE(m_f->totalChanges(), before);
}

void TestUserRepository::emailLoginIsExact()
{
    QVERIFY(users().loginWithEmail(m_admin.email, QStringLiteral("clave-jefa")).user);
    // Neither the case of the address nor a leading blank in the password is forgiven. With Ida's
    // below, this test makes three failed logins, within the four that the timing test counts on
    // being free of a wait.
    QVERIFY(!users().loginWithEmail(m_admin.email.toUpper(), QStringLiteral("clave-jefa")).user);
    QVERIFY(!users().loginWithEmail(m_admin.email, QStringLiteral(" clave-jefa")).user);
    // Ida's password is right, so only her inactive account can explain the refusal.
    const User ida = m_f->addUser(QStringLiteral("Ida"), QStringLiteral("CAJERO"), QString(), QStringLiteral("secreta"), false);
    QVERIFY(!users().loginWithEmail(ida.email, QStringLiteral("secreta")).user);
}

void TestUserRepository::emailLoginRehashesAPlainPassword()
{
    const User ana = m_f->addUser(QStringLiteral("Ana"), QStringLiteral("CAJERO"), QString(), QStringLiteral("vieja clave"));
    QVERIFY(users().loginWithEmail(ana.email, QStringLiteral("vieja clave")).user);
    const std::optional<QString> rewritten = stored(ana).password;
    QVERIFY(isHashedSecret(rewritten));
    // The first login compared plain text; this one has to succeed against the hash that replaced
    // it.
    QVERIFY(users().loginWithEmail(ana.email, QStringLiteral("vieja clave")).user);
}

void TestUserRepository::unknownEmailTakesAsLongAsAWrongPassword()
{
    // hashSecret gives Ana's password the normal cost, so her failed login is a fair measure for
    // the unknown address.
    const User ana = m_f->addUser(QStringLiteral("Ana"), QStringLiteral("CAJERO"), QString(),
                                  hashSecret(QStringLiteral("clave ana")));
    const auto once = [this](const QString &email) {
        const qint64 start = threadCpuMicroseconds();
        users().loginWithEmail(email, QStringLiteral("adivino"));
        return threadCpuMicroseconds() - start;
    };
    // Two tries each, taken in turns so that a change of load touches both: four failures stay
    // below the wait after failed logins.
    qint64 known = std::numeric_limits<qint64>::max();
    // Both start at the largest value, so the first measurement replaces it. Keeping the smaller
    // of two drops a run slowed by something else, such as a first use.
    qint64 unknown = known;
    for (int i = 0; i < 2; ++i) {
        known = std::min(known, once(ana.email));
        unknown = std::min(unknown, once(QStringLiteral("nadie@negocio.test")));
    }
    // Both derive one key at the stored count; a mere lookup would take a tiny fraction.
    QVERIFY2(unknown * 2 > known, qPrintable(QStringLiteral("%1 µs against %2 µs").arg(unknown).arg(known)));
}

void TestUserRepository::pinLoginLeavesTheThreadToItsEvents()
{
    // A PIN comes without a user name, so it has to be tried against the stored hashes. A match
    // does not settle it either, because a second active holder would mean refusal.
    for (int i = 0; i < 3; ++i) {
        m_f->addUser(QStringLiteral("Cajero%1").arg(i), QStringLiteral("CAJERO"),
                     hashSecret(QString::number(4000 + i)));
    }
    int turns = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, this, [&turns] { ++turns; });
    // An interval of zero fires whenever the event loop turns, which makes the counter a measure
    // of how free the thread is.
    ticker.start(0);
    // The task starts at once and returns at its first suspension. No event loop has run by then,
    // so the counter must still be zero.
    QCoro::Task<PinLoginResult> login = users().findUserByPin(QStringLiteral("4002"));
    // The verifications run on other threads: this one keeps turning its event loop.
    QCOMPARE(turns, 0);
    // waitFor runs the event loop only while the task is unfinished. Had the hashes been checked
    // on this thread before returning, the loop would not have turned and the last check would
    // fail.
    const PinLoginResult result = QCoro::waitFor(login);
    QVERIFY(result.user);
    QCOMPARE(result.user->name, QStringLiteral("Cajero2"));
    QVERIFY(turns > 0);
}

void TestUserRepository::createUserRefuses_data()
{
    // The rows leave a single rule broken, so the expected message identifies that rule. Their
    // PINs must not be blank: the test checks that the message does not contain the PIN, and every
    // string contains the empty one.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("pin");
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("refusal");

    const QString required = QStringLiteral("Nombre, email y contraseña son obligatorios.");
    QTest::newRow("blank name") << QStringLiteral("  ") << QStringLiteral("a@b.c") << QStringLiteral("x") << QStringLiteral("1234")
                                << QStringLiteral("CAJERO") << required;
    QTest::newRow("no password") << QStringLiteral("Ana") << QStringLiteral("a@b.c") << QString() << QStringLiteral("1234")
                                 << QStringLiteral("CAJERO") << required;
    QTest::newRow("no role") << QStringLiteral("Ana") << QStringLiteral("a@b.c") << QStringLiteral("x") << QStringLiteral("1234")
                             << QString() << QStringLiteral("Seleccioná un rol.");
    // Blanks do not count towards the length: " 123 " has five characters but three digits.
    QTest::newRow("short PIN") << QStringLiteral("Ana") << QStringLiteral("a@b.c") << QStringLiteral("x") << QStringLiteral(" 123 ")
                               << QStringLiteral("CAJERO") << QStringLiteral("El PIN debe tener al menos 4 dígitos.");
    // The leading blank is removed before the comparison, so this is Jefa's 9999.
    QTest::newRow("PIN of an active user") << QStringLiteral("Ana") << QStringLiteral("a@b.c") << QStringLiteral("x")
                                           << QStringLiteral(" 9999") << QStringLiteral("CAJERO")
                                           << QStringLiteral("El PIN ya está en uso por otro usuario activo.");
}

void TestUserRepository::createUserRefuses()
{
    QFETCH(QString, name);
    QFETCH(QString, email);
    QFETCH(QString, password);
    QFETCH(QString, pin);
    QFETCH(QString, role);
    QFETCH(QString, refusal);
    const qint64 before = m_f->totalChanges();
    // The table holds plain strings, so an empty role cell is turned into the missing role that
    // createUser expects.
    const Outcome result = users().createUser(name, email, password, pin,
                                                      role.isEmpty() ? std::nullopt : std::optional<QString>(role));
    QVERIFY(!result.succeeded);
    QCOMPARE(result.message, refusal);
    // The text of a refusal may be seen by others at the till, so it must not repeat the PIN.
    QVERIFY(!result.message.contains(pin.trimmed()));
    // A refusal must come before the first write, leaving the change count as it was.
    QCOMPARE(m_f->totalChanges(), before);
}

void TestUserRepository::createUserStoresTrimmedAndHashed()
{
    // An inactive user's PIN may be given to somebody else.
    m_f->addUser(QStringLiteral("Ida"), QStringLiteral("CAJERO"), quickHash(QStringLiteral("1357")), std::nullopt, false);
    // Both spies start after Ida is added, so their counts belong to createUser alone.
    QSignalSpy listChanged(&m_f->state().allUsers(), &StateHolderBase::changed);
    QSignalSpy countChanged(&m_f->state().hasUsers(), &StateHolderBase::changed);
    const Outcome result = users().createUser(QStringLiteral(" Ana "), QStringLiteral(" ana@negocio.test "),
                                                      QStringLiteral(" clave "), QStringLiteral(" 1357 "),
                                                      QStringLiteral("CAJERO"));
    QVERIFY(result.succeeded);
    QCOMPARE(listChanged.size(), 1);
    QCOMPARE(countChanged.size(), 1);
    // The test expects the new user at the end of the refreshed list.
    const User ana = m_f->state().allUsers().value().last();
    QCOMPARE(ana.name, QStringLiteral("Ana"));
    QCOMPARE(ana.email, QStringLiteral("ana@negocio.test"));
    QVERIFY(isHashedSecret(ana.pinCode) && verifySecret(QStringLiteral("1357"), ana.pinCode));
    // Unlike name, address and PIN, the password keeps its outer blanks. Trimming it here would
    // lock the user out, since the e-mail login does not trim either.
    QVERIFY(verifySecret(QStringLiteral(" clave "), ana.password));
    QCOMPARE(ana.companyId, QStringLiteral("EMPRESA_A"));
    QVERIFY(ana.isActive);
    // Without custom permissions both lists stay null, which differs from a list that is empty.
    QVERIFY(!ana.permissionExtras && !ana.permissionDenies);

    // The same digits for another active user are refused now.
    QCOMPARE(users().createUser(QStringLiteral("Beto"), QStringLiteral("beto@negocio.test"), QStringLiteral("x"),
                                QStringLiteral("1357"), QStringLiteral("CAJERO")).message,
             QStringLiteral("El PIN ya está en uso por otro usuario activo."));
}

void TestUserRepository::createUserWithADuplicateEmailFails()
{
    // The address is Jefa's and the PIN 8080 is free, so only the duplicate address can make this
    // fail. The message must reach the user without a technical prefix, and the unchanged count
    // shows that no record was left behind.
    const qint64 count = users().countUsers();
    const Outcome result = users().createUser(QStringLiteral("Otra"), m_admin.email, QStringLiteral("x"),
                                                      QStringLiteral("8080"), QStringLiteral("CAJERO"));
    QVERIFY(!result.succeeded);
    QVERIFY(!result.message.isEmpty());
    QVERIFY(!result.message.startsWith(QStringLiteral("Exception: ")));
    QCOMPARE(users().countUsers(), count);
}

void TestUserRepository::updateUserKeepsOrRewritesThePin()
{
    // The PIN is stored as plain text and the edit gives no new one. Saving still turns it into a
    // hash, and the same digits go on working.
    const User ana = m_f->addUser(QStringLiteral("Ana"), QStringLiteral("CAJERO"), QStringLiteral("2468"));
    UserEdit edit = editOf(ana);
    edit.name = QStringLiteral(" Ana María ");
    Outcome result = users().updateUser(ana, edit);
    QVERIFY(result.succeeded);
    QCOMPARE(result.message, QStringLiteral("Usuario \"Ana María\" actualizado con éxito."));
    const User updated = stored(ana);
    QVERIFY(isHashedSecret(updated.pinCode));
    QVERIFY(pinLogin(QStringLiteral("2468")).user);
    QVERIFY(!updated.permissionExtras && !updated.permissionDenies);

    const User sinPin = m_f->addUser(QStringLiteral("Sin"), QStringLiteral("CAJERO"), QString());
    // Keeping the current PIN is only possible when there is one: with none stored and none given,
    // the edit is refused.
    QCOMPARE(users().updateUser(sinPin, editOf(sinPin)).message, QStringLiteral("Definí un PIN de caja."));

    edit = editOf(sinPin);
    edit.pin = QStringLiteral("12");
    QCOMPARE(users().updateUser(sinPin, edit).message, QStringLiteral("El PIN debe tener al menos 4 dígitos."));

    // The edited user itself is skipped by the PIN rule.
    edit = editOf(updated);
    // 2468 is already Ana's, and the comparison must leave her out or she could not save her own
    // PIN again.
    edit.pin = QStringLiteral("2468");
    // "pos.magia" does not make the edit fail; it is dropped, and only "inventory.cost" is stored.
    edit.extraKeys = {QStringLiteral("inventory.cost"), QStringLiteral("pos.magia")};
    QVERIFY(users().updateUser(updated, edit).succeeded);
    QCOMPARE(stored(ana).permissionExtras, std::optional<QStringList>(QStringList{QStringLiteral("inventory.cost")}));
}

void TestUserRepository::updateUserNeverChangesOwnRole()
{
    // Jefa is the logged-in user, so saving her record also has to refresh the session, with a
    // single notice.
    QSignalSpy userChanged(&m_f->state().currentUser(), &StateHolderBase::changed);
    UserEdit edit = editOf(m_admin);
    // The role change is ignored without a refusal: the new name in the same edit is saved and the
    // role stays. This keeps an administrator from losing access by editing their own account.
    edit.role = QStringLiteral("CAJERO");
    edit.name = QStringLiteral("Jefa Suprema");
    QVERIFY(users().updateUser(m_admin, edit).succeeded);
    QCOMPARE(stored(m_admin).role, kAdminRoleCode);
    // The logged-in record is read again.
    QCOMPARE(userChanged.size(), 1);
    QCOMPARE(m_f->state().currentUser().value()->name, QStringLiteral("Jefa Suprema"));
}

void TestUserRepository::updateUserChecksThePinOfOthers()
{
    const User ana = m_f->addUser(QStringLiteral("Ana"), QStringLiteral("CAJERO"), quickHash(QStringLiteral("2468")));
    UserEdit edit = editOf(ana);
    edit.pin = QStringLiteral("9999");
    const Outcome result = users().updateUser(ana, edit);
    QCOMPARE(result.message, QStringLiteral("El PIN ya está en uso por otro usuario activo."));
    // The refused PIN must leave the old one in force.
    QVERIFY(verifySecret(QStringLiteral("2468"), stored(ana).pinCode));
}

void TestUserRepository::nonAdministratorsCannotTouchAdministratorsOrPermissions()
{
    const User ana = m_f->addUser(QStringLiteral("Ana"), QStringLiteral("CAJERO"), quickHash(QStringLiteral("2468")));
    // From here the session belongs to the manager, so the refusals below come from that user's
    // rights.
    loginManager();

    UserEdit toAdmin = editOf(m_admin);
    toAdmin.newPassword = QStringLiteral("tomada");
    QCOMPARE(users().updateUser(m_admin, toAdmin).message,
             QStringLiteral("Solo un Administrador puede cambiar las credenciales o el rol de un Administrador."));
    // The edit is built afresh, without the password tried before, so that the PIN alone has to
    // trigger the refusal.
    toAdmin = editOf(m_admin);
    toAdmin.pin = QStringLiteral("7777");
    QVERIFY(!users().updateUser(m_admin, toAdmin).succeeded);
    // Both secrets are checked against the stored record, since a refusal message alone would not
    // show that nothing was written.
    QVERIFY(verifySecret(QStringLiteral("clave-jefa"), stored(m_admin).password));
    QVERIFY(verifySecret(QStringLiteral("9999"), stored(m_admin).pinCode));

    UserEdit promote = editOf(ana);
    promote.role = kAdminRoleCode;
    QCOMPARE(users().updateUser(ana, promote).message,
             QStringLiteral("Solo un Administrador puede cambiar roles o permisos personalizados."));
    UserEdit grant = editOf(ana);
    // Handing out a key is refused like a change of role, even though Ana's role stays the same.
    grant.extraKeys = {QStringLiteral("backup.manage")};
    QVERIFY(!users().updateUser(ana, grant).succeeded);
    QCOMPARE(stored(ana).role, QStringLiteral("CAJERO"));
    QVERIFY(!stored(ana).permissionExtras);

    QCOMPARE(users().createUser(QStringLiteral("Nuevo"), QStringLiteral("nuevo@negocio.test"), QStringLiteral("x"),
                                QStringLiteral("3131"), kAdminRoleCode).message,
             QStringLiteral("Solo un Administrador puede asignar un rol con acceso total."));

    // What a manager may do: an ordinary account's name, password and PIN.
    UserEdit plain = editOf(ana);
    // Ana and the manager share the cashier role, so she has no key that the manager lacks and her
    // PIN may be changed.
    plain.name = QStringLiteral("Ana B.");
    plain.pin = QStringLiteral("8642");
    QVERIFY(users().updateUser(ana, plain).succeeded);

    // Without "users.manage" nothing at all.
    const User caja = m_f->addUser(QStringLiteral("Caja"), QStringLiteral("CAJERO"), quickHash(QStringLiteral("1212")));
    loginAs(m_f->state(), caja);
    // The same edit has just succeeded for the manager, so only the change of session can explain
    // the refusal.
    QCOMPARE(users().updateUser(ana, plain).message, QStringLiteral("No tenés permiso para administrar usuarios."));
    QCOMPARE(users().checkDeleteUser(ana), std::optional<QString>(QStringLiteral("No tenés permiso para administrar usuarios.")));
}

void TestUserRepository::deleteUserRules()
{
    // checkDeleteUser returns the reason for a refusal. Jefa is also the only administrator at
    // this point, so the rule on one's own account has to answer before the one on the last
    // administrator.
    QCOMPARE(users().checkDeleteUser(m_admin), std::optional<QString>(QStringLiteral("No podés eliminar tu propia cuenta.")));
    const User other = m_f->addUser(QStringLiteral("Otro"), QStringLiteral("CAJERO"), quickHash(QStringLiteral("1111")));
    // A second administrator logs in, because Jefa cannot remove herself.
    loginAs(m_f->state(), m_f->addUser(QStringLiteral("Segunda"), kAdminRoleCode, quickHash(QStringLiteral("2222"))));
    // Two active administrators: the first one can go, and then the last one cannot.
    const Outcome removed = users().deleteUser(m_admin);
    QVERIFY(removed.succeeded);
    QCOMPARE(removed.message, QStringLiteral("Usuario \"Jefa\" eliminado correctamente."));
    QVERIFY(!users().userById(m_admin.id));

    // Copied before loginManager replaces the session; afterwards currentUser would give the
    // manager.
    const User lastAdmin = *m_f->state().currentUser().value();
    // The last administrator cannot be tested from their own session, where the rule on one's own
    // account would answer. A manager makes the attempt, and the rule on the last administrator is
    // expected to come before the one on who may delete administrators.
    loginManager();
    QCOMPARE(
        users().deleteUser(lastAdmin).message,
        QStringLiteral(
            "No es posible eliminar al único Administrador activo. Creá o asigná otro Administrador primero."));
    // A lower-case "admin" is an ordinary user.
    const User lower = m_f->addUser(QStringLiteral("Minúscula"), QStringLiteral("admin"), quickHash(QStringLiteral("3333")));
    QVERIFY(users().deleteUser(lower).succeeded);
    QVERIFY(users().deleteUser(other).succeeded);

    // With a second active administrator the previous rule no longer applies, so the same call now
    // meets the refusal meant for non-administrators.
    m_f->addUser(QStringLiteral("Tercera"), kAdminRoleCode, quickHash(QStringLiteral("4444")));
    QCOMPARE(users().deleteUser(lastAdmin).message, QStringLiteral("Solo un Administrador puede eliminar a un Administrador."));

    // A copy read before its promotion does not let a non-administrator remove an administrator.
    User promoted = m_f->addUser(QStringLiteral("Ascendida"), QStringLiteral("CAJERO"), quickHash(QStringLiteral("6666")));
    // The copy still says CAJERO while the stored role becomes administrator. The decision must
    // rest on the record read again by id, not on the argument.
    const User staleCopy = promoted;
    promoted.role = kAdminRoleCode;
    users().saveUser(promoted);
    QCOMPARE(users().deleteUser(staleCopy).message, QStringLiteral("Solo un Administrador puede eliminar a un Administrador."));
    QVERIFY(users().userById(promoted.id));
    // The caller's copy outlives the record: deleting the same user twice gives a refusal and not
    // a second success.
    QCOMPARE(users().deleteUser(other).message, QStringLiteral("El usuario ya no existe."));
}

void TestUserRepository::nonAdministratorsStayWithinTheirOwnKeys_data()
{
    QTest::addColumn<QString>("action");
    // Says whether the manager may do the action. Rows with false must end with the same refusal
    // text and leave the stored data as it was.
    QTest::addColumn<bool>("done");
    QTest::newRow("create within own keys") << "createCashier" << true;
    QTest::newRow("create a role with a key not held") << "createSeller" << false;
    QTest::newRow("PIN of an account with more keys") << "pinOfSeller" << false;
    QTest::newRow("e-mail of an account with more keys") << "emailOfSeller" << false;
    // A name gives no access to the account, so it may be changed where PIN and e-mail may not.
    QTest::newRow("name of an account with more keys") << "nameOfSeller" << true;
    QTest::newRow("own password") << "ownPassword" << true;
}

void TestUserRepository::nonAdministratorsStayWithinTheirOwnKeys()
{
    QFETCH(QString, action);
    QFETCH(bool, done);
    // The seller holds "pos.discount" and more, which a cashier manager lacks.
    const User seller = m_f->addUser(QStringLiteral("Vera"), QStringLiteral("VENDEDOR"), quickHash(QStringLiteral("2468")),
                                     quickHash(QStringLiteral("clave-vera")));
    // Logging in the manager comes after Vera is added, and brings the number of users to three:
    // Jefa, Vera and Encargada.
    const User manager = loginManager();
    const QString refusal = QStringLiteral("No podés crear ni modificar las credenciales de una cuenta con permisos "
                                           "que tu usuario no tiene.");
    Outcome result;
    if (action.startsWith(QStringLiteral("create"))) {
        const QString role = action == QStringLiteral("createCashier") ? QStringLiteral("CAJERO") : QStringLiteral("VENDEDOR");
        result = users().createUser(QStringLiteral("Nueva"), QStringLiteral("nueva@negocio.test"), QStringLiteral("x"),
                                    QStringLiteral("3131"), role);
        // A permitted creation makes four users; a refused one leaves the three.
        QCOMPARE(users().allUsers().size(), done ? 4 : 3);
    } else if (action == QStringLiteral("ownPassword")) {
        UserEdit edit = editOf(manager);
        edit.newPassword = QStringLiteral("nueva-clave");
        result = users().updateUser(manager, edit);
        // The manager's own keys cannot exceed themselves, so changing this password is allowed. A
        // missing password is read as empty text, which does not match the new one.
        QCOMPARE(verifySecret(QStringLiteral("nueva-clave"), stored(manager).password.value_or(QString())), done);
    } else {
        UserEdit edit = editOf(seller);
        if (action == QStringLiteral("pinOfSeller"))
            edit.pin = QStringLiteral("1357");
        else if (action == QStringLiteral("emailOfSeller"))
            edit.email = QStringLiteral("mia@negocio.test");
        else
            edit.name = QStringLiteral("Vera L.");
        result = users().updateUser(seller, edit);
        // The PIN is still 2468 in these three rows: one attempt to change it is refused and the
        // other two do not touch it.
        QCOMPARE(verifySecret(QStringLiteral("2468"), stored(seller).pinCode), true);
        // In the name row edit.email is still Vera's own address, so this also shows that renaming
        // her leaves it alone.
        QCOMPARE(stored(seller).email, done ? edit.email : seller.email);
    }
    QCOMPARE(result.succeeded, done);
    if (!done)
        QCOMPARE(result.message, refusal);
}

// The application object without a GUI is enough, as the timer and the waiting on coroutines need
// an event loop but no window.
QTEST_GUILESS_MAIN(TestUserRepository)
#include "tst_user_repository.moc"
