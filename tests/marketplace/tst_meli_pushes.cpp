// The price and stock pushes to the fake bridge: what is stored goes out, one push of a
// product at a time, and failures answer false without a message.

#include "support/FakeMeliBridge.h"
#include "support/ProfileDatabaseFixture.h"

#include "marketplace/MeliStockPushes.h"

#include "data/ProductQueries.h"

#include <QCoroTask>
#include <QJsonArray>
#include <QTest>

// The tests change a stored product, ask for a push by its sync id and compare the bodies the fake
// bridge received. The pushes read the product from the profile's database, so a test changes the
// store, not an argument, to change what is sent. The bridge is found through the global
// InstallationSettings, which init() points at the bridge's own object and cleanup() clears before
// that object dies.
class MeliPushesTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeMeliBridge> m_bridge;
    std::unique_ptr<ProfileDatabaseFixture> m_profile;
    std::unique_ptr<MeliStockPushes> m_pushes;
    Product m_mate;

    // Keeps what the store gives back, so the next change starts from the product as it was saved.
    void setStock(double stock)
    {
        m_mate.stock = stock;
        m_mate = m_profile->store(m_mate);
    }
    QList<QJsonObject> updates() { return m_bridge->bodiesTo("/meli/item/update"); }

private Q_SLOTS:
    void init()
    {
        m_bridge = std::make_unique<FakeMeliBridge>();
        InstallationSettings::setInstance(&m_bridge->installation());
        m_profile = std::make_unique<ProfileDatabaseFixture>();
        // The database is passed as a function and asked for when needed, so the pushes have to go
        // before the profile that owns it.
        m_pushes =
            std::make_unique<MeliStockPushes>([this]() -> Database & { return m_profile->db(); });
        m_mate = initProduct();
        m_mate.name = "Mate";
        m_mate.price = 2500.5;
        m_mate.stock = 10.7;
        m_mate.companyId = companyIdValue();
        m_mate.syncId = "sync-mate";
        m_mate = m_profile->store(m_mate);
        // The bridge's item is tied to the product by the sync id, the same key the pushes are
        // called with.
        m_bridge->setItems(
            {QJsonObject{{"ml_item_id", "MLA-M"}, {"product_sync_id", "sync-mate"}}});
    }
    void cleanup()
    {
        m_pushes.reset();
        m_profile.reset();
        InstallationSettings::setInstance(nullptr);
        m_bridge.reset();
    }

    // The second argument decides whether the price goes along. The stock of 10.7 is sent as 10,
    // and an unknown sync id answers false without reaching the bridge, so the count stays at 2.
    void theStoredValuesGoOut()
    {
        QVERIFY(QCoro::waitFor(m_pushes->push("sync-mate", true)));
        QVERIFY(QCoro::waitFor(m_pushes->push("sync-mate", false)));
        const QList<QJsonObject> sent = updates();
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent[0].value("price").toDouble(), 2500.5);
        QCOMPARE(sent[0].value("stock").toInteger(), 10);
        QVERIFY(!sent[1].contains("price"));
        QVERIFY(!sent[1].contains("connection_id"));
        QVERIFY(!QCoro::waitFor(m_pushes->push("sync-otro", false)));
        QCOMPARE(updates().size(), 2);
    }

    // The first push is held for 200 ms with stock 10. The pushes for 9 and 8 are asked for
    // meanwhile and collapse into one update, which reads the store when its turn comes and sends
    // 8. So three calls make two requests, and the three callers still get true.
    void pushesOfOneProductCollapseInOrder()
    {
        m_bridge->setDelay("/meli/item/update", 200);
        auto first = m_pushes->push("sync-mate", false);
        QTRY_COMPARE(updates().size(), 1);
        setStock(9);
        auto second = m_pushes->push("sync-mate", false);
        setStock(8);
        auto third = m_pushes->push("sync-mate", false);
        QVERIFY(QCoro::waitFor(std::move(second)));
        QVERIFY(QCoro::waitFor(std::move(third)));
        QVERIFY(QCoro::waitFor(std::move(first)));
        QCOMPARE(updates().size(), 2);
        QCOMPARE(updates().last().value("stock").toInteger(), 8);
        QCOMPARE(m_bridge->items().first()["last_stock_sent"].toInteger(), 8);
    }

    void failuresAnswerFalse()
    {
        // The text "true" is not the boolean true, so this reply counts as a failure.
        m_bridge->http().enqueue(ScriptedAnswer::withStatus(200, "{\"success\":\"true\"}"));
        QVERIFY(!QCoro::waitFor(m_pushes->push("sync-mate", false)));
        InstallationSettings unreachable = m_bridge->installation();
        // Port 1 on the local machine stands for a server that cannot be reached.
        unreachable.cloudApiBaseUrl = "http://127.0.0.1:1/licencias/api";
        InstallationSettings::setInstance(&unreachable);
        QVERIFY(!QCoro::waitFor(m_pushes->push("sync-mate", false)));
        // The global pointer must leave the local copy before that goes out of scope.
        InstallationSettings::setInstance(&m_bridge->installation());
    }

    // The 99 handed in is ignored in favour of the stored stock, 10.7 cut to 10, and without a
    // price argument no price is sent.
    void afterSaleStockComesFromTheStore()
    {
        AfterSalePushes nothing;
        MeliAfterSalePushes pushes(*m_pushes, nothing);
        QVERIFY(QCoro::waitFor(pushes.pushMeliPriceStock("sync-mate", 99, std::nullopt)));
        QCOMPARE(updates().last().value("stock").toInteger(), 10);
        QVERIFY(!updates().last().contains("price"));
    }
};

QTEST_MAIN(MeliPushesTest)
#include "tst_meli_pushes.moc"
