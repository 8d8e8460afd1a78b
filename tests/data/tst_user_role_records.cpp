// The user and role records as stored: creation and read-back defaults, absent versus empty
// key lists, the unique e-mail and code, and their look-ups.
#include "support/ProfileDatabaseTest.h"

#include "data/RoleQueries.h"
#include "data/UserQueries.h"

#include <QTest>

namespace {

// Gives a user with the fields the tests compare; the e-mail is the only one that varies. It is
// unique in the store, so a test that keeps several users must pass a different text for each.
User newUser(const QString &email)
{
    User u = initUser();
    u.companyId = companyIdValue();
    u.email = email;
    u.name = QStringLiteral("Ana");
    u.pinCode = QStringLiteral("pbkdf2$100000$c2FsdA==$aGFzaA==");
    u.role = QStringLiteral("CAJERO");
    return u;
}

// The code doubles as the name. Flags and key lists keep what initRole() sets, which
// newRoleReadsBackItsDefaults relies on.
Role newRole(const QString &code)
{
    Role r = initRole();
    r.code = code;
    r.name = code;
    return r;
}

using OptionalList = std::optional<QStringList>;

} // namespace

class TestUserRoleRecords : public ProfileDatabaseTest
{
    Q_OBJECT

private Q_SLOTS:
    void newUserReadsBackActiveWithOptionalsAbsent()
    {
        const User stored = store(newUser(QStringLiteral("ana@negocio.com")));
        // Reading through the collection again, rather than using what store() returned, checks
        // the stored row.
        const User back = *userCollection(db()).get(stored.id);
        QVERIFY(back.isActive);
        QCOMPARE(back.email, QStringLiteral("ana@negocio.com"));
        QCOMPARE(back.role, QStringLiteral("CAJERO"));
        QCOMPARE(back.pinCode, stored.pinCode);
        QVERIFY(!back.password && !back.allowedPointsOfSale && !back.permissionExtras
                && !back.permissionDenies);
    }

    void userKeyListsKeepAbsentAndEmptyApart_data()
    {
        QTest::addColumn<OptionalList>("extras");
        QTest::addColumn<OptionalList>("denies");
        QTest::newRow("both absent") << OptionalList() << OptionalList();
        QTest::newRow("both empty") << OptionalList(QStringList()) << OptionalList(QStringList());
        // The two lists differ here, so reading one column into the other's field would show.
        QTest::newRow("keys and absent")
            << OptionalList(QStringList{QStringLiteral("billing.arca"), QStringLiteral("pos.sale")})
            << OptionalList();
    }

    void userKeyListsKeepAbsentAndEmptyApart()
    {
        QFETCH(OptionalList, extras);
        QFETCH(OptionalList, denies);
        User u = newUser(QStringLiteral("x@negocio.com"));
        u.permissionExtras = extras;
        u.permissionDenies = denies;
        u = store(u);
        const User back = *userCollection(db()).get(u.id);
        // Optionals compare equal only when both are absent or both hold equal lists, so absent
        // and empty cannot pass for each other.
        QCOMPARE(back.permissionExtras, extras);
        QCOMPARE(back.permissionDenies, denies);
    }

    void olderUserRecordReadsInactive()
    {
        const User u = store(newUser(QStringLiteral("old@negocio.com")));
        // Stands for a row without these values. The UPDATE has no WHERE clause, which is enough
        // because the test stores one user. A NULL isActive must read as false, although a new
        // user starts active; a NULL role reads as an empty text.
        db().exec(QStringLiteral("UPDATE \"User\" SET \"isActive\" = NULL, \"role\" = NULL"));
        const User back = *userCollection(db()).get(u.id);
        QVERIFY(!back.isActive);
        QCOMPARE(back.role, QString());
    }

    void emailIsUniqueButCaseSensitive()
    {
        // Differs from the next e-mail in letter case only, so both are stored; the third, an
        // exact repeat, hits the index and leaves the count at 2.
        store(newUser(QStringLiteral("Ana@Negocio.com")));
        store(newUser(QStringLiteral("ana@negocio.com")));
        try {
            store(newUser(QStringLiteral("ana@negocio.com")));
            QFAIL("second user with the same e-mail stored");
        } catch (const UniqueViolation &e) {
            QCOMPARE(e.index(), QStringLiteral("User.email"));
        }
        QCOMPARE(userCollection(db()).count(), 2);

        const QList<User> found =
            filterUsersByEmail(userCollection(db()).query(), QStringLiteral("ana@negocio.com")).all();
        QCOMPARE(found.size(), 1);
        QCOMPARE(found[0].email, QStringLiteral("ana@negocio.com"));
        // Stored under neither spelling, the all-capitals form finds nothing: the look-up does not
        // fold case.
        QVERIFY(!filterUsersByEmail(userCollection(db()).query(), QStringLiteral("ANA@NEGOCIO.COM")).first());
    }

    void activeUsersSkipInactiveOnes()
    {
        // One user on each side of the flag: a filter that let both through would return 2 instead
        // of 1.
        User inactive = newUser(QStringLiteral("baja@negocio.com"));
        inactive.isActive = false;
        store(inactive);
        store(newUser(QStringLiteral("alta@negocio.com")));
        const QList<User> active = filterActiveUsers(userCollection(db()).query()).all();
        QCOMPARE(active.size(), 1);
        QCOMPARE(active[0].email, QStringLiteral("alta@negocio.com"));
        // The log-in chain: by e-mail, then active.
        QVERIFY(!filterActiveUsers(filterUsersByEmail(userCollection(db()).query(),
                                                      QStringLiteral("baja@negocio.com")))
                     .first());
    }

    void newRoleReadsBackItsDefaults()
    {
        const Role r = store(newRole(QStringLiteral("VENDEDOR")));
        const Role back = *roleCollection(db()).get(r.id);
        QVERIFY(back.isActive && back.isSystem && !back.grantsAll);
        QVERIFY(back.permissions.isEmpty() && back.seedSynced.isEmpty());
        QVERIFY(!back.description);
    }

    void roleWithoutKeyListsReadsEmptyLists()
    {
        Role r = newRole(QStringLiteral("CAJERO"));
        // The lists are filled first so that the empty result below must come from the NULL
        // columns and not from the defaults.
        r.permissions = QStringList{QStringLiteral("pos.sale")};
        r.seedSynced = r.permissions;
        r = store(r);
        db().exec(QStringLiteral("UPDATE \"Role\" SET \"permissions\" = NULL, \"seedSynced\" = NULL"));
        const Role back = *roleCollection(db()).get(r.id);
        // Unlike the user's optional lists, a role's lists have no absent state, so NULL and empty
        // read alike.
        QVERIFY(back.permissions.isEmpty());
        QVERIFY(back.seedSynced.isEmpty());
    }

    void roleCodeIsUniqueAndFoundExactly()
    {
        Role cajero = newRole(QStringLiteral("CAJERO"));
        cajero.permissions = QStringList{QStringLiteral("cash.view"), QStringLiteral("pos.sale")};
        store(cajero);
        store(newRole(QStringLiteral("CHOFER")));
        QVERIFY_THROWS_EXCEPTION(UniqueViolation, store(newRole(QStringLiteral("CAJERO"))));
        const std::optional<Role> found =
            filterRolesByCode(roleCollection(db()).query(), QStringLiteral("CAJERO")).first();
        QVERIFY(found);
        QCOMPARE(found->permissions, cajero.permissions);
        QVERIFY(!filterRolesByCode(roleCollection(db()).query(), QStringLiteral("cajero")).first());
    }

    void propertiesByIdEndAtTheLastProperty()
    {
        const User u = newUser(QStringLiteral("p@negocio.com"));
        // Property 9, the role, is the user's last, so 10 must raise. The user was never stored:
        // the description reads from the object itself.
        QCOMPARE(userCollection(db()).description().readProperty(u, 9).toString(), QStringLiteral("CAJERO"));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, userCollection(db()).description().readProperty(u, 10));
        const Role r = newRole(QStringLiteral("CHOFER"));
        // An untouched key list reads as the text of an empty array, not as a null value. 7 is the
        // last id for a role.
        QCOMPARE(roleCollection(db()).description().readProperty(r, 7).toString(), QStringLiteral("[]"));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, roleCollection(db()).description().readProperty(r, 8));
    }
};

QTEST_GUILESS_MAIN(TestUserRoleRecords)
#include "tst_user_role_records.moc"
