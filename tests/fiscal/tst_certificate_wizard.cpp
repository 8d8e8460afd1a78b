// The certificate wizard over a throw-away HOME, the real openssl and the fake ARCA: its steps,
// what it hands back and what it tells about the point of sale.
#include "ArcaTestFixture.h"

#include "support/RecordingFileDialogs.h"
#include "support/RecordingLinkOpener.h"

#include "fiscal/screens/ArcaCertificateWizard.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

template<typename W = QPushButton>
W *child(QWidget *wizard, const QString &name)
{
    return wizard->findChild<W *>(name);
}

QString textOf(QWidget *wizard, const QString &name)
{
    QLabel *label = child<QLabel>(wizard, name);
    return label ? label->text() : QString();
}

struct Completed
{
    bool called = false;
    QString keyPath;
    std::optional<QString> certificatePath;
};

class WizardSetup
{
public:
    explicit WizardSetup(const QString &cuit = QStringLiteral("20-12345678-6"), int pointOfSale = 2)
    {
        screen.resize(1100, 800);
        screen.show();
        wizard = new ArcaCertificateWizard(&screen, cuit, QStringLiteral("Mi Negocio"), pointOfSale, false,
                                           [this](const QString &key, const std::optional<QString> &certificate) {
                                               completed = {true, key, certificate};
                                           });
        wizard->show();
    }

    void generate()
    {
        child(wizard, QStringLiteral("generateButton"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(!wizard->state().generating, 20000);
    }

    // Step 3 with the fake's certificate; the generated key is replaced by the fake's, which
    // that certificate belongs to.
    void chooseFakeCertificate(RecordingFileDialogs &dialogs)
    {
        QFile::remove(wizard->state().keyPath);
        QFile::copy(ArcaTestFixture::pki().privateKey(), wizard->state().keyPath);
        wizard->goToStep(2);
        dialogs.answer(ArcaTestFixture::pki().certificate());
        child(wizard, QStringLiteral("browseButton"))->click();
    }

    QWidget screen;
    QPointer<ArcaCertificateWizard> wizard;
    Completed completed;
};

} // namespace

class CertificateWizardTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY2(ArcaTestFixture::pki().isValid(), qPrintable(ArcaTestFixture::pki().error())); }
    void generationLeadsToTheUpload();
    void wrongCuitStaysOnTheFirstStep();
    void checkWithoutCertificateAsksForIt();
    void finishRightAfterTheKeyHandsBackNoCertificate();
    void closingHandsBackNothing();
    void pointOfSaleCheckedWithArca_data();
    void pointOfSaleCheckedWithArca();
};

void CertificateWizardTest::generationLeadsToTheUpload()
{
    ArcaTestFixture fixture;
    fixture.settings().portalUrl = QUrl(QStringLiteral("https://portal.example/login"));
    RecordingLinkOpener links;
    WizardSetup setup;
    setup.generate();
    QCOMPARE(setup.wizard->state().step, 1);
    QCOMPARE(textOf(setup.wizard, QStringLiteral("generatedBoxText")),
             QStringLiteral("¡Archivos generados con éxito!\nGuardamos \"pedido_arca_20123456786.csr\" en tu carpeta: ")
                 + fixture.home().downloads());
    child(setup.wizard, QStringLiteral("portalButton"))->click();
    QCOMPARE(links.opened(), QList<QUrl>{fixture.settings().portalUrl});
    child(setup.wizard, QStringLiteral("continueButton"))->click();
    QCOMPARE(setup.wizard->state().step, 2);
    QVERIFY(!child(setup.wizard, QStringLiteral("verifyNextButton"))->isEnabled());
}

void CertificateWizardTest::wrongCuitStaysOnTheFirstStep()
{
    ArcaTestFixture fixture;
    WizardSetup setup(QStringLiteral("2012345678"));
    setup.generate();
    QCOMPARE(setup.wizard->state().step, 0);
    QCOMPARE(textOf(setup.wizard, QStringLiteral("errorBannerText")),
             QStringLiteral("El CUIT debe contener exactamente 11 dígitos numéricos."));
    QVERIFY(!setup.wizard->state().canGoTo(3));
    child<QLineEdit>(setup.wizard, QStringLiteral("cuitField"))->setText(QStringLiteral("20123456786"));
    setup.generate();
    QCOMPARE(setup.wizard->state().step, 1);
    QVERIFY(!child<QLabel>(setup.wizard, QStringLiteral("errorBannerText")));
}

void CertificateWizardTest::checkWithoutCertificateAsksForIt()
{
    ArcaTestFixture fixture;
    WizardSetup setup;
    setup.generate();
    setup.wizard->goToStep(3);
    child(setup.wizard, QStringLiteral("checkAgainButton"))->click();
    QTRY_COMPARE(textOf(setup.wizard, QStringLiteral("checkBoxText")),
                 QStringLiteral("Cargá el certificado (.crt) descargado de ARCA para poder verificar."));
    QVERIFY(!setup.wizard->state().verified);
}

void CertificateWizardTest::finishRightAfterTheKeyHandsBackNoCertificate()
{
    ArcaTestFixture fixture;
    WizardSetup setup;
    setup.generate();
    setup.wizard->goToStep(3);
    QCOMPARE(child(setup.wizard, QStringLiteral("finishButton"))->text(), QStringLiteral("Finalizar (verificar después)"));
    child(setup.wizard, QStringLiteral("finishButton"))->click();
    QVERIFY(setup.completed.called);
    QCOMPARE(setup.completed.keyPath, fixture.home().documents() + QStringLiteral("/arca_certs/privada_20123456786.key"));
    QCOMPARE(setup.completed.certificatePath, std::nullopt);
    QVERIFY(!setup.wizard->isVisible());
}

void CertificateWizardTest::closingHandsBackNothing()
{
    ArcaTestFixture fixture;
    WizardSetup setup;
    setup.generate();
    const QString key = setup.wizard->state().keyPath;
    child<QAbstractButton>(setup.wizard, QStringLiteral("closeButton"))->click();
    QVERIFY(!setup.wizard->isVisible());
    QVERIFY(!setup.completed.called);
    QVERIFY(QFile::exists(key));
    QVERIFY(QFile::exists(setup.wizard->state().csrPath));
}

void CertificateWizardTest::pointOfSaleCheckedWithArca_data()
{
    QTest::addColumn<QList<FakePointOfSale>>("points");
    QTest::addColumn<bool>("verified");
    QTest::addColumn<QString>("message");

    FakePointOfSale two;
    two.number = 2;
    FakePointOfSale one;
    FakePointOfSale three;
    three.number = 3;
    FakePointOfSale blocked = two;
    blocked.blocked = true;
    FakePointOfSale deregistered = two;
    deregistered.deregistrationDate = QStringLiteral("20250131");
    FakePointOfSale caea = two;
    caea.emissionType = QStringLiteral("CAEA");

    QTest::newRow("active") << QList{two} << true << "El punto de venta 2 está habilitado y activo.";
    QTest::newRow("others") << QList{three, one} << false
                            << "El punto de venta 2 no está habilitado. En ARCA tenés: 1, 3.";
    QTest::newRow("blocked") << QList{blocked} << false << "El punto de venta 2 está bloqueado en ARCA.";
    QTest::newRow("deregistered") << QList{deregistered} << false
                                  << "El punto de venta 2 fue dado de baja en ARCA el 31/01/2025 y no se puede "
                                     "volver a usar.";
    QTest::newRow("CAEA") << QList{caea} << false
                          << "El punto de venta 2 es de tipo CAEA y no sirve para emitir facturas online.";
}

void CertificateWizardTest::pointOfSaleCheckedWithArca()
{
    QFETCH(QList<FakePointOfSale>, points);
    QFETCH(bool, verified);
    QFETCH(QString, message);

    ArcaTestFixture fixture;
    fixture.arca().setPointsOfSale(points);
    RecordingFileDialogs dialogs;
    WizardSetup setup;
    setup.generate();
    setup.chooseFakeCertificate(dialogs);
    QCOMPARE(dialogs.requests().last().filter, QStringLiteral("Certificados (*.crt *.cert *.pem)"));
    QCOMPARE(textOf(setup.wizard, QStringLiteral("certificateName")), QFileInfo(ArcaTestFixture::pki().certificate()).fileName());
    child(setup.wizard, QStringLiteral("verifyNextButton"))->click();
    QCOMPARE(setup.wizard->state().step, 3);
    QTRY_VERIFY_WITH_TIMEOUT(!setup.wizard->state().checking, 20000);
    QCOMPARE(textOf(setup.wizard, QStringLiteral("checkBoxText")), message);
    QCOMPARE(setup.wizard->state().verified, verified);
    QCOMPARE(child(setup.wizard, QStringLiteral("finishButton"))->text(),
             verified ? QStringLiteral("Finalizar Configuración") : QStringLiteral("Finalizar (verificar después)"));
    child(setup.wizard, QStringLiteral("finishButton"))->click();
    QCOMPARE(setup.completed.certificatePath, std::optional(ArcaTestFixture::pki().certificate()));
}

QTEST_MAIN(CertificateWizardTest)
#include "tst_certificate_wizard.moc"
