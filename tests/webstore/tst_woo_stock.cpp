// Stock towards the fake shop: the push sends the truncated effective stock, refusals raise,
// pushes of one product collapse so the shop ends at the stored stock, the reconciliation
// compares what it would send (variants, unknown ids, the first page and 50 a run), and the
// start-up installs: the after-sale push keeping its failures from the sale, the 30 s job
// and the import's pushes of the local catalogue.

#include "WooPushFixture.h"

#include "app/ShellJobs.h"
#include "data/TaxonomyItemQueries.h"
#include "pos/sales/AfterSalePushes.h"
#include "support/RecordingAfterSalePushes.h"
#include "webstore/woo/WooProductPushSetup.h"
#include "webstore/woo/WooStock.h"

#include <QTest>

namespace {

// A shop product and the local product linked to it.
struct Linked
{
    // Id on the fake shop; the local product holds the same number as text in wooCommerceId.
    int shopId = 0;
    // A copy of the stored product. Changing it does nothing to the stored one until the test
    // calls save.
    Product local;
};

// The shop product is added first because its id is what links the local one. That link is set
// after storeProduct, so the product needs the second save. A shopStock of nullopt makes a shop
// product that has no stock quantity.
Linked linkedProduct(WooPushFixture &fx, const QString &sku, double localStock, std::optional<int> shopStock)
{
    Linked linked;
    linked.shopId = fx.shop().addProduct(FakeWooShop::sampleProduct(sku, sku, QStringLiteral("100"), shopStock));
    linked.local = fx.storeProduct(sku, sku, localStock);
    linked.local.wooCommerceId = QString::number(linked.shopId);
    fx.save(linked.local);
    return linked;
}

// The -1 keeps a missing quantity apart from a real 0. The shop id must exist, as the lookup is
// dereferenced unchecked.
int shopStockOf(WooPushFixture &fx, int shopId)
{
    return fx.shop().product(shopId)->value(QStringLiteral("stock_quantity")).toInt(-1);
}

// Runs one reconciliation to its end and returns the number of pushes it made, failed ones
// included.
int reconcile(WooPushFixture &fx)
{
    return QCoro::waitFor(reconcileWooStock(fx.service(), fx.pushes()));
}

} // namespace

class WooStockTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pushSendsTheTruncatedEffectiveStock()
    {
        WooPushFixture fx;
        Linked linked = linkedProduct(fx, QStringLiteral("A1"), 7.9, 2);
        QCOMPARE(fx.pushStock(linked.local), QString());
        QCOMPARE(shopStockOf(fx, linked.shopId), 7);
        const QList<RecordedRequest> puts = fx.shop().requestsTo("PUT", QStringLiteral("/wc/v3/products/%1").arg(linked.shopId));
        QCOMPARE(puts.size(), 1);
        // Compares the whole body, so a stock push that also sent a price or a name would fail.
        // The stock of 7.9 arrives as 7.
        QCOMPARE(puts.first().body, QByteArray(R"({"manage_stock":true,"stock_quantity":7})"));
    }

    void unlinkedIsSkippedAndRefusalRaises()
    {
        WooPushFixture fx;
        const Product unlinked = fx.storeProduct(QStringLiteral("Suelto"), QStringLiteral("S1"));
        // An empty text means that the push raised nothing. An unlinked product is no error, and
        // it must not reach the shop at all.
        QCOMPARE(fx.pushStock(unlinked), QString());
        QVERIFY(fx.shop().http().requests().isEmpty());

        Linked linked = linkedProduct(fx, QStringLiteral("A1"), 3, 2);
        fx.shop().failNext("PUT", QStringLiteral("/wc/v3/products/%1").arg(linked.shopId), 500);
        const QString failure = fx.pushStock(linked.local);
        // The raised text joins a fixed prefix to the shop's own answer, so both parts are
        // checked.
        QVERIFY2(failure.startsWith(QStringLiteral("Failed to update stock on WooCommerce: ")), qPrintable(failure));
        QVERIFY(failure.contains(QStringLiteral("fake_failure")));
    }

    // The first push is held up for 300 ms while the stock goes from 9 to 8 to 7. The second and
    // third requests arrive meanwhile and become one push, so three requests make two PUTs. That
    // last push must send the stored 7, not the 8 that the second caller handed over.
    void twoSalesWithALateFirstPushLeaveTheStoredStock()
    {
        WooPushFixture fx;
        Linked linked = linkedProduct(fx, QStringLiteral("A1"), 10, 10);
        fx.shop().setDelay("PUT", QStringLiteral("/wc/v3/products/%1").arg(linked.shopId), 300);
        linked.local.stock = 9;
        fx.save(linked.local);
        // A QCoro task starts running when it is called, so this push is already under way when
        // the next stock is saved. The tasks are kept and awaited below, after all three have been
        // started.
        QCoro::Task<> first = fx.pushes().pushWooStock(linked.local);
        linked.local.stock = 8;
        fx.save(linked.local);
        QCoro::Task<> second = fx.pushes().pushWooStock(linked.local);
        linked.local.stock = 7;
        fx.save(linked.local);
        QCoro::Task<> third = fx.pushes().pushWooStock(linked.local);
        QCoro::waitFor(first);
        QCoro::waitFor(second);
        QCoro::waitFor(third);
        QCOMPARE(shopStockOf(fx, linked.shopId), 7);
        QCOMPARE(fx.shop().requestsTo("PUT", QStringLiteral("/wc/v3/products/%1").arg(linked.shopId)).size(), 2);
    }

    void reconciliationPushesWhatDiffers()
    {
        WooPushFixture fx;
        // 7.9 is cut to 7 before comparing, so this product already matches and needs no push.
        const Linked same = linkedProduct(fx, QStringLiteral("IGUAL"), 7.9, 7);
        const Linked lower = linkedProduct(fx, QStringLiteral("MENOS"), 5, 3);
        // A shop product without a stock quantity counts as different, and gets one.
        const Linked unmanaged = linkedProduct(fx, QStringLiteral("SIN"), 4, std::nullopt);
        // Its 9 differs from the shop's 1, but a product with variants is neither pushed nor
        // counted.
        Linked withVariants = linkedProduct(fx, QStringLiteral("VAR"), 9, 1);
        withVariants.local.hasVariants = true;
        fx.save(withVariants.local);
        const int unknown = fx.shop().addProduct(
            FakeWooShop::sampleProduct(QStringLiteral("Ajeno"), QStringLiteral("X"), QStringLiteral("1"), 3));

        // Two pushes: "MENOS" goes from 3 to 5 and "SIN" from nothing to 4.
        QCOMPARE(reconcile(fx), 2);
        QCOMPARE(shopStockOf(fx, lower.shopId), 5);
        QCOMPARE(shopStockOf(fx, unmanaged.shopId), 4);
        QCOMPARE(shopStockOf(fx, same.shopId), 7);
        QCOMPARE(shopStockOf(fx, withVariants.shopId), 1);
        QCOMPARE(shopStockOf(fx, unknown), 3);
        // A second run finds the shop in agreement, so repeated runs do not send the same stock
        // again.
        QCOMPARE(reconcile(fx), 0);
    }

    // The 80 differing and 20 equal products fill one page of 100, so "F" is the 101st. With at
    // most 50 pushes a run the counts are 50, 30 and 0; equal products do not use up the limit.
    // "F" differs too, but keeps its 1 because it lies past the page.
    void reconciliationMakesFiftyPushesARunAndReadsOnePage()
    {
        WooPushFixture fx;
        for (int i = 0; i < 80; ++i)
            linkedProduct(fx, QStringLiteral("D%1").arg(i), 5, 1);
        for (int i = 0; i < 20; ++i)
            linkedProduct(fx, QStringLiteral("E%1").arg(i), 1, 1);
        const Linked beyond = linkedProduct(fx, QStringLiteral("F"), 5, 1);

        QCOMPARE(reconcile(fx), 50);
        QCOMPARE(reconcile(fx), 30);
        QCOMPARE(reconcile(fx), 0);
        QCOMPARE(shopStockOf(fx, beyond.shopId), 1);
        for (const QString &url : fx.shop().receivedUrls()) {
            if (url.contains(QStringLiteral("/products?")))
                QCOMPARE(url, QStringLiteral("/wp-json/wc/v3/products?per_page=100"));
        }
    }

    void reconciliationGoesOnPastAFailedPush()
    {
        WooPushFixture fx;
        const Linked failing = linkedProduct(fx, QStringLiteral("A"), 5, 1);
        const Linked next = linkedProduct(fx, QStringLiteral("B"), 6, 1);
        fx.shop().failNext("PUT", QStringLiteral("/wc/v3/products/%1").arg(failing.shopId), 500);
        // The failed push counts as made, hence 2, and the next product still gets its 6.
        QCOMPARE(reconcile(fx), 2);
        QCOMPARE(shopStockOf(fx, failing.shopId), 1);
        QCOMPARE(shopStockOf(fx, next.shopId), 6);
    }

    void reconciliationWithoutTheShopDoesNothing()
    {
        WooPushFixture fx;
        linkedProduct(fx, QStringLiteral("A"), 5, 1);
        // Without the product list there is nothing to compare, so the run ends with 0 and does
        // not raise.
        fx.shop().failNext("GET", QStringLiteral("/wc/v3/products"), 500);
        QCOMPARE(reconcile(fx), 0);
        fx.connectShop(false);
        // Forgets the earlier GET, so that the empty list below proves that a disconnected shop
        // gets no request.
        fx.shop().http().clearRequests();
        QCOMPARE(reconcile(fx), 0);
        QVERIFY(fx.shop().http().requests().isEmpty());
    }

    void startUpInstallsThePushes()
    {
        WooPushFixture fx;
        RecordingAfterSalePushes before;
        // The recorder has to be in place before installWooPushes, which takes over the shop's
        // pushes and leaves the Meli ones to the instance it finds. Below, the recorder therefore
        // sees one Meli push and no Woo push.
        AfterSalePushes::setInstance(&before);
        // The registry is shared by the whole process; emptying it first makes the job count below
        // that of this installation alone.
        ShellJobRegistry::instance().clear();
        installWooPushes();

        const QList<PeriodicJob> jobs = ShellJobRegistry::instance().periodicJobs();
        QCOMPARE(jobs.size(), 1);
        QCOMPARE(jobs.first().period, std::chrono::milliseconds(30000));
        QCOMPARE(jobs.first().failurePrefix, QStringLiteral("Error in background sync: "));

        Linked linked = linkedProduct(fx, QStringLiteral("A"), 4, 9);
        linked.local.syncId = QStringLiteral("p-1");
        fx.save(linked.local);
        const QString path = QStringLiteral("/wc/v3/products/%1").arg(linked.shopId);
        fx.shop().failNext("PUT", path, 500);
        startAfterSalePushes(AfterSalePushes::instance(), {linked.local});
        // startAfterSalePushes does not wait for the shop, so the PUT has to be polled for.
        QTRY_COMPARE(fx.shop().requestsTo("PUT", path).size(), 1);
        // The refused push leaves the shop at 9, and its error does not come out of the call that
        // the sale makes.
        QCOMPARE(shopStockOf(fx, linked.shopId), 9);
        QVERIFY(before.wooPushes().isEmpty());
        QCOMPARE(before.meliPushes().size(), 1);

        // The job reconciles through the same pushes.
        QCoro::waitFor(jobs.first().run());
        // Only one PUT was set to fail, so the job's own push gets through and repairs the 9 that
        // the sale left behind.
        QCOMPARE(shopStockOf(fx, linked.shopId), 4);

        // A session's start gives the import its pushes of the local catalogue.
        for (const ShellJobRegistry::Hook &hook : ShellJobRegistry::instance().hooks()) {
            // A hook may come without a start function, and calling an empty std::function would
            // throw.
            if (hook.onStart)
                hook.onStart();
        }
        TaxonomyItem category;
        category.type = QStringLiteral("category");
        category.name = QStringLiteral("Almacén");
        category.normalized = QStringLiteral("almacen");
        fx.f().profile().store(category);
        const Product unlinked = fx.storeProduct(QStringLiteral("Nuevo"), QStringLiteral("N1"));
        // The import also sends what exists only locally: the category is made on the shop, and
        // the unlinked product comes back with a shop id.
        QCoro::waitFor(fx.service().importFromWooCommerce());
        QCOMPARE(fx.shop().terms(QStringLiteral("categories")).size(), 1);
        QVERIFY(fx.stored(unlinked.id).wooCommerceId.has_value());
        ShellJobRegistry::instance().clear();
        AfterSalePushes::setInstance(nullptr);
    }
};

QTEST_MAIN(WooStockTest)
#include "tst_woo_stock.moc"
