// The two ways out on the login card: administrator recovery with a code, and the reset that
// empties the database and opens the setup wizard.
#include "support/FixedClock.h"
#include "support/RecoveryCodeSigner.h"
#include "support/ShellStateFixture.h"
#include "support/WidgetDriver.h"

#include "app/DefaultRoles.h"
#include "app/InstallationSettings.h"
#include "app/RecoveryCodes.h"
#include "app/SecretHashing.h"
#include "shell/LoginGate.h"
#include "shell/LoginScreen.h"
#include "shell/RecoveryCodeDialog.h"
#include "shell/ResetSystemDialog.h"
#include "shell/SetupWizard.h"
#include "shell/TitledPages.h"

#include "data/BusinessProfileQueries.h"
#include "data/PreferenceStore.h"
#include "data/ProfileKey.h"

#include "ui/SnackBar.h"
#include "ui/StyledTextField.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedLayout>
#include <QTest>

#include <memory>

namespace {

// In seconds since the epoch, the unit in which the codes' expiry is given; the fixed clock takes
// microseconds, hence the factor of 1000000 in init().
constexpr qint64 kNow = 1767225600;
// The signer is set up with this key and the codes are signed for it, so both sides have to use
// the same value.
const QString kAccountKey = QStringLiteral("lic-7f3a-kiosco");

} // namespace

// The signer is made once for the whole run, while clock, database and gate are rebuilt for each
// test. The login card's dialogs stay open without blocking the test, so they are driven directly,
// each through its own WidgetDriver.
class TestRecoveryScreens : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<RecoveryCodeSigner> m_signer;
    std::unique_ptr<FixedClock> m_clock;
    std::unique_ptr<ShellStateFixture> m_f;
    std::unique_ptr<LoginGate> m_gate;
    // The user as it was when added. Its id stays valid, but its hashes do not follow a recovery,
    // so tests read the user again from the database.
    User m_admin;

    WidgetDriver m_ui;

    QString signedCode(qint64 expiry) const { return m_signer->sign(expiry, kAccountKey); }
    void startGate()
    {
        // Called by each test and not by init(), so that a test can add users or change the
        // installation settings before the gate exists.
        m_gate = std::make_unique<LoginGate>(m_f->state());
        m_gate->resize(1000, 800);
        m_gate->show();
        m_ui.setRoot(m_gate.get());
        // The login page may become current only after some turns of the event loop, so this
        // retries instead of checking once.
        QTRY_COMPARE(static_cast<QStackedLayout *>(m_gate->layout())->currentWidget(), m_gate->loginScreen());
    }
    template<typename Dialog> Dialog *openDialog(const QString &link)
    {
        m_ui.click(link);
        Dialog *dialog = m_gate->findChild<Dialog *>();
        // Stops the whole run instead of returning null, so callers can use the dialog without a
        // check of their own.
        if (!dialog || !dialog->isVisible())
            qFatal("the dialog did not open");
        return dialog;
    }

private Q_SLOTS:
    void initTestCase()
    {
        registerTitledPages();
        m_signer = std::make_unique<RecoveryCodeSigner>(kAccountKey);
    }
    void cleanupTestCase() { m_signer.reset(); }
    void init()
    {
        // The clock comes first, so that whatever the fixture creates already sees the fixed time.
        m_clock = std::make_unique<FixedClock>(DateTime::fromMicrosecondsSinceEpoch(kNow * 1000000));
        m_f = std::make_unique<ShellStateFixture>();
        // The first hash is the PIN and the second the password. The administrator and the cashier
        // are the two users that reset() counts later.
        m_admin = m_f->addUser(QStringLiteral("Jefa"), kAdminRoleCode, quickHash(QStringLiteral("9999")),
                               quickHash(QStringLiteral("clave-jefa")));
        m_f->addUser(QStringLiteral("Caja"), QStringLiteral("CAJERO"), quickHash(QStringLiteral("1111")),
                     quickHash(QStringLiteral("clave-caja")));
        m_f->state().settings().loadOrCreateSettings();
    }
    void cleanup()
    {
        // The gate works on the fixture's state, so it goes first, and the clock goes last.
        m_gate.reset();
        m_f.reset();
        m_clock.reset();
    }

    void recoveryCodeSetsNewCredentials();
    void recoveryChoosesAmongAdministrators();
    void recoveryWithoutAVerifyingKeyAsksForNoCode();
    void reset_data();
    void reset();
};

void TestRecoveryScreens::recoveryCodeSetsNewCredentials()
{
    startGate();
    auto *dialog = openDialog<RecoveryCodeDialog>(QStringLiteral("recoverAccessLink"));
    WidgetDriver dialogUi(dialog);
    auto *error = dialogUi.find<QLabel>(QStringLiteral("recoveryError"));
    QCOMPARE(dialogUi.find<QLabel>(QStringLiteral("recoveryTitle"))->text(), QStringLiteral("Recuperar clave"));

    // A code without the expected prefix gets a message of its own, and the dialog stays on the
    // code step.
    dialogUi.type(QStringLiteral("recoveryCodeField"), QStringLiteral("ABC-123"));
    dialogUi.click(QStringLiteral("validateCodeButton"));
    QCOMPARE(error->text(), QStringLiteral("El código debe empezar con RST-."));
    QVERIFY(error->isVisible());

    // type() adds to what the field holds, so the refused text is cleared first.
    dialogUi.find<StyledTextField>(QStringLiteral("recoveryCodeField"))->setText(QString());
    // Two edges at once: blanks around a pasted code are ignored, and a code that expires exactly
    // at the current second is still accepted.
    dialogUi.type(QStringLiteral("recoveryCodeField"), QStringLiteral("  ") + signedCode(kNow) + QStringLiteral(" "));
    dialogUi.click(QStringLiteral("validateCodeButton"));
    QVERIFY(!error->isVisible());
    QCOMPARE(dialogUi.find<QLabel>(QStringLiteral("recoveryTitle"))->text(),
             QStringLiteral("Nueva clave de administrador"));
    QCOMPARE(dialogUi.find<QLabel>(QStringLiteral("recoveryAdministrator"))->text(), QStringLiteral("Usuario: Jefa"));
    // With a single administrator there is nothing to choose, so the name is shown as text and the
    // chooser stays hidden.
    QVERIFY(!dialogUi.find<QComboBox>(QStringLiteral("recoveryAdministratorChooser"))->isVisible());

    // Five characters, one short of the minimum of six; the PIN is acceptable, so the message can
    // only be about the password.
    dialogUi.type(QStringLiteral("newPasswordField"), QStringLiteral("corta"));
    dialogUi.type(QStringLiteral("repeatPasswordField"), QStringLiteral("corta"));
    dialogUi.type(QStringLiteral("newPinField"), QStringLiteral("8642"));
    dialogUi.click(QStringLiteral("saveCredentialsButton"));
    QCOMPARE(error->text(), QStringLiteral("La clave debe tener al menos 6 caracteres."));

    // Added to the "corta" already in both fields, which makes "corta-nueva", the password
    // verified below. The fields therefore keep their text after a refusal.
    dialogUi.type(QStringLiteral("newPasswordField"), QStringLiteral("-nueva"));
    dialogUi.type(QStringLiteral("repeatPasswordField"), QStringLiteral("-nueva"));
    dialogUi.find<StyledTextField>(QStringLiteral("newPinField"))->setText(QString());
    // The field stops at six digits: of "8642137" the last one is dropped, and "864213" is what
    // gets stored.
    dialogUi.type(QStringLiteral("newPinField"), QStringLiteral("8642137"));
    QCOMPARE(dialogUi.find<StyledTextField>(QStringLiteral("newPinField"))->text(), QStringLiteral("864213"));
    dialogUi.click(QStringLiteral("saveCredentialsButton"));

    // The dialog is destroyed after it closes, in a later turn of the event loop, so its absence
    // is waited for.
    QTRY_VERIFY(!m_gate->findChild<RecoveryCodeDialog *>());
    QCOMPARE(m_ui.snackText(), QStringLiteral("Clave y PIN actualizados. Ya podés iniciar sesión."));
    QCOMPARE(m_ui.snackKind(), SnackKind::Success);
    const User stored = *m_f->state().users().userById(m_admin.id);
    QVERIFY(verifySecret(QStringLiteral("corta-nueva"), stored.password));
    QVERIFY(verifySecret(QStringLiteral("864213"), stored.pinCode));
    // Recovery changes the credentials but signs nobody in.
    QVERIFY(!m_f->state().currentUser().value());

    // The same code, once used, is refused.
    dialog = openDialog<RecoveryCodeDialog>(QStringLiteral("recoverAccessLink"));
    // The driver is pointed at the new dialog, and the error label is looked up again below,
    // because the earlier pointer belonged to the dialog that is gone.
    dialogUi.setRoot(dialog);
    dialogUi.type(QStringLiteral("recoveryCodeField"), signedCode(kNow));
    dialogUi.click(QStringLiteral("validateCodeButton"));
    QCOMPARE(dialogUi.find<QLabel>(QStringLiteral("recoveryError"))->text(),
             QStringLiteral("Este código ya se usó. Generá uno nuevo en el panel."));
    dialogUi.click(QStringLiteral("cancelButton"));
    QTRY_VERIFY(!m_gate->findChild<RecoveryCodeDialog *>());
}

void TestRecoveryScreens::recoveryChoosesAmongAdministrators()
{
    // Added before the gate starts, which makes two administrators beside the cashier.
    const User second = m_f->addUser(QStringLiteral("Socio"), kAdminRoleCode, quickHash(QStringLiteral("7777")),
                                     quickHash(QStringLiteral("clave-socio")));
    startGate();
    auto *dialog = openDialog<RecoveryCodeDialog>(QStringLiteral("recoverAccessLink"));
    WidgetDriver dialogUi(dialog);
    // Expires one hour after the fixed time, the ordinary case of a code still within its term.
    dialogUi.type(QStringLiteral("recoveryCodeField"), signedCode(kNow + 3600));
    dialogUi.click(QStringLiteral("validateCodeButton"));
    QCOMPARE(dialogUi.find<QLabel>(QStringLiteral("recoveryAdministrator"))->text(),
             QStringLiteral("Administrador a recuperar:"));
    auto *chooser = dialogUi.find<QComboBox>(QStringLiteral("recoveryAdministratorChooser"));
    QVERIFY(chooser->isVisible());
    // Two entries for three users: the cashier is not offered. Jefa comes first and is
    // preselected, so the test moves to the second entry to show that the choice is respected.
    QCOMPARE(chooser->count(), 2);
    QCOMPARE(chooser->currentText(), QStringLiteral("Jefa"));
    chooser->setCurrentIndex(1);
    dialogUi.type(QStringLiteral("newPasswordField"), QStringLiteral("socio-nuevo"));
    dialogUi.type(QStringLiteral("repeatPasswordField"), QStringLiteral("socio-nuevo"));
    dialogUi.type(QStringLiteral("newPinField"), QStringLiteral("3141"));
    dialogUi.click(QStringLiteral("saveCredentialsButton"));
    QTRY_VERIFY(!m_gate->findChild<RecoveryCodeDialog *>());
    QVERIFY(verifySecret(QStringLiteral("socio-nuevo"), m_f->state().users().userById(second.id)->password));
    // The administrator who was not chosen keeps the old password.
    QVERIFY(verifySecret(QStringLiteral("clave-jefa"), m_f->state().users().userById(m_admin.id)->password));
}

void TestRecoveryScreens::recoveryWithoutAVerifyingKeyAsksForNoCode()
{
    // A copy of the working settings in which only the verifying key differs, so the changed
    // dialog can be due to nothing else. It is put in place before the gate and the dialog are
    // created.
    InstallationSettings placeholder = m_signer->settings();
    placeholder.recoveryVerifyingKey = QString(43, QLatin1Char('A'));
    InstallationSettings::setInstance(&placeholder);
    startGate();
    auto *dialog = openDialog<RecoveryCodeDialog>(QStringLiteral("recoverAccessLink"));
    WidgetDriver dialogUi(dialog);
    QCOMPARE(dialogUi.find<QLabel>(QStringLiteral("recoveryIntro"))->text(),
             QStringLiteral("La recuperación por código no está configurada en esta instalación."));
    // No code could be checked, so the field and its button are hidden, and the one way on is the
    // cancel button, now labelled "Cerrar".
    QVERIFY(!dialogUi.find<StyledTextField>(QStringLiteral("recoveryCodeField"))->isVisible());
    QVERIFY(!dialogUi.find<QPushButton>(QStringLiteral("validateCodeButton"))->isVisible());
    QCOMPARE(dialogUi.find<QPushButton>(QStringLiteral("cancelButton"))->text(), QStringLiteral("Cerrar"));
    dialogUi.click(QStringLiteral("cancelButton"));
    QTRY_VERIFY(!m_gate->findChild<RecoveryCodeDialog *>());
    // The signer serves the whole run, so its own settings take over again for the tests that
    // follow.
    m_signer->install();
}

void TestRecoveryScreens::reset_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<bool>("resets");
    QTest::addColumn<QString>("message");

    const QString refused = QStringLiteral("Credenciales incorrectas o usuario sin permisos de Administrador.");
    // The blanks around the address are part of the case: they must not make valid credentials
    // fail.
    QTest::newRow("administrator") << QStringLiteral(" jefa@negocio.test ") << QStringLiteral("clave-jefa") << true
                                   << true
                                   << QStringLiteral("Sistema reiniciado. Abriendo Asistente de Configuración...");
    // Password and address match, but the role is not administrator. The reply is the same as for
    // a wrong password, so it does not tell which of the two was at fault.
    QTest::newRow("cashier") << QStringLiteral("caja@negocio.test") << QStringLiteral("clave-caja") << true << false
                             << refused;
    QTest::newRow("wrong password") << QStringLiteral("jefa@negocio.test") << QStringLiteral("clave") << true << false
                                    << refused;
    // Valid credentials are typed and then cancelled, so nothing but the button prevents the
    // reset. No message is expected.
    QTest::newRow("cancelled") << QStringLiteral("jefa@negocio.test") << QStringLiteral("clave-jefa") << false << false
                               << QString();
}

void TestRecoveryScreens::reset()
{
    QFETCH(QString, email);
    QFETCH(QString, password);
    QFETCH(bool, confirm);
    QFETCH(bool, resets);
    QFETCH(QString, message);

    startGate();
    // Counted once the gate is up, so that writes made while it starts are left out of the
    // comparison at the end.
    const qint64 changes = m_f->totalChanges();
    auto *dialog = openDialog<ResetSystemDialog>(QStringLiteral("resetSystemLink"));
    WidgetDriver dialogUi(dialog);
    dialogUi.type(QStringLiteral("resetEmailField"), email);
    dialogUi.type(QStringLiteral("resetPasswordField"), password);
    dialogUi.click(confirm ? QStringLiteral("confirmResetButton") : QStringLiteral("cancelButton"));
    // The dialog closes for all four cases, a refusal included; the outcome is told on the gate
    // behind it.
    QTRY_VERIFY(!m_gate->findChild<ResetSystemDialog *>());

    QCOMPARE(m_ui.snackText(), message);
    // After a cancel there is no snack bar whose kind could be checked.
    if (!message.isEmpty())
        QCOMPARE(m_ui.snackKind(), resets ? SnackKind::Success : SnackKind::Error);
    QVERIFY(!m_f->state().currentUser().value());
    // A reset leaves no user at all and no business profile; otherwise the two users from init()
    // are still there.
    QCOMPARE(m_f->state().users().countUsers(), resets ? 0 : 2);
    QCOMPARE(businessProfileCollection(m_f->db()).get(kBusinessProfileId).has_value(), !resets);
    if (resets) {
        QCOMPARE(static_cast<QStackedLayout *>(m_gate->layout())->currentWidget(), m_gate->setupWizard());
    } else {
        // An unchanged count shows that a refused or cancelled reset wrote nothing to the
        // database, not even a change that left the number of users as it was.
        QCOMPARE(m_f->totalChanges(), changes);
        QCOMPARE(static_cast<QStackedLayout *>(m_gate->layout())->currentWidget(), m_gate->loginScreen());
    }
}

QTEST_MAIN(TestRecoveryScreens)
#include "tst_recovery_screens.moc"
