// The marketplace's changing actions against the fake bridge: the right asked before any
// request, the texts of a failed reply, what "Actualizar" sends and which links are opened.

#include "support/FakeMeliBridge.h"
#include "support/ProfileDatabaseFixture.h"

#include "marketplace/MeliActions.h"

#include "data/ProductQueries.h"

#include <QCoroTask>
#include <QJsonArray>
#include <QTest>

#include <functional>

namespace {

using Action = std::function<QCoro::Task<>(MeliActions &, Database &)>;

// Which error the action raised ("none" when it ended).
QCoro::Task<QString> failureOf(Action action, MeliActions &actions, Database &db)
{
    // The action is a by-value parameter, so the coroutine keeps its own copy until it ends; the
    // two references have to outlive it, which holds because the callers block in waitFor().
    // Exceptions of other types aren't turned into a text and reach the caller.
    try {
        co_await action(actions, db);
    } catch (const MessageError &e) {
        co_return e.message();
    }
    co_return QStringLiteral("none");
}

// One entry for each changing action, with arguments that fit the product and item stored by
// init(). The lambdas written as coroutines await the call and drop its result, so that they all
// match Action. They capture nothing, because a coroutine lambda reads its captures from the
// lambda object, which may be gone when it resumes.
QHash<QString, Action> actionsByName()
{
    return {
        {"connect",
         [](MeliActions &a, Database &) -> QCoro::Task<> { co_await a.connectAccount(); }},
        {"disconnect", [](MeliActions &a, Database &) { return a.disconnectAccount(7); }},
        {"answer", [](MeliActions &a, Database &) { return a.answerQuestion(41, 3, "Sí"); }},
        {"pause", [](MeliActions &a, Database &) { return a.setItemPaused("MLA-M", true); }},
        {"unpublish", [](MeliActions &a, Database &) { return a.unpublishItem("MLA-M"); }},
        {"update",
         [](MeliActions &a, Database &db) {
             return a.pushPublicationPriceStock(db, {{"product_sync_id", "sync-mate"}});
         }},
        {"publish",
         [](MeliActions &a, Database &) -> QCoro::Task<> {
             // A local of the coroutine, so it lives in its frame until the awaited call has
             // ended.
             MeliPublication publication;
             publication.productSyncId = "sync-mate";
             publication.categoryId = "MLA5";
             co_await a.publishItem(publication);
         }},
        {"shipment",
         [](MeliActions &a, Database &) -> QCoro::Task<> { co_await a.createShipment(9); }},
    };
}

} // namespace

class MeliActionsTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeMeliBridge> m_bridge;
    std::unique_ptr<ProfileDatabaseFixture> m_profile;
    std::unique_ptr<MeliActions> m_actions;
    // The permission callback reads this on each call, so a test can take the right away after
    // init() has built the actions.
    bool m_manage = true;

    QString failure(const QString &name)
    {
        // Runs the event loop until the action has ended, which lets the fake bridge answer in the
        // same thread. A name missing from the table would give an empty std::function, whose call
        // throws.
        return QCoro::waitFor(failureOf(actionsByName().value(name), *m_actions, m_profile->db()));
    }
    QList<QJsonObject> updates() { return m_bridge->bodiesTo("/meli/item/update"); }

private Q_SLOTS:
    void init()
    {
        // The bridge comes first, since the client below needs its address and account key.
        m_bridge = std::make_unique<FakeMeliBridge>();
        m_profile = std::make_unique<ProfileDatabaseFixture>();
        m_manage = true;
        // The callback grants "marketplace.manage" and nothing else, so an action that asked for a
        // different right would be refused in every test.
        m_actions = std::make_unique<MeliActions>(
            CloudApiClient{m_bridge->installation().cloudApiBaseUrl, m_bridge->accountKey(), "PC-1",
                           std::chrono::milliseconds(5000)},
            [this](const QString &key) { return m_manage && key == "marketplace.manage"; });
        Product mate = initProduct();
        mate.name = "Mate";
        // Price and stock both have a fraction, so the update test can show that the price keeps
        // it and the stock loses it.
        mate.price = 2500.5;
        mate.stock = 10.7;
        mate.companyId = companyIdValue();
        mate.syncId = "sync-mate";
        m_profile->store(mate);
        // Only "sync-mate" has a publication on the bridge; an update for another sync id is
        // answered with an error.
        m_bridge->setItems(
            {QJsonObject{{"ml_item_id", "MLA-M"}, {"product_sync_id", "sync-mate"}}});
    }
    void cleanup()
    {
        // The actions go first, before the database and the bridge they work with.
        m_actions.reset();
        m_profile.reset();
        m_bridge.reset();
    }

    void withoutTheRightNothingIsSent_data()
    {
        QTest::addColumn<QString>("action");
        // The rows come from the table itself, so an action added there is checked for its right
        // without further work. keys() returns a list of its own, which outlives the temporary
        // hash.
        for (const QString &name : actionsByName().keys())
            QTest::newRow(qPrintable(name)) << name;
    }

    void withoutTheRightNothingIsSent()
    {
        QFETCH(QString, action);
        m_manage = false;
        QCOMPARE(failure(action),
                 QStringLiteral("Tu usuario no tiene permiso para gestionar Mercado Libre."));
        // The right has to be checked before anything is sent: a refusal coming after a first
        // request would leave an entry here.
        QVERIFY(m_bridge->http().requests().isEmpty());
    }

    void failedRepliesGiveTheirTexts_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("fallback");
        QTest::newRow("connect") << "connect"
                                 << "No se pudo iniciar la vinculación";
        QTest::newRow("disconnect") << "disconnect"
                                    << "No se pudo desvincular";
        QTest::newRow("answer") << "answer"
                                << "No se pudo enviar la respuesta";
        QTest::newRow("pause") << "pause"
                               << "La acción falló";
        QTest::newRow("unpublish") << "unpublish"
                                   << "La acción falló";
        QTest::newRow("update") << "update"
                                << "La acción falló";
        QTest::newRow("publish") << "publish"
                                 << "No se pudo publicar en MELI";
        QTest::newRow("shipment") << "shipment"
                                  << "No se pudo preparar el envío";
    }

    void failedRepliesGiveTheirTexts()
    {
        QFETCH(QString, action);
        QFETCH(QString, fallback);
        // The text "true" is not the boolean true, so the reply counts as failed despite its
        // status 200. It has no error text, so the action's own fallback is shown.
        m_bridge->http().enqueue(ScriptedAnswer::withStatus(200, "{\"success\":\"true\"}"));
        QCOMPARE(failure(action), fallback);
        // Each call uses up one queued reply, so the next is added only now. When the bridge gives
        // an error text, it replaces the fallback.
        m_bridge->http().enqueue(
            ScriptedAnswer::withStatus(200, "{\"success\":false,\"error\":\"Token vencido\"}"));
        QCOMPARE(failure(action), QStringLiteral("Token vencido"));
    }

    void updateSendsWhatIsStored()
    {
        // Price and stock differ on purpose from the stored product, 2500.5 and 10.7, to show
        // which side wins. The connection_id has no counterpart in the product and is taken from
        // here.
        const QJsonObject publication{{"product_sync_id", "sync-mate"},
                                      {"sale_price", "1"},
                                      {"stock_quantity", 99},
                                      {"connection_id", 3}};
        // The lambda holds publication by reference, which is enough because waitFor() returns
        // only when the action has ended.
        QCOMPARE(QCoro::waitFor(failureOf(
                     [&](MeliActions &a, Database &db) {
                         return a.pushPublicationPriceStock(db, publication);
                     },
                     *m_actions, m_profile->db())),
                 QStringLiteral("none"));
        QCOMPARE(updates().last().value("price").toDouble(), 2500.5);
        // The stored 10.7 becomes 10: the stock is cut to whole units and never rounded up.
        QCOMPARE(updates().last().value("stock").toInteger(), 10);
        QCOMPARE(updates().last().value("connection_id").toInteger(), 3);

        // No local product: the map's values; without a sync id or values, nothing is sent.
        const QList<QJsonObject> publications{
            {{"product_sync_id", "sync-otro"}, {"sale_price", "1500.5"}, {"stock_quantity", "4.9"}},
            {{"sale_price", 10}},
            {{"product_sync_id", "sync-otro"}, {"sale_price", "n/a"}}};
        // The first entry has readable values as text, so a request goes out and the bridge
        // refuses it. The second has no sync id and the third no readable price and no stock; both
        // end quietly. Only the first contains stock_quantity, which selects the expected text.
        for (const QJsonObject &p : publications)
            QCOMPARE(QCoro::waitFor(
                         failureOf([&](MeliActions &a,
                                       Database &db) { return a.pushPublicationPriceStock(db, p); },
                                   *m_actions, m_profile->db())),
                     p.contains("stock_quantity") ? QStringLiteral("Producto sin publicación")
                                                  : QStringLiteral("none"));
        // One request for the stored product and one for the first entry of the list; the other
        // two added none.
        QCOMPARE(updates().size(), 2);
        QCOMPARE(updates().last().value("price").toDouble(), 1500.5);
        // The text "4.9" is read as a number and then cut to 4, the same as for a stored stock.
        QCOMPARE(updates().last().value("stock").toInteger(), 4);
    }

    void onlyWebLinksAreOpened_data()
    {
        QTest::addColumn<QString>("authUrl");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("https") << "https://auth.mercadolibre.test/authorization?id=1"
                               << "none";
        QTest::newRow("file") << "file:///etc/passwd"
                              << "No se pudo abrir el navegador.";
        // An address can be well formed and still be refused: its scheme decides. An empty address
        // ends with the same message.
        QTest::newRow("javascript") << "javascript:alert(1)"
                                    << "No se pudo abrir el navegador.";
        QTest::newRow("empty") << ""
                               << "No se pudo abrir el navegador.";
    }

    void onlyWebLinksAreOpened()
    {
        QFETCH(QString, authUrl);
        QFETCH(QString, outcome);
        m_bridge->setAuthUrl(authUrl);
        // The table's connect entry drops the returned value, so the test sees only whether the
        // address was accepted, "none", or which message was raised.
        QCOMPARE(failure("connect"), outcome);
    }
};

// Each private slot runs between init() and cleanup(), once for each row where a _data slot
// exists, so no row sees the requests or replies of another.
QTEST_MAIN(MeliActionsTest)
#include "tst_meli_actions.moc"
