// Linking this computer to the builder account: login with one or several stores, store
// creation, refused and incomplete replies, where the session is kept, and unlinking.

#include "support/StoreBuilderFixture.h"

#include "cloud/BuilderAccount.h"
#include "cloud/StoreBuilderService.h"
#include "data/ProfileKey.h"
#include "sync/MachineIdentifier.h"

#include <QCoroTask>
#include <QJsonDocument>
#include <QTest>

#include <memory>

// Runs the account functions against a fake builder server and fake stores for preferences and
// secrets, so a test can check both what was sent and what was kept.
class BuilderAccountTest : public QObject
{
    Q_OBJECT

private:
    // Replaced before each test and released after it, so accounts, requests and stored sessions
    // do not carry over. The helpers below dereference it and work just between init() and
    // cleanup().
    std::unique_ptr<StoreBuilderFixture> m_f;

    FakeStoreBuilder &builder() { return m_f->builder(); }
    // Blocks until the login coroutine ends. Without a tenant, the server decides whether the
    // account has one store or must choose among several.
    BuilderLoginResult login(const QString &email, const QString &password,
                             std::optional<QString> tenant = std::nullopt)
    {
        return QCoro::waitFor(loginBuilder(email, password, tenant));
    }
    std::optional<QString> storedPreference()
    {
        return m_f->preferences().stringValue(builderSessionKey());
    }
    // At least one request to the path must have been made, since last() needs a non-empty list. A
    // body that is not a JSON object reads as an empty one.
    QJsonObject lastBody(const QString &path)
    {
        return QJsonDocument::fromJson(builder().requestsTo(path).last().body).object();
    }
    // Looks at the preference, the secret store and the loader, because a session is split between
    // the first two and a half-written one would show in just one of them.
    void verifyNothingStored()
    {
        QVERIFY(!storedPreference());
        QVERIFY(m_f->secrets().values().isEmpty());
        QVERIFY(!loadBuilderSession());
    }

private Q_SLOTS:
    void init()
    {
        // The password has blanks at both ends so that trimming it by mistake makes the login
        // fail. The account has a single store, so login needs no second step.
        m_f = std::make_unique<StoreBuilderFixture>();
        builder().addAccount(QStringLiteral("ana@local.test"),
                             QStringLiteral("  clave con blancos "),
                             {{QStringLiteral("t-1"), QStringLiteral("Almacén Ana"), QString()}});
    }
    void cleanup() { m_f.reset(); }

    void loginWithOneStoreKeepsTheTokenSecret()
    {
        // The e-mail is typed with outer blanks and must arrive trimmed, while the password must
        // arrive exactly as typed.
        const BuilderLoginResult result = login(QStringLiteral("  ana@local.test "),
                                                QStringLiteral("  clave con blancos "));
        QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
        QVERIFY(result.session);
        QCOMPARE(result.session->tenantName, QStringLiteral("Almacén Ana"));
        const QJsonObject sent = lastBody("/erp/login");
        QCOMPARE(sent.value("email").toString(), QStringLiteral("ana@local.test"));
        QCOMPARE(sent.value("password").toString(), QStringLiteral("  clave con blancos "));
        QCOMPARE(sent.value("machine_id").toString(), QCoro::waitFor(machineIdentifier()));
        // With no store chosen the field is left out, not sent empty.
        QVERIFY(!sent.contains("tenant_id"));
        QCOMPARE(builder().requestsTo("/erp/login").last().header("content-type"),
                 QByteArray("application/json"));

        // The whole text is compared, so a token or any other extra field in the preference would
        // fail here. The token belongs in the secret store, and loadBuilderSession() joins the two
        // parts again.
        QCOMPARE(
            *storedPreference(),
            QStringLiteral(
                R"({"email":"ana@local.test","tenant_id":"t-1","tenant_name":"Almacén Ana"})"));
        QVERIFY(builderSessionKey().startsWith(QStringLiteral("prueba:")));
        QCOMPARE(m_f->secrets().values().value(builderTokenKey()), result.session->deviceToken);
        QCOMPARE(loadBuilderSession()->deviceToken, result.session->deviceToken);
        // Later requests authenticate with the device.
        const BuilderAuth auth = QCoro::waitFor(StoreBuilderService::instance().builderAuth());
        QVERIFY(!auth.query.contains(QStringLiteral("license_key")));
    }

    // Login takes two steps here. The first reply lists the stores with neither a session nor an
    // error, and nothing is stored yet; the second call repeats the credentials with the chosen
    // id. An empty plan code arrives as nullopt.
    void severalStoresAreChosenAmong()
    {
        builder().addAccount(
            QStringLiteral("dos@local.test"), QStringLiteral("x"),
            {{QStringLiteral("t-a"), QStringLiteral("Centro"), QStringLiteral("pro")},
             {QStringLiteral("t-b"), QString(), QString()}});
        const BuilderLoginResult first = login(QStringLiteral("dos@local.test"),
                                               QStringLiteral("x"));
        QVERIFY(!first.session);
        QVERIFY(first.error.isEmpty());
        QCOMPARE(first.tenants.size(), 2);
        QCOMPARE(first.tenants.at(0).planCode, std::optional<QString>("pro"));
        QCOMPARE(first.tenants.at(1).planCode, std::nullopt);
        verifyNothingStored();
        const BuilderLoginResult second = login(QStringLiteral("dos@local.test"),
                                                QStringLiteral("x"), QStringLiteral("t-b"));
        QVERIFY(second.session);
        QCOMPARE(lastBody("/erp/login").value("tenant_id").toString(), QStringLiteral("t-b"));
        QCOMPARE(loadBuilderSession()->tenantId, QStringLiteral("t-b"));
    }

    // The replies all have status 200, so the body alone decides. A selection needs at least one
    // tenant that is an object: "a" and 1 are dropped, which leaves the same empty list as the
    // first row. A session needs both a token and a non-empty tenant id.
    void incompleteReplies_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("error");
        QTest::newRow("no stores to choose")
            << QByteArray(R"({"data":{"requires_selection":true,"tenants":[]}})")
            << "El servidor no devolvió tus tiendas.";
        QTest::newRow("stores that are no objects")
            << QByteArray(R"({"data":{"requires_selection":true,"tenants":["a",1]}})")
            << "El servidor no devolvió tus tiendas.";
        QTest::newRow("no token") << QByteArray(R"({"data":{"tenant_id":"t-1"}})")
                                  << "El servidor no devolvió la sesión.";
        QTest::newRow("no tenant id") << QByteArray(R"({"data":{"device_token":"tok-x"}})")
                                      << "El servidor no devolvió la sesión.";
        QTest::newRow("empty tenant id")
            << QByteArray(R"({"data":{"device_token":"tok-x","tenant_id":""}})")
            << "El servidor no devolvió la sesión.";
        QTest::newRow("no data") << QByteArray(R"({"ok":true})")
                                 << "El servidor no devolvió la sesión.";
    }
    void incompleteReplies()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, error);
        // The queued answer replaces the fake's own login handling, so the password "x" is not
        // judged here.
        builder().http().enqueue(ScriptedAnswer::withStatus(200, reply));
        const BuilderLoginResult result = login(QStringLiteral("ana@local.test"),
                                                QStringLiteral("x"));
        QCOMPARE(result.error, error);
        QVERIFY(!result.session);
        verifyNothingStored();
    }

    void refusedAndFailedLogins()
    {
        BuilderLoginResult result = login(QStringLiteral("ana@local.test"), QStringLiteral("mala"));
        QCOMPARE(result.error, QStringLiteral("No se pudo completar: Email o clave incorrectos."));
        // The credentials are right but the account has no store, which must give an error and not
        // an empty choice.
        builder().addAccount(QStringLiteral("nueva@local.test"), QStringLiteral("x"), {});
        result = login(QStringLiteral("nueva@local.test"), QStringLiteral("x"));
        QVERIFY(result.error.contains(QStringLiteral("ninguna tienda")));
        StoreBuilderService::instance().setTimeLimit(std::chrono::milliseconds(300));
        builder().http().enqueue(ScriptedAnswer::hang());
        result = login(QStringLiteral("ana@local.test"), QStringLiteral("x"));
        // The service is shared by the tests in this program, so the limit is restored before the
        // comparison. A failed QCOMPARE returns at once and would otherwise leave 300 ms in force
        // for later tests.
        StoreBuilderService::instance().setTimeLimit(std::chrono::seconds(20));
        QCOMPARE(result.error, QStringLiteral("Sin conexión. Revisá tu internet."));
        verifyNothingStored();
    }

    // Calls the parser directly. The e-mail in the reply's account wins over the typed one, which
    // serves as the fallback; a missing tenant name becomes an empty text and does not spoil the
    // session.
    void emailFromTheReplyOrAsTyped()
    {
        BuilderLoginResult result = parseBuilderLogin(
            QJsonDocument::fromJson(
                R"({"data":{"device_token":"tok-1","tenant_id":"t","account":{"email":"real@x.test"}}})")
                .object(),
            QStringLiteral("typed@x.test"));
        QCOMPARE(result.session->email, QStringLiteral("real@x.test"));
        result = parseBuilderLogin(
            QJsonDocument::fromJson(R"({"data":{"device_token":"tok-1","tenant_id":"t"}})")
                .object(),
            QStringLiteral("typed@x.test"));
        QCOMPARE(result.session->email, QStringLiteral("typed@x.test"));
        QCOMPARE(result.session->tenantName, QString());
    }

    // Creating an account goes through the registration path, so it carries the license and
    // bootstrap keys besides the credentials. As with login, the e-mail is trimmed and the
    // password is not.
    void accountCreationSendsTheInstallationKeys()
    {
        const BuilderLoginResult result = QCoro::waitFor(
            createBuilderAccount(QStringLiteral(" nuevo@local.test "), QStringLiteral("p ")));
        QVERIFY2(result.session, qPrintable(result.error));
        const QJsonObject sent = lastBody("/erp/register");
        QCOMPARE(sent.value("license_key").toString(), builder().accountKey());
        QCOMPARE(sent.value("bootstrap_key").toString(), builder().bootstrapKey());
        QCOMPARE(sent.value("email").toString(), QStringLiteral("nuevo@local.test"));
        QCOMPARE(sent.value("password").toString(), QStringLiteral("p "));
        QVERIFY(loadBuilderSession());
        // The e-mail is already taken by the first call, so the fake refuses it whatever the
        // password; the server's text follows the usual prefix.
        const BuilderLoginResult again = QCoro::waitFor(
            createBuilderAccount(QStringLiteral("nuevo@local.test"), QStringLiteral("p")));
        QCOMPARE(again.error,
                 QStringLiteral("No se pudo completar: Ya existe una cuenta con ese email."));
    }

    void disconnectingFallsBackToTheAccountKey()
    {
        QVERIFY(login(QStringLiteral("ana@local.test"), QStringLiteral("  clave con blancos "))
                    .session);
        const Outcome outcome = disconnectBuilderAccount();
        QVERIFY(outcome.succeeded);
        QCOMPARE(outcome.message, QStringLiteral("Cuenta desconectada de este POS."));
        verifyNothingStored();
        // The machine must be known to the server, since requests now identify it by account key.
        // An unknown one would be refused first and cause a registration before the repeat.
        builder().registerMachine(QCoro::waitFor(machineIdentifier()));
        QVERIFY(QCoro::waitFor(
                    StoreBuilderService::instance().builderPost(QStringLiteral("templates"), {}))
                    .ok);
        const RecordedRequest request = builder().requestsTo("/erp/templates").last();
        // isNull() tells an absent header from one sent with an empty value.
        QVERIFY(request.header("device-token").isNull());
        QCOMPARE(QJsonDocument::fromJson(request.body).object().value("license_key").toString(),
                 builder().accountKey());
    }

    // In the older form the token sits inside the preference. Loading such a session has a side
    // effect: the token goes to the secret store and the preference is rewritten without it, so
    // the second load has to join both parts.
    void olderPreferenceHasItsTokenMoved()
    {
        m_f->preferences().setString(
            builderSessionKey(),
            QStringLiteral(
                R"({"email":"ana@local.test","tenant_id":"t-1","tenant_name":"Ana","device_token":"tok-viejo"})"));
        const std::optional<BuilderSession> session = loadBuilderSession();
        QVERIFY(session);
        QCOMPARE(session->deviceToken, QStringLiteral("tok-viejo"));
        QVERIFY(!storedPreference()->contains(QStringLiteral("tok-viejo")));
        QCOMPARE(m_f->secrets().values().value(builderTokenKey()), QStringLiteral("tok-viejo"));
        QCOMPARE(loadBuilderSession()->deviceToken, QStringLiteral("tok-viejo"));
        // A secret store that cannot be written keeps the older form working.
        m_f->preferences().setString(
            builderSessionKey(),
            QStringLiteral(
                R"({"email":"a","tenant_id":"t-1","tenant_name":"","device_token":"tok-2"})"));
        // The token may leave the preference only after the secret store has accepted it, or a
        // failed write would lose the session. "tok-2" differs from the "tok-viejo" saved earlier,
        // so the result must come from the preference.
        m_f->secrets().setFailing(true);
        QCOMPARE(loadBuilderSession()->deviceToken, QStringLiteral("tok-2"));
        QVERIFY(storedPreference()->contains(QStringLiteral("tok-2")));
    }

    // Each text must give no session. A token missing from the preference is looked for in the
    // secret store, which is empty here, and an empty tenant id rules the session out even with a
    // token at hand.
    void unreadableSessionsAreNone_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("empty") << "";
        QTest::newRow("not json") << "{roto";
        QTest::newRow("a list") << "[1]";
        QTest::newRow("no token anywhere") << R"({"email":"a","tenant_id":"t"})";
        QTest::newRow("empty tenant") << R"({"email":"a","tenant_id":"","device_token":"tok"})";
    }
    void unreadableSessionsAreNone()
    {
        QFETCH(QString, stored);
        m_f->preferences().setString(builderSessionKey(), stored);
        QVERIFY(!loadBuilderSession());
    }

    void withoutTheManageKeyNothingIsSent()
    {
        // This user may view the web store but not manage it. The credentials used below are
        // valid, so the refusal can come just from the missing right.
        m_f->logInWithKeys(QStringLiteral("Consulta"), {QStringLiteral("webstore.view")});
        const QString refusal =
            QStringLiteral("Tu usuario no tiene permiso para gestionar la tienda web.");
        QCOMPARE(
            login(QStringLiteral("ana@local.test"), QStringLiteral("  clave con blancos ")).error,
            refusal);
        QCOMPARE(
            QCoro::waitFor(createBuilderAccount(QStringLiteral("b@x"), QStringLiteral("c"))).error,
            refusal);
        // Saved directly because login is refused for this user. Disconnecting must then be
        // refused too and leave the session in place.
        saveBuilderSession(
            {QStringLiteral("a"), QStringLiteral("t"), QString(), QStringLiteral("tok")});
        QCOMPARE(disconnectBuilderAccount().message, refusal);
        QVERIFY(loadBuilderSession());
        // The right is checked before any request goes out, so neither the login nor the account
        // creation reached the server.
        QVERIFY(builder().http().requests().isEmpty());
    }
};

QTEST_GUILESS_MAIN(BuilderAccountTest)
#include "tst_builder_account.moc"
