// One channel order taken in on two computers before they sync: the sale's, lines' and
// movements' name-based syncIds make the pull merge the two copies, so each computer keeps one
// sale and one decrease, whatever local ids the products have there.

#include "ShopServices.h"
#include "support/SyncSamples.h"

#include "support/FakeMeliBridge.h"

#include "marketplace/MeliOrderImport.h"
#include "webstore/WebOrderSale.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace samples;

namespace {

// The order as the builder sends it, for the product of that syncId.
QJsonObject webOrder(const QString &productSyncId)
{
    const QJsonObject line{{QStringLiteral("product_local_id"), productSyncId},
                           {QStringLiteral("name"), QStringLiteral("Yerba")},
                           {QStringLiteral("quantity"), 2},
                           {QStringLiteral("price"), 1500}};
    return {{QStringLiteral("id"), QStringLiteral("w-77")},
            {QStringLiteral("order_number"), 77},
            {QStringLiteral("customer_name"), QStringLiteral("Lucía")},
            {QStringLiteral("created_at"), QStringLiteral("2026-12-30T15:00:00Z")},
            {QStringLiteral("total"), 3000},
            {QStringLiteral("shipping_cost"), 0},
            {QStringLiteral("items"), QJsonArray{line}}};
}

// The order as the Mercado Libre bridge lists it: two units of the linked publication.
QJsonObject meliOrder()
{
    const QJsonArray items{QJsonObject{{QStringLiteral("item_id"), QStringLiteral("MLA-Y")},
                                       {QStringLiteral("title"), QStringLiteral("Yerba 1 kg")},
                                       {QStringLiteral("quantity"), 2},
                                       {QStringLiteral("unit_price"), 1500}}};
    return {{QStringLiteral("meli_order_id"), 2000004455},
            {QStringLiteral("status"), QStringLiteral("paid")},
            {QStringLiteral("buyer_nickname"), QStringLiteral("COMPRADOR1")},
            {QStringLiteral("order_date"), QStringLiteral("2026-12-30 14:05:00")},
            {QStringLiteral("total_amount"), 3000},
            {QStringLiteral("items_json"),
             QString::fromUtf8(QJsonDocument(items).toJson(QJsonDocument::Compact))}};
}

// The orders the import created, or -1 when it failed.
QCoro::Task<int> importedOrders(Database &db, SalesService &sales)
{
    try {
        const MeliImportResult result = co_await importMeliOrders(db, sales);
        co_return result.created;
    } catch (const std::exception &) {
        co_return -1;
    }
}

} // namespace

class ImportedOrdersTwoComputersTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TwoComputers> shop;
    QString yerba; // the product's syncId

    // On each computer: one sale of the order and one decrease of 2, the stock at 8.
    void expectOneSale(const QString &reference)
    {
        for (SyncComputer *computer : {&shop->a, &shop->b}) {
            const QList<Sale> sales = computer->all<Sale>();
            QCOMPARE(sales.size(), 1);
            QCOMPARE(sales.first().marketplaceOrderId, std::optional<QString>(reference));
            QCOMPARE(sales.first().syncId,
                     std::optional<QString>(importedOrderSaleSyncId(reference)));
            double decrease = 0;
            for (const StockMovement &movement : computer->all<StockMovement>())
                if (movement.quantityChange < 0)
                    decrease += movement.quantityChange;
            QCOMPARE(decrease, -2.0);
            QCOMPARE(computer->bySyncId<Product>(yerba)->stock, 8.0);
        }
    }

private Q_SLOTS:
    void init()
    {
        shop = std::make_unique<TwoComputers>();
        // B holds a product of its own first: the shared one has another local id there.
        shop->b.store(product(QStringLiteral("779000"), 3));
        const Product made = shop->a.store(product(QStringLiteral("779100"), 10));
        shop->syncBoth();
        yerba = *productCollection(shop->a.db()).get(made.id)->syncId;
        QVERIFY(shop->b.bySyncId<Product>(yerba)->id != made.id);
    }

    void cleanup() { shop.reset(); }

    void webOrderTakenInTwiceCountsOnce()
    {
        for (SyncComputer *computer : {&shop->a, &shop->b}) {
            ShopServices services(*computer);
            auto request = createSaleFromWebOrder(computer->db(), webOrder(yerba));
            QVERIFY(std::holds_alternative<ImportedOrderRequest>(request));
            const ImportedSaleOutcome outcome =
                services.sales().completeSale(std::get<ImportedOrderRequest>(request));
            QVERIFY(outcome.sale);
            QVERIFY(!outcome.alreadyStored);
        }
        shop->syncBoth();
        expectOneSale(QStringLiteral("BUILDER:w-77"));
    }

    void meliOrderTakenInTwiceCountsOnce()
    {
        FakeMeliBridge bridge;
        InstallationSettings::setInstance(&bridge.installation());
        bridge.setItems({QJsonObject{{QStringLiteral("ml_item_id"), QStringLiteral("MLA-Y")},
                                     {QStringLiteral("product_sync_id"), yerba}}});
        // Both computers list the order before either reports it.
        for (SyncComputer *computer : {&shop->a, &shop->b}) {
            bridge.setOrders({meliOrder()});
            ShopServices services(*computer);
            QCOMPARE(QCoro::waitFor(importedOrders(computer->db(), services.sales())), 1);
        }
        InstallationSettings::setInstance(nullptr);
        shop->syncBoth();
        expectOneSale(QStringLiteral("ML:2000004455"));
    }
};

QTEST_MAIN(ImportedOrdersTwoComputersTest)
#include "tst_imported_orders_two_computers.moc"
