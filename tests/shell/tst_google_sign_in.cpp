// Google sign-in against a local fake Google: the loopback flow itself, and the login card's
// button, which logs in only an existing active user with the verified e-mail.
#include "support/ShellStateFixture.h"
#include "support/FakeGoogle.h"
#include "support/RecordingLinkOpener.h"
#include "support/WidgetDriver.h"

#include "app/InstallationSettings.h"
#include "app/ShellState.h"
#include "shell/GoogleSignIn.h"
#include "shell/GoogleSignInButton.h"
#include "shell/LoginScreen.h"

#include "ui/SnackBar.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUrlQuery>

#include <QCoroTask>

#include <memory>

namespace {

// What the played user does after the browser opens. The data tables carry these values as int and
// the tests cast them back. StaysAway sends nothing to the loopback listener, so the flow has to
// end by itself.
enum class Browser { Approves, Denies, ReturnsWrongState, ReturnsNoCode, StaysAway };

} // namespace

// Runs the sign-in coroutine and the login card's button against a FakeGoogle created anew for
// each test. init() publishes the fake's client and addresses through InstallationSettings,
// config() reads them back, and the flow hands its authorization address to the
// RecordingLinkOpener instead of a real browser. browse() takes that address and plays the user's
// answer, which comes back to the flow's loopback port. Tests then look at three sides: the
// returned account, the page the browser received, and the requests the fake recorded.
class TestGoogleSignIn : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeGoogle> m_google;
    std::unique_ptr<RecordingLinkOpener> m_opener;
    // A member because setInstance() gets its address: the settings must stay alive for as long as
    // they are installed.
    InstallationSettings m_installation;

    // Depends on init() having installed m_installation. Tests change the returned copy, so a
    // shorter limit or a cleared client stays within one test.
    GoogleSignInConfig config() const { return GoogleSignInConfig::fromInstallation(); }

    // Plays the user in the browser once the flow has opened it.
    void browse(Browser browser)
    {
        // Turns the event loop until the flow has handed over an address. A wait that fails
        // returns from this helper only, not from the test that called it.
        QTRY_VERIFY(!m_opener->opened().isEmpty());
        // The newest address, because aSilentTokenEndpointTimesOut() signs in several times with
        // one opener.
        const QUrl address = m_opener->opened().last();
        QUrlQuery back;
        switch (browser) {
        case Browser::Approves:
            m_google->approve(address);
            break;
        case Browser::Denies:
            m_google->deny(address);
            break;
        case Browser::ReturnsWrongState:
            // The code is present, so the foreign state is the one thing wrong with this answer.
            back.addQueryItem(QStringLiteral("code"), QStringLiteral("4/código-1"));
            back.addQueryItem(QStringLiteral("state"), QStringLiteral("estado-de-otro"));
            m_google->returnTo(address, back);
            break;
        case Browser::ReturnsNoCode:
            // Sends back the flow's own state, which leaves the missing code as the one reason to
            // refuse. It is decoded first because the query holds it percent-encoded.
            back.addQueryItem(QStringLiteral("state"),
                              QUrlQuery(address).queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded));
            m_google->returnTo(address, back);
            break;
        case Browser::StaysAway:
            break;
        }
    }

    // A QCoro task starts running at the call, so the flow is already under way when browse()
    // looks for its address. waitFor() then turns the event loop until the account is there.
    // Swapping the first two steps would leave browse() waiting for an address nobody opens.
    GoogleAccount signIn(Browser browser, GoogleSignInConfig settings)
    {
        QCoro::Task<GoogleAccount> task = googleSignIn(settings, *m_opener);
        browse(browser);
        return QCoro::waitFor(task);
    }

    // Tries a real connection and blocks for at most one second. Callers negate it inside
    // QTRY_VERIFY, which repeats the attempt until the listener has closed.
    static bool portAccepts(quint16 port)
    {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        return socket.waitForConnected(1000);
    }

private Q_SLOTS:
    void init()
    {
        m_google = std::make_unique<FakeGoogle>();
        m_opener = std::make_unique<RecordingLinkOpener>();
        // Starts from default settings, so nothing a previous test put there carries over. The
        // instance is installed last, once the fake's values are filled in.
        m_installation = InstallationSettings();
        m_installation.googleClientId = m_google->clientId;
        m_installation.googleClientSecret = m_google->clientSecret;
        m_installation.googleAuthorizationUrl = m_google->authorizationUrl().toString();
        m_installation.googleTokenUrl = m_google->tokenUrl().toString();
        m_installation.googleUserInfoUrl = m_google->userInfoUrl().toString();
        InstallationSettings::setInstance(&m_installation);
    }
    void cleanup()
    {
        // Withdraws the settings before the fake goes, since they hold the addresses of a server
        // that is about to stop.
        InstallationSettings::setInstance(nullptr);
        m_opener.reset();
        m_google.reset();
    }

    void approvedSignInGivesTheVerifiedAccount();
    void failures_data();
    void failures();
    void otherPathsDoNotEndTheWait();
    void theWaitHasATimeLimit();
    void aSilentTokenEndpointTimesOut();
    void loginButton_data();
    void loginButton();
};

void TestGoogleSignIn::approvedSignInGivesTheVerifiedAccount()
{
    const GoogleAccount account = signIn(Browser::Approves, config());
    // Prints the flow's own error text on failure, which says more than a bare false.
    QVERIFY2(account.success, qPrintable(account.error));
    QCOMPARE(account.email, QStringLiteral("ana.gomez@gmail.com"));
    QCOMPARE(account.name, QStringLiteral("Ana Gómez"));
    QVERIFY(account.emailVerified);
    // The browser's page travels over the event loop and may arrive after the task has finished,
    // hence the retrying comparison.
    QTRY_COMPARE(m_google->pageStatus(), 200);
    QVERIFY(m_google->pageBody().contains(QStringLiteral("¡Inicio de Sesión Exitoso!")));
    QVERIFY(m_google->pageBody().contains(QStringLiteral("<title>Brenvol - Autenticación</title>")));

    // The address opened in the browser: the documented parameters, a state and a PKCE challenge.
    const QUrl opened = m_opener->opened().constFirst();
    const QUrlQuery query(opened);
    // Without its query the opened address must be exactly the configured authorization endpoint;
    // the parameters are checked one by one below.
    QCOMPARE(opened.adjusted(QUrl::RemoveQuery), m_google->authorizationUrl());
    QCOMPARE(query.queryItemValue(QStringLiteral("client_id")), m_google->clientId);
    QCOMPARE(query.queryItemValue(QStringLiteral("response_type")), QStringLiteral("code"));
    QCOMPARE(query.queryItemValue(QStringLiteral("scope"), QUrl::FullyDecoded), QStringLiteral("openid email profile"));
    QCOMPARE(query.queryItemValue(QStringLiteral("code_challenge_method")), QStringLiteral("S256"));
    QVERIFY(query.queryItemValue(QStringLiteral("state")).size() >= 32);
    // The redirect address carries the port of the flow's listener, which is needed again at the
    // end to see that it has closed.
    const QUrl redirect(query.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded));
    QCOMPARE(redirect.host(), QStringLiteral("127.0.0.1"));
    QCOMPARE(redirect.path(), QStringLiteral("/callback"));
    QVERIFY(!opened.toString().contains(m_google->clientSecret));

    // The secret travels only in the token request's header, never in a body or an address.
    bool exchanged = false;
    for (const RecordedRequest &request : m_google->requests()) {
        QVERIFY(!request.body.contains(m_google->clientSecret.toUtf8()));
        QVERIFY(!request.query.toString().contains(m_google->clientSecret));
        exchanged = exchanged || request.path == m_google->tokenUrl().path();
    }
    // Without this flag the loop above would also pass if no token request had been recorded at
    // all.
    QVERIFY(exchanged);
    // The listener is gone once the flow is over.
    QTRY_VERIFY(!portAccepts(quint16(redirect.port())));
}

// One way to fail per row, with the exact error text expected. The page column holds text the
// browser must have received; it is empty where no browser comes back, and failures() then skips
// the page check.
void TestGoogleSignIn::failures_data()
{
    QTest::addColumn<int>("browser");
    QTest::addColumn<int>("tokenStatus");
    QTest::addColumn<bool>("configured");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("page");

    QTest::newRow("cancelled on Google's page")
        << int(Browser::Denies) << 200 << true << true
        << QStringLiteral("Google canceló la autenticación: access_denied") << QStringLiteral("Error de Autenticación");
    // The browser still sees the success page: it reports on the redirect, which was in order,
    // while the refusal of the code shows up in the account's error together with the body Google
    // sent.
    QTest::newRow("token refused") << int(Browser::Approves) << 400 << true << true
                                   << QStringLiteral(
                                          "Error al validar credenciales con Google: "
                                          "{\"error\":\"invalid_grant\",\"error_description\":\"Bad Request\"}")
                                   << QStringLiteral("¡Inicio de Sesión Exitoso!");
    QTest::newRow("another flow's state")
        << int(Browser::ReturnsWrongState) << 200 << true << true
        << QStringLiteral("La respuesta recibida no corresponde a este inicio de sesión con Google.")
        << QStringLiteral("Error de Autenticación");
    QTest::newRow("no code") << int(Browser::ReturnsNoCode) << 200 << true << true
                             << QStringLiteral("No se recibió código de autorización de Google.")
                             << QStringLiteral("Error de Autenticación");
    // The opener reports failure, so the flow must end at once with an error instead of waiting
    // for a callback.
    QTest::newRow("browser does not open")
        << int(Browser::StaysAway) << 200 << true << false
        << QStringLiteral("Error en la autenticación de Google: no se pudo abrir el navegador.") << QString();
    // The opener would work here, but the client id is cleared, and failures() also checks that no
    // address was opened.
    QTest::newRow("no client configured")
        << int(Browser::StaysAway) << 200 << false << true
        << QStringLiteral("Error en la autenticación de Google: el inicio con Google no está configurado en esta "
                          "instalación.")
        << QString();
}

void TestGoogleSignIn::failures()
{
    QFETCH(int, browser);
    QFETCH(int, tokenStatus);
    QFETCH(bool, configured);
    QFETCH(bool, opens);
    QFETCH(QString, error);
    QFETCH(QString, page);

    // The fake and the opener must be set up before googleSignIn() is called, because the flow
    // starts running at that call.
    m_google->tokenStatus = tokenStatus;
    m_opener->setOpens(opens);
    GoogleSignInConfig settings = config();
    if (!configured)
        settings.clientId.clear();
    QCoro::Task<GoogleAccount> task = googleSignIn(settings, *m_opener);
    // browse() begins by waiting for an opened address, which never comes in the row without a
    // client, so StaysAway skips it altogether.
    if (Browser(browser) != Browser::StaysAway)
        browse(Browser(browser));
    const GoogleAccount account = QCoro::waitFor(task);
    QVERIFY(!account.success);
    QCOMPARE(account.error, error);
    if (!page.isEmpty()) {
        // Error pages are expected with status 200 as well; what tells them apart is the text in
        // the body.
        QTRY_COMPARE(m_google->pageStatus(), 200);
        QVERIFY(m_google->pageBody().contains(page));
    }
    if (!configured)
        QVERIFY(m_opener->opened().isEmpty());
}

// Browsers ask for a favicon on their own. Such a request must get a 404 and leave the flow
// waiting for the real callback.
void TestGoogleSignIn::otherPathsDoNotEndTheWait()
{
    QCoro::Task<GoogleAccount> task = googleSignIn(config(), *m_opener);
    QTRY_VERIFY(!m_opener->opened().isEmpty());
    // Taken from redirect_uri so that the request reaches the flow's own host and port; just the
    // path is replaced.
    QUrl favicon(
        QUrlQuery(m_opener->opened().last()).queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded));
    favicon.setPath(QStringLiteral("/favicon.ico"));
    m_google->visit(favicon);
    // Waiting for the 404 before approving proves that the stray request was handled while the
    // flow was still open.
    QTRY_COMPARE(m_google->pageStatus(), 404);
    browse(Browser::Approves);
    QVERIFY(QCoro::waitFor(task).success);
}

void TestGoogleSignIn::theWaitHasATimeLimit()
{
    GoogleSignInConfig settings = config();
    // Short enough for a test. Nobody calls browse() here, so this limit is what ends the flow.
    settings.callbackTimeLimit = std::chrono::milliseconds(300);
    QCoro::Task<GoogleAccount> task = googleSignIn(settings, *m_opener);
    QTRY_VERIFY(!m_opener->opened().isEmpty());
    // Read while the flow is waiting, for the port check after it has ended.
    const QUrl redirect(
        QUrlQuery(m_opener->opened().last()).queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded));
    const GoogleAccount account = QCoro::waitFor(task);
    QVERIFY(!account.success);
    QCOMPARE(account.error, QStringLiteral("Se agotó el tiempo de espera del inicio de sesión con Google."));
    // A late browser finds nobody listening.
    QTRY_VERIFY(!portAccepts(quint16(redirect.port())));
}

// The reply that times out is aborted and finishes inside the flow's await; the flow must
// not destroy it (or its manager) there.
void TestGoogleSignIn::aSilentTokenEndpointTimesOut()
{
    // Listens on a free port and never answers: the connection succeeds, but no reply to the token
    // request arrives.
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    GoogleSignInConfig settings = config();
    settings.tokenUrl = QUrl(QStringLiteral("http://127.0.0.1:%1/token").arg(silent.serverPort()));
    // Applies to the request to the token endpoint. The browser approves at once, so the callback
    // limit plays no part.
    settings.transferTimeout = std::chrono::milliseconds(200);
    // Repeated, with a turn of the event loop after each attempt, so that deferred deletions and
    // late network events of a timed-out reply run while the test can still notice a crash.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const GoogleAccount account = signIn(Browser::Approves, settings);
        QVERIFY(!account.success);
        QCOMPARE(account.error, QStringLiteral("Error en la autenticación de Google: Google no respondió a tiempo."));
        QTest::qWait(50);
    }
}

void TestGoogleSignIn::loginButton_data()
{
    QTest::addColumn<QString>("storedEmail");
    QTest::addColumn<bool>("active");
    QTest::addColumn<bool>("verified");
    QTest::addColumn<int>("browser");
    QTest::addColumn<bool>("loggedIn");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("kind");

    const QString email = QStringLiteral("ana.gomez@gmail.com");
    QTest::newRow("active user") << email << true << true << int(Browser::Approves) << true << QString() << 0;
    QTest::newRow("unknown e-mail")
        << QStringLiteral("otra@negocio.test") << true << true << int(Browser::Approves) << false
        << QStringLiteral(
               "No hay ningún usuario con el email ana.gomez@gmail.com. Pedile a un administrador que te dé de alta.")
        << int(SnackKind::Error);
    // The e-mail is matched with its capitals, so Ana.Gomez@ and ana.gomez@ count as different
    // users.
    QTest::newRow("e-mail in other capitals")
        << QStringLiteral("Ana.Gomez@gmail.com") << true << true << int(Browser::Approves) << false
        << QStringLiteral(
               "No hay ningún usuario con el email ana.gomez@gmail.com. Pedile a un administrador que te dé de alta.")
        << int(SnackKind::Error);
    QTest::newRow("inactive user")
        << email << false << true << int(Browser::Approves) << false
        << QStringLiteral("El usuario ana.gomez@gmail.com está desactivado. Consultá con un administrador.")
        << int(SnackKind::Error);
    // The stored user matches and is active, so Google's missing verification alone has to stop
    // the login.
    QTest::newRow("unverified e-mail")
        << email << true << false << int(Browser::Approves) << false
        << QStringLiteral(
               "Google no verificó el email ana.gomez@gmail.com. Verificalo en tu cuenta de Google y volvé a "
               "intentar.")
        << int(SnackKind::Error);
    // Cancelling is the user's own choice and is told as a warning, unlike the refusals above.
    QTest::newRow("cancelled") << email << true << true << int(Browser::Denies) << false
                               << QStringLiteral("Google canceló la autenticación: access_denied")
                               << int(SnackKind::Warning);
}

void TestGoogleSignIn::loginButton()
{
    QFETCH(QString, storedEmail);
    QFETCH(bool, active);
    QFETCH(bool, verified);
    QFETCH(int, browser);
    QFETCH(bool, loggedIn);
    QFETCH(QString, message);
    QFETCH(int, kind);

    // Declared before the screen, so the screen is destroyed first and never outlives the state it
    // was given.
    ShellStateFixture f;
    User ana = f.addUser(QStringLiteral("Ana"), QStringLiteral("VENDEDOR"), quickHash(QStringLiteral("2468")),
                         std::nullopt, active);
    // The e-mail is set on the returned record and needs a second save to reach the profile.
    ana.email = storedEmail;
    f.state().users().saveUser(ana);
    m_google->emailVerified = verified;
    LoginScreen screen(f.state());
    screen.resize(900, 800);
    screen.show();

    const WidgetDriver ui(&screen);
    auto *button = ui.find<GoogleSignInButton>(QStringLiteral("googleSignInButton"));
    ui.click(QStringLiteral("googleSignInButton"));
    // Checked before the event loop turns again: the button must be off from the click itself, so
    // that a second click can't start another flow.
    QVERIFY(!button->isEnabled());
    browse(Browser(browser));
    // The button coming back is the sign that the whole login has ended, with or without success.
    // The checks below rely on that.
    QTRY_VERIFY(button->isEnabled());

    QCOMPARE(f.state().currentUser().value().has_value(), loggedIn);
    if (loggedIn) {
        QCOMPARE(f.state().currentUser().value()->id, ana.id);
        QCOMPARE(f.state().currentUser().value()->role, QStringLiteral("VENDEDOR"));
    } else {
        QCOMPARE(ui.snackText(), message);
        QCOMPARE(ui.snackKind(), SnackKind(kind));
    }
    // Nobody is created, nobody is changed.
    QCOMPARE(f.state().users().countUsers(), 1);
    // Compared with the row's value, so a refused login must not have reactivated an inactive
    // user.
    QCOMPARE(f.state().users().userById(ana.id)->isActive, active);
}

QTEST_MAIN(TestGoogleSignIn)
#include "tst_google_sign_in.moc"
