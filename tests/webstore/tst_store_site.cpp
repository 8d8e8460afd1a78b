// The site calls against the fake builder: the status in its cases, the changes and their
// texts, what never reaches the service, and the refusal without "webstore.manage".

#include "support/StoreBuilderFixture.h"

#include "sync/MachineIdentifier.h"
#include "webstore/StoreSite.h"

#include <QCoroTask>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <memory>

// Lets Qt Test keep a scripted answer in a data table column and fetch it again by type.
Q_DECLARE_METATYPE(ScriptedAnswer)

class StoreSiteTest : public QObject
{
    Q_OBJECT

private:
    // Renewed for each test, so the request counts below start from zero and the builder does not
    // yet know this computer.
    std::unique_ptr<StoreBuilderFixture> m_f;

    FakeStoreBuilder &builder() { return m_f->builder(); }
    // Runs the event loop until the task ends and hands back its result, so the tests can be
    // written as plain sequential code. The task is taken by value and moved on.
    template<typename T>
    T wait(QCoro::Task<T> task)
    {
        return QCoro::waitFor(std::move(task));
    }
    // Needs at least one recorded request to the path, since last() on an empty list is not
    // allowed. A body that is not a JSON object comes back as an empty object.
    QJsonObject lastBody(const QString &path)
    {
        return QJsonDocument::fromJson(builder().requestsTo(path).last().body).object();
    }
    // Gives the fake a complete linked site. The default version 0 means it has not been
    // published.
    void linkSite(int version = 0)
    {
        builder().setSite(QJsonObject{{"name", "Almacén Ana"},
                                      {"slug", "almacen-ana"},
                                      {"publishedVersion", version},
                                      {"public_url", "https://almacen-ana.tienda.test"},
                                      {"base_domain", "tienda.test"},
                                      {"site_ip", "203.0.113.7"}});
    }

private Q_SLOTS:
    void init() { m_f = std::make_unique<StoreBuilderFixture>(); }
    void cleanup() { m_f.reset(); }

    // One status call joins two requests: the site itself and its new orders, whose number ends up
    // in the same result.
    void linkedSiteStatus()
    {
        linkSite(2);
        builder().setNewOrders(3);
        const SiteStatus status = wait(fetchSiteStatus());
        QVERIFY(status.ok);
        QCOMPARE(status.message, QStringLiteral("Sitio actualizado."));
        QCOMPARE(status.slug, std::optional<QString>("almacen-ana"));
        QCOMPARE(status.name, QStringLiteral("Almacén Ana"));
        QCOMPARE(status.publishedVersion, std::optional<qint64>(2));
        QCOMPARE(status.newOrders, 3);
        QCOMPARE(status.siteIp, QStringLiteral("203.0.113.7"));
        const RecordedRequest orders = builder().requestsTo("/erp/orders").last();
        // The orders are filtered by the service through the query, and status has to be its first
        // parameter.
        QCOMPARE(orders.query.queryItemValue("status"), QStringLiteral("new"));
        QCOMPARE(orders.query.queryItems().first().first, QStringLiteral("status"));
    }

    // The order count is an extra: when it cannot be read it falls back to 0 and the status still
    // succeeds.
    void failingOrdersStillUpdateTheSite()
    {
        linkSite();
        // A handler replaces the fake's usual answers, so it must serve the site too. It
        // dereferences the stored site, which is why linkSite() comes first.
        builder().http().setHandler([this](const RecordedRequest &request) {
            if (request.path == QLatin1String("/erp/orders"))
                return ScriptedAnswer::withStatus(500, "{}");
            return jsonAnswer(200, {{"data", *builder().site()}});
        });
        const SiteStatus status = wait(fetchSiteStatus());
        QCOMPARE(status.message, QStringLiteral("Sitio actualizado."));
        QCOMPARE(status.newOrders, 0);
    }

    void siteStatusCases_data()
    {
        QTest::addColumn<ScriptedAnswer>("answer");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("message");
        // An answer without a slug is a success: the user has no store yet, and the message
        // invites them to create one.
        QTest::newRow("no site")
            << jsonAnswer(200, {{"data", QJsonObject{{"base_domain", "tienda.test"}}}}) << true
            << "Todavía no creaste tu tienda. Con el botón de abajo la tenés lista en un minuto.";
        // An HTML page carries no error text to quote, so the general message about the service is
        // used.
        QTest::newRow("html page")
            << ScriptedAnswer::withStatus(502, "\n<html>down</html>") << false
            << "No se pudo conectar con el servicio de tiendas. Intentá de nuevo en unos minutos.";
        // Here the service explains itself in JSON, and its text is quoted after a fixed opening.
        QTest::newRow("refused") << jsonAnswer(401, {{"error", "Sesión vencida."}}) << false
                                 << "No se pudo completar: Sesión vencida.";
        QTest::newRow("no connection") << ScriptedAnswer::dropConnection() << false
                                       << "Sin conexión. Revisá tu internet e intentá de nuevo.";
    }
    // The same answer is queued three times for each row; the cases that need a single try leave
    // the others unused.
    void siteStatusCases()
    {
        QFETCH(ScriptedAnswer, answer);
        QFETCH(bool, ok);
        QFETCH(QString, message);
        for (int i = 0; i < 3; ++i) // a dropped connection is tried three times by the HTTP client
            builder().http().enqueue(answer);
        const SiteStatus status = wait(fetchSiteStatus());
        QCOMPARE(status.ok, ok);
        QCOMPARE(status.message, message);
        QVERIFY(!status.linked());
        // Without a linked site there are no orders to count, so the second request is skipped.
        QVERIFY(builder().requestsTo("/erp/orders").isEmpty());
    }

    // The fixture's computer is unknown at first. The status is asked for, the computer is
    // registered, and the request is repeated: one registration and two site requests.
    void unknownDeviceIsRegisteredForTheStatus()
    {
        linkSite();
        const SiteStatus status = wait(fetchSiteStatus());
        QVERIFY(status.ok);
        QCOMPARE(builder().requestsTo("/erp/register").size(), 1);
        QCOMPARE(builder().requestsTo("/erp/site").size(), 2);
    }

    // Runs the changes in sequence on one site, so the order matters: the version starts at 2, and
    // publishing takes it to 3.
    void changesAndTheirTexts()
    {
        linkSite(2);
        BuilderResult result = wait(publishSite());
        QCOMPARE(result.message, QStringLiteral("Sitio publicado (versión 3)."));
        result = wait(unpublishSite());
        QCOMPARE(result.message, QStringLiteral("Sitio despublicado."));
        // A queued answer goes ahead of the fake's own. This one has no version, so the message
        // leaves out the part in brackets.
        builder().http().enqueue(jsonAnswer(200, {{"data", QJsonObject()}}));
        QCOMPARE(wait(publishSite()).message, QStringLiteral("Sitio publicado."));
        // Spaces around the slug are cut before sending, as the request body checked below
        // confirms. The domain calls do the same.
        result = wait(changeSubdomain(QStringLiteral(" nuevo-nombre ")));
        QCOMPARE(
            result.message,
            QStringLiteral("Tu web ahora vive en nuevo-nombre (el anterior dejó de funcionar)."));
        QCOMPARE(lastBody("/erp/slug").value("slug").toString(), QStringLiteral("nuevo-nombre"));
        result = wait(addSiteDomain(QStringLiteral("  www.ana.com.ar ")));
        QCOMPARE(result.message, QStringLiteral("Dominio agregado: falta el registro DNS"));
        QCOMPARE(lastBody("/erp/domains").value("domain").toString(),
                 QStringLiteral("www.ana.com.ar"));
        QCOMPARE(wait(verifySiteDomain(QStringLiteral("www.ana.com.ar"))).message,
                 QStringLiteral("Dominio verificado."));
        QCOMPARE(wait(removeSiteDomain(QStringLiteral("www.ana.com.ar "))).message,
                 QStringLiteral("Dominio eliminado."));
        QCOMPARE(lastBody("/erp/domains/remove").value("domain").toString(),
                 QStringLiteral("www.ana.com.ar"));
        // A refusal by the service turns into a failed result that quotes the reason given.
        builder().http().enqueue(jsonAnswer(422, {{"error", "Dominio inválido"}}));
        result = wait(addSiteDomain(QStringLiteral("x")));
        QVERIFY(!result.ok);
        QCOMPARE(result.message, QStringLiteral("No se pudo completar: Dominio inválido"));
    }

    // The name is trimmed and an empty template is left out of the request, while a chosen one is
    // sent under template_key.
    void creatingAndLinkingSites()
    {
        BuilderResult result = wait(createStoreSite(QStringLiteral(" Almacén Ana "),
                                                    QStringLiteral("almacen-ana"), QString()));
        QCOMPARE(result.message,
                 QStringLiteral("Tienda creada en almacen-ana (aún sin publicar)."));
        QJsonObject sent = lastBody("/erp/sites");
        QCOMPARE(sent.value("name").toString(), QStringLiteral("Almacén Ana"));
        QVERIFY(!sent.contains("template_key"));
        // The answer does not tell the slug, so the message cannot name the address and falls back
        // to its short form.
        builder().http().enqueue(jsonAnswer(200, {{"data", QJsonObject()}}));
        result =
            wait(createStoreSite(QStringLiteral("B"), QStringLiteral("b"), QStringLiteral("moda")));
        QCOMPARE(result.message, QStringLiteral("Tienda creada."));
        QCOMPARE(lastBody("/erp/sites").value("template_key").toString(), QStringLiteral("moda"));

        builder().setSites(
            QJsonArray{QJsonObject{{"id", 7}, {"name", "Vieja"}, {"slug", "vieja"}}});
        QCOMPARE(wait(listBuilderSites()).size(), 1);
        // The id is passed as text although the list holds a number. The fake's current site then
        // shows that the link took effect.
        result = wait(linkBuilderSite(QStringLiteral("7")));
        QCOMPARE(result.message, QStringLiteral("Sitio vinculado."));
        QCOMPARE(builder().site()->value("slug").toString(), QStringLiteral("vieja"));
        result = wait(linkBuilderSite(QStringLiteral("99")));
        QCOMPARE(result.message, QStringLiteral("No se pudo completar: Sitio inexistente."));
    }

    void listsAreEmptyOnFailure()
    {
        // The second entry is a bare number and not an object. It is skipped, and the valid
        // template still comes through.
        builder().setTemplates(
            QJsonArray{QJsonObject{{"key", "moda"}, {"label", "Moda"}}, QJsonValue(3)});
        QCOMPARE(wait(listSiteTemplates()).size(), 1);
        // The body holds a usable list, but the 500 status outweighs it and the result is empty.
        builder().http().enqueue(
            jsonAnswer(500, {{"data", QJsonArray{QJsonObject{{"key", "x"}}}}}));
        QVERIFY(wait(listSiteTemplates()).isEmpty());
        // The opposite case: the status is fine, but the body is not JSON.
        builder().http().enqueue(ScriptedAnswer::withStatus(200, "<html>"));
        QVERIFY(wait(listBuilderSites()).isEmpty());
    }

    void editorLinks()
    {
        linkSite();
        // The computer is made known beforehand, so registration plays no part here, unlike in the
        // status test above.
        builder().registerMachine(QCoro::waitFor(machineIdentifier()));
        BuilderResult result = wait(fetchEditorLink());
        QVERIFY(result.ok);
        QCOMPARE(result.url, std::optional<QString>("https://editor.tienda.test/sesion/abc"));
        // A successful answer with an empty address counts as a failure with its own text, so the
        // caller does not try to open it.
        builder().setEditorUrl(QString());
        result = wait(fetchEditorLink());
        QCOMPARE(result.message, QStringLiteral("El Builder no devolvió la URL del editor."));
        // The empty object has no error text, so the general message is used, as with an HTML
        // page.
        builder().http().enqueue(ScriptedAnswer::withStatus(404, "{}"));
        result = wait(fetchEditorLink());
        QCOMPARE(
            result.message,
            QStringLiteral(
                "No se pudo conectar con el servicio de tiendas. Intentá de nuevo en unos minutos."));
    }

    // Values made of spaces are caught before any traffic: the request list is empty, so not even
    // a registration was sent.
    void emptyValuesNeverReachTheService()
    {
        QCOMPARE(wait(changeSubdomain(QStringLiteral("   "))).message,
                 QStringLiteral("Escribí un subdominio."));
        QCOMPARE(wait(addSiteDomain(QStringLiteral("  "))).message,
                 QStringLiteral("Cargá el dominio a vincular."));
        QVERIFY(builder().http().requests().isEmpty());
    }

    // Each change checks the permission first and gives the same refusal. Fetching the editor link
    // counts as a change here, although it returns just an address.
    void withoutTheManageKeyNoChangeIsSent()
    {
        linkSite();
        m_f->logInWithKeys(QStringLiteral("Consulta"), {QStringLiteral("webstore.view")});
        const QString refusal =
            QStringLiteral("Tu usuario no tiene permiso para gestionar la tienda web.");
        QCOMPARE(wait(publishSite()).message, refusal);
        QCOMPARE(wait(unpublishSite()).message, refusal);
        QCOMPARE(wait(createStoreSite("a", "a", "")).message, refusal);
        QCOMPARE(wait(linkBuilderSite("1")).message, refusal);
        QCOMPARE(wait(changeSubdomain("a")).message, refusal);
        QCOMPARE(wait(addSiteDomain("a.com")).message, refusal);
        QCOMPARE(wait(verifySiteDomain("a.com")).message, refusal);
        QCOMPARE(wait(removeSiteDomain("a.com")).message, refusal);
        QCOMPARE(wait(fetchEditorLink()).message, refusal);
        // This has to come before the status call below, which sends requests of its own.
        QVERIFY(builder().http().requests().isEmpty());
        // Reading the site needs no more than seeing the panel.
        QVERIFY(wait(fetchSiteStatus()).ok);
    }
};

// These tests use no widgets, so a QCoreApplication is enough, and they can run without a display.
QTEST_GUILESS_MAIN(StoreSiteTest)
#include "tst_store_site.moc"
