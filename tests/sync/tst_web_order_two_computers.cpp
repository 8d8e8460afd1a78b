// One web order taken in on two computers before they sync: the sale's name-based syncId
// makes the pull merge the two copies, so each computer keeps one sale and one decrease.

#include "SyncSamples.h"

#include "support/RecordingInvoiceAuthorizer.h"

#include "pos/SalesService.h"
#include "webstore/WebOrderSale.h"

#include <QJsonArray>
#include <QTest>

using namespace samples;

class WebOrderTwoComputersTest : public QObject
{
    Q_OBJECT

private:
    // The order as the builder sends it, for the product of that syncId.
    static QJsonObject order(const QString &productSyncId)
    {
        // The line names the product by syncId, the one identifier that both computers share. 2
        // units at 1500 make the order's total of 3000, with no shipping.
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

    // Takes the order in on that computer as the import does.
    static void takeIn(SyncComputer &computer, const QJsonObject &webOrder)
    {
        // Declared before the service that uses it, so that it is destroyed after it.
        RecordingInvoiceAuthorizer authorizer;
        // The first callback grants every permission and the second always has a user, so neither
        // can stop the sale.
        SalesService service(
            computer.db(), [](const QString &) { return true; },
            [] {
                User user;
                user.name = QStringLiteral("Vendedora");
                return std::optional<User>(user);
            },
            authorizer);
        auto request = createSaleFromWebOrder(computer.db(), webOrder);
        // The variant must be checked before std::get, which throws when it holds another
        // alternative. A failed check leaves takeIn only, not the test that called it.
        QVERIFY(std::holds_alternative<ImportedOrderRequest>(request));
        const ImportedSaleOutcome outcome = service.completeSale(std::get<ImportedOrderRequest>(request));
        QVERIFY(outcome.sale);
        // Must hold on B too: it has not synced since A took the order in, so it creates a copy of
        // its own.
        QVERIFY(!outcome.alreadyStored);
    }

private Q_SLOTS:
    void orderTakenInTwiceCountsOnce()
    {
        TempHome home;
        FakeCloudSync cloud;
        SyncComputer a(home, cloud, QStringLiteral("caja_a"), QStringLiteral("WIN-AAAA-0000-0001"));
        SyncComputer b(home, cloud, QStringLiteral("caja_b"), QStringLiteral("WIN-BBBB-0000-0002"));
        // The product has to be on both computers before the order, or B could not find the line's
        // product.
        const Product made = a.store(product(QStringLiteral("779100"), 10));
        a.sync();
        b.sync();
        const QString yerba = *productCollection(a.db()).get(made.id)->syncId;

        takeIn(a, order(yerba));
        takeIn(b, order(yerba));
        // The first round lets B merge A's copy with its own, and the second gives A the result.
        a.sync();
        b.sync();
        a.sync();
        b.sync();

        for (SyncComputer *computer : {&a, &b}) {
            const QList<Sale> sales = computer->all<Sale>();
            QCOMPARE(sales.size(), 1);
            QCOMPARE(sales.first().marketplaceOrderId, std::optional<QString>(QStringLiteral("BUILDER:w-77")));
            double decrease = 0;
            // Only the decreases are added, which keeps the starting stock of 10 out of the sum.
            for (const StockMovement &movement : computer->all<StockMovement>())
                if (movement.quantityChange < 0)
                    decrease += movement.quantityChange;
            // One sale of 2 units. Two separate copies would give -4 here and a stock of 6 instead
            // of 8 below.
            QCOMPARE(decrease, -2.0);
            QCOMPARE(productCollection(computer->db()).query().all().first().stock, 8.0);
        }
    }
};

QTEST_MAIN(WebOrderTwoComputersTest)
#include "tst_web_order_two_computers.moc"
