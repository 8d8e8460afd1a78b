// The key and certificate request of the certificate wizard, made with the real openssl in a
// throw-away HOME, and the wizard's verdict on a point of sale.
#include "RecordingProcessRunner.h"

#include "support/TempHome.h"

#include "fiscal/certificate/CertificateRequest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

namespace {

// The owner, group and other bits (the user bits repeat the owner's for the file's owner).
constexpr QFileDevice::Permissions kOwnerGroupOther(0x7077);

KeyAndCsrResult generate(const QString &name, const QString &cuit)
{
    return QCoro::waitFor(generateKeyAndCsr(name, cuit));
}

QString subjectOf(const QString &csrPath)
{
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"), {QStringLiteral("req"), QStringLiteral("-in"), csrPath,
                                              QStringLiteral("-noout"), QStringLiteral("-subject"),
                                              QStringLiteral("-nameopt"), QStringLiteral("RFC2253,-esc_msb")});
    openssl.waitForFinished();
    return QString::fromUtf8(openssl.readAllStandardOutput()).trimmed();
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

ArcaPointOfSale point(int number, bool blocked = false, const QString &deregistered = QStringLiteral("NULL"),
                      const QString &emission = QStringLiteral("CAE"))
{
    ArcaPointOfSale p;
    p.number = number;
    p.blocked = blocked;
    p.deregistrationDate = deregistered;
    p.emissionType = emission;
    return p;
}

} // namespace

class CertificateRequestTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void subjectReadsBackExactly_data();
    void subjectReadsBackExactly();
    void cuitNeedsElevenDigits_data();
    void cuitNeedsElevenDigits();
    void filesAndPermissions();
    void withoutDownloadsTheRequestStaysWithTheKey();
    void secondGenerationKeepsTheFirstKey();
    void pointOfSaleVerdict_data();
    void pointOfSaleVerdict();
    void checkProfileKeepsTheCuitButItsDashes();
};

void CertificateRequestTest::subjectReadsBackExactly_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("subject");

    QTest::newRow("plus") << "A+B SRL"
                          << "subject=serialNumber=CUIT 20123456786,CN=A\\+B SRL POS,O=A\\+B SRL,C=AR";
    QTest::newRow("slash") << "Foo/serialNumber=CUIT 999"
                           << "subject=serialNumber=CUIT 20123456786,CN=Foo/serialNumber=CUIT 999 POS,"
                              "O=Foo/serialNumber=CUIT 999,C=AR";
    QTest::newRow("accents") << "Año Ñandú" << "subject=serialNumber=CUIT 20123456786,CN=Año Ñandú POS,O=Año Ñandú,C=AR";
    QTest::newRow("backslash") << "Back\\slash"
                               << "subject=serialNumber=CUIT 20123456786,CN=Back\\\\slash POS,O=Back\\\\slash,C=AR";
    QTest::newRow("empty name") << "  "
                                << "subject=serialNumber=CUIT 20123456786,CN=Comercio POS POS,O=Comercio POS,C=AR";
}

void CertificateRequestTest::subjectReadsBackExactly()
{
    QFETCH(QString, name);
    QFETCH(QString, subject);
    TempHome home;
    const KeyAndCsrResult result = generate(name, QStringLiteral("20123456786"));
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(subjectOf(result.csrPath), subject);
}

void CertificateRequestTest::cuitNeedsElevenDigits_data()
{
    QTest::addColumn<QString>("cuit");
    QTest::newRow("10 digits") << "2012345678";
    QTest::newRow("12 digits") << "201234567861";
    QTest::newRow("empty") << "";
}

void CertificateRequestTest::cuitNeedsElevenDigits()
{
    QFETCH(QString, cuit);
    TempHome home;
    RecordingProcessRunner runner;
    const KeyAndCsrResult result = generate(QStringLiteral("Mi Negocio"), cuit);
    QVERIFY(!result.ok);
    QCOMPARE(result.error, QStringLiteral("El CUIT debe contener exactamente 11 dígitos numéricos."));
    QVERIFY(runner.runs.isEmpty());
}

void CertificateRequestTest::filesAndPermissions()
{
    TempHome home;
    const KeyAndCsrResult result = generate(QStringLiteral("Mi Negocio"), QStringLiteral("20-12345678 6"));
    QVERIFY2(result.ok, qPrintable(result.error));
    const QString folder = home.documents() + QStringLiteral("/arca_certs");
    QCOMPARE(result.keyPath, folder + QStringLiteral("/privada_20123456786.key"));
    QCOMPARE(result.csrPath, home.downloads() + QStringLiteral("/pedido_arca_20123456786.csr"));
    QCOMPARE(result.csrFolder, home.downloads());
    QCOMPARE(QFileInfo(folder).permissions() & kOwnerGroupOther,
             QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(QFileInfo(result.keyPath).permissions() & kOwnerGroupOther, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QVERIFY(contentOf(result.keyPath).startsWith("-----BEGIN PRIVATE KEY-----"));
}

void CertificateRequestTest::withoutDownloadsTheRequestStaysWithTheKey()
{
    TempHome home;
    QVERIFY(QDir(home.downloads()).removeRecursively());
    const KeyAndCsrResult result = generate(QStringLiteral("Mi Negocio"), QStringLiteral("20123456786"));
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.csrFolder, home.documents() + QStringLiteral("/arca_certs"));
    QVERIFY(QFileInfo::exists(result.csrFolder + QStringLiteral("/pedido_arca_20123456786.csr")));
}

void CertificateRequestTest::secondGenerationKeepsTheFirstKey()
{
    TempHome home;
    const KeyAndCsrResult first = generate(QStringLiteral("Mi Negocio"), QStringLiteral("20123456786"));
    QVERIFY2(first.ok, qPrintable(first.error));
    const QByteArray firstKey = contentOf(first.keyPath);
    const KeyAndCsrResult second = generate(QStringLiteral("Mi Negocio"), QStringLiteral("20123456786"));
    QVERIFY2(second.ok, qPrintable(second.error));
    QVERIFY(second.keyPath != first.keyPath);
    QVERIFY(QFileInfo(second.keyPath).fileName().startsWith(QLatin1String("privada_20123456786_")));
    QCOMPARE(contentOf(first.keyPath), firstKey);
    QVERIFY(contentOf(second.keyPath) != firstKey);
}

void CertificateRequestTest::pointOfSaleVerdict_data()
{
    QTest::addColumn<QList<ArcaPointOfSale>>("points");
    QTest::addColumn<bool>("verified");
    QTest::addColumn<QString>("message");

    QTest::newRow("active") << QList{point(2)} << true << "El punto de venta 2 está habilitado y activo.";
    QTest::newRow("not listed") << QList{point(3), point(1)} << false
                                << "El punto de venta 2 no está habilitado. En ARCA tenés: 1, 3.";
    QTest::newRow("none listed") << QList<ArcaPointOfSale>{} << false
                                 << "No hay ningún punto de venta de Web Services habilitado para este CUIT.";
    QTest::newRow("blocked") << QList{point(2, true)} << false << "El punto de venta 2 está bloqueado en ARCA.";
    QTest::newRow("deregistered") << QList{point(2, false, QStringLiteral("20250131"))} << false
                                  << "El punto de venta 2 fue dado de baja en ARCA el 31/01/2025 y no se puede "
                                     "volver a usar.";
    QTest::newRow("CAEA") << QList{point(2, false, QStringLiteral("NULL"), QStringLiteral("CAEA"))} << false
                          << "El punto de venta 2 es de tipo CAEA y no sirve para emitir facturas online.";
}

void CertificateRequestTest::pointOfSaleVerdict()
{
    QFETCH(QList<ArcaPointOfSale>, points);
    QFETCH(bool, verified);
    QFETCH(QString, message);
    const PointOfSaleVerdict verdict = ::pointOfSaleVerdict(points, 2);
    QCOMPARE(verdict.verified, verified);
    QCOMPARE(verdict.message, message);
}

void CertificateRequestTest::checkProfileKeepsTheCuitButItsDashes()
{
    const BusinessProfile profile = wizardCheckProfile(QStringLiteral(" Mi Negocio "), QStringLiteral(" 20-1234 5678-6 "),
                                                       4, true, QStringLiteral("/k.key"), QStringLiteral("/c.crt"));
    QCOMPARE(profile.taxId, std::optional<QString>(QStringLiteral("201234 56786")));
    QCOMPARE(profile.businessName, QStringLiteral("Mi Negocio"));
    QVERIFY(profile.enableArcaBilling && profile.isProduction);
    QCOMPARE(profile.pointOfSale, std::optional<qint64>(4));
    QCOMPARE(profile.privateKeyPath, std::optional<QString>(QStringLiteral("/k.key")));
    QCOMPARE(profile.certificatePath, std::optional<QString>(QStringLiteral("/c.crt")));
}

QTEST_GUILESS_MAIN(CertificateRequestTest)
#include "tst_certificate_request.moc"
