// The web store's new orders taken in as X sales against the fake builder: one sale and one
// stock decrease per order however often it is fetched or started, lines with and without a
// local product, malformed orders, the permission, the confirmation and the signal.

#include "CatalogSyncFixture.h"

#include "support/RecordingInvoiceAuthorizer.h"

#include "data/SaleQueries.h"
#include "data/StockMovement.h"
#include "data/StockMovementQueries.h"
#include "pos/sales/SalesService.h"
#include "webstore/WebOrderImporter.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// A linked profile whose user may issue X receipts, with its own sales service installed.
class WebOrdersFixture : public CatalogSyncFixture
{
public:
    // Members are initialised in the order they are declared, so the authorizer exists before the
    // service that receives it. The two lambdas ask for the permission and the current user at the
    // time of the call, which is why the login can follow in the body.
    explicit WebOrdersFixture(bool mayInvoice = true)
        : service(f().profile().db(), [](const QString &key) { return hasPermission(key); },
                  [this] { return state().currentUser().value(); }, authorizer)
    {
        QStringList keys{QStringLiteral("webstore.view"), QStringLiteral("webstore.manage")};
        // Without this key the user can still see and manage the web store but cannot register the
        // sale, which is the case the permission test needs.
        if (mayInvoice)
            keys << QStringLiteral("billing.blank");
        logInWithKeys(QStringLiteral("Vendedora"), keys);
        // The importer is reached through its own singleton, so the sales service has to be
        // installed globally for the orders to land in this fixture's database.
        SalesService::setInstance(&service);
        yerba = storeAll({published(1)}).first();
    }
    // The global pointer is cleared before the members go, so nothing later reaches a destroyed
    // service.
    ~WebOrdersFixture() { SalesService::setInstance(nullptr); }

    BuilderResult import()
    {
        BuilderResult out;
        bool done = false;
        // The coroutine reads its captures from the lambda object, so the lambda is kept in a
        // variable that outlives each suspension. Calling it in place would leave the captures
        // dangling after the first co_await.
        auto task = [&]() -> QCoro::Task<> {
            out = co_await WebOrderImporter::instance().importWebOrders();
            done = true;
        };
        // A QCoro task starts running at the call, so the returned handle can be dropped; the
        // event loop below carries it to its end.
        static_cast<void>(task());
        [[maybe_unused]] const bool finished = QTest::qWaitFor([&] { return done; }, 10000);
        return out;
    }
    QList<Sale> sales() { return saleCollection(f().profile().db()).query().all(); }
    QList<StockMovement> movements(const QString &reason)
    {
        QList<StockMovement> out;
        for (const StockMovement &m : stockMovementCollection(f().profile().db()).query().all())
            if (m.description == reason)
                out << m;
        return out;
    }
    // Reads the row again from the database, because the copy held in yerba keeps the stock it had
    // when it was stored.
    double stockOf(const Product &p) { return productCollection(f().profile().db()).get(p.id)->stock; }

    // The order number is the same 100 in every order, so only the id tells two orders apart.
    static QJsonObject order(const QString &id, QJsonArray items, double total)
    {
        return {{QStringLiteral("id"), id},
                {QStringLiteral("order_number"), 100},
                {QStringLiteral("customer_name"), QStringLiteral("Lucía")},
                {QStringLiteral("created_at"), QStringLiteral("2026-12-30T15:00:00Z")},
                {QStringLiteral("total"), total},
                {QStringLiteral("shipping_cost"), 0},
                {QStringLiteral("items"), items}};
    }
    QJsonObject line(double quantity, double price, const QString &localId = QString())
    {
        // Without an id the line points to the stored yerba; a test passes an unknown id to get a
        // line with no local product.
        return {{QStringLiteral("product_local_id"), localId.isEmpty() ? *yerba.syncId : localId},
                {QStringLiteral("name"), QStringLiteral("Otra cosa")},
                {QStringLiteral("quantity"), quantity},
                {QStringLiteral("price"), price}};
    }

    RecordingInvoiceAuthorizer authorizer;
    SalesService service;
    Product yerba;
};

} // namespace

class WebOrdersTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void orderBecomesOneSale()
    {
        WebOrdersFixture f;
        QSignalSpy changed(&f.service, &SalesService::salesChanged);
        // The lines add up to the total: 2 × 121 + 1 × 100 + 1 × 50 + 3 × 0 = 392. The question
        // mark in the id would begin a query if it went into the confirmation path unescaped.
        f.builder().addOrder(WebOrdersFixture::order(
            QStringLiteral("w?1"),
            {f.line(2, 121), f.line(1, 100), f.line(1, 50, QStringLiteral("desconocido")), f.line(3, 0)}, 392));
        BuilderResult result = f.import();
        QCOMPARE(result.message, QStringLiteral("Pedidos: 1 importado(s), 0 ya registrado(s)."));
        QVERIFY(result.ok);
        QCOMPARE(result.count, 1);
        QCOMPARE(changed.size(), 1);
        QVERIFY(f.builder().confirmedOrders().contains(QStringLiteral("w?1")));

        const QList<Sale> sales = f.sales();
        QCOMPARE(sales.size(), 1);
        const Sale &sale = sales.first();
        QCOMPARE(sale.marketplaceOrderId, QStringLiteral("BUILDER:w?1"));
        QCOMPARE(sale.total, 392.0);
        QCOMPARE(sale.paymentMethod, QStringLiteral("Tienda web"));
        QCOMPARE(sale.invoiceLetter, QStringLiteral("X"));
        QCOMPARE(sale.clientName, QStringLiteral("Lucía"));
        // A shipping cost of 0 is stored as no shipping at all, not as a zero amount.
        QVERIFY(!sale.shippingCost && !sale.shippingProvider && !sale.sellerId);
        QCOMPARE(sale.date, DateTime::parseIso(QStringLiteral("2026-12-30T15:00:00Z")).value());
        QCOMPARE(sale.items.size(), 4);
        // The unmatched line keeps the name the shop sent, takes 21 % VAT and has no product id.
        QCOMPARE(sale.items.at(2).productName, QStringLiteral("Otra cosa"));
        QCOMPARE(sale.items.at(2).vatRate, 21.0);
        QVERIFY(!sale.items.at(2).productId);
        QCOMPARE(sale.items.at(3).netAmount, 0.0);
        // The VAT split must add up to exactly what the customer paid.
        QCOMPARE(sale.netAmount.value() + sale.vatAmount.value() + sale.exemptAmount.value(), 392.0);
        // The three yerba lines take 2 + 1 + 3 = 6 from a stock of 5. The free line counts, the
        // unknown product does not, and the stock may go below zero rather than block a sale
        // already made.
        QCOMPARE(f.stockOf(f.yerba), 5.0 - 6.0);
        const QList<StockMovement> moved = f.movements(QStringLiteral("Venta tienda web"));
        // The three lines of one product are gathered into a single movement, tied to the sale by
        // its sync id.
        QCOMPARE(moved.size(), 1);
        QCOMPARE(moved.first().originSaleSyncId, sale.syncId);

        // The builder offers the confirmed order once more, now with other lines and a total of
        // 242. The id alone decides that it is already registered, so neither sale nor stock
        // changes.
        f.builder().http().enqueue(jsonAnswer(200, {{QStringLiteral("success"), true},
                                                    {QStringLiteral("data"),
                                                     QJsonObject{{QStringLiteral("orders"),
                                                                  QJsonArray{WebOrdersFixture::order(
                                                                      QStringLiteral("w?1"), {f.line(2, 121)}, 242)}}}}}));
        result = f.import();
        QCOMPARE(result.message, QStringLiteral("Pedidos: 0 importado(s), 1 ya registrado(s)."));
        QCOMPARE(f.sales().size(), 1);
        QCOMPARE(f.stockOf(f.yerba), -1.0);
        QCOMPARE(changed.size(), 1);
        // An order already registered is confirmed again, which covers a first confirmation that
        // never arrived.
        QCOMPARE(f.builder().requestsTo(QStringLiteral("/erp/orders/w?1")).size(), 2);
        QCOMPARE(f.import().message, QStringLiteral("No hay pedidos nuevos en el sitio."));
    }

    void twoStartsTogetherGiveOneSale()
    {
        WebOrdersFixture f;
        f.builder().addOrder(WebOrdersFixture::order(QStringLiteral("7"), {f.line(1, 100)}, 100));
        BuilderResult first;
        BuilderResult second;
        int done = 0;
        auto start = [&](BuilderResult *out) -> QCoro::Task<> {
            *out = co_await WebOrderImporter::instance().importWebOrders();
            ++done;
        };
        // Both starts happen before the event loop runs, so the second finds the first still under
        // way. It must share that run: same message, and a single fetch.
        static_cast<void>(start(&first));
        static_cast<void>(start(&second));
        QVERIFY(QTest::qWaitFor([&] { return done == 2; }, 10000));
        QCOMPARE(first.message, second.message);
        QCOMPARE(f.sales().size(), 1);
        QCOMPARE(f.movements(QStringLiteral("Venta tienda web")).size(), 1);
        QCOMPARE(f.builder().requestsTo(QStringLiteral("/erp/orders")).size(), 1);
    }

    void malformedOrdersWriteNothing()
    {
        WebOrdersFixture f;
        // Removing the key tests a missing id, which is not the same as an empty one.
        QJsonObject noId = WebOrdersFixture::order(QString(), {f.line(1, 10)}, 10);
        noId.remove(QStringLiteral("id"));
        f.builder().addOrder(noId);
        f.builder().addOrder(WebOrdersFixture::order(QStringLiteral("neg"), {f.line(-2, 10)}, 10));
        f.builder().addOrder(WebOrdersFixture::order(QStringLiteral("price"), {f.line(1, -10)}, 10));
        f.builder().addOrder(WebOrdersFixture::order(QStringLiteral("total"), {f.line(1, 10)}, -1));
        f.builder().addOrder(WebOrdersFixture::order(QStringLiteral("ok"), {f.line(1, 10)}, 10));
        const BuilderResult result = f.import();
        // Each order is judged on its own: four bad ones do not stop the fifth, yet any error
        // makes the whole result not ok.
        QCOMPARE(result.message, QStringLiteral("Pedidos: 1 importado(s), 0 ya registrado(s), 4 con error."));
        QVERIFY(!result.ok);
        QCOMPARE(f.sales().size(), 1);
        // Only the valid order moves stock, 5 − 1 = 4.
        QCOMPARE(f.stockOf(f.yerba), 4.0);
        // Rejected orders are not confirmed, so the builder is never told they were taken in.
        QCOMPARE(f.builder().confirmedOrders(), QSet<QString>{QStringLiteral("ok")});
    }

    void withoutPermissionNothingIsConfirmed()
    {
        WebOrdersFixture f(false);
        f.builder().addOrder(WebOrdersFixture::order(QStringLiteral("1"), {f.line(1, 10)}, 10));
        const BuilderResult result = f.import();
        QVERIFY(!result.ok);
        QCOMPARE(result.message, QStringLiteral("El usuario en sesión no puede registrar ventas (permiso billing.blank)."));
        QVERIFY(f.sales().isEmpty());
        // Confirming here would mark the order as received although no sale exists for it.
        QVERIFY(f.builder().confirmedOrders().isEmpty());
    }

    void switchedOffFetchesNothing()
    {
        WebOrdersFixture f;
        f.setAutoSync(false);
        QCOMPARE(f.import().message, QStringLiteral("Sincronización desactivada."));
        // The switch is checked before any request, not just before writing.
        QVERIFY(f.builder().requestsTo(QStringLiteral("/erp/orders")).isEmpty());
    }
};

QTEST_MAIN(WebOrdersTest)
#include "tst_web_orders.moc"
