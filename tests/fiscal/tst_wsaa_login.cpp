/*
 * Runs the WSAA login of ArcaClient against a fake ARCA server and checks the ticket or the
 * failure text that comes back. A login without a usable ticket signs a request with openssl,
 * posts it to the fake and keeps the ticket both in memory and in a file. The tests tell these
 * routes apart by counting openssl runs, requests and issued tickets. Most build their own
 * ArcaTestFixture, and those that follow openssl also create a RecordingProcessRunner before the
 * login, which records the runs or plays a scripted result. Answers for the fake have to be
 * scripted before the login that should receive them.
 */
#include "ArcaTestFixture.h"
#include "RecordingProcessRunner.h"

#include "support/FixedClock.h"

#include "fiscal/ArcaClient.h"
#include "fiscal/ArcaFailure.h"
#include "fiscal/wsaa/WsaaFaults.h"
#include "fiscal/wsaa/WsaaLogin.h"
#include "fiscal/XmlDocument.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QtTest>

#include <QCoroTask>

using namespace std::chrono_literals;

// These types are used as columns of test data, and QtTest stores such values by metatype.
Q_DECLARE_METATYPE(ScriptedAnswer)
Q_DECLARE_METATYPE(std::optional<QByteArray>)

namespace {

// One minute in microseconds, the unit of addMicroseconds(). It is a 64-bit value, so multiplying
// it by a number of minutes does not overflow an int.
constexpr qint64 kMinuteUs = 60LL * 1000 * 1000;
// The time-out of the tests whose answers hang: the request must still reach the fake within
// it, as it does on a loaded machine.
constexpr std::chrono::milliseconds kHangTimeout = 2s;

// Expected both when a path leads to no file and when no path is set.
const QString kNotConfigured = QStringLiteral("Los archivos de Certificado (.crt) o Clave (.key) no están configurados.");

// The login's failure text, or an empty text when it succeeded.
QString loginFailure(const ArcaIssuer &issuer)
{
    return await(ArcaClient().wsaaLogin(issuer)).failure;
}

// Creates a new ArcaClient on each call, as loginFailure() does. Tickets are still reused between
// calls, so the memory of them does not belong to one client object.
WsaaTicket login(const ArcaIssuer &issuer)
{
    const ArcaCallEnd<WsaaTicket> outcome = await(ArcaClient().wsaaLogin(issuer));
    // A failed login gives an empty ticket, and the checks of the caller then fail with little to
    // go on. The warning puts the reason in the test log.
    if (!outcome.value)
        qWarning("login failed: %s", qPrintable(outcome.failure));
    return outcome.value.value_or(WsaaTicket());
}

QString copyInto(const QString &folder, const QString &source, const QString &name)
{
    const QString target = QDir(folder).filePath(name);
    // QFile::copy() does not overwrite, so an older file of that name has to go first.
    QFile::remove(target);
    QFile::copy(source, target);
    return target;
}

QStringList entries(const QString &folder)
{
    // Hidden entries are included, so a leftover whose name starts with a dot also counts.
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

} // namespace

class WsaaLoginTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void signsAndSendsTheLoginRequest();
    void cachedTicketTouchesNoFileProcessOrNetwork();
    void cacheKey_data();
    void cacheKey();
    void ticketLifetime_data();
    void ticketLifetime();
    void restartReusesTheTicketFile();
    void alreadyAuthenticatedHasItsOwnText();
    void faultsAreFinal_data();
    void faultsAreFinal();
    void serverErrorsAreRetriedOnce_data();
    void serverErrorsAreRetriedOnce();
    void noAnswerAtAll();
    void pauseBeforeTheSecondAttempt();
    void answersThatAreNotTickets_data();
    void answersThatAreNotTickets();
    void signingFailures_data();
    void signingFailures();
    void scriptedOpenssl_data();
    void scriptedOpenssl();
    void oneLoginAtATimePerKey();
    void findsOpenssl();
};

void WsaaLoginTest::initTestCase()
{
    // The keys and certificates are shared by the tests. If they could not be made, a failure here
    // stops the whole run with the reason, instead of one confusing failure per test.
    QVERIFY2(ArcaTestFixture::pki().isValid(), qPrintable(ArcaTestFixture::pki().error()));
}

void WsaaLoginTest::signsAndSendsTheLoginRequest()
{
    ArcaTestFixture fixture;
    RecordingProcessRunner runner;
    const WsaaTicket ticket = login(fixture.issuer());
    QVERIFY(!ticket.token.isEmpty());
    QVERIFY(!ticket.sign.isEmpty());
    QVERIFY(isTicketValid(ticket));
    QCOMPARE(fixture.arca().ticketsIssued(), 1);

    QCOMPARE(runner.runs.size(), 1);
    const QStringList arguments = runner.runs.first().arguments;
    // Arguments 0 and 1 are checked here and 6 to 14 below; the four in between are not compared.
    QCOMPARE(arguments.mid(0, 2), (QStringList{"cms", "-sign"}));
    // -nodetach puts the signed content inside the signature, which has to carry the request
    // itself, and DER is the binary form that the login expects from openssl.
    QCOMPARE(arguments.mid(6, 9), (QStringList{"-signer", ArcaTestFixture::pki().certificate(), "-inkey",
                                               ArcaTestFixture::pki().privateKey(), "-outform", "DER", "-nodetach",
                                               "-md", "sha256"}));

    const RecordedRequest request = fixture.arca().server().requests().first();
    QCOMPARE(request.header("Content-Type"), QByteArrayLiteral("text/xml; charset=utf-8"));
    // The header must be present with an empty action, which is written as a pair of quotes.
    QCOMPARE(request.header("SOAPAction"), QByteArrayLiteral("\"\""));

    const auto tra = XmlDocument::parse(fixture.arca().lastTra());
    QVERIFY(tra);
    QCOMPARE(tra->textOf(QStringLiteral("service")).value_or(QString()), QStringLiteral("wsfe"));
    // A time that ends in Z is in UTC, so it does not depend on the time zone of the machine.
    QVERIFY(tra->textOf(QStringLiteral("generationTime")).value_or(QString()).endsWith(QLatin1Char('Z')));
    // The private signing folder is gone.
    QCOMPARE(entries(fixture.home().temp()), QStringList());
}

void WsaaLoginTest::cachedTicketTouchesNoFileProcessOrNetwork()
{
    ArcaTestFixture fixture;
    RecordingProcessRunner runner;
    ArcaIssuer issuer = fixture.issuer();
    // The login uses copies, because the files are deleted below and the originals serve the other
    // tests.
    issuer.certificatePath = copyInto(fixture.home().home(), ArcaTestFixture::pki().certificate(), "c.crt");
    issuer.privateKeyPath = copyInto(fixture.home().home(), ArcaTestFixture::pki().privateKey(), "c.key");
    const WsaaTicket first = login(issuer);

    QFile::remove(*issuer.certificatePath);
    QFile::remove(*issuer.privateKeyPath);
    // With the certificate, the key and the ticket file gone, the ticket in memory is the one
    // source left for the second login.
    for (const QString &name : entries(fixture.ticketFolder()))
        QFile::remove(QDir(fixture.ticketFolder()).filePath(name));
    const int requests = int(fixture.arca().server().requests().size());

    const WsaaTicket second = login(issuer);
    QCOMPARE(second.token, first.token);
    QCOMPARE(runner.runs.size(), 1);
    QCOMPARE(int(fixture.arca().server().requests().size()), requests);
    // Answering from memory must not write the ticket file again either.
    QCOMPARE(entries(fixture.ticketFolder()), QStringList());
}

void WsaaLoginTest::cacheKey_data()
{
    QTest::addColumn<QString>("taxId");
    QTest::addColumn<bool>("production");
    QTest::addColumn<bool>("otherCertificatePath");
    QTest::addColumn<bool>("newLogin");

    // The first login uses the fixture's own issuer. A CUIT written in another way has to find the
    // same ticket: " 20.12345678.6 " and "20123456786" hold the same digits.
    QTest::newRow("CUIT without dashes") << "20123456786" << false << false << false;
    QTest::newRow("CUIT with spaces and points") << " 20.12345678.6 " << false << false << false;
    QTest::newRow("other CUIT") << "20-12345678-7" << false << false << true;
    QTest::newRow("production") << "20-12345678-6" << true << false << true;
    // The file is an exact copy under another name, so it is the path, not the content, that leads
    // to a new login.
    QTest::newRow("other certificate file") << "20-12345678-6" << false << true << true;
}

void WsaaLoginTest::cacheKey()
{
    QFETCH(QString, taxId);
    QFETCH(bool, production);
    QFETCH(bool, otherCertificatePath);
    QFETCH(bool, newLogin);

    ArcaTestFixture fixture;
    login(fixture.issuer());
    ArcaIssuer changed = fixture.issuer();
    changed.taxId = taxId;
    changed.isProduction = production;
    if (otherCertificatePath)
        changed.certificatePath = copyInto(fixture.home().home(), ArcaTestFixture::pki().certificate(), "otro.crt");
    login(changed);
    // The first login accounts for one ticket. A total of 2 means that the changed issuer logged
    // in again, and 1 that it was given the first ticket.
    QCOMPARE(fixture.arca().ticketsIssued(), newLogin ? 2 : 1);
}

void WsaaLoginTest::ticketLifetime_data()
{
    QTest::addColumn<int>("minutesLeft");
    QTest::addColumn<int>("tickets");
    // A ticket is given up some time before it expires. The two rows enclose that limit: 9 minutes
    // left is too little and 11 is enough.
    QTest::newRow("9 minutes left: new login") << 9 << 2;
    QTest::newRow("11 minutes left: cached") << 11 << 1;
}

void WsaaLoginTest::ticketLifetime()
{
    QFETCH(int, minutesLeft);
    QFETCH(int, tickets);
    // Time stands still from here, so the minutes left are exact however long the login takes.
    FixedClock clock(DateTime::now());
    ArcaTestFixture fixture;
    const WsaaTicket first = login(fixture.issuer());
    // Moves the clock to just before the expiry: for 9 minutes that is 540,000,000 microseconds
    // earlier.
    clock.set(first.expirationTime.addMicroseconds(-minutesLeft * kMinuteUs));
    login(fixture.issuer());
    QCOMPARE(fixture.arca().ticketsIssued(), tickets);
}

void WsaaLoginTest::restartReusesTheTicketFile()
{
    ArcaTestFixture fixture;
    // Makes the fake refuse another login while the ticket is valid, so losing the ticket over the
    // restart would show as a failure.
    fixture.arca().setRefuseWhileTicketValid(true);
    const WsaaTicket first = login(fixture.issuer());

    const QStringList files = entries(fixture.ticketFolder());
    QCOMPARE(files.size(), 1);
    const QFileInfo file(QDir(fixture.ticketFolder()).filePath(files.first()));
    // Qt reports the current user's rights next to those of the owner, so the user bits are masked
    // out. What remains must be reading and writing for the owner and nothing for the group or
    // others.
    QCOMPARE(file.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
             QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // The name of the ticket file must not reveal the CUIT of the issuer.
    QVERIFY(!file.fileName().contains(QStringLiteral("2012345678")));

    // Drops the ticket held in memory, which leaves the file as the source for the next login.
    fixture.restart();
    RecordingProcessRunner runner;
    const WsaaTicket again = login(fixture.issuer());
    QCOMPARE(again.token, first.token);
    QCOMPARE(again.expirationTime, first.expirationTime);
    QCOMPARE(runner.runs.size(), 0);
    // The one request is the login before the restart; the second login sent none and, as the line
    // above shows, signed nothing.
    QCOMPARE(fixture.arca().wsaaRequestCount(), 1);
}

void WsaaLoginTest::alreadyAuthenticatedHasItsOwnText()
{
    ArcaTestFixture fixture;
    fixture.arca().setRefuseWhileTicketValid(true);
    login(fixture.issuer());
    fixture.restart();
    // With memory and file both empty the login has to ask ARCA again, while the fake still holds
    // the first ticket as valid and refuses.
    for (const QString &name : entries(fixture.ticketFolder()))
        QFile::remove(QDir(fixture.ticketFolder()).filePath(name));
    // The expected text is made by passing the same kind of fault through explainWsaaFault(). The
    // next check pins its opening words, so the two cannot drift together unnoticed.
    QCOMPARE(loginFailure(fixture.issuer()),
             explainWsaaFault(500, FakeArca::wsaaFault("ns1:coe.alreadyAuthenticated", "x").body, false));
    QVERIFY(loginFailure(fixture.issuer()).startsWith(QStringLiteral("ARCA ya entregó un acceso vigente")));
}

void WsaaLoginTest::faultsAreFinal_data()
{
    QTest::addColumn<bool>("production");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("expected");

    // The same fault code has a different text in each environment, because the remedy differs.
    // This row and the next differ in the environment alone.
    QTest::newRow("testing, not authorised") << false << "ns1:coe.notAuthorized" << "Computador no autorizado"
        << "ARCA no autorizó este certificado en Prueba: revisá que el .crt y el .key sean los emitidos en homologación y que esa clave fiscal tenga habilitado el WSFE.";
    QTest::newRow("production, not authorised") << true << "ns1:coe.notAuthorized" << "Computador no autorizado"
        << "El certificado fiscal no está autorizado para emitir facturas. Ingresá a AFIP con la clave fiscal → Administrador de relaciones de clave fiscal → Servicios → WSFE y autorizá (delegá) el certificado. Si recién lo emitiste, esperá unos minutos y volvé a intentar.";
    QTest::newRow("testing, unavailable") << false << "ns1:wsaa.unavailable" << "Servicio no disponible"
        << "El servicio de ARCA está fuera de servicio momentáneamente. Esperá unos minutos y volvé a intentar.";
    // A code without a text of its own falls back to the HTTP status and the server's reason.
    QTest::newRow("production, unknown fault") << true << "ns1:xml.bad" << "XML mal formado"
                                               << "Error en WSAA (500): XML mal formado";
}

void WsaaLoginTest::faultsAreFinal()
{
    QFETCH(bool, production);
    QFETCH(QString, code);
    QFETCH(QString, reason);
    QFETCH(QString, expected);
    ArcaTestFixture fixture;
    fixture.arca().scriptWsaa(FakeArca::wsaaFault(code, reason));
    ArcaIssuer issuer = fixture.issuer();
    issuer.isProduction = production;
    QCOMPARE(loginFailure(issuer), expected);
    // The fault arrives with status 500, yet it is not retried. A SOAP fault is a real answer from
    // the service, unlike the plain 500 page in the tests below, which is tried again.
    QCOMPARE(fixture.arca().wsaaRequestCount(), 1);
    QCOMPARE(fixture.arca().ticketsIssued(), 0);
}

void WsaaLoginTest::serverErrorsAreRetriedOnce_data()
{
    QTest::addColumn<QList<ScriptedAnswer>>("script");
    QTest::addColumn<bool>("thenTicket");  // the fake's scripted ticket follows the script
    QTest::addColumn<QString>("expected"); // empty: a ticket
    QTest::addColumn<int>("requests");

    const ScriptedAnswer html500 = ScriptedAnswer::withStatus(500, "<html><body>Internal Server Error</html>");
    const ScriptedAnswer busy503 = ScriptedAnswer::withStatus(503, " Service Unavailable ");
    // One failing answer uses up the first attempt and the ticket comes with the second, hence 2
    // requests.
    QTest::newRow("500 then a ticket") << QList<ScriptedAnswer>{html500} << true << QString() << 2;
    // The reason is quoted without the blanks around it.
    QTest::newRow("503 twice") << QList<ScriptedAnswer>{busy503, busy503} << false
                               << "Error en WSAA (503): Service Unavailable" << 2;
    // When one of the two attempts got an answer and the other none, the answer is reported. This
    // holds in either order, as this row and the next show, since it says more than a time-out.
    QTest::newRow("no answer, then 500")
        << QList<ScriptedAnswer>{ScriptedAnswer::hang(), html500} << false
        << "Error en WSAA (500): <html><body>Internal Server Error</html>" << 2;
    QTest::newRow("500, then no answer")
        << QList<ScriptedAnswer>{html500, ScriptedAnswer::hang()} << false
        << "Error en WSAA (500): <html><body>Internal Server Error</html>" << 2;
    QTest::newRow("time-out, then a ticket")
        << QList<ScriptedAnswer>{ScriptedAnswer::hang()} << true << QString() << 2;
}

void WsaaLoginTest::serverErrorsAreRetriedOnce()
{
    QFETCH(QList<ScriptedAnswer>, script);
    QFETCH(bool, thenTicket);
    QFETCH(QString, expected);
    QFETCH(int, requests);
    ArcaTestFixture fixture;
    // Every answer is scripted, so none waits for a signature check, and the time-out is
    // what the hanging answers wait out: ample for a loopback answer on a loaded machine.
    fixture.settings().transferTimeout = kHangTimeout;
    // Answers are handed out in the order in which they were scripted, so the ticket has to be
    // added last.
    for (const ScriptedAnswer &answer : script)
        fixture.arca().scriptWsaa(answer);
    if (thenTicket)
        fixture.arca().scriptWsaa(fixture.arca().ticketAnswer());
    QCOMPARE(loginFailure(fixture.issuer()), expected);
    QCOMPARE(fixture.arca().wsaaRequestCount(), requests);
}

void WsaaLoginTest::noAnswerAtAll()
{
    ArcaTestFixture fixture;
    // Port 1 of the local machine stands for a server that refuses the connection. The text must
    // name the host that was tried.
    fixture.settings().wsaaTestingUrl = QUrl(QStringLiteral("http://127.0.0.1:1/ws/services/LoginCms"));
    const ArcaCallEnd<WsaaTicket> refused = await(ArcaClient().wsaaLogin(fixture.issuer()));
    QVERIFY(refused.noAnswer);
    QVERIFY(refused.failure.startsWith(QStringLiteral("No se pudo conectar con ARCA (127.0.0.1): ")));

    // Back to the fake, which accepts the request and then stays silent.
    fixture.settings().wsaaTestingUrl = fixture.arca().wsaaUrl();
    fixture.settings().transferTimeout = kHangTimeout;
    // Two hanging answers are needed, because a login without an answer is tried a second time.
    // With just one, the second attempt could succeed.
    fixture.arca().scriptWsaa(ScriptedAnswer::hang());
    fixture.arca().scriptWsaa(ScriptedAnswer::hang());
    const ArcaCallEnd<WsaaTicket> timedOut = await(ArcaClient().wsaaLogin(fixture.issuer()));
    QVERIFY(timedOut.noAnswer);
    QCOMPARE(timedOut.failure, QStringLiteral("ARCA no respondió a tiempo (127.0.0.1)."));
    // The refused attempts went to another port, so the fake counts just the two that timed out.
    QCOMPARE(fixture.arca().wsaaRequestCount(), 2);
}

void WsaaLoginTest::pauseBeforeTheSecondAttempt()
{
    ArcaTestFixture fixture;
    fixture.settings().wsaaRetryPause = 250ms;
    // One failing answer is scripted; the second attempt gets the fake's ordinary ticket.
    fixture.arca().scriptWsaa(ScriptedAnswer::withStatus(502));
    QElapsedTimer elapsed;
    elapsed.start();
    login(fixture.issuer());
    QVERIFY(elapsed.elapsed() >= 250);
    QCOMPARE(fixture.arca().wsaaRequestCount(), 2);

    // A coarse timer fires up to 5 % early now and then; the pause must never be shorter.
    for (int i = 0; i < 20; ++i) {
        // A new timer for each round, so that one long pause cannot hide a short one.
        QElapsedTimer pause;
        pause.start();
        QCoro::waitFor(pausePrecisely(100ms));
        QVERIFY2(pause.elapsed() >= 100, qPrintable(QString::number(pause.elapsed())));
    }
}

void WsaaLoginTest::answersThatAreNotTickets_data()
{
    QTest::addColumn<ScriptedAnswer>("answer");
    QTest::addColumn<QString>("expected");

    // A fault is recognised by the body: status 200 does not turn it into a success.
    QTest::newRow("200 with a fault") << FakeArca::wsaaFault("ns1:other", "Algo falló", 200)
                                      << "Error en WSAA (200): Algo falló";
    // Well-formed XML without the element that carries the ticket is reported as an invalid
    // answer, not as an empty ticket.
    QTest::newRow("200 without loginCmsReturn")
        << ScriptedAnswer::withStatus(200, "<Envelope><Body><loginCmsResponse/></Body></Envelope>")
        << "Respuesta inválida de WSAA.";
    // Unlike the 500 and 503 pages, a 400 is final: trying the same request again would not help,
    // so one request is expected.
    QTest::newRow("400 page") << ScriptedAnswer::withStatus(400, "Bad Request") << "Error en WSAA (400): Bad Request";
}

void WsaaLoginTest::answersThatAreNotTickets()
{
    QFETCH(ScriptedAnswer, answer);
    QFETCH(QString, expected);
    ArcaTestFixture fixture;
    fixture.arca().scriptWsaa(answer);
    QCOMPARE(loginFailure(fixture.issuer()), expected);
    QCOMPARE(fixture.arca().wsaaRequestCount(), 1);
}

void WsaaLoginTest::signingFailures_data()
{
    QTest::addColumn<QString>("certificate");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("wsaaRequests");

    const FakeArcaPki &pki = ArcaTestFixture::pki();
    // A count of 0 in the last column means that the problem is found on this machine, before
    // anything is sent.
    QTest::newRow("key with a pass phrase") << pki.certificate() << pki.encryptedKey()
        << "La clave fiscal (.key) tiene contraseña y el POS no puede usarla. Quitale la contraseña o generá una clave nueva con el Asistente de Facturación."
        << 0;
    QTest::newRow("key of another pair") << pki.certificate() << pki.mismatchedKey()
        << "El certificado (.crt) y la clave (.key) no son de la misma clave fiscal. Volvé a cargar los dos archivos que corresponden juntos."
        << 0;
    // This certificate and key do belong together, so the signing works. The refusal comes from
    // the server, hence 1 request.
    QTest::newRow("certificate ARCA never signed") << pki.untrustedCertificate() << pki.untrustedKey()
        << "ARCA no confía en el certificado cargado: estás en Prueba con un certificado que no es de homologación. Cargá el .crt emitido en el entorno de Pruebas junto a su .key, o desactivá \"Prueba\" en Facturación para emitir en Producción."
        << 1;
    QTest::newRow("missing certificate") << "/nonexistent/x.crt" << pki.privateKey() << kNotConfigured << 0;
    // An empty key in the row stands for a key that was not set; the test turns it into nullopt.
    QTest::newRow("no key set") << pki.certificate() << "" << kNotConfigured << 0;
}

void WsaaLoginTest::signingFailures()
{
    QFETCH(QString, certificate);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    QFETCH(int, wsaaRequests);
    ArcaTestFixture fixture;
    ArcaIssuer issuer = fixture.issuer();
    issuer.certificatePath = certificate;
    issuer.privateKeyPath = key.isEmpty() ? std::nullopt : std::optional<QString>(key);
    QCOMPARE(loginFailure(issuer), expected);
    QCOMPARE(fixture.arca().wsaaRequestCount(), wsaaRequests);
    // A failed login must clean up as well: no signing folder stays in the temporary directory and
    // no ticket file is written.
    QCOMPARE(entries(fixture.home().temp()), QStringList());
    QCOMPARE(entries(fixture.ticketFolder()), QStringList());
}

void WsaaLoginTest::scriptedOpenssl_data()
{
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<std::optional<QByteArray>>("output");
    QTest::addColumn<bool>("starts");
    QTest::addColumn<QString>("expected");

    // The four rows exit with 0, so the result of openssl has to be judged by its output. An
    // output of nullopt means that no signature file appears, while an empty QByteArray means a
    // file without content.
    QTest::newRow("no signature file") << 0 << std::optional<QByteArray>() << true
        << "No se pudo firmar el comprobante: no se generó la firma. Revisá que el certificado (.crt) y la clave (.key) estén bien cargados en Facturación.";
    QTest::newRow("empty signature") << 0 << std::optional<QByteArray>(QByteArray()) << true
        << "La firma del comprobante quedó vacía. Revisá que el certificado (.crt) y la clave (.key) estén bien cargados en Facturación.";
    // The text header is that of a PEM file, which must be recognised as not being DER before it
    // is sent.
    QTest::newRow("not DER") << 0 << std::optional<QByteArray>("-----BEGIN CMS-----") << true
        << "La firma del comprobante tiene un formato inválido. Actualizá el POS a la última versión.";
    // The last flag makes the program fail to start, which has to be told apart from a run that
    // left no signature.
    QTest::newRow("program missing") << 0 << std::optional<QByteArray>() << false
        << "No se encontró el programa openssl, que firma el pedido de acceso a ARCA. Instalalo y volvé a intentar. Detalle: No such file or directory";
}

void WsaaLoginTest::scriptedOpenssl()
{
    QFETCH(int, exitCode);
    QFETCH(std::optional<QByteArray>, output);
    QFETCH(bool, starts);
    QFETCH(QString, expected);
    ArcaTestFixture fixture;
    RecordingProcessRunner runner;
    // With a script set, the runner plays this result in place of a real openssl run.
    runner.script = RecordingProcessRunner::Script{exitCode, output, QByteArray(), starts};
    QCOMPARE(loginFailure(fixture.issuer()), expected);
    QCOMPARE(fixture.arca().wsaaRequestCount(), 0);
    QCOMPARE(entries(fixture.home().temp()), QStringList());
}

void WsaaLoginTest::oneLoginAtATimePerKey()
{
    ArcaTestFixture fixture;
    fixture.arca().setRefuseWhileTicketValid(true);
    RecordingProcessRunner runner;
    ArcaClient client;
    // A QCoro task starts running when it is called, so both logins are under way before the first
    // one is awaited. Awaiting each in turn would test the cache instead.
    auto first = client.wsaaLogin(fixture.issuer());
    auto second = client.wsaaLogin(fixture.issuer());
    const ArcaCallEnd<WsaaTicket> a = await(std::move(first));
    const ArcaCallEnd<WsaaTicket> b = await(std::move(second));
    // The fake refuses a second login while the first ticket is valid, so two values show that the
    // second login waited and took the ticket of the first.
    QVERIFY(a.value && b.value);
    QCOMPARE(a.value->token, b.value->token);
    QCOMPARE(runner.runs.size(), 1);
    QCOMPARE(fixture.arca().wsaaRequestCount(), 1);
}

void WsaaLoginTest::findsOpenssl()
{
    // Looks for the real program, so openssl must be installed on the machine that runs the tests.
    const auto path = ArcaClient::findOpenssl();
    QVERIFY(path);
    QVERIFY(QFileInfo(*path).isExecutable());
}

// The login needs an event loop but no widgets, so the test runs without a display.
QTEST_GUILESS_MAIN(WsaaLoginTest)
#include "tst_wsaa_login.moc"
