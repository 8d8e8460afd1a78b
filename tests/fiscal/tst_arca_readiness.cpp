// The readiness check of electronic invoicing against the fake ARCA, and its diagnostic text.
#include "ArcaTestFixture.h"

#include "fiscal/ArcaReadiness.h"
#include "fiscal/XmlDocument.h"

#include <QTest>

namespace {

// Runs the checks to their end and returns the report. waitFor() turns the event loop until the
// coroutine is done, so the local client outlives every step that uses it.
ArcaCheckReport check(const BusinessProfile &profile)
{
    ArcaClient client;
    return QCoro::waitFor(runArcaChecks(client, profile));
}

} // namespace

// The tests read rows by position. A full run gives four: files at 0, login at 1, point of sale at
// 2, numbering at 3. A new or reordered check shifts these indexes here and the row names used in
// the dialog test.
class ArcaReadinessTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // When this fails, Qt Test skips the other test functions, so unusable test certificates are
    // reported once and not as a failure in each test.
    void initTestCase() { QVERIFY2(ArcaTestFixture::pki().isValid(), qPrintable(ArcaTestFixture::pki().error())); }
    void switchedOffIsSkipped();
    void missingFiles_data();
    void missingFiles();
    void failedLoginEndsTheCheck();
    void pointOfSale_data();
    void pointOfSale();
    void numberingReadsTheBusinessOwnType_data();
    void numberingReadsTheBusinessOwnType();
    void diagnosticText();
};

void ArcaReadinessTest::switchedOffIsSkipped()
{
    // No fixture is created here: with billing off, the single row has to come without a server to
    // ask.
    BusinessProfile profile = readinessSettings();
    profile.enableArcaBilling = false;
    const ArcaCheckReport report = check(profile);
    QCOMPARE(report.results.size(), 1);
    QCOMPARE(report.results[0].status, ArcaCheckStatus::Skipped);
    // A skipped row does not count against the result, which lets the dialog show its "all ready"
    // summary with billing off.
    QVERIFY(report.allPassed());
}

void ArcaReadinessTest::missingFiles_data()
{
    QTest::addColumn<bool>("certificate");
    QTest::addColumn<bool>("key");
    QTest::addColumn<QString>("detail");
    // With both files missing they are named in one sentence, joined by "y". The case with both
    // present is left out because this row would then pass.
    QTest::newRow("neither") << false << false << "Faltan archivos: certificado .crt y clave .key.";
    QTest::newRow("key") << true << false << "Faltan archivos: clave .key.";
    QTest::newRow("certificate") << false << true << "Faltan archivos: certificado .crt.";
}

void ArcaReadinessTest::missingFiles()
{
    QFETCH(bool, certificate);
    QFETCH(bool, key);
    QFETCH(QString, detail);
    ArcaTestFixture fixture;
    BusinessProfile profile = readinessSettings();
    // The two files go missing in different ways: the certificate has no path at all, while the
    // key has a path with no file behind it. Both must be reported as missing, so a check that
    // tested just for a set path would fail the last two of these cases' counterpart for the key.
    if (!certificate)
        profile.certificatePath.reset();
    if (!key)
        profile.privateKeyPath = fixture.home().home() + QStringLiteral("/nada.key");
    const ArcaCheckResult files = check(profile).results[0];
    QCOMPARE(files.status, ArcaCheckStatus::Fail);
    QCOMPARE(files.detail, detail);
}

void ArcaReadinessTest::failedLoginEndsTheCheck()
{
    ArcaTestFixture fixture;
    fixture.arca().scriptWsaa(FakeArca::wsaaFault(QStringLiteral("ns1:cms.cert.untrusted"),
                                                  QStringLiteral("Certificado no emitido por AC de confianza")));
    fixture.arca().scriptWsaa(FakeArca::wsaaFault(QStringLiteral("ns1:cms.cert.untrusted"),
                                                  QStringLiteral("Certificado no emitido por AC de confianza")));
    const ArcaCheckReport report = check(readinessSettings());
    // A failed login ends the run: the files row and the login row are there, but none for point
    // of sale or numbering. Compare pointOfSale(), where a failed row does not stop the next one.
    QCOMPARE(report.results.size(), 2);
    const ArcaCheckResult login = report.results[1];
    QCOMPARE(login.status, ArcaCheckStatus::Fail);
    QVERIFY(!login.detail.isEmpty());
    // The explanation of a login failure already says what to do, so it serves as both detail and
    // fix. The comparison is between optionals, so a missing hint fails too.
    QCOMPARE(login.fixHint, std::optional(login.detail));
}

void ArcaReadinessTest::pointOfSale_data()
{
    QTest::addColumn<QList<FakePointOfSale>>("points");
    // The status travels as an int, which Qt Test can store and print without further help for the
    // enum.
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("fix");

    // The hint lists the active points and leaves out the blocked one, each number padded to five
    // digits: 1 and 5 become 00001 and 00005.
    QTest::newRow("blocked beside active ones")
        << QList{fakePoint(1), fakePoint(3, true), fakePoint(5)} << int(ArcaCheckStatus::Fail)
        << "El punto de venta 3 está bloqueado en ARCA."
        << "Tenés activos para Web Services: 00001, 00005. Cambiá el número en \"Pto. Venta\" de Ajustes → Fiscal.";
    QTest::newRow("blocked alone") << QList{fakePoint(3, true)} << int(ArcaCheckStatus::Fail)
                                   << "El punto de venta 3 está bloqueado en ARCA."
                                   << "Revisá el motivo del bloqueo en ARCA o creá un nuevo punto de venta de Web "
                                      "Services.";
    // With an empty list the text no longer speaks of point 3 but of the environment as a whole,
    // and the hint explains how to create a point.
    QTest::newRow("none listed") << QList<FakePointOfSale>{} << int(ArcaCheckStatus::Fail)
                                 << "En Homologación no hay ningún punto de venta activo de Web Services para este "
                                    "CUIT."
                                 << "Creá un punto de venta nuevo en ARCA → \"Administración de puntos de venta y "
                                    "domicilios\" → \"A/B/M de puntos de venta\" → Agregar → Sistema: Web Services, y "
                                    "cargalo en Ajustes → Fiscal.";
    QTest::newRow("active") << QList{fakePoint(3)} << int(ArcaCheckStatus::Ok)
                            << "Habilitado y activo para Web Services en Homologación." << "";
}

void ArcaReadinessTest::pointOfSale()
{
    QFETCH(QList<FakePointOfSale>, points);
    QFETCH(int, status);
    QFETCH(QString, detail);
    QFETCH(QString, fix);
    ArcaTestFixture fixture;
    fixture.arca().setPointsOfSale(points);
    const ArcaCheckReport report = check(readinessSettings());
    // Four rows in every case: a blocked or absent point of sale fails its own row, and the
    // numbering is still asked for.
    QCOMPARE(report.results.size(), 4);
    const ArcaCheckResult row = report.results[2];
    QCOMPARE(row.title, QStringLiteral("Punto de venta 3 habilitado"));
    QCOMPARE(int(row.status), status);
    QCOMPARE(row.detail, detail);
    // An empty expected text stands for "no hint", as for the active point.
    QCOMPARE(row.fixHint.value_or(QString()), fix);
    // The technical detail is there for a passed row as well, not just for failures.
    QVERIFY(row.technicalDetail.value_or(QString()).startsWith(QLatin1String("FEParamGetPtosVenta => ")));
}

void ArcaReadinessTest::numberingReadsTheBusinessOwnType_data()
{
    QTest::addColumn<QString>("condition");
    QTest::addColumn<int>("receiptType");
    // The VAT condition of the business decides which receipt type is asked for: 6 for the first,
    // 11 for the second.
    QTest::newRow("Responsable Inscripto") << "Responsable Inscripto" << 6;
    QTest::newRow("Monotributo") << "Monotributo" << 11;
}

void ArcaReadinessTest::numberingReadsTheBusinessOwnType()
{
    QFETCH(QString, condition);
    QFETCH(int, receiptType);
    ArcaTestFixture fixture;
    fixture.arca().setPointsOfSale({fakePoint(3)});
    // The last number is set for the expected type alone, so the next one is 41 + 1, padded to
    // eight digits: 00000042.
    fixture.arca().setLastNumber(3, receiptType, 41);
    BusinessProfile profile = readinessSettings();
    profile.vatCondition = condition;
    const ArcaCheckReport report = check(profile);
    QCOMPARE(report.results[3].detail, QStringLiteral("Próximo comprobante disponible: 00000042."));
    QVERIFY(report.allPassed());
    // The detail text does not show which type was asked for, so the body of the last request is
    // read back and its CbteTipo compared.
    const auto asked = XmlDocument::parse(fixture.arca().wsfeRequests(QStringLiteral("FECompUltimoAutorizado")).last().body);
    QCOMPARE(asked->textOf(QStringLiteral("CbteTipo")), std::optional(QString::number(receiptType)));
}

void ArcaReadinessTest::diagnosticText()
{
    // The report is built by hand, with no fixture or client, so the text depends on these rows
    // alone. Each row gives title, status, detail, fix and technical detail in that order, and the
    // last two may be empty.
    ArcaCheckReport report;
    report.results.append({QStringLiteral("Autenticación con ARCA"), ArcaCheckStatus::Ok, QStringLiteral("Bien"), {}, {}});
    report.results.append({QStringLiteral("Punto de venta 3 habilitado"), ArcaCheckStatus::Fail,
                           QStringLiteral("Bloqueado"), QStringLiteral("Crealo"),
                           QStringLiteral("FEParamGetPtosVenta => 3 (CAE, bloqueado)")});
    report.results.append({QStringLiteral("Otro"), ArcaCheckStatus::Warning, QStringLiteral("Ojo"), {}, {}});
    report.results.append({QStringLiteral("Apagado"), ArcaCheckStatus::Skipped, QStringLiteral("No"), {}, {}});
    // One row per status shows each of the four tags. The indented lines appear just for the row
    // that has a fix and a technical detail, and the closing line reports pending steps because
    // one row failed.
    QCOMPARE(arcaDiagnosticText(report),
             QStringLiteral("Diagnóstico de facturación ARCA\n"
                            "[OK] Autenticación con ARCA: Bien\n"
                            "[FALTA] Punto de venta 3 habilitado: Bloqueado\n"
                            "  Cómo solucionarlo: Crealo\n"
                            "  Detalle técnico: FEParamGetPtosVenta => 3 (CAE, bloqueado)\n"
                            "[AVISO] Otro: Ojo\n"
                            "[SALTADO] Apagado: No\n"
                            "Estado: hay pasos pendientes.\n"));
}

QTEST_GUILESS_MAIN(ArcaReadinessTest)
#include "tst_arca_readiness.moc"
