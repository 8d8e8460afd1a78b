// The logged-in user, the remembered session per profile, and the small user holders.
#include "support/ShellStateFixture.h"

#include "app/DefaultRoles.h"
#include "app/Session.h"

#include "data/PreferenceStore.h"
#include "data/ProfileKey.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// Each test gets a new database, preferences and state. A program start is imitated by a second
// ShellState over the same data, while the first one stays alive.
class TestSession : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ShellStateFixture> m_f;

    // Returns the store of the fixture, not the current PreferenceStore instance. The difference
    // matters where a test installs another instance and has to put this one back.
    PreferenceStore &preferences() { return m_f->profile().home().preferences(); }
    // profileKey() is evaluated at each call, so the answer follows the current profile. It is
    // nullopt when no user is remembered.
    std::optional<qint64> rememberedId() { return preferences().intValue(profileKey(QStringLiteral("session_user_id"))); }
    void allowRestore(bool allowed)
    {
        // The preference states the opposite, that a login is required, hence the negation.
        preferences().setBool(profileKey(QStringLiteral("require_login_on_start")), !allowed);
    }
    // Starts the program again over the same database and preferences.
    std::unique_ptr<ShellState> restart()
    {
        auto state = std::make_unique<ShellState>(m_f->db());
        restoreSession(*state);
        return state;
    }

private Q_SLOTS:
    void init() { m_f = std::make_unique<ShellStateFixture>(); }
    void cleanup() { m_f.reset(); }

    void settingTheSameUserNotifiesNobody();
    void restoresOnlyWhenTheProfileAllowsIt();
    void forgetsAnInactiveRememberedUser();
    void eachProfileRemembersItsOwnUser();
    void preferenceFailuresNeverUndoALogin();
    void refreshEndsTheSessionOfADeactivatedUser();
    void userHoldersReloadWhenInvalidated();
    void administratorIsTheExactCode();
};

void TestSession::settingTheSameUserNotifiesNobody()
{
    const User ana = m_f->addUser(QStringLiteral("Ana"), QStringLiteral("CAJERO"), QStringLiteral("1111"));
    CurrentUserState &current = m_f->state().currentUser();
    QSignalSpy changed(&current, &StateHolderBase::changed);
    loginAs(m_f->state(), ana);
    loginAs(m_f->state(), ana);
    // The second login sets an equal user and sends no signal. The two logouts below likewise add
    // just one, which makes two in all.
    QCOMPARE(changed.size(), 1);
    logout(m_f->state());
    logout(m_f->state());
    QCOMPARE(changed.size(), 2);
    QVERIFY(!current.value());
}

void TestSession::restoresOnlyWhenTheProfileAllowsIt()
{
    const User ana = m_f->addUser(QStringLiteral("Ana"), QStringLiteral("CAJERO"), QStringLiteral("1111"));
    loginAs(m_f->state(), ana);
    QCOMPARE(rememberedId(), std::optional<qint64>(ana.id));

    // "require_login_on_start" absent: the remembered id is ignored, and kept.
    QVERIFY(!restart()->currentUser().value());
    QCOMPARE(rememberedId(), std::optional<qint64>(ana.id));

    allowRestore(true);
    const std::unique_ptr<ShellState> restarted = restart();
    QVERIFY(restarted->currentUser().value());
    QCOMPARE(restarted->currentUser().value()->id, ana.id);

    // Logging out removes the remembered id as well, so the restart below finds nobody although
    // restoring is still allowed.
    logout(*restarted);
    QVERIFY(!rememberedId());
    QVERIFY(!restart()->currentUser().value());
}

void TestSession::forgetsAnInactiveRememberedUser()
{
    User ana = m_f->addUser(QStringLiteral("Ana"), QStringLiteral("CAJERO"), QStringLiteral("1111"));
    loginAs(m_f->state(), ana);
    // Restoring must be allowed here, or the restart would ignore the id for that reason and the
    // inactive state would not be tested.
    allowRestore(true);
    ana.isActive = false;
    m_f->state().users().saveUser(ana);
    QVERIFY(!restart()->currentUser().value());
    // An id that leads to an inactive user is deleted, unlike one that is ignored because the
    // profile demands a login.
    QVERIFY(!rememberedId());
}

void TestSession::eachProfileRemembersItsOwnUser()
{
    const User ana = m_f->addUser(QStringLiteral("Ana"), QStringLiteral("CAJERO"), QStringLiteral("1111"));
    allowRestore(true);
    loginAs(m_f->state(), ana);
    setCurrentProfileId(QStringLiteral("otra_sucursal"));
    // The second profile also allows restoring, so the empty session shows that it has no user of
    // its own and not that its setting forbids it.
    allowRestore(true);
    QVERIFY(!restart()->currentUser().value());
    // Going back finds the first profile's id still in place: the restart under the other profile
    // did not touch it.
    setCurrentProfileId(QStringLiteral("prueba"));
    QVERIFY(restart()->currentUser().value());
}

void TestSession::preferenceFailuresNeverUndoALogin()
{
    const User ana = m_f->addUser(QStringLiteral("Ana"), QStringLiteral("CAJERO"), QStringLiteral("1111"));
    // A preference "file" that is a folder cannot be opened.
    const QString folder = QDir(m_f->profile().home().home()).filePath(QStringLiteral("no-es-un-archivo"));
    QDir().mkpath(folder);
    PreferenceStore broken(folder);
    // Makes sure the store really fails; otherwise the steps below would pass without meeting any
    // error.
    QVERIFY_THROWS_EXCEPTION(DatabaseError, broken.intValue(QStringLiteral("x")));
    PreferenceStore::setInstance(&broken);
    loginAs(m_f->state(), ana);
    QVERIFY(m_f->state().currentUser().value());
    logout(m_f->state());
    QVERIFY(!m_f->state().currentUser().value());
    loginAs(m_f->state(), ana);
    // Ana is logged in when this starts. With unreadable preferences a restore ends with nobody
    // logged in, and the error does not reach the caller.
    restoreSession(m_f->state());
    QVERIFY(!m_f->state().currentUser().value());
    // broken is a local object, so the fixture's store has to be current again before it goes out
    // of scope.
    PreferenceStore::setInstance(&preferences());
}

void TestSession::refreshEndsTheSessionOfADeactivatedUser()
{
    User ana = m_f->addUser(QStringLiteral("Ana"), QStringLiteral("CAJERO"), QStringLiteral("1111"));
    refreshCurrentUser(m_f->state()); // nobody logged in: nothing happens
    QVERIFY(!m_f->state().currentUser().value());

    loginAs(m_f->state(), ana);
    ana.role = QStringLiteral("VENDEDOR");
    // This changes the database, while the session keeps its earlier copy of the user until
    // refreshCurrentUser() reads the record again.
    m_f->state().users().saveUser(ana);
    refreshCurrentUser(m_f->state());
    QCOMPARE(m_f->state().currentUser().value()->role, QStringLiteral("VENDEDOR"));
    // Permissions follow the refreshed role without a new login.
    QVERIFY(m_f->state().permissions().hasPermission(QStringLiteral("clients.manage")));

    ana.isActive = false;
    m_f->state().users().saveUser(ana);
    refreshCurrentUser(m_f->state());
    QVERIFY(!m_f->state().currentUser().value());
    // The remembered id goes too, so a restart cannot bring the deactivated user back.
    QVERIFY(!rememberedId());
    QVERIFY(!m_f->state().permissions().hasPermission(QStringLiteral("dashboard.view")));
}

void TestSession::userHoldersReloadWhenInvalidated()
{
    HasUsersState &hasUsers = m_f->state().hasUsers();
    AllUsersState &allUsers = m_f->state().allUsers();
    // The first read loads and keeps the value, so both holders must be read before the user is
    // added.
    QCOMPARE(hasUsers.value(), false);
    QCOMPARE(allUsers.value().size(), 0);
    m_f->addUser(QStringLiteral("Ida"), QStringLiteral("CAJERO"), QString(), std::nullopt, false);
    // Kept until a writer invalidates them.
    QCOMPARE(hasUsers.value(), false);
    hasUsers.invalidate();
    allUsers.invalidate();
    QCOMPARE(hasUsers.value(), true); // an inactive user counts
    QCOMPARE(allUsers.value().size(), 1);
}

void TestSession::administratorIsTheExactCode()
{
    User user = initUser();
    user.role = kAdminRoleCode;
    QVERIFY(isAdmin(user));
    // The role must equal the code itself; this similar text grants nothing.
    user.role = QStringLiteral("Admin");
    QVERIFY(!isAdmin(user));
}

QTEST_GUILESS_MAIN(TestSession)
#include "tst_session.moc"
