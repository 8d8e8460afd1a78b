// Mercado Libre orders taken in as X sales against the fake bridge: the amounts of a sale,
// the walk over the orders and what it reports, stock, invoicing, one run at a time, and the
// shipments copied into the sales.

#include "support/SalesTestFixture.h"
#include "support/FakeMeliBridge.h"

#include "marketplace/MeliOrderImport.h"
#include "marketplace/MeliOrderSale.h"
#include "marketplace/MeliShipments.h"

#include "app/SettingsStore.h"
#include "data/Money.h"
#include "data/StockMovementQueries.h"

#include <QCoroTask>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

namespace {

// The title is built from the item id, so a test can tell a line named after the order from one
// named after the local product.
QJsonObject item(const QString &itemId, double quantity, double unitPrice)
{
    return {{"item_id", itemId},
            {"title", "Publicación " + itemId},
            {"quantity", quantity},
            {"unit_price", unitPrice}};
}

QString itemsText(const QJsonArray &items)
{
    // An order carries its lines as compact JSON text inside a string field, not as a nested
    // array, so the list is serialized here and has to be parsed again by the code that reads it.
    return QString::fromUtf8(QJsonDocument(items).toJson(QJsonDocument::Compact));
}

// Builds an order as the bridge would send it. Only "status" can be chosen through extra, with
// "paid" as its default; the other four keys set here replace whatever extra holds under them.
// Further keys, such as "processed" or "total_amount", pass through unchanged.
QJsonObject order(qint64 number, const QJsonArray &items, QJsonObject extra = {})
{
    extra.insert("meli_order_id", number);
    extra.insert("status", extra.value("status").toString("paid"));
    extra.insert("buyer_nickname", "COMPRADOR1");
    extra.insert("order_date", "2026-12-30 14:05:00");
    extra.insert("items_json", itemsText(items));
    return extra;
}

// Which error copying the shipments raised, or its counts as "updated/no sale".
QCoro::Task<QString> shipmentsOutcome(Database &db, SalesService &sales)
{
    // A MessageError comes back as its text, so one comparison covers both a refusal and a pair of
    // counts. Any other exception still reaches the test.
    try {
        const MeliShipmentsResult r = co_await applyShipmentsToSales(db, sales);
        co_return QStringLiteral("%1/%2").arg(r.updated).arg(r.noSale);
    } catch (const MessageError &e) {
        co_return e.message();
    }
}

// Which error the import raised, or its counts as "created/skipped/failed".
QCoro::Task<QString> importOutcome(Database &db, SalesService &sales)
{
    // Works as shipmentsOutcome does, with three counts: "1/0/0" is one sale created, nothing
    // skipped and nothing failed.
    try {
        const MeliImportResult r = co_await importMeliOrders(db, sales);
        co_return QStringLiteral("%1/%2/%3").arg(r.created).arg(r.skipped).arg(r.failed);
    } catch (const MessageError &e) {
        co_return e.message();
    }
}

} // namespace

// Runs the order import and the shipment copy against a fake bridge and a sales fixture that are
// both new for each test. A test sets up what the bridge will answer, runs import() or
// applyShipments(), then checks the text it got, the sales and stock in the database, and the
// requests the bridge recorded.
class MeliOrdersTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeMeliBridge> m_bridge;
    std::unique_ptr<SalesTestFixture> m_f;
    // The stored copy, so it carries the database id the stock checks look up.
    Product m_yerba;

    // waitFor runs the event loop until the coroutine ends, which makes the call synchronous for
    // the test.
    QString applyShipments() { return QCoro::waitFor(shipmentsOutcome(m_f->db(), m_f->service())); }
    QString import() { return QCoro::waitFor(importOutcome(m_f->db(), m_f->service())); }
    // Sales marked as deleted are included, which aDeletedSaleStillHoldsItsOrder relies on when it
    // counts one.
    QList<Sale> sales() { return saleCollection(m_f->db()).query().all(); }
    // The reports sent back to the bridge about single orders, in the order they were sent.
    QList<QJsonObject> marks() { return m_bridge->bodiesTo("/meli/orders/received"); }

private Q_SLOTS:
    void init()
    {
        m_bridge = std::make_unique<FakeMeliBridge>();
        // The installation belongs to the bridge, so the global pointer is valid only while
        // m_bridge lives. It is set before the sales fixture is built.
        InstallationSettings::setInstance(&m_bridge->installation());
        m_f = std::make_unique<SalesTestFixture>();
        m_f->granted().insert("marketplace.manage");
        m_yerba = m_f->product("Yerba", 1500, 10, 21);
        // Ties the product to the bridge's items map below: MLA-Y leads to "sync-yerba", and that
        // to this product with a stock of 10.
        m_yerba.syncId = "sync-yerba";
        m_yerba = m_f->store(m_yerba);
        m_bridge->setItems({QJsonObject{{"ml_item_id", "MLA-Y"}, {"product_sync_id", "sync-yerba"}},
                            QJsonObject{{"ml_item_id", "MLA-X"}, {"product_sync_id", ""}}});
    }
    void cleanup()
    {
        m_f.reset();
        // Cleared before the bridge goes, or the global pointer would outlive the object it points
        // to.
        InstallationSettings::setInstance(nullptr);
        m_bridge.reset();
    }

    void saleAmounts_data()
    {
        QTest::addColumn<QString>("itemsJson");
        QTest::addColumn<double>("rate");            // of the linked product
        QTest::addColumn<double>("total");           // -1: no total_amount
        QTest::addColumn<QList<double>>("expected"); // net, VAT, exempt, total
        // 2 × 60.5 = 121 with VAT included; at 21 % the net is 121 / 1.21 = 100 and the VAT 21.
        const QString linked = itemsText({item("MLA-L", 2, 60.5)});
        QTest::newRow("linked 2 × 60.5 at 21 %")
            << linked << 21.0 << -1.0 << QList<double>{100, 21, 0, 121};
        // 99.99 / 1.21 = 82.636…, rounded to 82.64, which leaves 17.35 of VAT. The two add up to
        // 99.99 again.
        QTest::newRow("unlinked 99.99 at 21 %") << itemsText({item("MLA-?", 1, 99.99)}) << 21.0
                                                << -1.0 << QList<double>{82.64, 17.35, 0, 99.99};
        // A rate of zero puts the whole 121 under exempt and leaves net and VAT at zero.
        QTest::newRow("exempt product") << linked << 0.0 << -1.0 << QList<double>{0, 0, 121, 121};
        const QString thousand = itemsText({item("MLA-L", 1, 1210)});
        QTest::newRow("total as the lines")
            << thousand << 21.0 << 1210.0 << QList<double>{1000, 210, 0, 1210};
        // The lines give 1210 and the order says 1260. The extra 50 has no line to take a rate
        // from, so it is counted as exempt.
        QTest::newRow("total above the lines")
            << thousand << 21.0 << 1260.0 << QList<double>{1000, 210, 50, 1260};
        // The total follows the order's 1200, while net and VAT remain those of the lines and
        // nothing negative goes into exempt.
        QTest::newRow("total below the lines")
            << thousand << 21.0 << 1200.0 << QList<double>{1000, 210, 0, 1200};
        // With no line to split, the order's 500 becomes exempt in full. Text that can't be parsed
        // and a missing key end the same way.
        QTest::newRow("empty list") << "[]" << 21.0 << 500.0 << QList<double>{0, 0, 500, 500};
        QTest::newRow("not JSON") << "[{" << 21.0 << 500.0 << QList<double>{0, 0, 500, 500};
        QTest::newRow("missing") << QString() << 21.0 << 500.0 << QList<double>{0, 0, 500, 500};
    }

    void saleAmounts()
    {
        QFETCH(QString, itemsJson);
        QFETCH(double, rate);
        QFETCH(double, total);
        QFETCH(QList<double>, expected);
        // The id is text here and a number in order(); both forms have to be accepted. Fees and
        // shipping of 0 must leave the commission and the shipping cost unset instead of storing a
        // zero.
        QJsonObject o{{"meli_order_id", "77"}, {"fees_amount", 0}, {"shipping_amount", 0}};
        // A null string, as in the "missing" row, leaves the key out altogether.
        if (!itemsJson.isNull())
            o.insert("items_json", itemsJson);
        if (total >= 0)
            o.insert("total_amount", total);
        Product product = initProduct();
        product.id = 5;
        product.name = "Yerba local";
        product.vatRate = rate;
        // A line finds its product in two steps: item id to sync id through the map, then sync id
        // to product through the callback. "MLA-?" already fails at the first.
        const ImportedOrderRequest built =
            buildMeliOrderSale(o, {{"MLA-L", "sync-l"}}, [&](const QString &syncId) {
                return syncId == "sync-l" ? std::optional<Product>(product) : std::nullopt;
            });
        const Sale &sale = built.sale;
        QCOMPARE((QList<double>{*sale.netAmount, *sale.vatAmount, *sale.exemptAmount,
                                roundHalfAwayFromZero(sale.total, 2)}),
                 expected);
        QCOMPARE(sale.syncId, std::optional<QString>(importedOrderSaleSyncId("ML:77")));
        QCOMPARE(sale.marketplaceOrderId, std::optional<QString>("ML:77"));
        QCOMPARE(sale.marketplaceCommission, std::nullopt);
        QCOMPARE(sale.shippingCost, std::nullopt);
        // A matched line takes its name and rate from the local product; an unmatched one keeps
        // the order's title and falls back to 21 %.
        for (const SaleItem &line : sale.items) {
            const bool matched = line.productId.has_value();
            QCOMPARE(*line.productName,
                     matched ? QString("Yerba local") : QString("Publicación MLA-?"));
            QCOMPARE(*line.vatRate, matched ? rate : 21.0);
        }
    }

    void orderFieldsOfTheSale()
    {
        // The id doesn't fit in 32 bits and must come out digit for digit, not in exponent form.
        // The empty second line checks the defaults: a generic name and a quantity of 1.
        QJsonObject o = order(2000001234567891, {item("MLA-Y", 1, 10), QJsonObject{}},
                              {{"fees_amount", 1.5}, {"shipping_amount", 3}});
        const Sale sale =
            buildMeliOrderSale(o, {}, [](const QString &) { return std::nullopt; }).sale;
        QCOMPARE(*sale.marketplaceOrderId, QStringLiteral("ML:2000001234567891"));
        QCOMPARE(sale.paymentMethod, QStringLiteral("Mercado Pago"));
        QCOMPARE(*sale.shippingProvider, QStringLiteral("Mercado Libre"));
        QCOMPARE(*sale.invoiceLetter, QStringLiteral("X"));
        QVERIFY(!sale.isFiscal);
        QCOMPARE(*sale.clientName, QStringLiteral("COMPRADOR1"));
        QCOMPARE(sale.marketplaceCommission, std::optional<double>(1.5));
        QCOMPARE(sale.shippingCost, std::optional<double>(3));
        // The order's date has no time zone and is read as local time.
        QCOMPARE(sale.date.toLocalQDateTime(), QDateTime(QDate(2026, 12, 30), QTime(14, 5)));
        QCOMPARE(*sale.items.at(1).productName, QStringLiteral("Ítem de Mercado Libre"));
        QCOMPARE(*sale.items.at(1).quantity, 1.0);
        // Line ids derive from the order number and the position of the line, so building the same
        // order twice gives the same ids.
        QCOMPARE(*sale.items.at(0).syncId, importedOrderLineSyncId("ML:2000001234567891", 0));
        QCOMPARE(*sale.items.at(1).syncId, importedOrderLineSyncId("ML:2000001234567891", 1));
        // A date that can't be read is replaced by the current time, hence the comparison with a
        // moment taken just before.
        o.insert("order_date", "ayer");
        const DateTime before = DateTime::now();
        QVERIFY(buildMeliOrderSale(o, {}, [](const QString &) { return std::nullopt; }).sale.date
                >= before);
    }

    void importWalksTheOrders()
    {
        // Order 1 is created, the cancelled 2 is skipped and 5 fails for its negative quantity.
        // Orders 3 and 4 are already processed, flagged once as 1 and once as true, and the ids 0
        // and "abc" are unusable; these four are neither counted nor reported.
        m_bridge->setOrders(
            {order(1, {item("MLA-Y", 1, 1500), item("MLA-Y", 2, 1500)}, {{"total_amount", 4500}}),
             order(2, {item("MLA-Z", 1, 99.99)}, {{"status", "CANCELLED"}}),
             order(3, {}, {{"processed", 1}}), order(4, {}, {{"processed", true}}),
             QJsonObject{{"meli_order_id", 0}}, QJsonObject{{"meli_order_id", "abc"}},
             order(5, {item("MLA-Y", -1, 1500)})});
        QCOMPARE(import(), QStringLiteral("1/1/1"));
        const QList<Sale> stored = sales();
        QCOMPARE(stored.size(), 1);
        // One change notice for the run, holding just the id of the sale that was created.
        QCOMPARE(m_f->changes(), (QList<QList<qint64>>{{stored.first().id}}));
        // The machine id is read from the first report itself, so this checks that it is the same
        // in all three, not what it is. An order is reported either with "sale_sync_id" or with
        // "error".
        QCOMPARE(marks(), (QList<QJsonObject>{
                              {{"license_key", m_bridge->accountKey()},
                               {"machine_id", marks()[0]["machine_id"]},
                               {"meli_order_id", 1},
                               {"sale_sync_id", importedOrderSaleSyncId("ML:1")}},
                              {{"license_key", m_bridge->accountKey()},
                               {"machine_id", marks()[0]["machine_id"]},
                               {"meli_order_id", 2},
                               {"sale_sync_id", "CANCELLED"}},
                              {{"license_key", m_bridge->accountKey()},
                               {"machine_id", marks()[0]["machine_id"]},
                               {"meli_order_id", 5},
                               {"error", "La orden tiene cantidades o importes inválidos."}}}));
        // Two lines of the linked product: one movement of −3; the negative one wrote nothing.
        QCOMPARE(productCollection(m_f->db()).get(m_yerba.id)->stock, 7.0);
        QList<StockMovement> movements;
        // The stock alone can't tell one movement of −3 from a −1 and a −2, so the movements
        // written by the import are picked out by their description and counted.
        for (const StockMovement &m : stockMovementCollection(m_f->db()).query().all())
            if (m.description == QLatin1String("Venta Mercado Libre"))
                movements.append(m);
        QCOMPARE(movements.size(), 1);
        QCOMPARE(movements.first().quantityChange, -3.0);
        QCOMPARE(movements.first().originSaleSyncId,
                 std::optional<QString>(importedOrderSaleSyncId("ML:1")));
        // The id is made from the order and the product, not from the line, which fits one
        // movement per product and order.
        QCOMPARE(movements.first().syncId,
                 std::optional<QString>(importedOrderMovementSyncId("ML:1", "sync-yerba")));

        // The bridge keeps the order pending: the second run finds the sale.
        m_bridge->setOrders({order(1, {item("MLA-Y", 1, 1500)})});
        QCOMPARE(import(), QStringLiteral("0/1/0"));
        // A skipped order is reported too, with a fixed word in place of a sale id.
        QCOMPARE(marks().last().value("sale_sync_id").toString(), QStringLiteral("EXISTING"));
        QCOMPARE(sales().size(), 1);
    }

    void aDeletedSaleStillHoldsItsOrder()
    {
        // This sale comes from an ordinary receipt, so only the order number set by hand below
        // links it to order 9. Being deleted must not free the order for a second sale.
        Sale old = *m_f->complete(xReceipt({cartLine(m_yerba, 1)})).sale;
        old.marketplaceOrderId = "ML:9";
        old.isDeleted = true;
        m_f->store(old);
        m_bridge->setOrders({order(9, {item("MLA-Y", 1, 1500)})});
        QCOMPARE(import(), QStringLiteral("0/1/0"));
        QCOMPARE(sales().size(), 1);
    }

    void aFailedMarkStillInvoicesOnce()
    {
        BusinessProfile settings = initBusinessProfile();
        settings.enableArcaBilling = true;
        settings.pointOfSale = 1;
        SettingsStore(m_f->db()).saveSettings(settings);
        m_bridge->setOrders({order(2000001234567890, {item("MLA-Y", 1, 1210)})});
        // Just the first report breaks. The one that follows, carrying the error, gets through and
        // is what marks().last() reads.
        m_bridge->breakNext("/meli/orders/received", 1);
        // The sale is stored and invoiced before the order is reported, so the order counts as
        // failed although its sale exists.
        QCOMPARE(import(), QStringLiteral("0/0/1"));
        QCOMPARE(marks().last().value("error").toString(),
                 QStringLiteral("El servidor devolvió una respuesta inválida."));
        QCOMPARE(m_f->arca().calls().size(), 1);
        QVERIFY(sales().first().isFiscal);
        // The next run finds that sale and only reports the order, so the number of invoice calls
        // stays at one.
        QCOMPARE(import(), QStringLiteral("0/1/0"));
        QCOMPARE(m_f->arca().calls().size(), 1);
        QCOMPARE(marks().last().value("meli_order_id").toVariant().toLongLong(), 2000001234567890);
    }

    void twoImportsAtOnceGiveOneSale()
    {
        m_bridge->setOrders({order(11, {item("MLA-Y", 1, 1500)})});
        // The slow answer keeps the first run under way while the second one starts.
        m_bridge->setDelay("/meli/orders", 150);
        auto first = importOutcome(m_f->db(), m_f->service());
        auto second = importOutcome(m_f->db(), m_f->service());
        QCOMPARE(QCoro::waitFor(std::move(first)), QStringLiteral("1/0/0"));
        // The second caller gets the result of the running import, not "0/1/0" from a run of its
        // own; a single request for the orders confirms it.
        QCOMPARE(QCoro::waitFor(std::move(second)), QStringLiteral("1/0/0"));
        QCOMPARE(m_bridge->requestsTo("/meli/orders").size(), 1);
        QCOMPARE(sales().size(), 1);
    }

    void refusalsAndFailuresWriteNothing()
    {
        m_bridge->setOrders({order(12, {item("MLA-Y", 1, 1500)})});
        // The right to issue this kind of receipt is checked before the first request, so a
        // refused user leaves no trace on the bridge.
        m_f->granted().remove("billing.blank");
        QCOMPARE(import(),
                 QStringLiteral("Tu usuario no tiene permiso para emitir comprobantes en blanco."));
        QVERIFY(m_bridge->http().requests().isEmpty());
        m_f->granted().insert("billing.blank");
        // An answer with "success": false and no text of its own gives the import's default
        // message.
        m_bridge->http().enqueue(ScriptedAnswer::withStatus(200, R"({"success":false})"));
        QCOMPARE(import(), QStringLiteral("No se pudieron obtener las órdenes de Mercado Libre."));
        // Without the items map the lines stay unmatched.
        m_bridge->breakNext("/meli/items_map", 1);
        QCOMPARE(import(), QStringLiteral("1/0/0"));
        QCOMPARE(sales().first().items.first().productId, std::nullopt);
        // A line without a product moves no stock, so the 10 units stay.
        QCOMPARE(productCollection(m_f->db()).get(m_yerba.id)->stock, 10.0);
    }

    void withoutTheRightNothingIsAsked()
    {
        m_f->granted().remove("marketplace.manage");
        const QString refusal =
            QStringLiteral("Tu usuario no tiene permiso para gestionar Mercado Libre.");
        QCOMPARE(import(), refusal);
        QCOMPARE(applyShipments(), refusal);
        QVERIFY(m_bridge->http().requests().isEmpty());
    }

    void shipmentsReachTheirSales()
    {
        m_bridge->setOrders(
            {order(21, {item("MLA-Y", 1, 1500)}), order(22, {item("MLA-Y", 1, 1500)})});
        QCOMPARE(import(), QStringLiteral("2/0/0"));
        Sale tracked =
            *filterSalesByMarketplaceOrderId(saleCollection(m_f->db()).query(), "ML:22").first();
        // Sale 22 starts with tracking and cost of its own, to see what a shipment without them
        // does, and as synced, to see that an update clears the flag.
        tracked.trackingNumber = "TRK-OLD";
        tracked.shippingCost = 700;
        tracked.isSynced = true;
        m_f->store(tracked);
        // The first two update their sales. The third has no shipment id and the fourth belongs to
        // an order without a sale; both end up in the second count.
        m_bridge->setShipments({QJsonObject{{"meli_order_id", 21},
                                            {"meli_shipment_id", 501},
                                            {"status", "shipped"},
                                            {"tracking_number", "TRK-1"},
                                            {"shipping_cost", 950}},
                                QJsonObject{{"meli_order_id", 22},
                                            {"meli_shipment_id", 502},
                                            {"status", "delivered"},
                                            {"shipping_cost", 0}},
                                QJsonObject{{"meli_order_id", 21}, {"status", "shipped"}},
                                QJsonObject{{"meli_order_id", 99}, {"meli_shipment_id", 503}}});
        const int changesBefore = m_f->changes().size();
        QCOMPARE(applyShipments(), QStringLiteral("2/2"));
        QCOMPARE(m_bridge->bodiesTo("/meli/shipments").last().value("sync"), QJsonValue(true));
        // Two sales changed, but a single notice is sent for the whole run.
        QCOMPARE(m_f->changes().size(), changesBefore + 1);
        const Sale first =
            *filterSalesByMarketplaceOrderId(saleCollection(m_f->db()).query(), "ML:21").first();
        QCOMPARE(first.shippingStatus, std::optional<QString>("DESPACHADO"));
        QCOMPARE(first.trackingNumber, std::optional<QString>("TRK-1"));
        QCOMPARE(first.shippingCost, std::optional<double>(950));
        const Sale second = *saleCollection(m_f->db()).get(tracked.id);
        QCOMPARE(second.shippingStatus, std::optional<QString>("ENTREGADO"));
        // A missing tracking number and a cost of 0 mean nothing new, so the stored values survive
        // while the status still changes.
        QCOMPARE(second.trackingNumber, std::optional<QString>("TRK-OLD"));
        QCOMPARE(second.shippingCost, std::optional<double>(700));
        QVERIFY(!second.isSynced);
        // The same shipments again change nothing: no sale counts as updated and no further notice
        // goes out.
        QCOMPARE(applyShipments(), QStringLiteral("0/2"));
        QCOMPARE(m_f->changes().size(), changesBefore + 1);
    }

    void shippingStates_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("state");
        QTest::newRow("delivered") << "delivered"
                                   << "ENTREGADO";
        QTest::newRow("shipped") << "shipped"
                                 << "DESPACHADO";
        QTest::newRow("returned") << "returned"
                                  << "DEVUELTO";
        QTest::newRow("cancelled") << "cancelled"
                                   << "DEVUELTO";
        // The comparison is case-sensitive, and a text it doesn't recognize counts as still to be
        // dispatched.
        QTest::newRow("capital letter") << "Delivered"
                                        << "PENDIENTE_DESPACHO";
        QTest::newRow("missing") << ""
                                 << "PENDIENTE_DESPACHO";
    }

    void shippingStates()
    {
        QFETCH(QString, status);
        QFETCH(QString, state);
        QCOMPARE(meliShippingStatus(status), state);
    }
};

QTEST_MAIN(MeliOrdersTest)
#include "tst_meli_orders.moc"
