// The permission catalogue, the seeding of the default roles, saveRole and the permission set.
#include "support/ShellStateFixture.h"

#include "app/DefaultRoles.h"
#include "app/PermissionCatalog.h"
#include "app/PermissionSet.h"
#include "app/Session.h"

#include "data/RoleQueries.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using KeySet = QSet<QString>;
// Lets the set be a test table column and be fetched with QFETCH.
Q_DECLARE_METATYPE(KeySet)

namespace {

// The default keys of a role, in the order the defaults list them; an unknown code gives an empty
// list.
QStringList keysOf(const QString &code)
{
    for (const DefaultRoleSpec &definition : defaultRoles()) {
        if (definition.code == code)
            return definition.keys;
    }
    return {};
}

// For comparisons where the order of the keys does not matter.
KeySet setOf(const QStringList &keys)
{
    return KeySet(keys.begin(), keys.end());
}

} // namespace

// Follows permissions from the catalogue through the stored roles to the set a user holds. Seeding
// rests on two lists in a role: permissions, what it grants now, and seedSynced, the default keys
// already given to it. Comparing them with the defaults tells a key an administrator took away
// from one never handed out. Each test gets a fresh fixture, so its roles and logins do not reach
// the next.
class TestPermissions : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ShellStateFixture> m_f;

    Collection<Role> roles() { return roleCollection(m_f->db()); }
    // Dereferences the first match unchecked, so the role must have been stored or seeded before.
    Role storedRole(const QString &code) { return *filterRolesByCode(roles().query(), code).first(); }
    // Writes straight to the collection, past the repository, so neither the administrator check
    // nor the key filter of saveRole applies. Tests use it to set up records that saveRole would
    // refuse or change.
    void store(Role role)
    {
        m_f->db().write([&](WriteTxn &txn) { roles().put(txn, role); });
    }

private Q_SLOTS:
    void init() { m_f = std::make_unique<ShellStateFixture>(); }
    void cleanup() { m_f.reset(); }

    void defaultRolesUseCatalogueKeys();
    void seedingCreatesTheSixRolesOnce();
    void seedingKeepsAKeyRemovedByAnAdministrator();
    void seedingGivesBackDefaultsNeverGiven();
    void seedingDropsUnknownAndRetiredKeys();
    void seedingLeavesOwnAndFullAccessRolesAlone();
    void findsRolesByExactCode();
    void saveRoleIsForAdministrators();
    void computesPermissionSet_data();
    void computesPermissionSet();
    void permissionSetFollowsTheLoggedInUser();
    void hasPermissionIsFalseWithoutShellState();
};

void TestPermissions::defaultRolesUseCatalogueKeys()
{
    int keyCount = 0;
    for (const PermissionGroup &group : permissionCatalogue())
        keyCount += int(group.entries.size());
    // The set holds distinct keys and the loop above counts entries, so the two numbers differ as
    // soon as a key is listed twice. Adding a permission means raising both, and the count in
    // saveRoleIsForAdministrators.
    QCOMPARE(allPermissionKeys().size(), 39);
    QCOMPARE(keyCount, 39); // no key twice
    // A default key outside the catalogue would count as unknown, and seeding drops unknown keys.
    for (const DefaultRoleSpec &definition : defaultRoles()) {
        for (const QString &key : definition.keys)
            QVERIFY2(isCatalogueKey(key), qPrintable(definition.code + QLatin1Char(' ') + key));
    }
}

void TestPermissions::seedingCreatesTheSixRolesOnce()
{
    m_f->state().roles().seedDefaultRoles();
    const QList<Role> seeded = m_f->state().roles().loadRoles();
    QCOMPARE(seeded.size(), 6);
    // Comparing by index also fixes the order: loadRoles() returns the seeded roles as
    // defaultRoles() lists them.
    for (int i = 0; i < 6; ++i) {
        const DefaultRoleSpec &definition = defaultRoles()[i];
        QCOMPARE(seeded[i].code, definition.code);
        QCOMPARE(seeded[i].name, definition.name);
        QCOMPARE(seeded[i].description, std::optional<QString>(definition.description));
        QCOMPARE(seeded[i].grantsAll, definition.grantsAll);
        QCOMPARE(seeded[i].permissions, definition.keys);
        // A new role is marked as having received all its defaults, which later seedings rely on.
        QCOMPARE(seeded[i].seedSynced, definition.keys);
        QVERIFY(seeded[i].isSystem);
        QVERIFY(seeded[i].isActive);
    }
    // Full access comes from the flag, so the seeded role lists no keys.
    QVERIFY(seeded[0].grantsAll && seeded[0].permissions.isEmpty());

    // The first seeding is behind, so seeding and loading again must write nothing at all.
    const qint64 before = m_f->totalChanges();
    m_f->state().roles().seedDefaultRoles();
    m_f->state().roles().loadRoles();
    QCOMPARE(m_f->totalChanges(), before);
}

void TestPermissions::seedingKeepsAKeyRemovedByAnAdministrator()
{
    m_f->state().roles().seedDefaultRoles();
    Role cajero = storedRole(QStringLiteral("CAJERO"));
    // Only permissions loses the key; seedSynced still holds it, which marks it as given once and
    // taken away.
    cajero.permissions.removeAll(QStringLiteral("pos.refund"));
    store(cajero);
    // Repeated, so that a pass which spoiled seedSynced would show when the next one gave the key
    // back.
    for (int pass = 0; pass < 3; ++pass)
        m_f->state().roles().seedDefaultRoles();
    cajero = storedRole(QStringLiteral("CAJERO"));
    QVERIFY(!cajero.permissions.contains(QStringLiteral("pos.refund")));
    QCOMPARE(cajero.seedSynced, keysOf(QStringLiteral("CAJERO")));
}

void TestPermissions::seedingGivesBackDefaultsNeverGiven()
{
    m_f->state().roles().seedDefaultRoles();
    Role cajero = storedRole(QStringLiteral("CAJERO"));
    cajero.permissions = {QStringLiteral("pos.view")};
    // With no record of keys given, the missing defaults count as new and are handed out, unlike a
    // key that was removed.
    cajero.seedSynced.clear();
    store(cajero);
    m_f->state().roles().seedDefaultRoles();
    cajero = storedRole(QStringLiteral("CAJERO"));
    QStringList expected = keysOf(QStringLiteral("CAJERO"));
    // The merged list is stored sorted, while the defaults and seedSynced keep their own order.
    expected.sort();
    QCOMPARE(cajero.permissions, expected);
    QCOMPARE(cajero.seedSynced, keysOf(QStringLiteral("CAJERO")));
}

void TestPermissions::seedingDropsUnknownAndRetiredKeys()
{
    m_f->state().roles().seedDefaultRoles();
    Role cajero = storedRole(QStringLiteral("CAJERO"));
    // "inventory.cost" was a default once: given by seeding, it goes when it leaves the defaults.
    cajero.permissions << QStringLiteral("inventory.cost") << QStringLiteral("pos.teletransporte");
    // The two keys go for different reasons. "inventory.cost" is still in the catalogue but was
    // given by seeding and is no longer a default of this role; "pos.teletransporte" is in no
    // catalogue.
    cajero.seedSynced << QStringLiteral("inventory.cost");
    store(cajero);
    m_f->state().roles().seedDefaultRoles();
    cajero = storedRole(QStringLiteral("CAJERO"));
    QCOMPARE(setOf(cajero.permissions), setOf(keysOf(QStringLiteral("CAJERO"))));
    // The retired key has left the record too, so it no longer counts as given by seeding.
    QCOMPARE(cajero.seedSynced, keysOf(QStringLiteral("CAJERO")));
}

void TestPermissions::seedingLeavesOwnAndFullAccessRolesAlone()
{
    Role own = initRole();
    own.code = QStringLiteral("VENDEDOR");
    own.name = QStringLiteral("Vendedor propio");
    // The code is that of a default role, but a role not marked as system belongs to the shop, so
    // seeding must keep its name and even its unknown key.
    own.isSystem = false;
    own.permissions = {QStringLiteral("pos.teletransporte")};
    store(own);
    Role admin = initRole();
    admin.code = kAdminRoleCode;
    admin.name = QStringLiteral("Administrador");
    // A full-access role gets no default keys written into it.
    admin.grantsAll = true;
    store(admin);

    m_f->state().roles().seedDefaultRoles();
    QCOMPARE(storedRole(QStringLiteral("VENDEDOR")).permissions, QStringList{QStringLiteral("pos.teletransporte")});
    QCOMPARE(storedRole(QStringLiteral("VENDEDOR")).name, QStringLiteral("Vendedor propio"));
    QVERIFY(storedRole(kAdminRoleCode).permissions.isEmpty());
    // The two roles stored above take the place of their defaults, and seeding adds the four
    // missing ones without duplicates.
    QCOMPARE(roles().count(), 6);
}

void TestPermissions::findsRolesByExactCode()
{
    m_f->state().roles().seedDefaultRoles();
    QVERIFY(m_f->state().roles().findRoleByCode(QStringLiteral("CAJERO")));
    // Codes are matched with case, so no role is found for the lower-case form.
    QVERIFY(!m_f->state().roles().findRoleByCode(QStringLiteral("cajero")));
}

void TestPermissions::saveRoleIsForAdministrators()
{
    RoleRepository &repository = m_f->state().roles();
    repository.seedDefaultRoles();
    Role chofer = storedRole(QStringLiteral("CHOFER"));
    // One known and one unknown key, to see below which of them is stored.
    chofer.permissions = {QStringLiteral("shipping.view"), QStringLiteral("pos.teletransporte")};

    loginAs(m_f->state(), m_f->addUser(QStringLiteral("Caja"), QStringLiteral("CAJERO"), QStringLiteral("1111")));
    const qint64 before = m_f->totalChanges();
    // saveRole answers with the text of the refusal; no value means it was saved.
    QCOMPARE(repository.saveRole(chofer), std::optional<QString>(QStringLiteral("Solo un Administrador puede editar los roles.")));
    // Counted after the login, so it shows that the refused save wrote nothing.
    QCOMPARE(m_f->totalChanges(), before);

    loginAs(m_f->state(), m_f->addUser(QStringLiteral("Jefa"), kAdminRoleCode, QStringLiteral("2222")));
    QSignalSpy listChanged(&m_f->state().roleList(), &StateHolderBase::changed);
    QCOMPARE(repository.saveRole(chofer), std::nullopt);
    // The unknown key is dropped silently and the save still succeeds.
    QCOMPARE(storedRole(QStringLiteral("CHOFER")).permissions, QStringList{QStringLiteral("shipping.view")});
    // One save gives one change signal of the role list, even though a key was dropped.
    QCOMPARE(listChanged.size(), 1);

    chofer.grantsAll = true;
    chofer.permissions.clear();
    QCOMPARE(repository.saveRole(chofer), std::nullopt);
    const QStringList stored = storedRole(QStringLiteral("CHOFER")).permissions;
    // Saving with full access writes out all the catalogue keys, even from an empty list, unlike
    // the seeded full-access role, which stores none.
    QCOMPARE(stored.size(), 39);
    QVERIFY(std::is_sorted(stored.begin(), stored.end()));
}

// The role column names a code that the test looks up among the roles it stores and the defaults;
// extras and denies belong to the user.
void TestPermissions::computesPermissionSet_data()
{
    QTest::addColumn<QString>("role");
    QTest::addColumn<bool>("active");
    QTest::addColumn<QStringList>("extras");
    QTest::addColumn<QStringList>("denies");
    QTest::addColumn<KeySet>("expected");

    const KeySet all = allPermissionKeys();
    const KeySet cajero = setOf(keysOf(QStringLiteral("CAJERO")));
    QTest::newRow("ADMIN ignores its record and denials")
        << kAdminRoleCode << true << QStringList() << QStringList{QStringLiteral("pos.refund")} << all;
    QTest::newRow("full-access role ignores denials")
        << QStringLiteral("SUPERVISOR") << true << QStringList() << QStringList{QStringLiteral("pos.refund")} << all;
    // Worked out as the role's keys plus "inventory.cost", less "pos.refund"; the denial takes
    // away a key that the role itself grants.
    QTest::newRow("role plus extras minus denials")
        << QStringLiteral("CAJERO") << true << QStringList{QStringLiteral("inventory.cost")}
        << QStringList{QStringLiteral("pos.refund")}
        << ((cajero | KeySet{QStringLiteral("inventory.cost")}) - KeySet{QStringLiteral("pos.refund")});
    QTest::newRow("unknown extra not added")
        << QStringLiteral("CAJERO") << true << QStringList{QStringLiteral("pos.magia")} << QStringList() << cajero;
    // Denials are taken off after the extras are added, so the denial wins and the plain role is
    // left.
    QTest::newRow("both extra and denied is not held")
        << QStringLiteral("CAJERO") << true << QStringList{QStringLiteral("inventory.cost")}
        << QStringList{QStringLiteral("inventory.cost")} << cajero;
    // Uses the administrator code to show that an inactive user gets nothing, whatever the role.
    QTest::newRow("inactive user") << kAdminRoleCode << false << QStringList() << QStringList() << KeySet();
    // A code without a role gives an empty set, not an error.
    QTest::newRow("role not found") << QStringLiteral("GERENTE") << true << QStringList() << QStringList() << KeySet();
    QTest::newRow("role in other case") << QStringLiteral("cajero") << true << QStringList() << QStringList() << KeySet();
    QTest::newRow("inactive role") << QStringLiteral("INACTIVO") << true << QStringList() << QStringList() << KeySet();
}

void TestPermissions::computesPermissionSet()
{
    QFETCH(QString, role);
    QFETCH(bool, active);
    QFETCH(QStringList, extras);
    QFETCH(QStringList, denies);
    QFETCH(KeySet, expected);

    // The "ADMIN" record is inactive and empty: an administrator does not depend on it.
    Role admin = initRole();
    admin.code = kAdminRoleCode;
    admin.name = QStringLiteral("Administrador");
    // Switched off and without keys, so the full set expected for an administrator can only come
    // from the code itself.
    admin.isActive = false;
    store(admin);
    Role supervisor = initRole();
    supervisor.code = QStringLiteral("SUPERVISOR");
    supervisor.name = QStringLiteral("Supervisor");
    supervisor.isSystem = false;
    supervisor.grantsAll = true;
    store(supervisor);
    Role inactive = initRole();
    inactive.code = QStringLiteral("INACTIVO");
    inactive.name = QStringLiteral("Inactivo");
    inactive.isSystem = false;
    inactive.isActive = false;
    // Holds a valid key, so the empty set expected for this role is due to its being inactive and
    // not to a lack of keys.
    inactive.permissions = {QStringLiteral("pos.view")};
    store(inactive);

    // The user is never stored or logged in; the set is computed from this record and the roles
    // alone.
    User user = initUser();
    user.role = role;
    user.isActive = active;
    user.permissionExtras = extras;
    user.permissionDenies = denies;
    QCOMPARE(computePermissionSet(user, m_f->state().roles()), expected);
}

void TestPermissions::permissionSetFollowsTheLoggedInUser()
{
    PermissionSet &permissions = m_f->state().permissions();
    // Before a login the set and the free function must both refuse.
    QVERIFY(!permissions.hasPermission(QStringLiteral("pos.refund")));
    QVERIFY(!hasPermission(QStringLiteral("pos.refund")));

    User cajero = m_f->addUser(QStringLiteral("Caja"), QStringLiteral("CAJERO"), QStringLiteral("1111"));
    loginAs(m_f->state(), cajero);
    QVERIFY(hasPermission(QStringLiteral("pos.refund")));
    QVERIFY(!hasPermission(QStringLiteral("users.manage")));

    // An edit of the user takes effect once the set is invalidated.
    cajero.permissionDenies = QStringList{QStringLiteral("pos.refund")};
    // Written straight to the database, so the running state still holds the user as he was at
    // login.
    m_f->db().write([&](WriteTxn &txn) { userCollection(m_f->db()).put(txn, cajero); });
    // Reads the user again, after which the new denial overrides the key that the role grants.
    refreshCurrentUser(m_f->state());
    QVERIFY(!hasPermission(QStringLiteral("pos.refund")));

    logout(m_f->state());
    // After a logout the value is present but empty, which is not the same as having no value.
    QCOMPARE(permissions.value(), std::optional<KeySet>(KeySet()));
}

void TestPermissions::hasPermissionIsFalseWithoutShellState()
{
    // Destroys the state early; the reset in cleanup() then finds an empty pointer and does
    // nothing.
    m_f.reset();
    // No state installed and the process's profile database never opened.
    QVERIFY(!hasPermission(QStringLiteral("dashboard.view")));
}

QTEST_GUILESS_MAIN(TestPermissions)
#include "tst_permissions.moc"
