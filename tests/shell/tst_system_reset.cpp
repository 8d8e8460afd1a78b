// The factory reset (with its dialog) and the reset from the login screen.
#include "support/ShellStateFixture.h"
#include "support/FakeSecretStore.h"

#include "app/DefaultRoles.h"
#include "app/FactoryReset.h"
#include "shell/FactoryResetDialog.h"
#include "app/InstallationSettings.h"
#include "app/Session.h"
#include "app/SystemReset.h"

#include "data/BusinessProfileQueries.h"
#include "data/ClientQueries.h"
#include "data/CollectionRegistry.h"
#include "data/PreferenceStore.h"
#include "data/ProductQueries.h"
#include "data/ProfileKey.h"
#include "data/storage/TableSchema.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using OptionalText = std::optional<QString>;
// Test data columns travel as QVariant, so the optional type has to be known to the meta-type
// system. This keeps a null password and an empty one apart as two different rows.
Q_DECLARE_METATYPE(OptionalText)

namespace {

using RowCounts = QMap<QString, qint64>;

// Expected both from a direct factoryReset call and from the dialog, so the two paths must give
// the same text.
const QString kWrongPassword = QStringLiteral("Contraseña incorrecta. No se realizó ningún cambio.");

} // namespace

// Each test logs somebody in (or nobody), calls a reset, and compares the row counts of the
// registered collections with those taken before the call. A refused reset must leave the counts
// equal. A successful one is checked further: the factory reset leaves one user and one settings
// record, the login-screen reset leaves nothing.
class TestSystemReset : public QObject
{
    Q_OBJECT

private:
    // Built by init and dropped by cleanup, so the helpers below may use it only while a test
    // runs.
    std::unique_ptr<ShellStateFixture> m_f;
    // A copy of the administrator's record. Changing it has no effect on the database until it is
    // saved.
    User m_admin;

    ShellState &state() { return m_f->state(); }
    // Rows of every collection.
    RowCounts rowCounts()
    {
        // Keyed by collection name, so two snapshots differ if rows move from one collection to
        // another even when the total stays the same.
        RowCounts counts;
        for (const CollectionEntry &entry : collectionRegistry()) {
            // A table name cannot be a bound parameter in SQL, so it is quoted and joined into the
            // text.
            StatementHandle count = m_f->db().statement(QStringLiteral("SELECT COUNT(*) FROM ")
                                                        + TableSchema::quoted(entry.schema()->table()));
            // COUNT(*) without grouping yields exactly one row, also for an empty table, so one
            // step is enough.
            count->step();
            counts.insert(QString::fromLatin1(entry.name), count->intValue(0));
        }
        return counts;
    }
    // A business with some history: roles, users, settings, a product and a client.
    void fillDatabase()
    {
        // Gives the roles collection rows of its own, so that emptying it shows in the counts.
        state().roles().seedDefaultRoles();
        state().settings().loadOrCreateSettings();
        m_f->addUser(QStringLiteral("Caja"), QStringLiteral("CAJERO"), quickHash(QStringLiteral("1111")),
                     quickHash(QStringLiteral("clave-caja")));
        // Product and client go in with one transaction, so the tests start with both or neither.
        m_f->db().write([&](WriteTxn &txn) {
            Product product = initProduct();
            product.name = QStringLiteral("Yerba 1 kg");
            productCollection(m_f->db()).put(txn, product);
            Client client = initClient();
            client.name = QStringLiteral("Juana");
            clientCollection(m_f->db()).put(txn, client);
        });
    }
    // Raw contents of the database, for searching text that a query would not show, such as what
    // stays in unused pages.
    QByteArray databaseBytes()
    {
        // Moves the pages still in the write-ahead log into the main file and cuts the log to zero
        // length. The log is read below all the same, so text left in either file is found.
        m_f->db().exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        QByteArray bytes;
        for (const QString &path : {m_f->profile().path(), m_f->profile().path() + QStringLiteral("-wal")}) {
            QFile file(path);
            // A log that does not exist simply adds nothing.
            if (file.open(QIODevice::ReadOnly))
                bytes += file.readAll();
        }
        return bytes;
    }
    // Runs confirmFactoryReset, acting on its dialog once it shows.
    std::optional<QString> confirmWith(const std::function<void(FactoryResetDialog *)> &act)
    {
        bool shown = false;
        // confirmFactoryReset blocks while its dialog is open, so the action must be queued before
        // the call. The zero timer fires once an event loop runs, which is the dialog's own.
        QTimer::singleShot(0, this, [&] {
            // The cast gives null for another kind of modal window as well as for none, and both
            // count as not shown.
            auto *dialog = qobject_cast<FactoryResetDialog *>(QApplication::activeModalWidget());
            shown = dialog != nullptr;
            if (dialog)
                act(dialog);
        });
        const std::optional<QString> answer = confirmFactoryReset(nullptr, state());
        // QVERIFY returns without a value, which this function cannot do, so the failure is
        // recorded directly.
        if (!shown)
            QTest::qFail("the dialog did not show", __FILE__, __LINE__);
        return answer;
    }

private Q_SLOTS:
    void init()
    {
        // Runs before every test function and before each data row, so a reset in one row cannot
        // affect the next.
        m_f = std::make_unique<ShellStateFixture>();
        // "clave-jefa" is the password the tests type for this user, and "9999" is the PIN.
        m_admin = m_f->addUser(QStringLiteral("Jefa"), kAdminRoleCode, quickHash(QStringLiteral("9999")),
                               quickHash(QStringLiteral("clave-jefa")));
        fillDatabase();
    }
    // Qt Test also calls this after a failed test, so the fixture goes away in either case.
    void cleanup() { m_f.reset(); }

    void nothingHappensWithoutALoggedInUser();
    void needsBackupPermission();
    void needsTheUsersOwnPassword_data();
    void needsTheUsersOwnPassword();
    void resetLeavesTheAdministratorAndTheSettings();
    void aFailedResetLeavesEverythingAsItWas();
    void aStoredResetWhoseSecretsStayEndsTheSessionAndSaysSo();
    void refusesWithoutTheInstallationAdministrator();
    void dialogCancelChangesNothing();
    void dialogConfirmsWithThePassword();
    void resetFromLoginNeedsAnActiveAdministrator_data();
    void resetFromLoginNeedsAnActiveAdministrator();
    void resetFromLoginEmptiesEverything();
};

void TestSystemReset::nothingHappensWithoutALoggedInUser()
{
    // Nobody is logged in here: init only stores users. The password below belongs to a stored
    // administrator, so it is the absent session that stops the reset.
    const RowCounts before = rowCounts();
    const Outcome outcome = factoryReset(state(), QStringLiteral("clave-jefa"));
    QVERIFY(!outcome.succeeded);
    QVERIFY(outcome.message.isEmpty());
    // Called without confirmWith, as there is no dialog to act on. A dialog that did open would
    // block the test here.
    QCOMPARE(confirmFactoryReset(nullptr, state()), std::nullopt); // no dialog either
    QCOMPARE(rowCounts(), before);
}

void TestSystemReset::needsBackupPermission()
{
    // The cashier's record is read back through the login query; loginAs then makes it the
    // session's user.
    const User caja =
        *m_f->state().users().loginWithEmail(QStringLiteral("caja@negocio.test"), QStringLiteral("clave-caja")).user;
    loginAs(state(), caja);
    const RowCounts before = rowCounts();
    // The password typed is the cashier's own and correct, so the message shows that the
    // permission decides.
    QCOMPARE(factoryReset(state(), QStringLiteral("clave-caja")).message,
             QStringLiteral("No tenés permiso para restablecer el sistema."));
    QCOMPARE(rowCounts(), before);
}

// Each row gives what the user record holds, what is typed, and whether the reset may go on. The
// stored value may be a hash, clear text, empty or null.
void TestSystemReset::needsTheUsersOwnPassword_data()
{
    QTest::addColumn<OptionalText>("storedPassword");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("resets");
    QTest::newRow("wrong") << OptionalText(quickHash(QStringLiteral("clave-jefa"))) << QStringLiteral("clave-jefe") << false;
    // The typed text is not trimmed: one blank at the end makes a right password wrong.
    QTest::newRow("right with a blank") << OptionalText(quickHash(QStringLiteral("clave-jefa"))) << QStringLiteral("clave-jefa ") << false;
    QTest::newRow("empty field") << OptionalText(quickHash(QStringLiteral("clave-jefa"))) << QString() << false;
    // With no stored password an empty field must not pass as a match. The next row asks the same
    // of an empty stored one, where a plain comparison of "" with "" would succeed.
    QTest::newRow("no stored password") << OptionalText() << QString() << false;
    QTest::newRow("empty stored password") << OptionalText(QString()) << QString() << false;
    // Clear-text passwords are compared with case: "Clave-Jefa" refuses "clave-jefa", while the
    // next row, with the same spelling, resets.
    QTest::newRow("in the clear, other text") << OptionalText(QStringLiteral("Clave-Jefa")) << QStringLiteral("clave-jefa") << false;
    QTest::newRow("in the clear, same text") << OptionalText(QStringLiteral("clave-jefa")) << QStringLiteral("clave-jefa") << true;
    QTest::newRow("right") << OptionalText(quickHash(QStringLiteral("clave-jefa"))) << QStringLiteral("clave-jefa") << true;
}

void TestSystemReset::needsTheUsersOwnPassword()
{
    QFETCH(OptionalText, storedPassword);
    QFETCH(QString, typed);
    QFETCH(bool, resets);
    // The record is saved before the login, so the database and the session's user hold the same
    // password. The next row gets a new m_admin from init.
    m_admin.password = storedPassword;
    state().users().saveUser(m_admin);
    loginAs(state(), m_admin);
    const RowCounts before = rowCounts();
    const Outcome outcome = factoryReset(state(), typed);
    QCOMPARE(outcome.succeeded, resets);
    // Only the refused rows go on to check the data; what a successful reset leaves behind has its
    // own test.
    if (!resets) {
        QCOMPARE(outcome.message, kWrongPassword);
        QCOMPARE(rowCounts(), before);
        // A wrong password does not end the session.
        QVERIFY(state().currentUser().value());
    }
}

void TestSystemReset::resetLeavesTheAdministratorAndTheSettings()
{
    loginAs(state(), m_admin);
    const InstallationSettings &installation = InstallationSettings::instance();
    // An empty byte array is contained in any other, so with an empty password the searches of the
    // database bytes would say nothing.
    QVERIFY(!installation.defaultAdminPassword.isEmpty());
    // Checked before the reset too, so that finding the text afterwards could only be due to the
    // reset.
    QVERIFY(!databaseBytes().contains(installation.defaultAdminPassword.toUtf8()));
    // Reads the holder once, so that it has met the old data before the reset changes it.
    state().hasUsers().value();

    const Outcome outcome = factoryReset(state(), QStringLiteral("clave-jefa"));
    QVERIFY2(outcome.succeeded, qPrintable(outcome.message));

    // Starts from zero for every registered collection and then raises the two that keep a record.
    // Roles, products and clients are thereby expected to be empty, and so is a collection
    // registered later.
    RowCounts expected;
    for (const CollectionEntry &entry : collectionRegistry())
        expected.insert(QString::fromLatin1(entry.name), 0);
    expected[QStringLiteral("User")] = 1;
    expected[QStringLiteral("BusinessProfile")] = 1;
    QCOMPARE(rowCounts(), expected);

    // The comparison above has shown there is exactly one user, so first() has something to
    // return.
    const User admin = state().users().allUsers().first();
    QCOMPARE(admin.name, QStringLiteral("Administrador"));
    QCOMPARE(admin.email, installation.defaultAdminEmail);
    QCOMPARE(admin.role, kAdminRoleCode);
    QCOMPARE(admin.companyId, QStringLiteral("EMPRESA_A"));
    QVERIFY(admin.isActive);
    QVERIFY(!admin.permissionExtras && !admin.permissionDenies && !admin.allowedPointsOfSale);
    // The password is checked through verifySecret, as the stored value is not the text itself.
    QVERIFY(verifySecret(installation.defaultAdminPassword, admin.password));
    QVERIFY(verifySecret(installation.defaultAdminPin, admin.pinCode));
    // The new administrator's password must not stand in the file as clear text, not even in a
    // page no longer in use.
    QVERIFY(!databaseBytes().contains(installation.defaultAdminPassword.toUtf8()));

    // This call could create a missing record, but the counts above have already shown that the
    // reset itself stored one.
    const BusinessProfile settings = state().settings().loadOrCreateSettings();
    QCOMPARE(settings.businessName, QStringLiteral("Mi Negocio"));
    QCOMPARE(settings.vatCondition, std::optional<QString>(QStringLiteral("Monotributo")));
    QVERIFY(!settings.receiptFooter);
    QCOMPARE(settings.currencySymbol, std::optional<QString>(QStringLiteral("$")));

    // Logged out, with the session forgotten; the holders read the new data.
    QVERIFY(!state().currentUser().value());
    // If the stored id stayed, it would still name a user the reset has deleted.
    QVERIFY(!PreferenceStore::instance().contains(profileKey(QStringLiteral("session_user_id"))));
    // Two users existed before, so a holder still keeping the old list would give 2.
    QCOMPARE(state().allUsers().value().size(), 1);
    QCOMPARE(state().hasUsers().value(), true);
    QCOMPARE(state().businessProfile().value().receiptFooter, std::nullopt);
    // The seeded administrator logs in with the installation's credentials.
    QVERIFY(state().users().loginWithEmail(installation.defaultAdminEmail, installation.defaultAdminPassword).user);
    // The PIN lookup is asynchronous; waitFor runs an event loop until it has finished.
    QVERIFY(QCoro::waitFor(state().users().findUserByPin(installation.defaultAdminPin)).user);
}

void TestSystemReset::aStoredResetWhoseSecretsStayEndsTheSessionAndSaysSo()
{
    loginAs(state(), m_admin);
    FakeSecretStore secrets;
    // Set before the reset, so that the failure comes while the reset is storing its secrets.
    secrets.setFailing(true);
    const Outcome outcome = factoryReset(state(), QStringLiteral("clave-jefa"));
    // A failing secret store does not turn the outcome into a failure: the data is already
    // replaced, so the outcome says succeeded and the message carries the warning.
    QVERIFY(outcome.succeeded);
    QVERIFY2(outcome.message.contains(QStringLiteral("no se pudo guardar la clave")), qPrintable(outcome.message));
    QVERIFY(!state().currentUser().value());
    // Only the new administrator is left of the two users, which shows that the database part was
    // kept.
    QCOMPARE(userCollection(m_f->db()).count(), 1);
}

void TestSystemReset::aFailedResetLeavesEverythingAsItWas()
{
    loginAs(state(), m_admin);
    const RowCounts before = rowCounts();
    // Equal counts would not reveal users replaced by others, so the records themselves are kept
    // for comparison.
    const QList<User> usersBefore = state().users().allUsers();
    {
        // Storing the settings record fails at its last write: the transaction is undone.
        m_f->db().exec(QStringLiteral("CREATE TRIGGER fail_settings BEFORE INSERT ON \"BusinessProfile\" "
                                      "BEGIN SELECT RAISE(ABORT, 'disco lleno'); END"));
        const Outcome outcome = factoryReset(state(), QStringLiteral("clave-jefa"));
        QVERIFY(!outcome.succeeded);
        // Only the start is compared, as the rest depends on the error that came up.
        QVERIFY(outcome.message.startsWith(QStringLiteral("No se pudo restablecer el sistema: ")));
        QCOMPARE(rowCounts(), before);
        // The settings record has id 1, and it must still be there with its contents after the
        // rollback.
        QCOMPARE(businessProfileCollection(m_f->db()).get(1)->businessName, QStringLiteral("Mi Negocio"));
        m_f->db().exec(QStringLiteral("DROP TRIGGER fail_settings"));
    }
    const QList<User> usersAfter = state().users().allUsers();
    QCOMPARE(usersAfter.size(), usersBefore.size());
    // Both lists come from the same query, so equal positions should hold the same user.
    for (int i = 0; i < usersAfter.size(); ++i) {
        QCOMPARE(usersAfter[i].id, usersBefore[i].id);
        QCOMPARE(usersAfter[i].password, usersBefore[i].password);
    }
    // The session lives on in two places, the current user in memory and the id in the
    // preferences, and a failed reset must touch neither.
    QVERIFY(state().currentUser().value());
    QCOMPARE(PreferenceStore::instance().intValue(profileKey(QStringLiteral("session_user_id"))),
             std::optional<qint64>(m_admin.id));
}

void TestSystemReset::refusesWithoutTheInstallationAdministrator()
{
    loginAs(state(), m_admin);
    // A copy, so that clearing the address does not change the real installation settings.
    InstallationSettings incomplete = InstallationSettings::instance();
    incomplete.defaultAdminEmail.clear();
    InstallationSettings::setInstance(&incomplete);
    const RowCounts before = rowCounts();
    const Outcome outcome = factoryReset(state(), QStringLiteral("clave-jefa"));
    // The override points to a local variable. It is taken back before the checks, because a
    // failing QVERIFY returns at once and would leave the pointer to a variable that is gone.
    InstallationSettings::setInstance(nullptr);
    QVERIFY(!outcome.succeeded);
    QVERIFY(outcome.message.contains(QStringLiteral("archivo de instalación")));
    // The reset would have no address for the new administrator, so it has to refuse before
    // deleting anything.
    QCOMPARE(rowCounts(), before);
}

void TestSystemReset::dialogCancelChangesNothing()
{
    loginAs(state(), m_admin);
    const RowCounts before = rowCounts();
    // The right password is typed before cancelling, so it is the button alone that prevents the
    // reset.
    const std::optional<QString> answer = confirmWith([](FactoryResetDialog *dialog) {
        QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("factoryResetPassword")), QStringLiteral("clave-jefa"));
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("factoryResetCancel")), Qt::LeftButton);
    });
    QCOMPARE(answer, std::nullopt);
    QCOMPARE(rowCounts(), before);
    QVERIFY(state().currentUser().value());
}

void TestSystemReset::dialogConfirmsWithThePassword()
{
    loginAs(state(), m_admin);
    const RowCounts before = rowCounts();
    // Returns the action for confirmWith. The password is captured by value because the action
    // runs later, when the parameter no longer exists.
    const auto typeAndConfirm = [](const QString &password) {
        return [password](FactoryResetDialog *dialog) {
            const auto labels = dialog->findChildren<QLabel *>();
            // The dialog asks for the password of the user who is logged in, by name.
            QVERIFY(std::any_of(labels.begin(), labels.end(),
                                [](QLabel *l) { return l->text() == QStringLiteral("Contraseña de Jefa"); }));
            QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("factoryResetText"))->text(),
                     QStringLiteral("Esta acción BORRARÁ COMPLETAMENTE:\n• Todas las Ventas y Estadísticas\n"
                                    "• Todo el Inventario y Productos\n• Todos los Clientes y Proveedores\n"
                                    "• Todos los Usuarios (se creará admin inicial)\n"));
            auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("factoryResetPassword"));
            QCOMPARE(field->echoMode(), QLineEdit::Password);
            QTest::keyClicks(field, password);
            auto *confirm = dialog->findChild<QPushButton *>(QStringLiteral("factoryResetConfirm"));
            QCOMPARE(confirm->text(), QStringLiteral("Sí, Borrar Todo"));
            QTest::mouseClick(confirm, Qt::LeftButton);
        };
    };
    // A wrong password closes the dialog and comes back as the answer. The session stays, so the
    // second attempt below needs no new login.
    QCOMPARE(confirmWith(typeAndConfirm(QStringLiteral("otra"))), std::optional<QString>(kWrongPassword));
    QCOMPARE(rowCounts(), before);

    // Success gives nullopt, just as cancelling does, so the next two checks tell them apart: one
    // user instead of two, and nobody logged in.
    QCOMPARE(confirmWith(typeAndConfirm(QStringLiteral("clave-jefa"))), std::nullopt);
    QCOMPARE(state().users().countUsers(), 1);
    QVERIFY(!state().currentUser().value());
}

void TestSystemReset::resetFromLoginNeedsAnActiveAdministrator_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("password");
    const QString refused = QStringLiteral("Credenciales incorrectas o usuario sin permisos de Administrador.");
    // These credentials are valid, so the role is what refuses them. The blanks stand where a user
    // may type them by accident.
    QTest::newRow("cashier") << QStringLiteral(" caja@negocio.test ") << QStringLiteral("clave-caja");
    // This user does not come from init; the test adds her before each row.
    QTest::newRow("inactive administrator") << QStringLiteral("ida@negocio.test") << QStringLiteral("clave-ida");
    QTest::newRow("wrong password") << QStringLiteral("jefa@negocio.test") << QStringLiteral("clave-jefa ");
    QTest::newRow("unknown") << QStringLiteral("nadie@negocio.test") << QStringLiteral("clave-jefa");
}

void TestSystemReset::resetFromLoginNeedsAnActiveAdministrator()
{
    QFETCH(QString, email);
    QFETCH(QString, password);
    // The last argument makes her inactive; role and password would otherwise do.
    m_f->addUser(QStringLiteral("Ida"), kAdminRoleCode, quickHash(QStringLiteral("7777")),
                 quickHash(QStringLiteral("clave-ida")), false);
    const RowCounts before = rowCounts();
    const Outcome outcome = resetFromLogin(state(), email, password);
    QVERIFY(!outcome.succeeded);
    // All four rows expect the same text, so the message does not tell whether the address, the
    // password, the role or the inactive account was the reason.
    QCOMPARE(outcome.message, QStringLiteral("Credenciales incorrectas o usuario sin permisos de Administrador."));
    QCOMPARE(rowCounts(), before);
}

void TestSystemReset::resetFromLoginEmptiesEverything()
{
    // Read before the reset, so the false at the end shows that the holder has followed the
    // change.
    QCOMPARE(state().hasUsers().value(), true);
    // The address is accepted with a blank in front, whereas a blank after the password makes it
    // wrong.
    const Outcome outcome = resetFromLogin(state(), QStringLiteral(" jefa@negocio.test"), QStringLiteral("clave-jefa"));
    QVERIFY(outcome.succeeded);
    QCOMPARE(outcome.message, QStringLiteral("Sistema reiniciado. Abriendo Asistente de Configuración..."));
    // Unlike the factory reset, this one seeds neither an administrator nor settings; the setup
    // assistant starts from an empty database.
    for (qint64 rows : rowCounts())
        QCOMPARE(rows, 0);
    QVERIFY(!state().currentUser().value());
    QCOMPARE(state().hasUsers().value(), false);
}

// Makes the application object the dialog needs and runs the slots. The moc file is included below
// because the class is declared in a source file.
QTEST_MAIN(TestSystemReset)
#include "tst_system_reset.moc"
