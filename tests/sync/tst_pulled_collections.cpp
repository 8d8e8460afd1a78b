#include "support/SyncSamples.h"

#include "support/FixedClock.h"
#include "support/ProfileDatabaseFixture.h"

#include "data/DeliveryRouteQueries.h"
#include "data/LogisticsProviderQueries.h"
#include "data/PromotionQueries.h"
#include "data/QuoteQueries.h"
#include "data/StockMovementQueries.h"
#include "data/VoucherQueries.h"
#include "sync/pull/PullCatalog.h"
#include "sync/pull/PullPartners.h"
#include "sync/pull/PullSales.h"
#include "sync/pull/PullStock.h"

#include <QJsonArray>
#include <QTest>

using namespace samples;

// How the rows of each collection are read into records, case by case.
class PulledCollectionsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProfileDatabaseFixture> fixture;
    PullChain chain;
    PullReport report;

    qint64 apply(const QList<QJsonObject> &rows, RowApplier applier)
    {
        PullContext context{&fixture->db(), QStringLiteral("WIN-AAAA-0000-0001"), &chain, &report};
        return QCoro::waitFor(applyPulledRows(context, QStringLiteral("filas"), rows, applier));
    }

    Product variantProduct()
    {
        Product made = product(QStringLiteral("7795000"), 5);
        made.syncId = newSyncId();
        made.hasVariants = true;
        ProductVariant red = initProductVariant();
        red.sku = QStringLiteral("ROJO");
        red.stock = 2;
        ProductVariant blue = initProductVariant();
        blue.sku = QStringLiteral("AZUL");
        blue.stock = 3;
        made.variants = QList<ProductVariant>{red, blue};
        return fixture->store(made);
    }

private Q_SLOTS:
    void init()
    {
        fixture = std::make_unique<ProfileDatabaseFixture>();
        chain = PullChain();
        report = PullReport();
    }
    void cleanup() { fixture.reset(); }

    void stockMovements_data()
    {
        QTest::addColumn<QJsonObject>("extra");
        QTest::addColumn<bool>("twice");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<double>("stock");
        QTest::addColumn<double>("red");

        QTest::newRow("variant sku")
            << QJsonObject{{"variant_sku", "ROJO"}, {"quantity_change", -1}} << false << qint64(1)
            << 4.0 << 1.0;
        QTest::newRow("unknown sku")
            << QJsonObject{{"variant_sku", "VERDE"}, {"quantity_change", -1}} << false << qint64(1)
            << 4.0 << 2.0;
        QTest::newRow("no quantity") << QJsonObject{} << false << qint64(1) << 5.0 << 2.0;
        QTest::newRow("this computer's own")
            << QJsonObject{{"source_machine_id", "WIN-AAAA-0000-0001"}, {"quantity_change", 2}}
            << false << qint64(1) << 7.0 << 2.0;
        QTest::newRow("pulled twice")
            << QJsonObject{{"quantity_change", 2}} << true << qint64(1) << 7.0 << 2.0;
        QTest::newRow("unknown product")
            << QJsonObject{{"product_sync_id", "otro"}, {"quantity_change", 2}} << false
            << qint64(0) << 5.0 << 2.0;
    }

    void stockMovements()
    {
        QFETCH(QJsonObject, extra);
        QFETCH(bool, twice);
        QFETCH(qint64, count);
        QFETCH(double, stock);
        QFETCH(double, red);
        const Product made = variantProduct();
        QJsonObject row{{"local_id", newSyncId()}, {"product_sync_id", *made.syncId}};
        for (auto it = extra.constBegin(); it != extra.constEnd(); ++it)
            row.insert(it.key(), it.value());
        QList<QJsonObject> rows{row};
        if (twice)
            rows.append(row);
        QCOMPARE(apply(rows, applyPulledStockMovement), count);
        const Product after = *productCollection(fixture->db()).get(made.id);
        QCOMPARE(after.stock, stock);
        QCOMPARE(after.variants->first().stock, red);
        QCOMPARE(after.isSynced, made.isSynced);
        QCOMPARE(chain.touchedProducts.contains(*made.syncId), count > 0);
    }

    void stockBase_data()
    {
        QTest::addColumn<double>("serverStock");
        QTest::addColumn<bool>("moved");
        QTest::addColumn<double>("stock");
        QTest::addColumn<int>("movements");
        QTest::newRow("7 and no movement") << 7.0 << false << 7.0 << 1;
        QTest::newRow("0") << 0.0 << false << 0.0 << 0;
        QTest::newRow("a pulled movement") << 7.0 << true << 2.0 << 1;
    }

    void stockBase()
    {
        QFETCH(double, serverStock);
        QFETCH(bool, moved);
        QFETCH(double, stock);
        QFETCH(int, movements);
        const QString syncId = newSyncId();
        apply({{{"local_id", syncId}, {"stock_quantity", serverStock}, {"name", "Nuevo"}}},
              applyPulledProduct);
        const Product created = productCollection(fixture->db()).query().all().first();
        QVERIFY(created.barcode.startsWith(QLatin1String("PULL-")));
        QCOMPARE(created.barcode.size(), 13);
        QCOMPARE(created.stock, 0.0);
        if (moved)
            apply(
                {{{"local_id", newSyncId()}, {"product_sync_id", syncId}, {"quantity_change", 2}}},
                applyPulledStockMovement);
        apply({{{"local_id", syncId}}}, applyStockBase);
        const Product after = *productCollection(fixture->db()).get(created.id);
        QCOMPARE(after.stock, stock);
        const QList<StockMovement> stored = stockMovementCollection(fixture->db()).query().all();
        QCOMPARE(int(stored.size()), movements);
        if (!moved && movements == 1) {
            QCOMPARE(stored.first().syncId, std::optional<QString>(stockBaseSyncId(syncId)));
            QCOMPARE(stored.first().description,
                     QStringLiteral("Stock base (snapshot del servidor)"));
        }
    }

    void saleLinesArriveApart()
    {
        const QString saleId = newSyncId();
        apply({{{"local_id", saleId},
                {"sale_date", "2026-05-02T10:00:00.000"},
                {"total_amount", 300},
                {"payment_method", "Efectivo"}}},
              applyPulledSale);
        const QString lineId = newSyncId();
        const QList<QJsonObject> lines{
            {{"local_id", newSyncId()}, {"sale_local_id", saleId}, {"is_deleted", 1}},
            {{"local_id", lineId},
             {"sale_local_id", saleId},
             {"quantity", 3},
             {"returned_quantity", 1}},
            {{"local_id", newSyncId()}, {"quantity", 1}},
        };
        QCOMPARE(apply(groupSaleLines(lines), applyPulledSaleLines), 1);
        const Sale sale = saleCollection(fixture->db()).query().all().first();
        QCOMPARE(sale.items.size(), 1);
        QCOMPARE(sale.items.first().syncId, std::optional<QString>(lineId));
        QCOMPARE(sale.items.first().quantity, std::optional<double>(3));
        QCOMPARE(sale.items.first().returnedQuantity, 1.0);
        QVERIFY(sale.isSynced);
    }

    void vouchers()
    {
        FixedClock clock(DateTime::fromLocal(2026, 6, 1, 9, 0));
        apply({{{"code", "VCH-1"}, {"amount", 80}, {"remaining_amount", 80}}}, applyPulledVoucher);
        const Voucher voucher = voucherCollection(fixture->db()).query().all().first();
        QVERIFY(voucher.syncId && voucher.syncId->size() == 36);
        QCOMPARE(voucher.expiryDate, DateTime::fromLocal(2026, 7, 1, 9, 0));
        QCOMPARE(voucher.remainingAmount, 80.0);
        // A later row neither deletes it nor copies its remainder.
        apply({{{"local_id", *voucher.syncId},
                {"code", "VCH-1"},
                {"remaining_amount", 0},
                {"is_deleted", 1},
                {"updated_at", "2027-01-01T00:00:00.000"}}},
              applyPulledVoucher);
        const Voucher after = *voucherCollection(fixture->db()).get(voucher.id);
        QVERIFY(!after.isDeleted);
        QCOMPARE(after.remainingAmount, 80.0);
    }

    void quoteLines()
    {
        const QString quoteId = newSyncId();
        const QString two =
            "[{\"product_name\":\"a\",\"quantity\":1,\"unit_price\":2,\"subtotal\":2},"
            "{\"product_name\":\"b\",\"quantity\":2,\"unit_price\":3,\"subtotal\":6}]";
        apply({{{"local_id", quoteId},
                {"date", "2026-05-02T10:00:00.000"},
                {"total", 8},
                {"items_json", two}}},
              applyPulledQuote);
        apply({{{"local_id", quoteId},
                {"items_json", "[]"},
                {"updated_at", "2027-01-01T00:00:00.000"}}},
              applyPulledQuote);
        const Quote quote = quoteCollection(fixture->db()).query().all().first();
        QCOMPARE(quote.items.size(), 2);
        QCOMPARE(quote.items[1].subtotal, std::optional<double>(6));
    }

    void promotions()
    {
        Product known = product(QStringLiteral("7796000"), 1);
        known = fixture->store(known);
        apply({{{"local_id", newSyncId()},
                {"name", "2x1"},
                {"type", "N_FOR_M"},
                {"combo_product_barcodes", "[\"7796000\",\"no-existe\"]"},
                {"applicable_product_barcodes", "[\"no-existe\"]"}}},
              applyPulledPromotion);
        const Promotion promotion = promotionCollection(fixture->db()).query().all().first();
        QVERIFY(!promotion.isActive);
        QCOMPARE(promotion.comboProductIds, std::optional<QList<qint64>>(QList<qint64>{known.id}));
        QVERIFY(!promotion.applicableProductIds);
        QCOMPARE(promotion.companyId, companyIdValue());
    }

    void driversAndRoutes()
    {
        const QString driverId = newSyncId();
        apply({{{"local_id", driverId}, {"name", "Luis"}, {"balance", 120}}},
              applyPulledLogisticsProvider);
        apply(
            {{{"local_id", driverId}, {"phone", "341"}, {"updated_at", "2027-01-01T00:00:00.000"}}},
            applyPulledLogisticsProvider);
        const LogisticsProvider driver =
            logisticsProviderCollection(fixture->db()).query().all().first();
        QCOMPARE(driver.type, QStringLiteral("Interno"));
        QCOMPARE(driver.paymentType, QStringLiteral("FIXED_AMOUNT"));
        QCOMPARE(driver.name, QStringLiteral("Luis"));
        QCOMPARE(driver.balance, 120.0);

        Sale sale = initSale();
        sale.date = DateTime::now();
        sale.total = 10;
        sale.paymentMethod = QStringLiteral("Efectivo");
        sale.syncId = newSyncId();
        sale = fixture->store(sale);
        apply({{{"local_id", newSyncId()},
                {"date", "2026-05-02T10:00:00.000"},
                {"driver_name", "Luis"},
                {"driver_id", 77},
                {"driver_local_id", driverId},
                {"status", "PENDIENTE"},
                {"sale_ids", QJsonArray{4, 5}},
                {"sale_local_ids", QJsonArray{*sale.syncId, "desconocida"}}}},
              applyPulledDeliveryRoute);
        const DeliveryRoute route = deliveryRouteCollection(fixture->db()).query().all().first();
        QCOMPARE(route.driverId, std::optional<qint64>(driver.id));
        QCOMPARE(route.saleIds, QList<qint64>{sale.id});
        QCOMPARE(route.calculatedCost, 0.0);
    }
};

QTEST_GUILESS_MAIN(PulledCollectionsTest)
#include "tst_pulled_collections.moc"
