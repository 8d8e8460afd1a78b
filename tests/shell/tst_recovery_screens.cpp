// The two ways out on the login card: administrator recovery with a code, and the reset that
// empties the database and opens the setup wizard.
#include "support/ShellStateFixture.h"
#include "support/FixedClock.h"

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

#include <sodium.h>

#include <memory>

namespace {

constexpr qint64 kNow = 1767225600;
const QString kAccountKey = QStringLiteral("lic-7f3a-kiosco");

QString base64Url(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

template<typename T> T *child(QWidget *parent, const QString &name)
{
    T *widget = parent->findChild<T *>(name);
    if (!widget)
        qFatal("no widget %s", qPrintable(name));
    return widget;
}

void type(QWidget *parent, const QString &field, const QString &text)
{
    QTest::keyClicks(child<StyledTextField>(parent, field)->lineEdit(), text);
}

void click(QWidget *parent, const QString &button)
{
    QTest::mouseClick(child<QPushButton>(parent, button), Qt::LeftButton);
}

} // namespace

class TestRecoveryScreens : public QObject
{
    Q_OBJECT

private:
    unsigned char m_publicKey[crypto_sign_PUBLICKEYBYTES];
    unsigned char m_secretKey[crypto_sign_SECRETKEYBYTES];
    InstallationSettings m_installation;
    std::unique_ptr<FixedClock> m_clock;
    std::unique_ptr<ShellStateFixture> m_f;
    std::unique_ptr<LoginGate> m_gate;
    User m_admin;

    QString signedCode(qint64 expiry)
    {
        const QByteArray message = buildRecoveryMessage(expiry, kAccountKey);
        QByteArray signature(crypto_sign_BYTES, '\0');
        crypto_sign_detached(reinterpret_cast<unsigned char *>(signature.data()), nullptr,
                             reinterpret_cast<const unsigned char *>(message.constData()), size_t(message.size()),
                             m_secretKey);
        return QStringLiteral("RST-%1-%2").arg(expiry).arg(base64Url(signature));
    }
    void startGate()
    {
        m_gate = std::make_unique<LoginGate>(m_f->state());
        m_gate->resize(1000, 800);
        m_gate->show();
        QTRY_COMPARE(static_cast<QStackedLayout *>(m_gate->layout())->currentWidget(), m_gate->loginScreen());
    }
    template<typename Dialog> Dialog *openDialog(const QString &link)
    {
        click(m_gate.get(), link);
        Dialog *dialog = m_gate->findChild<Dialog *>();
        if (!dialog || !dialog->isVisible())
            qFatal("the dialog did not open");
        return dialog;
    }
    QString snackText() const
    {
        const SnackBar *snack = currentSnackBar(m_gate.get());
        return snack ? snack->text() : QString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        registerTitledPages();
        QVERIFY(sodium_init() >= 0);
        crypto_sign_keypair(m_publicKey, m_secretKey);
        m_installation.recoveryVerifyingKey =
            base64Url(QByteArray(reinterpret_cast<const char *>(m_publicKey), sizeof m_publicKey));
        m_installation.cloudAccountKey = kAccountKey;
        InstallationSettings::setInstance(&m_installation);
    }
    void cleanupTestCase() { InstallationSettings::setInstance(nullptr); }
    void init()
    {
        m_clock = std::make_unique<FixedClock>(DateTime::fromMicrosecondsSinceEpoch(kNow * 1000000));
        m_f = std::make_unique<ShellStateFixture>();
        m_admin = m_f->addUser(QStringLiteral("Jefa"), kAdminRoleCode, quickHash(QStringLiteral("9999")),
                               quickHash(QStringLiteral("clave-jefa")));
        m_f->addUser(QStringLiteral("Caja"), QStringLiteral("CAJERO"), quickHash(QStringLiteral("1111")),
                     quickHash(QStringLiteral("clave-caja")));
        m_f->state().settings().loadOrCreateSettings();
    }
    void cleanup()
    {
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
    auto *error = child<QLabel>(dialog, QStringLiteral("recoveryError"));
    QCOMPARE(child<QLabel>(dialog, QStringLiteral("recoveryTitle"))->text(), QStringLiteral("Recuperar clave"));

    type(dialog, QStringLiteral("recoveryCodeField"), QStringLiteral("ABC-123"));
    click(dialog, QStringLiteral("validateCodeButton"));
    QCOMPARE(error->text(), QStringLiteral("El código debe empezar con RST-."));
    QVERIFY(error->isVisible());

    child<StyledTextField>(dialog, QStringLiteral("recoveryCodeField"))->setText(QString());
    type(dialog, QStringLiteral("recoveryCodeField"), QStringLiteral("  ") + signedCode(kNow) + QStringLiteral(" "));
    click(dialog, QStringLiteral("validateCodeButton"));
    QVERIFY(!error->isVisible());
    QCOMPARE(child<QLabel>(dialog, QStringLiteral("recoveryTitle"))->text(),
             QStringLiteral("Nueva clave de administrador"));
    QCOMPARE(child<QLabel>(dialog, QStringLiteral("recoveryAdministrator"))->text(), QStringLiteral("Usuario: Jefa"));
    QVERIFY(!child<QComboBox>(dialog, QStringLiteral("recoveryAdministratorChooser"))->isVisible());

    type(dialog, QStringLiteral("newPasswordField"), QStringLiteral("corta"));
    type(dialog, QStringLiteral("repeatPasswordField"), QStringLiteral("corta"));
    type(dialog, QStringLiteral("newPinField"), QStringLiteral("8642"));
    click(dialog, QStringLiteral("saveCredentialsButton"));
    QCOMPARE(error->text(), QStringLiteral("La clave debe tener al menos 6 caracteres."));

    type(dialog, QStringLiteral("newPasswordField"), QStringLiteral("-nueva"));
    type(dialog, QStringLiteral("repeatPasswordField"), QStringLiteral("-nueva"));
    child<StyledTextField>(dialog, QStringLiteral("newPinField"))->setText(QString());
    type(dialog, QStringLiteral("newPinField"), QStringLiteral("8642137"));
    QCOMPARE(child<StyledTextField>(dialog, QStringLiteral("newPinField"))->text(), QStringLiteral("864213"));
    click(dialog, QStringLiteral("saveCredentialsButton"));

    QTRY_VERIFY(!m_gate->findChild<RecoveryCodeDialog *>());
    QCOMPARE(snackText(), QStringLiteral("Clave y PIN actualizados. Ya podés iniciar sesión."));
    QCOMPARE(currentSnackBar(m_gate.get())->kind(), SnackKind::Success);
    const User stored = *m_f->state().users().userById(m_admin.id);
    QVERIFY(verifySecret(QStringLiteral("corta-nueva"), stored.password));
    QVERIFY(verifySecret(QStringLiteral("864213"), stored.pinCode));
    QVERIFY(!m_f->state().currentUser().value());

    // The same code, once used, is refused.
    dialog = openDialog<RecoveryCodeDialog>(QStringLiteral("recoverAccessLink"));
    type(dialog, QStringLiteral("recoveryCodeField"), signedCode(kNow));
    click(dialog, QStringLiteral("validateCodeButton"));
    QCOMPARE(child<QLabel>(dialog, QStringLiteral("recoveryError"))->text(),
             QStringLiteral("Este código ya se usó. Generá uno nuevo en el panel."));
    click(dialog, QStringLiteral("cancelButton"));
    QTRY_VERIFY(!m_gate->findChild<RecoveryCodeDialog *>());
}

void TestRecoveryScreens::recoveryChoosesAmongAdministrators()
{
    const User second = m_f->addUser(QStringLiteral("Socio"), kAdminRoleCode, quickHash(QStringLiteral("7777")),
                                     quickHash(QStringLiteral("clave-socio")));
    startGate();
    auto *dialog = openDialog<RecoveryCodeDialog>(QStringLiteral("recoverAccessLink"));
    type(dialog, QStringLiteral("recoveryCodeField"), signedCode(kNow + 3600));
    click(dialog, QStringLiteral("validateCodeButton"));
    QCOMPARE(child<QLabel>(dialog, QStringLiteral("recoveryAdministrator"))->text(),
             QStringLiteral("Administrador a recuperar:"));
    auto *chooser = child<QComboBox>(dialog, QStringLiteral("recoveryAdministratorChooser"));
    QVERIFY(chooser->isVisible());
    QCOMPARE(chooser->count(), 2);
    QCOMPARE(chooser->currentText(), QStringLiteral("Jefa"));
    chooser->setCurrentIndex(1);
    type(dialog, QStringLiteral("newPasswordField"), QStringLiteral("socio-nuevo"));
    type(dialog, QStringLiteral("repeatPasswordField"), QStringLiteral("socio-nuevo"));
    type(dialog, QStringLiteral("newPinField"), QStringLiteral("3141"));
    click(dialog, QStringLiteral("saveCredentialsButton"));
    QTRY_VERIFY(!m_gate->findChild<RecoveryCodeDialog *>());
    QVERIFY(verifySecret(QStringLiteral("socio-nuevo"), m_f->state().users().userById(second.id)->password));
    QVERIFY(verifySecret(QStringLiteral("clave-jefa"), m_f->state().users().userById(m_admin.id)->password));
}

void TestRecoveryScreens::recoveryWithoutAVerifyingKeyAsksForNoCode()
{
    InstallationSettings placeholder = m_installation;
    placeholder.recoveryVerifyingKey = QString(43, QLatin1Char('A'));
    InstallationSettings::setInstance(&placeholder);
    startGate();
    auto *dialog = openDialog<RecoveryCodeDialog>(QStringLiteral("recoverAccessLink"));
    QCOMPARE(child<QLabel>(dialog, QStringLiteral("recoveryIntro"))->text(),
             QStringLiteral("La recuperación por código no está configurada en esta instalación."));
    QVERIFY(!child<StyledTextField>(dialog, QStringLiteral("recoveryCodeField"))->isVisible());
    QVERIFY(!child<QPushButton>(dialog, QStringLiteral("validateCodeButton"))->isVisible());
    QCOMPARE(child<QPushButton>(dialog, QStringLiteral("cancelButton"))->text(), QStringLiteral("Cerrar"));
    click(dialog, QStringLiteral("cancelButton"));
    QTRY_VERIFY(!m_gate->findChild<RecoveryCodeDialog *>());
    InstallationSettings::setInstance(&m_installation);
}

void TestRecoveryScreens::reset_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<bool>("resets");
    QTest::addColumn<QString>("message");

    const QString refused = QStringLiteral("Credenciales incorrectas o usuario sin permisos de Administrador.");
    QTest::newRow("administrator") << QStringLiteral(" jefa@negocio.test ") << QStringLiteral("clave-jefa") << true
                                   << true
                                   << QStringLiteral("Sistema reiniciado. Abriendo Asistente de Configuración...");
    QTest::newRow("cashier") << QStringLiteral("caja@negocio.test") << QStringLiteral("clave-caja") << true << false
                             << refused;
    QTest::newRow("wrong password") << QStringLiteral("jefa@negocio.test") << QStringLiteral("clave") << true << false
                                    << refused;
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
    const qint64 changes = m_f->totalChanges();
    auto *dialog = openDialog<ResetSystemDialog>(QStringLiteral("resetSystemLink"));
    type(dialog, QStringLiteral("resetEmailField"), email);
    type(dialog, QStringLiteral("resetPasswordField"), password);
    click(dialog, confirm ? QStringLiteral("confirmResetButton") : QStringLiteral("cancelButton"));
    QTRY_VERIFY(!m_gate->findChild<ResetSystemDialog *>());

    QCOMPARE(snackText(), message);
    if (!message.isEmpty())
        QCOMPARE(currentSnackBar(m_gate.get())->kind(), resets ? SnackKind::Success : SnackKind::Error);
    QVERIFY(!m_f->state().currentUser().value());
    QCOMPARE(m_f->state().users().countUsers(), resets ? 0 : 2);
    QCOMPARE(businessProfileCollection(m_f->db()).get(kBusinessProfileId).has_value(), !resets);
    if (resets) {
        QCOMPARE(static_cast<QStackedLayout *>(m_gate->layout())->currentWidget(), m_gate->setupWizard());
    } else {
        QCOMPARE(m_f->totalChanges(), changes);
        QCOMPARE(static_cast<QStackedLayout *>(m_gate->layout())->currentWidget(), m_gate->loginScreen());
    }
}

QTEST_MAIN(TestRecoveryScreens)
#include "tst_recovery_screens.moc"
