// The staff tabs of the settings screen: the user cards and their two dialogs, who may do
// what to which account, the role cards and the two permission editors.
#include "support/SettingsScreenFixture.h"

#include "shell/PermissionEditors.h"
#include "shell/RolesSettingsTab.h"
#include "shell/UserDialogs.h"

#include "ui/ConfirmDialog.h"
#include "ui/SnackBar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>
#include <optional>

class TestStaffSettings : public QObject
{
    Q_OBJECT

private:
    // Qt Test calls init() and cleanup() around each test function and each data row, so accounts,
    // logins and role changes made by one case don't reach the next.
    std::unique_ptr<SettingsScreenFixture> m_s;

    // Walks the tab titles and selects the match. An unknown title raises no error here: the
    // screen stays on the tab it opened with. The caller owns the screen and holds it in a local,
    // so it is destroyed before cleanup() drops the fixture.
    std::unique_ptr<SettingsScreen> openOn(const QString &tab)
    {
        auto screen = m_s->open();
        for (int i = 0; i < screen->tabBar()->count(); ++i) {
            if (SettingsScreenFixture::tabTitle(*screen, i) == tab)
                screen->tabBar()->setCurrentIndex(i);
        }
        // Lets work posted by the tab change run before the caller looks up cards and buttons.
        QCoreApplication::processEvents();
        return screen;
    }
    // The shown card: the list replaces its cards on every change.
    static QWidget *userCard(QWidget *root, const User &user)
    {
        // A replaced card can still be a child while it waits for deletion, so one name may match
        // several widgets. isVisibleTo() asks whether the card would show if the root did, which
        // works even when the root itself is not on screen.
        for (QWidget *card : root->findChildren<QWidget *>(QStringLiteral("userCard_%1").arg(user.id))) {
            if (card->isVisibleTo(root))
                return card;
        }
        // Null means the user has no shown card, which the delete test relies on. roleLine() and
        // clickIn() use the card unchecked, so they need a user who is listed.
        return nullptr;
    }
    static QString roleLine(QWidget *root, const User &user)
    {
        return userCard(root, user)->findChild<QLabel *>(QStringLiteral("userRoleLine"))->text();
    }
    static void clickIn(QWidget *card, const QString &button)
    {
        QTest::mouseClick(card->findChild<QToolButton *>(button), Qt::LeftButton);
    }
    static QString snackText(QWidget *root)
    {
        const SnackBar *snack = currentSnackBar(root);
        return snack ? snack->text() : QString();
    }
    static std::optional<SnackKind> snackKind(QWidget *root)
    {
        // With no snack bar the result is empty and equals no kind, so a missing message fails the
        // comparison.
        const SnackBar *snack = currentSnackBar(root);
        return snack ? std::optional<SnackKind>(snack->kind()) : std::nullopt;
    }
    static void fill(QDialog *dialog, const QString &field, const QString &text)
    {
        auto *edit = dialog->findChild<QLineEdit *>(field);
        // Edit dialogs may open with stored text, and keyClicks() types into what is there, so the
        // field is emptied first.
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    // Picks a role by its code, not by its label. A failed QVERIFY2 returns from this helper only;
    // the calling hook carries on.
    static void chooseRole(UserDialogBase *dialog, const QString &code)
    {
        QComboBox *combo = dialog->roleCombo();
        const int index = combo->findData(code);
        QVERIFY2(index >= 0, qPrintable(code));
        combo->setCurrentIndex(index);
        // QComboBox emits activated() for a user's choice but not for setCurrentIndex(), so the
        // signal is sent by hand for code that listens to it.
        Q_EMIT combo->activated(index);
    }
    static QStringList offeredRoles(UserDialogBase *dialog)
    {
        QStringList codes;
        for (int i = 0; i < dialog->roleCombo()->count(); ++i)
            codes << dialog->roleCombo()->itemData(i).toString();
        return codes;
    }
    std::optional<User> stored(const User &user) { return m_s->state().users().userById(user.id); }
    Role storedRole(const QString &code)
    {
        // Loads the roles again so the answer reflects what was saved and not an earlier load. The
        // code must belong to a known role, since the result is dereferenced unchecked.
        m_s->state().roles().loadRoles();
        return *m_s->state().roles().findRoleByCode(code);
    }
    // Someone who manages staff without being an administrator: the cashier's keys and the
    // two settings keys, so "VENDEDOR" (with "pos.discount" and more) is beyond them.
    User logInManager()
    {
        // Starting from the cashier's own keys means a CAJERO account never holds more than the
        // manager does, so creating one stays within the manager's rights.
        QStringList keys = storedRole(QStringLiteral("CAJERO")).permissions;
        keys << QStringLiteral("settings.view") << QStringLiteral("users.manage");
        return m_s->logInWithKeys(QStringLiteral("Encargada"), keys);
    }

private Q_SLOTS:
    void init() { m_s = std::make_unique<SettingsScreenFixture>(); }
    // Runs even when a failed check made the test return early.
    void cleanup() { m_s.reset(); }

    void cardsShowNameRoleAndMarks();
    void onlyInactiveUsersListNone();
    // Qt Test pairs this slot with the next one by the "_data" suffix and runs the test once for
    // every row.
    void deleteRefusalsAreOrangeWithoutAsking_data();
    void deleteRefusalsAreOrangeWithoutAsking();
    void deleteAsksWithTheUsersTextsThenRemoves();
    void newUserRefusalStaysInTheDialog();
    void editingOneselfKeepsTheRole();
    void anotherRoleChangesWhichKeysAreTheRoles();
    void rightsOfActors_data();
    void rightsOfActors();
    void nonAdministratorSeesRolesAndOverridesReadOnly();
    void administratorRemovesTheOtherAdministratorButNeverTheLast();
    void roleCardsAndTheReadOnlyAdministrator();
    void roleKeysSavedStayAfterReloadAndRestart();
    void nonAdministratorOpensRolesReadOnly();
    void overridesCycleAndReset();
};

void TestStaffSettings::cardsShowNameRoleAndMarks()
{
    const User cashier = m_s->f().addUser(QStringLiteral("Caro"), QStringLiteral("CAJERO"), quickHash(QStringLiteral("1111")));
    User custom = m_s->f().addUser(QStringLiteral("Dani"), QStringLiteral("CAJERO"), quickHash(QStringLiteral("2222")));
    // A single denied key is enough for the card to add "permisos personalizados" to the role
    // line.
    custom.permissionDenies = QStringList{QStringLiteral("pos.refund")};
    m_s->f().profile().store(custom);
    // No role goes by this code, so the card falls back to showing the code itself.
    const User unknown = m_s->f().addUser(QStringLiteral("Eli"), QStringLiteral("GERENTE"), quickHash(QStringLiteral("3333")));
    // The accounts were added through the fixture, so the shared list is invalidated before the
    // screen reads it.
    m_s->state().allUsers().invalidate();
    const auto screen = openOn(QStringLiteral("Usuarios"));

    QCOMPARE(roleLine(screen.get(), m_s->admin()), QStringLiteral("Rol: Administrador"));
    QCOMPARE(roleLine(screen.get(), cashier), QStringLiteral("Rol: Cajero"));
    QCOMPARE(roleLine(screen.get(), custom), QStringLiteral("Rol: Cajero • permisos personalizados"));
    QCOMPARE(roleLine(screen.get(), unknown), QStringLiteral("Rol: GERENTE"));
    // The chip marks the logged-in account: it is on the administrator's card and missing from the
    // cashier's.
    QVERIFY(userCard(screen.get(), m_s->admin())->findChild<QLabel *>(QStringLiteral("currentUserChip")));
    QVERIFY(!userCard(screen.get(), cashier)->findChild<QLabel *>(QStringLiteral("currentUserChip")));
    // The only administrator's delete button says why it will not work.
    QCOMPARE(userCard(screen.get(), m_s->admin())->findChild<QToolButton *>(QStringLiteral("deleteUserButton"))->toolTip(),
             QStringLiteral("Único administrador (requiere otro para eliminar)"));
    QCOMPARE(userCard(screen.get(), cashier)->findChild<QToolButton *>(QStringLiteral("deleteUserButton"))->toolTip(),
             QStringLiteral("Eliminar usuario"));
}

void TestStaffSettings::onlyInactiveUsersListNone()
{
    // Leaves two accounts in storage, the administrator and Fer, both inactive. The tab must then
    // show its empty text, so the list counts active accounts only.
    User admin = m_s->admin();
    admin.isActive = false;
    m_s->f().profile().store(admin);
    m_s->f().addUser(QStringLiteral("Fer"), QStringLiteral("CAJERO"), quickHash(QStringLiteral("1111")), std::nullopt, false);
    m_s->state().allUsers().invalidate();
    const auto screen = openOn(QStringLiteral("Usuarios"));
    QCOMPARE(screen->findChild<QLabel *>(QStringLiteral("usersListText"))->text(), QStringLiteral("No hay usuarios registrados."));
}

void TestStaffSettings::deleteRefusalsAreOrangeWithoutAsking_data()
{
    QTest::addColumn<bool>("byManager"); // else by the administrator, on their own card
    QTest::addColumn<QString>("refusal");
    // Both rows click the same card, that of the only administrator. When the administrator clicks
    // it both refusals would fit, so this row also fixes their order: the own-account text wins.
    QTest::newRow("own account") << false << QStringLiteral("No podés eliminar tu propia cuenta.");
    QTest::newRow("only administrator")
        << true
        << QStringLiteral(
               "No es posible eliminar al único Administrador activo. Creá o asigná otro Administrador primero.");
}

void TestStaffSettings::deleteRefusalsAreOrangeWithoutAsking()
{
    QFETCH(bool, byManager);
    QFETCH(QString, refusal);
    // The login comes before the screen is opened, so the tab is built for the manager.
    if (byManager)
        logInManager();
    const auto screen = openOn(QStringLiteral("Usuarios"));
    bool asked = false;
    // Armed before the click, as the dialog, if one came, would have to be dealt with while the
    // click is handled. A null dialog leaves "asked" false; a real one is rejected so that the
    // test can go on and report it.
    whenDialogOpens([&](QDialog *dialog) {
        asked = dialog != nullptr;
        if (dialog)
            dialog->reject();
    });
    clickIn(userCard(screen.get(), m_s->admin()), QStringLiteral("deleteUserButton"));
    // Gives a dialog opened from posted work its chance to appear before "asked" is checked.
    QCoreApplication::processEvents();
    QVERIFY(!asked);
    QCOMPARE(snackText(screen.get()), refusal);
    QCOMPARE(snackKind(screen.get()), SnackKind::Warning);
    QVERIFY(stored(m_s->admin()));
}

void TestStaffSettings::deleteAsksWithTheUsersTextsThenRemoves()
{
    const User cashier = m_s->f().addUser(QStringLiteral("Caro"), QStringLiteral("CAJERO"), quickHash(QStringLiteral("1111")));
    m_s->state().allUsers().invalidate();
    const auto screen = openOn(QStringLiteral("Usuarios"));

    QString title;
    QStringList texts;
    QString confirmLabel;
    // The checks right after clickIn() rely on this hook having run and closed the dialog by then.
    // The texts are copied out here because the dialog may be gone afterwards.
    whenDialogOpens([&](QDialog *dialog) {
        auto *confirm = qobject_cast<ConfirmDialog *>(dialog);
        title = confirm->windowTitle();
        // Every label is collected and the question is looked for among them, so the test doesn't
        // depend on which label holds it.
        for (const QLabel *label : confirm->findChildren<QLabel *>())
            texts << label->text();
        confirmLabel = confirm->confirmButton()->text();
        confirm->reject();
    });
    clickIn(userCard(screen.get(), cashier), QStringLiteral("deleteUserButton"));
    QCOMPARE(title, QStringLiteral("Eliminar a Caro"));
    QVERIFY(texts.contains(QStringLiteral(
        "¿Estás seguro de que deseás eliminar permanentemente al usuario \"Caro\" "
        "(caro@negocio.test)?\n\nEsta acción borrará la cuenta de la base de datos.")));
    QCOMPARE(confirmLabel, QStringLiteral("Eliminar Definitivamente"));
    QVERIFY(stored(cashier)); // "Cancelar" keeps the account

    whenDialogOpens([](QDialog *dialog) { qobject_cast<ConfirmDialog *>(dialog)->confirmButton()->click(); });
    // The card is looked up again instead of being kept from the first click, since the list may
    // have replaced it.
    clickIn(userCard(screen.get(), cashier), QStringLiteral("deleteUserButton"));
    QVERIFY(!stored(cashier));
    QCOMPARE(snackKind(screen.get()), SnackKind::Success);
    // No events are processed in between, so the card must already be removed or hidden when the
    // click returns.
    QVERIFY(!userCard(screen.get(), cashier));
}

// Accepts the same dialog twice: first with a PIN that is taken, then with a free one. What the
// first attempt left behind is copied into locals and checked once the dialog has closed.
void TestStaffSettings::newUserRefusalStaysInTheDialog()
{
    const auto screen = openOn(QStringLiteral("Usuarios"));
    QString refusal;
    QString typedName;
    bool stillOpen = false;
    whenDialogOpens([&](QDialog *dialog) {
        auto *created = qobject_cast<NewUserDialog *>(dialog);
        fill(created, QStringLiteral("userNameField"), QStringLiteral("Gabi"));
        fill(created, QStringLiteral("userEmailField"), QStringLiteral("gabi@negocio.test"));
        fill(created, QStringLiteral("userPasswordField"), QStringLiteral("clave-gabi"));
        fill(created, QStringLiteral("userPinField"), QStringLiteral("9999")); // the administrator's PIN
        chooseRole(created, QStringLiteral("CAJERO"));
        created->findChild<QPushButton *>(QStringLiteral("acceptButton"))->click();
        // Read before the second attempt, which may change the refusal and closes the dialog if it
        // succeeds.
        refusal = created->refusal();
        typedName = created->nameEdit()->text();
        stillOpen = created->isVisible();
        // Only the PIN is typed again, so the second attempt can succeed only if name, email,
        // password and role survived the refusal.
        fill(created, QStringLiteral("userPinField"), QStringLiteral("4545"));
        created->findChild<QPushButton *>(QStringLiteral("acceptButton"))->click();
    });
    QTest::mouseClick(screen->findChild<QPushButton *>(QStringLiteral("newUserButton")), Qt::LeftButton);
    // There must be a reason, and it must not repeat the PIN that was typed. The text doubles as
    // the failure message.
    QVERIFY2(!refusal.isEmpty() && !refusal.contains(QStringLiteral("9999")), qPrintable(refusal));
    QVERIFY(stillOpen);
    QCOMPARE(typedName, QStringLiteral("Gabi"));
    const QList<User> users = m_s->state().users().allUsers();
    // The administrator plus Gabi make two, so the refused attempt stored nothing. last() counts
    // on the new account coming at the end of the list.
    QCOMPARE(users.size(), 2);
    QCOMPARE(users.last().role, QStringLiteral("CAJERO"));
    // Lets the list rebuild its cards before the new one is looked up.
    QCoreApplication::processEvents();
    QCOMPARE(roleLine(screen.get(), users.last()), QStringLiteral("Rol: Cajero"));
}

void TestStaffSettings::editingOneselfKeepsTheRole()
{
    const auto screen = openOn(QStringLiteral("Usuarios"));
    bool notice = false;
    // Both flags start at the opposite of what is expected, so the test fails if the hook never
    // ran.
    bool selectorEnabled = true;
    whenDialogOpens([&](QDialog *dialog) {
        auto *edit = qobject_cast<EditUserDialog *>(dialog);
        notice = edit->findChild<QLabel *>(QStringLiteral("ownRoleNotice")) != nullptr;
        selectorEnabled = edit->roleCombo()->isEnabled();
        fill(edit, QStringLiteral("userNameField"), QStringLiteral("Jefa Max"));
        edit->findChild<QPushButton *>(QStringLiteral("acceptButton"))->click();
    });
    clickIn(userCard(screen.get(), m_s->admin()), QStringLiteral("editUserButton"));
    QVERIFY(notice);
    QVERIFY(!selectorEnabled);
    QCOMPARE(stored(m_s->admin())->name, QStringLiteral("Jefa Max"));
    // The save carries the whole form, so this shows that the locked selector did not alter the
    // role while the name changed.
    QCOMPARE(stored(m_s->admin())->role, QStringLiteral("ADMIN"));
    QCOMPARE(snackKind(screen.get()), SnackKind::Success);
}

// Reads the line of one key before and after another role is chosen in the open dialog, to show
// that the override rows follow the selector without a save.
void TestStaffSettings::anotherRoleChangesWhichKeysAreTheRoles()
{
    const User cashier = m_s->f().addUser(QStringLiteral("Caro"), QStringLiteral("CAJERO"), quickHash(QStringLiteral("1111")));
    m_s->state().allUsers().invalidate();
    const auto screen = openOn(QStringLiteral("Usuarios"));
    QString before;
    QString after;
    whenDialogOpens([&](QDialog *dialog) {
        auto *edit = qobject_cast<EditUserDialog *>(dialog);
        // Opens the overrides section first, as its rows are read next.
        edit->overridesToggle()->click();
        // Looks the row up anew on each call, because choosing a role may rebuild the rows. The
        // last label beside the check box is the one with the key and its mark.
        const auto keyLine = [&] {
            return edit->overrides()->findChild<QCheckBox *>(QStringLiteral("override_pos.refund"))->parentWidget()->findChildren<QLabel *>().last()->text();
        };
        before = keyLine();
        // CAJERO includes "pos.refund" and CHOFER does not, so the line loses its "en el rol"
        // mark.
        chooseRole(edit, QStringLiteral("CHOFER"));
        after = keyLine();
        edit->reject();
    });
    clickIn(userCard(screen.get(), cashier), QStringLiteral("editUserButton"));
    QCOMPARE(before, QStringLiteral("pos.refund • en el rol"));
    QCOMPARE(after, QStringLiteral("pos.refund"));
    QCOMPARE(stored(cashier)->role, QStringLiteral("CAJERO")); // "Cancelar" stores nothing
}

void TestStaffSettings::rightsOfActors_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("done");
    // Plain literals suit the QString column, because Qt Test converts a const char * added to a
    // row into a QString.
    QTest::newRow("manager creates a seller") << "createSeller" << false;
    QTest::newRow("manager creates a cashier") << "createCashier" << true;
    // Vera's role goes beyond the manager's keys, so even a change of PIN is refused.
    QTest::newRow("manager sets a seller's PIN") << "sellerPin" << false;
    QTest::newRow("manager sets their own password") << "ownPassword" << true;
}

// The two "create" rows go through the new-user dialog and return early; the other two go through
// the edit dialog and are the ones compared with "done". In every row the actor is the manager.
void TestStaffSettings::rightsOfActors()
{
    QFETCH(QString, action);
    QFETCH(bool, done);
    const User seller = m_s->f().addUser(QStringLiteral("Vera"), QStringLiteral("VENDEDOR"), quickHash(QStringLiteral("2468")));
    const User manager = logInManager();
    const auto screen = openOn(QStringLiteral("Usuarios"));
    const QString beyond = QStringLiteral("No podés crear ni modificar las credenciales de una cuenta con permisos que tu "
                                          "usuario no tiene.");
    QString refusal;
    if (action.startsWith(QStringLiteral("create"))) {
        QStringList offered;
        // Both create rows fill in the same cashier here, so one account is added either way. The
        // attempt to make a seller follows outside the dialog.
        whenDialogOpens([&](QDialog *dialog) {
            auto *created = qobject_cast<NewUserDialog *>(dialog);
            offered = offeredRoles(created);
            fill(created, QStringLiteral("userNameField"), QStringLiteral("Nueva"));
            fill(created, QStringLiteral("userEmailField"), QStringLiteral("nueva@negocio.test"));
            fill(created, QStringLiteral("userPasswordField"), QStringLiteral("clave"));
            fill(created, QStringLiteral("userPinField"), QStringLiteral("3131"));
            chooseRole(created, QStringLiteral("CAJERO"));
            created->findChild<QPushButton *>(QStringLiteral("acceptButton"))->click();
            refusal = created->refusal();
            // An accepted dialog is already closed. A refused one stays open and has to be
            // rejected before the test can continue.
            if (created->isVisible())
                created->reject();
        });
        QTest::mouseClick(screen->findChild<QPushButton *>(QStringLiteral("newUserButton")), Qt::LeftButton);
        // Roles beyond the manager's keys are not offered; the repository refuses them anyway.
        QVERIFY(!offered.contains(QStringLiteral("ADMIN")));
        QVERIFY(!offered.contains(QStringLiteral("VENDEDOR")));
        if (action == QStringLiteral("createSeller")) {
            // Goes straight to the repository, past the selector that hides the role. Email and
            // PIN differ from those just used, so the refusal can only be about the rights.
            QCOMPARE(m_s->state().users().createUser(QStringLiteral("Otra"), QStringLiteral("otra@negocio.test"),
                                                     QStringLiteral("clave"), QStringLiteral("3232"),
                                                     QStringLiteral("VENDEDOR")).message,
                     beyond);
            QCOMPARE(m_s->state().users().allUsers().size(), 4); // administrator, seller, manager, the cashier
            return;
        }
        QVERIFY(refusal.isEmpty());
        // One administrator, one seller, one manager and the new cashier make four.
        QCOMPARE(m_s->state().users().allUsers().size(), 4);
        return;
    }
    // The password row edits the manager's own account, which the manager may do.
    const User target = action == QStringLiteral("sellerPin") ? seller : manager;
    whenDialogOpens([&](QDialog *dialog) {
        auto *edit = qobject_cast<EditUserDialog *>(dialog);
        // Only the field under test is typed; the rest keeps what the dialog loaded.
        if (action == QStringLiteral("sellerPin"))
            fill(edit, QStringLiteral("userPinField"), QStringLiteral("1357"));
        else
            fill(edit, QStringLiteral("userPasswordField"), QStringLiteral("nueva-clave"));
        edit->findChild<QPushButton *>(QStringLiteral("acceptButton"))->click();
        refusal = edit->refusal();
        if (edit->isVisible())
            edit->reject();
    });
    clickIn(userCard(screen.get(), target), QStringLiteral("editUserButton"));
    QCOMPARE(refusal, done ? QString() : beyond);
    // The old PIN must still verify after the refusal, so 1357 was not written. In the other row
    // the new password must verify; value_or() turns a missing password into an empty string, so
    // it fails the check instead of being dereferenced.
    if (action == QStringLiteral("sellerPin"))
        QVERIFY(verifySecret(QStringLiteral("2468"), stored(seller)->pinCode));
    else
        QVERIFY(verifySecret(QStringLiteral("nueva-clave"), stored(manager)->password.value_or(QString())));
}

void TestStaffSettings::nonAdministratorSeesRolesAndOverridesReadOnly()
{
    const User cashier = m_s->f().addUser(QStringLiteral("Caro"), QStringLiteral("CAJERO"), quickHash(QStringLiteral("1111")));
    logInManager();
    const auto screen = openOn(QStringLiteral("Usuarios"));
    bool selectorEnabled = true;
    bool rowEnabled = true;
    whenDialogOpens([&](QDialog *dialog) {
        auto *edit = qobject_cast<EditUserDialog *>(dialog);
        selectorEnabled = edit->roleCombo()->isEnabled();
        edit->overridesToggle()->click();
        auto *row = edit->overrides()->findChild<QCheckBox *>(QStringLiteral("override_pos.refund"));
        rowEnabled = row->isEnabled();
        // Calling tap() goes past the disabled check box. A tap on an inherited key would revoke
        // it, so if this one counted, the save would put "pos.refund" among the cashier's denied
        // keys.
        edit->overrides()->tap(QStringLiteral("pos.refund")); // what a tap would do, were it allowed
        edit->findChild<QPushButton *>(QStringLiteral("acceptButton"))->click();
        if (edit->isVisible())
            edit->reject();
    });
    clickIn(userCard(screen.get(), cashier), QStringLiteral("editUserButton"));
    QVERIFY(!selectorEnabled);
    QVERIFY(!rowEnabled);
    // An absent list and an empty one both mean that nothing was denied, so value_or() treats them
    // alike.
    QCOMPARE(stored(cashier)->permissionDenies.value_or(QStringList()), QStringList());
}

void TestStaffSettings::administratorRemovesTheOtherAdministratorButNeverTheLast()
{
    // With a second administrator the only-administrator rule does not apply, and this deletion is
    // allowed. Once it is done, the logged-in one is the last.
    const User second = m_s->f().addUser(QStringLiteral("Socia"), QStringLiteral("ADMIN"), quickHash(QStringLiteral("8888")));
    m_s->state().allUsers().invalidate();
    const auto screen = openOn(QStringLiteral("Usuarios"));
    whenDialogOpens([](QDialog *dialog) { qobject_cast<ConfirmDialog *>(dialog)->confirmButton()->click(); });
    clickIn(userCard(screen.get(), second), QStringLiteral("deleteUserButton"));
    QVERIFY(!stored(second));

    // The one left: neither its own delete, nor any other account's action, removes it.
    QCoreApplication::processEvents();
    clickIn(userCard(screen.get(), m_s->admin()), QStringLiteral("deleteUserButton"));
    QCOMPARE(snackText(screen.get()), QStringLiteral("No podés eliminar tu propia cuenta."));
    // checkDeleteUser() returns a refusal, so a value here means "no". The next line shows that
    // deleteUser() refuses by itself as well.
    QVERIFY(m_s->state().users().checkDeleteUser(m_s->admin()));
    QVERIFY(!m_s->state().users().deleteUser(m_s->admin()).succeeded);
    // Name and email are copied unchanged, so the role is the change being asked for.
    UserEdit demote;
    demote.name = m_s->admin().name;
    demote.email = m_s->admin().email;
    demote.role = QStringLiteral("CAJERO");
    // The answer is not looked at; what counts is that the stored account is still an active
    // administrator.
    m_s->state().users().updateUser(m_s->admin(), demote);
    QCOMPARE(stored(m_s->admin())->role, QStringLiteral("ADMIN"));
    QVERIFY(stored(m_s->admin())->isActive);
}

void TestStaffSettings::roleCardsAndTheReadOnlyAdministrator()
{
    const auto screen = openOn(QStringLiteral("Roles y Permisos"));
    // Finds the card anew on each call, since saving a role replaces the cards.
    const auto summary = [&](const QString &code) {
        return screen->findChild<QWidget *>(QStringLiteral("roleCard_") + code)->findChild<QLabel *>(QStringLiteral("roleSummary"))->text();
    };
    QCOMPARE(summary(QStringLiteral("ADMIN")), QStringLiteral("Acceso total a todos los módulos y configuración."));
    QCOMPARE(summary(QStringLiteral("CAJERO")),
             QStringLiteral("10 permisos • Solo ventas y caja, con devoluciones. Sin edición de catálogo."));

    // The dialog sits on the stack although the screen is its parent. Being declared later it is
    // destroyed first, so the screen never tries to delete it.
    RoleEditorDialog admin(m_s->state(), storedRole(QStringLiteral("ADMIN")), screen.get());
    QVERIFY(!admin.isEditable());
    QVERIFY(admin.findChild<QWidget *>(QStringLiteral("allAccessNotice")));
    // This role is fixed even for an administrator: the buttons are left out, not merely disabled.
    QVERIFY(!admin.findChild<QPushButton *>(QStringLiteral("saveRoleButton")));
    QVERIFY(!admin.findChild<QPushButton *>(QStringLiteral("selectNoneButton")));
    const QList<QCheckBox *> boxes = admin.editor()->findChildren<QCheckBox *>();
    // none_of() is true for an empty list, so the next check would prove nothing without this one.
    QVERIFY(!boxes.isEmpty());
    QVERIFY(std::none_of(boxes.begin(), boxes.end(), [](QCheckBox *box) { return box->isEnabled(); }));

    // "Ninguno" and "Guardar": no key at all, and the card says 0.
    RoleEditorDialog cashier(m_s->state(), storedRole(QStringLiteral("CAJERO")), screen.get());
    cashier.findChild<QPushButton *>(QStringLiteral("selectNoneButton"))->click();
    cashier.findChild<QPushButton *>(QStringLiteral("saveRoleButton"))->click();
    QCOMPARE(storedRole(QStringLiteral("CAJERO")).permissions, QStringList());
    QCOMPARE(snackText(screen.get()), QStringLiteral("Permisos de \"Cajero\" actualizados."));
    // summary() could otherwise find the old card, which still says 10. Deferred deletions are
    // asked for by name because processEvents() does not carry them out here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the cards before the reload
    QCOMPARE(summary(QStringLiteral("CAJERO")),
             QStringLiteral("0 permisos • Solo ventas y caja, con devoluciones. Sin edición de catálogo."));
}

void TestStaffSettings::roleKeysSavedStayAfterReloadAndRestart()
{
    const User cashier = m_s->f().addUser(QStringLiteral("Caro"), QStringLiteral("CAJERO"), quickHash(QStringLiteral("1111")));
    {
        // Editor and screen are gone at the end of this block, so the checks below read stored
        // data and not an open widget.
        const auto screen = openOn(QStringLiteral("Roles y Permisos"));
        RoleEditorDialog editor(m_s->state(), storedRole(QStringLiteral("CAJERO")), screen.get());
        // The role has this key, so the click takes it away: 10 keys become 9.
        editor.editor()->findChild<QCheckBox *>(QStringLiteral("permission_pos.refund"))->click();
        editor.save();
    }
    m_s->state().roleList().invalidate(); // the tab's reload seeds again
    // Asking for the value after invalidate() makes the list load again, which must not bring the
    // removed key back.
    QVERIFY(!m_s->state().roleList().value().isEmpty());
    QVERIFY(!storedRole(QStringLiteral("CAJERO")).permissions.contains(QStringLiteral("pos.refund")));
    QCOMPARE(storedRole(QStringLiteral("CAJERO")).permissions.size(), 9);

    // A second state on the same database plays the part of a restarted program. "pos.sale" is the
    // control: the cashier still has the role's other rights, so the missing one comes from the
    // saved edit.
    ShellState restarted(m_s->f().db());
    loginAs(restarted, cashier);
    QVERIFY(!restarted.permissions().hasPermission(QStringLiteral("pos.refund")));
    QVERIFY(restarted.permissions().hasPermission(QStringLiteral("pos.sale")));
}

void TestStaffSettings::nonAdministratorOpensRolesReadOnly()
{
    logInManager();
    const auto screen = openOn(QStringLiteral("Roles y Permisos"));
    RoleEditorDialog editor(m_s->state(), storedRole(QStringLiteral("CAJERO")), screen.get());
    QVERIFY(!editor.isEditable());
    QVERIFY(!editor.findChild<QPushButton *>(QStringLiteral("saveRoleButton")));
    QVERIFY(!editor.editor()->findChild<QCheckBox *>(QStringLiteral("permission_pos.refund"))->isEnabled());
    // The repository refuses the save whatever the screen shows.
    Role role = storedRole(QStringLiteral("CAJERO"));
    // Empties a local copy; nothing is stored unless saveRole() accepts it. The text it returns is
    // the refusal.
    role.permissions.clear();
    QCOMPARE(m_s->state().roles().saveRole(role), std::optional<QString>(QStringLiteral("Solo un Administrador puede editar los roles.")));
}

void TestStaffSettings::overridesCycleAndReset()
{
    const QSet<QString> roleKeys{QStringLiteral("pos.view"), QStringLiteral("pos.sale")};
    // The arguments are the role's keys, the extra keys, the denied keys and whether taps count.
    // The widget is tested alone, without screen or account.
    UserPermissionOverrides editable(roleKeys, {QStringLiteral("cash.view")}, {}, true);
    // The widget is never shown, so isVisible() stays false; isVisibleTo() tells whether the
    // button would appear with it.
    QVERIFY(editable.findChild<QPushButton *>(QStringLiteral("resetOverridesButton"))->isVisible()
            || editable.findChild<QPushButton *>(QStringLiteral("resetOverridesButton"))->isVisibleTo(&editable));
    using S = UserPermissionOverrides::State;
    QCOMPARE(editable.stateOf(QStringLiteral("pos.sale")), S::Inherited);
    // A key the role includes goes from inherited to revoked to granted and back, so three taps
    // come full circle.
    editable.tap(QStringLiteral("pos.sale"));
    QCOMPARE(editable.stateOf(QStringLiteral("pos.sale")), S::Revoked);
    editable.tap(QStringLiteral("pos.sale"));
    QCOMPARE(editable.stateOf(QStringLiteral("pos.sale")), S::Granted);
    editable.tap(QStringLiteral("pos.sale"));
    QCOMPARE(editable.stateOf(QStringLiteral("pos.sale")), S::Inherited);
    // After the full circle "pos.sale" is in neither set. Only the "cash.view" given at
    // construction remains, hence the 1 in the summary.
    QCOMPARE(editable.extra(), (QSet<QString>{QStringLiteral("cash.view")}));
    QCOMPARE(editable.denied(), QSet<QString>());
    QCOMPARE(editable.findChild<QLabel *>(QStringLiteral("overridesSummary"))->text(),
             QStringLiteral("1 permisos personalizados sobre el rol."));
    // Reset also drops keys that were there from the start, not just those tapped. With nothing
    // left to reset, the button hides.
    editable.findChild<QPushButton *>(QStringLiteral("resetOverridesButton"))->click();
    QCOMPARE(editable.extra(), QSet<QString>());
    QCOMPARE(editable.findChild<QLabel *>(QStringLiteral("overridesSummary"))->text(),
             QStringLiteral("Hereda todos los permisos del rol."));
    QVERIFY(!editable.findChild<QPushButton *>(QStringLiteral("resetOverridesButton"))->isVisibleTo(&editable));

    UserPermissionOverrides readOnly(roleKeys, {}, {QStringLiteral("pos.sale")}, false);
    // One denied key is enough to show the button, but a read-only widget keeps it disabled.
    QVERIFY(readOnly.findChild<QPushButton *>(QStringLiteral("resetOverridesButton"))->isVisibleTo(&readOnly));
    QVERIFY(!readOnly.findChild<QPushButton *>(QStringLiteral("resetOverridesButton"))->isEnabled());
}

// The class is declared with Q_OBJECT in a .cpp, so its generated moc code has to be included
// below.
QTEST_MAIN(TestStaffSettings)
#include "tst_staff_settings.moc"
