// The setup wizard of a profile without users: its two steps, what its finish stores and
// refuses, its narrow layout, and the Google autofill.
#include "support/FakeGoogle.h"
#include "support/RecordingLinkOpener.h"
#include "support/ShellStateFixture.h"
#include "support/WidgetDriver.h"

#include "app/InstallationSettings.h"
#include "app/ProfileStore.h"
#include "app/SecretHashing.h"
#include "shell/LoginGate.h"
#include "shell/MainShell.h"
#include "shell/SetupWizard.h"
#include "shell/SetupWizardStepIndicator.h"
#include "shell/TitledPages.h"

#include "data/BusinessProfileQueries.h"
#include "data/PreferenceStore.h"
#include "data/ProfileKey.h"

#include "ui/SnackBar.h"
#include "ui/StyledTextField.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedLayout>
#include <QTest>

#include <memory>

// Runs the setup wizard inside a LoginGate, as a profile without users meets it, and checks what
// is then in the database, the preferences and the shell state. A test calls startWizard(), which
// builds the gate and waits for step 1, then moves on with the same buttons a user has, helped by
// fillAdministrator() for step 2. WidgetDriver finds widgets by object name below the current
// gate, so its root is set anew with each gate. Nothing may be written before the finish button
// succeeds, and a refused finish must leave no trace.
class TestSetupWizard : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ShellStateFixture> m_f;
    std::unique_ptr<LoginGate> m_gate;
    WidgetDriver m_ui;

    // Asks the gate each time because the wizard is not there for the gate's whole life: it
    // appears some time after the gate is shown and goes after a successful finish.
    SetupWizard *wizard() const { return m_gate->setupWizard(); }
    // The blanks are deliberate: the name and the e-mail must be stored trimmed, the password
    // exactly as typed. The default PIN has four digits, the fewest the wizard accepts.
    void fillAdministrator(const QString &pin = QStringLiteral("4321"))
    {
        m_ui.retype(QStringLiteral("adminNameField"), QStringLiteral("  Marta Ruiz "));
        m_ui.retype(QStringLiteral("adminEmailField"), QStringLiteral(" marta@almacen.test "));
        m_ui.retype(QStringLiteral("adminPasswordField"), QStringLiteral(" clave segura "));
        m_ui.retype(QStringLiteral("adminPinField"), pin);
    }
    QComboBox *vatChooser() const
    {
        return m_ui.find<QComboBox>(QStringLiteral("vatConditionChooser"));
    }
    // Opens the wizard and, unless vatCondition is empty, chooses the business's VAT condition.
    void startWizard(QSize size = QSize(1000, 900),
                     const QString &vatCondition = QStringLiteral("Monotributo"))
    {
        // The gate works on the fixture's state, so the users and settings a test wants to be
        // there at the start must be stored before this call.
        m_gate = std::make_unique<LoginGate>(m_f->state());
        m_gate->resize(size);
        m_gate->show();
        m_ui.setRoot(m_gate.get());
        // The wizard may appear only after the event loop has run, hence the retry. A failed check
        // in this helper ends the helper, not the calling test.
        QTRY_VERIFY(wizard());
        QCOMPARE(wizard()->currentStep(), 1);
        if (!vatCondition.isEmpty())
            vatChooser()->setCurrentText(vatCondition);
    }

private Q_SLOTS:
    void initTestCase() { registerTitledPages(); }
    void init() { m_f = std::make_unique<ShellStateFixture>(); }
    void cleanup()
    {
        // The gate was built on the fixture's state and has to go first; the other order would
        // leave it with a state that no longer exists.
        m_gate.reset();
        m_f.reset();
    }

    void finishStoresTheBusinessAndTheAdministrator();
    void prefilledNameAndCurrency();
    void businessNameComesFromTheProfile();
    void refusals_data();
    void refusals();
    void finishRefusesWhenAUserAppeared();
    void finishReplacesASettingsRecordWithoutUsers();
    void stepsGoBackAndForth();
    void secretFieldsOfferToShow_data();
    void secretFieldsOfferToShow();
    void narrowCardStacks();
    void googleFillsNameAndEmail();
};

void TestSetupWizard::finishStoresTheBusinessAndTheAdministrator()
{
    startWizard(QSize(1000, 900), QStringLiteral("Responsable Inscripto"));
    QCOMPARE(m_ui.find<QLabel>(QStringLiteral("setupWizardSubtitle"))->text(),
             QStringLiteral("Asistente de configuración inicial del comercio (Paso 1 de 2)"));
    m_ui.retype(QStringLiteral("businessNameField"), QStringLiteral("  Almacén Don Pepe "));
    m_ui.retype(QStringLiteral("taxIdField"), QStringLiteral(" 20-12345678-9 "));
    m_ui.find<QComboBox>(QStringLiteral("currencyChooser"))->setCurrentText(QStringLiteral("USD"));
    m_ui.click(QStringLiteral("continueToAdminButton"));
    QCOMPARE(wizard()->currentStep(), 2);
    QCOMPARE(m_ui.find<QLabel>(QStringLiteral("setupWizardSubtitle"))->text(),
             QStringLiteral("Asistente de configuración inicial del comercio (Paso 2 de 2)"));
    // The leading blank never reaches the PIN: the field takes digits only, six at most, so "
    // 123456" becomes "123456", which is what the hash is checked against below.
    fillAdministrator(QStringLiteral(" 123456"));
    m_ui.click(QStringLiteral("finishSetupButton"));

    // Read from the database and not from the shell state, so the check covers what was really
    // written.
    const std::optional<BusinessProfile> stored = businessProfileCollection(m_f->db()).get(kBusinessProfileId);
    QVERIFY(stored);
    QCOMPARE(stored->businessName, QStringLiteral("Almacén Don Pepe"));
    QCOMPARE(stored->taxId, QStringLiteral("20-12345678-9"));
    QCOMPARE(stored->currencySymbol, QStringLiteral("USD"));
    QCOMPARE(stored->appTheme, QStringLiteral("Claro"));
    QCOMPARE(stored->vatCondition, QStringLiteral("Responsable Inscripto"));
    // What the wizard does not ask for stays unset, except for defaults such as the theme "Claro"
    // and the paper width "80mm".
    QVERIFY(!stored->receiptFooter);
    QVERIFY(!stored->legalName);
    QCOMPARE(stored->paperWidth, QStringLiteral("80mm"));

    const QList<User> users = m_f->state().users().allUsers();
    QCOMPARE(users.size(), 1);
    const User &admin = users.first();
    QCOMPARE(admin.name, QStringLiteral("Marta Ruiz"));
    QCOMPARE(admin.email, QStringLiteral("marta@almacen.test"));
    QCOMPARE(admin.role, QStringLiteral("ADMIN"));
    QCOMPARE(admin.companyId, QStringLiteral("EMPRESA_A"));
    QVERIFY(admin.isActive);
    // The administrator's rights come from the role alone, with no additions or exclusions of
    // their own.
    QVERIFY(!admin.permissionExtras && !admin.permissionDenies);
    // The password as typed, blanks included; the PIN trimmed; both hashed.
    QVERIFY(isHashedSecret(admin.password) && isHashedSecret(admin.pinCode));
    QVERIFY(verifySecret(QStringLiteral(" clave segura "), admin.password));
    // The trimmed password must fail, or the blanks would have been lost before hashing.
    QVERIFY(!verifySecret(QStringLiteral("clave segura"), admin.password));
    QVERIFY(verifySecret(QStringLiteral("123456"), admin.pinCode));

    // Logged in and remembered; the gate shows the main shell.
    QCOMPARE(m_f->state().currentUser().value()->id, admin.id);
    // The key goes through profileKey(), so the remembered user belongs to this profile and not to
    // the whole installation.
    QCOMPARE(m_f->profile().home().preferences().intValue(profileKey(QStringLiteral("session_user_id"))), admin.id);
    QVERIFY(m_gate->mainShell());
    // The gate keeps its pages in a stacked layout, which the cast relies on. The shell must
    // already be the current page although the wizard may still exist behind it.
    QCOMPARE(static_cast<QStackedLayout *>(m_gate->layout())->currentWidget(), m_gate->mainShell());
    // The wizard is still handling the click on its own button when the gate changes pages, so it
    // can only be deleted later, and the check has to wait.
    QTRY_VERIFY(!wizard());
}

void TestSetupWizard::prefilledNameAndCurrency()
{
    startWizard(QSize(1000, 900), QString());
    QCOMPARE(m_ui.input(QStringLiteral("businessNameField"))->text(), QStringLiteral("Mi Negocio"));
    QCOMPARE(m_ui.find<QComboBox>(QStringLiteral("currencyChooser"))->currentText(), QStringLiteral("$"));
    // The VAT condition is the owner's choice: nothing is chosen for them.
    QCOMPARE(vatChooser()->currentIndex(), -1);
    QCOMPARE(vatChooser()->count(), 3);
    vatChooser()->setCurrentText(QStringLiteral("Exento"));
    m_ui.click(QStringLiteral("continueToAdminButton"));
    fillAdministrator();
    m_ui.click(QStringLiteral("finishSetupButton"));
    const std::optional<BusinessProfile> stored = businessProfileCollection(m_f->db()).get(kBusinessProfileId);
    QVERIFY(stored);
    QCOMPARE(stored->businessName, QStringLiteral("Mi Negocio"));
    QCOMPARE(stored->currencySymbol, QStringLiteral("$"));
    QCOMPARE(stored->vatCondition, QStringLiteral("Exento"));
    // A tax id left blank is stored as unset. An optional holding an empty string would count as
    // set and fail here.
    QVERIFY(!stored->taxId);
}

void TestSetupWizard::businessNameComesFromTheProfile()
{
    // The name typed in the profile picker is the business's first name.
    ProfileList list;
    // The entry must carry the current profile's id, since that is what ties the name to this
    // profile. The list is saved before the wizard starts because the field is filled in at its
    // start; without such an entry it shows "Mi Negocio".
    list.perfiles.append(
        {currentProfileId(), QStringLiteral("Kiosco La Esquina"), DateTime::now()});
    ProfileStore::instance().saveProfileList(list);
    startWizard();
    QCOMPARE(m_ui.input(QStringLiteral("businessNameField"))->text(),
             QStringLiteral("Kiosco La Esquina"));
}

// Each row spoils one thing and names the step where the wizard must end up. Mistakes in the
// administrator's data stay on step 2, while a missing name or VAT condition leads back to step 1,
// where it can be corrected.
void TestSetupWizard::refusals_data()
{
    QTest::addColumn<QString>("adminName");
    QTest::addColumn<QString>("pin");
    QTest::addColumn<bool>("clearBusinessName");
    QTest::addColumn<bool>("clearVatCondition");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("stepAfter");

    QTest::newRow("no administrator name")
        << QStringLiteral("  ") << QStringLiteral("4321") << false << false
        << QStringLiteral("Completá todos los datos del Administrador.") << 2;
    QTest::newRow("no PIN") << QStringLiteral("Marta") << QString() << false << false
                            << QStringLiteral("Completá todos los datos del Administrador.") << 2;
    // "123" is one digit short of the minimum and gets a message of its own, unlike an empty PIN,
    // which counts as missing data.
    QTest::newRow("three-digit PIN")
        << QStringLiteral("Marta") << QStringLiteral("123") << false << false
        << QStringLiteral("El PIN de caja debe tener al menos 4 dígitos.") << 2;
    QTest::newRow("business name emptied after step 1")
        << QStringLiteral("Marta") << QStringLiteral("4321") << true << false
        << QStringLiteral("Ingresá el nombre de tu negocio en el paso 1 (Negocio).") << 1;
    QTest::newRow("VAT condition unset after step 1")
        << QStringLiteral("Marta") << QStringLiteral("4321") << false << true
        << QStringLiteral("Elegí la condición frente al IVA de tu negocio en el paso 1 (Negocio).")
        << 1;
}

void TestSetupWizard::refusals()
{
    QFETCH(QString, adminName);
    QFETCH(QString, pin);
    QFETCH(bool, clearBusinessName);
    QFETCH(bool, clearVatCondition);
    QFETCH(QString, message);
    QFETCH(int, stepAfter);

    startWizard();
    // Step 1 lets the user pass because startWizard() has chosen a VAT condition and the name is
    // prefilled. The rows that spoil step 1 do it afterwards, so only the finish can notice.
    m_ui.click(QStringLiteral("continueToAdminButton"));
    fillAdministrator(pin);
    m_ui.retype(QStringLiteral("adminNameField"), adminName);
    if (clearBusinessName) {
        // setCurrentStep() changes the step without the check made by the continue button, which
        // would refuse the blank name and never reach step 2 again.
        wizard()->setCurrentStep(1);
        m_ui.retype(QStringLiteral("businessNameField"), QStringLiteral(" "));
        wizard()->setCurrentStep(2);
    }
    // Step 2 is showing, but the chooser of step 1 still exists and can be changed where it is.
    if (clearVatCondition)
        vatChooser()->setCurrentIndex(-1);
    m_ui.click(QStringLiteral("finishSetupButton"));
    QCOMPARE(m_ui.snackText(), message);
    QCOMPARE(m_ui.snackKind(), SnackKind::Warning);
    QCOMPARE(wizard()->currentStep(), stepAfter);
    // A refusal is complete: no user, no settings record and nobody logged in.
    QCOMPARE(m_f->state().users().countUsers(), 0);
    QVERIFY(!businessProfileCollection(m_f->db()).get(kBusinessProfileId));
    QVERIFY(!m_f->state().currentUser().value());
}

void TestSetupWizard::finishRefusesWhenAUserAppeared()
{
    startWizard();
    m_ui.click(QStringLiteral("continueToAdminButton"));
    fillAdministrator();
    // The user is added when the wizard is already open and filled in, so the finish has to look
    // for users again and cannot rely on what was true at its start.
    m_f->addUser(QStringLiteral("Ana"), QStringLiteral("CAJERO"), quickHash(QStringLiteral("2468")));
    // Counted after Ana was added, so her own row does not matter. An unchanged total after the
    // click means that the refused finish wrote nothing at all, not even something it later took
    // back.
    const qint64 changes = m_f->totalChanges();

    m_ui.click(QStringLiteral("finishSetupButton"));
    QCOMPARE(m_ui.snackText(), QStringLiteral("Error al inicializar el sistema: este perfil ya tiene usuarios."));
    // An error and not the warning used in refusals(): the data typed in is fine, and it is the
    // profile that cannot be set up.
    QCOMPARE(m_ui.snackKind(), SnackKind::Error);
    QCOMPARE(m_f->totalChanges(), changes);
    QVERIFY(!m_f->state().currentUser().value());
    // The wizard stays usable.
    QVERIFY(wizard());
    QVERIFY(m_ui.find<QPushButton>(QStringLiteral("finishSetupButton"))->isEnabled());
}

void TestSetupWizard::finishReplacesASettingsRecordWithoutUsers()
{
    // A record left without any user (an earlier attempt, a reading of the settings) must not
    // keep the profile in the wizard.
    BusinessProfile earlier = initBusinessProfile();
    earlier.businessName = QStringLiteral("Intento anterior");
    earlier.vatCondition = QStringLiteral("Exento");
    // The wizard has no field for the footer, so its absence afterwards shows that the old record
    // was replaced as a whole and not merged with the new values.
    earlier.receiptFooter = QStringLiteral("Pie viejo");
    m_f->state().settings().saveSettings(earlier);
    startWizard(QSize(1000, 900), QStringLiteral("Monotributo"));
    m_ui.retype(QStringLiteral("businessNameField"), QStringLiteral("Kiosco Sol"));
    m_ui.click(QStringLiteral("continueToAdminButton"));
    fillAdministrator();
    m_ui.click(QStringLiteral("finishSetupButton"));

    // Still one record: the finish writes over the earlier one under the same id and adds no
    // second.
    QCOMPARE(businessProfileCollection(m_f->db()).count(), 1);
    const std::optional<BusinessProfile> stored = businessProfileCollection(m_f->db()).get(kBusinessProfileId);
    QCOMPARE(stored->businessName, QStringLiteral("Kiosco Sol"));
    QCOMPARE(stored->vatCondition, QStringLiteral("Monotributo"));
    QVERIFY(!stored->receiptFooter);
    QCOMPARE(m_f->state().users().countUsers(), 1);
    QVERIFY(m_f->state().currentUser().value());
    QTRY_VERIFY(m_gate->mainShell());
}

void TestSetupWizard::stepsGoBackAndForth()
{
    // The empty second argument leaves the VAT condition unchosen, so both refusals of step 1 can
    // be met one after the other, the name first.
    startWizard(QSize(1000, 900), QString());
    m_ui.retype(QStringLiteral("businessNameField"), QStringLiteral("   "));
    m_ui.click(QStringLiteral("continueToAdminButton"));
    QCOMPARE(m_ui.snackText(), QStringLiteral("Ingresá el nombre de tu negocio."));
    QCOMPARE(wizard()->currentStep(), 1);
    m_ui.retype(QStringLiteral("businessNameField"), QStringLiteral("Kiosco"));
    m_ui.click(QStringLiteral("continueToAdminButton"));
    QCOMPARE(m_ui.snackText(), QStringLiteral("Elegí la condición frente al IVA de tu negocio."));
    QCOMPARE(wizard()->currentStep(), 1);
    vatChooser()->setCurrentText(QStringLiteral("Monotributo"));
    m_ui.click(QStringLiteral("continueToAdminButton"));
    m_ui.retype(QStringLiteral("adminNameField"), QStringLiteral("Marta"));
    // Going back and forth must not lose what was typed in step 2; the name is read again after
    // the return.
    m_ui.click(QStringLiteral("setupBackButton"));
    QCOMPARE(wizard()->currentStep(), 1);
    m_ui.click(QStringLiteral("continueToAdminButton"));
    QCOMPARE(m_ui.input(QStringLiteral("adminNameField"))->text(), QStringLiteral("Marta"));

    // The finished step's circle leads back; the later one does not lead forward.
    auto *steps = m_ui.find<SetupWizardStepIndicator>(QStringLiteral("setupWizardSteps"));
    // The circles count from 0 and the steps from 1, so circleRect(0) belongs to step 1.
    QTest::mouseClick(steps, Qt::LeftButton, {}, steps->circleRect(0).center());
    QCOMPARE(wizard()->currentStep(), 1);
    // A jump from here would get past the checks that the continue button makes on step 1.
    QTest::mouseClick(steps, Qt::LeftButton, {}, steps->circleRect(1).center());
    QCOMPARE(wizard()->currentStep(), 1);

    // The PIN takes digits only, six at most.
    m_ui.click(QStringLiteral("continueToAdminButton"));
    m_ui.retype(QStringLiteral("adminPinField"), QStringLiteral("98x7 6543"));
    // From "98x7 6543" the letter and the blank are dropped, leaving 9876543; the seventh digit is
    // over the limit, so the 3 is refused.
    QCOMPARE(m_ui.input(QStringLiteral("adminPinField"))->text(), QStringLiteral("987654"));
}

void TestSetupWizard::secretFieldsOfferToShow_data()
{
    QTest::addColumn<QString>("field");
    QTest::newRow("password") << QStringLiteral("adminPasswordField");
    QTest::newRow("PIN") << QStringLiteral("adminPinField");
}

void TestSetupWizard::secretFieldsOfferToShow()
{
    QFETCH(QString, field);
    startWizard();
    m_ui.click(QStringLiteral("continueToAdminButton"));
    auto *secret = m_ui.find<StyledTextField>(field);
    // The eye shows what it does: open while the text is hidden, crossed out while shown.
    QCOMPARE(secret->lineEdit()->echoMode(), QLineEdit::Password);
    // The property names the icon the action currently has, so the test can compare a word instead
    // of pixels.
    QCOMPARE(secret->visibilityAction()->property("shows").toString(), QStringLiteral("eye"));
    secret->visibilityAction()->trigger();
    QCOMPARE(secret->lineEdit()->echoMode(), QLineEdit::Normal);
    QCOMPARE(secret->visibilityAction()->property("shows").toString(), QStringLiteral("eyeOff"));
}

void TestSetupWizard::narrowCardStacks()
{
    // The caption is the label marked "muted" inside the field. Without one the result is an empty
    // string, which fails the comparison in the caller.
    const auto label = [this](const QString &field) {
        for (QLabel *text : m_ui.find<StyledTextField>(field)->findChildren<QLabel *>()) {
            if (text->property("textRole").toString() == QLatin1String("muted"))
                return text->text();
        }
        return QString();
    };
    startWizard(QSize(1000, 900));
    QCOMPARE(label(QStringLiteral("taxIdField")), QStringLiteral("CUIT / Identificación Fiscal (Opcional)"));
    // Both positions are mapped into the wizard because the two widgets have different parents. A
    // larger x means that the currency stands to the right of the tax id.
    QVERIFY(m_ui.find<QComboBox>(QStringLiteral("currencyChooser"))->mapTo(wizard(), QPoint()).x()
            > m_ui.input(QStringLiteral("taxIdField"))->mapTo(wizard(), QPoint()).x());

    m_gate->resize(480, 800);
    // The shorter caption marks the change to the narrow layout, so waiting for it also makes sure
    // that the steps below work on the new arrangement.
    QTRY_COMPARE(label(QStringLiteral("taxIdField")), QStringLiteral("CUIT / Identificación Fiscal"));
    m_ui.click(QStringLiteral("continueToAdminButton"));
    auto *finish = m_ui.find<QPushButton>(QStringLiteral("finishSetupButton"));
    auto *back = m_ui.find<QPushButton>(QStringLiteral("setupBackButton"));
    // In the narrow card the finish button stands above the back button instead of sharing a row
    // with it.
    QTRY_VERIFY(finish->mapTo(wizard(), QPoint()).y() < back->mapTo(wizard(), QPoint()).y());
    // Stacked, the finish button takes nearly the whole line: in a parent 400 pixels wide it must
    // be wider than 320.
    QVERIFY(finish->width() > back->parentWidget()->width() * 0.8);
}

void TestSetupWizard::googleFillsNameAndEmail()
{
    FakeGoogle google;
    RecordingLinkOpener opener;
    InstallationSettings installation;
    // The client data and all three addresses come from the fake service, so the look-up runs its
    // normal course without leaving the test.
    installation.googleClientId = google.clientId;
    installation.googleClientSecret = google.clientSecret;
    installation.googleAuthorizationUrl = google.authorizationUrl().toString();
    installation.googleTokenUrl = google.tokenUrl().toString();
    installation.googleUserInfoUrl = google.userInfoUrl().toString();
    InstallationSettings::setInstance(&installation);

    startWizard();
    m_ui.click(QStringLiteral("continueToAdminButton"));
    m_ui.click(QStringLiteral("googleAutofillButton"));
    // The link is opened some time after the click. Its address goes to approve(), which plays the
    // user agreeing on that page.
    QTRY_VERIFY(!opener.opened().isEmpty());
    google.approve(opener.opened().last());
    QTRY_COMPARE(m_ui.input(QStringLiteral("adminEmailField"))->text(), QStringLiteral("ana.gomez@gmail.com"));
    // No retry here: the name must be filled in together with the e-mail that was just waited for.
    QCOMPARE(m_ui.input(QStringLiteral("adminNameField"))->text(), QStringLiteral("Ana Gómez"));
    QCOMPARE(m_ui.snackText(), QStringLiteral("Datos autocompletados desde Google: ana.gomez@gmail.com"));
    // Nothing is stored before the finish.
    QCOMPARE(m_f->state().users().countUsers(), 0);

    // A cancelled look-up changes nothing and says nothing.
    delete m_ui.snackBar();
    // The name differs from the one Google gave, so an overwrite would show. The earlier snack bar
    // was deleted just before, so one found at the end could only come from the cancelled look-up.
    m_ui.retype(QStringLiteral("adminNameField"), QStringLiteral("Marta"));
    m_ui.click(QStringLiteral("googleAutofillButton"));
    QTRY_COMPARE(opener.opened().size(), 2);
    google.deny(opener.opened().last());
    // The button is enabled again when the look-up is over. Without this wait the checks below
    // could pass simply because the refusal had not arrived yet.
    QTRY_VERIFY(m_ui.find<QPushButton>(QStringLiteral("googleAutofillButton"))->isEnabled());
    QCOMPARE(m_ui.input(QStringLiteral("adminNameField"))->text(), QStringLiteral("Marta"));
    QVERIFY(!m_ui.snackBar());
    // The registered object is a local variable of this test, so the pointer has to be cleared
    // before the function ends.
    InstallationSettings::setInstance(nullptr);
}

// QTEST_MAIN supplies main() and the QApplication that widgets need, so this class makes a program
// of its own. The moc output is included after it because the class with Q_OBJECT is defined in a
// .cpp.
QTEST_MAIN(TestSetupWizard)
#include "tst_setup_wizard.moc"
