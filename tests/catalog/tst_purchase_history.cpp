/*
 * Follows a product's purchases from the stored orders to the screen: the query that finds them,
 * the card text built from one order, and the dialog that lists them. The query and the dialog
 * work on orders stored through the fixture, while the card test builds its order in memory and
 * takes only the role's permissions from it. Purchases are matched by the product id on their
 * lines.
 */
#include "support/CatalogFixture.h"

#include "support/WidgetDriver.h"

#include "catalog/inventory/PurchaseHistory.h"
#include "catalog/screens/inventory/PurchaseHistoryDialog.h"
#include "data/PurchaseOrderQueries.h"

#include <QLabel>
#include <QListWidget>
#include <QTest>

// Lets PurchaseItem travel through the test table as a column type.
Q_DECLARE_METATYPE(PurchaseItem)

namespace {

PurchaseItem line(std::optional<qint64> productId, std::optional<double> quantity,
                  std::optional<QString> variantSku = std::nullopt)
{
    PurchaseItem item;
    item.productId = productId;
    item.quantity = quantity;
    item.variantSku = variantSku;
    item.costPrice = 1500;
    item.subtotal = 3000;
    return item;
}

} // namespace

// "Historial de Ingresos": which purchases list a product, and the line each card shows.
class TestPurchaseHistory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ordersOfTheProductNewestFirst();
    void cardTexts_data();
    void cardTexts();
    void dialogFollowsTheHolder();
};

void TestPurchaseHistory::ordersOfTheProductNewestFirst()
{
    CatalogFixture f;
    const auto store = [&](DateTime date, QList<PurchaseItem> items) {
        PurchaseOrder order;
        order.date = date;
        order.supplierName = "Molinos";
        order.items = std::move(items);
        order.paymentMethod = "Contado";
        order.supplierId = 1;
        order.total = 0;
        return f.shell().profile().store(order).id;
    };
    QVERIFY(purchasesOfProduct(f.db(), 7).isEmpty());
    // Two lines of product 7 in one purchase must still list that purchase once.
    const qint64 morning = store(DateTime::fromLocal(2026, 3, 5, 9), {line(7, 2), line(7, 1)});
    // This purchase lists only product 8 and must not appear, although it falls between the other
    // two.
    store(DateTime::fromLocal(2026, 3, 5, 10), {line(8, 1)});
    // A line without a product id is passed over, and the purchase is found by its second line.
    const qint64 evening = store(DateTime::fromLocal(2026, 3, 5, 19), {line(std::nullopt, 1), line(7, 3)});
    QList<qint64> ids;
    for (const PurchaseOrder &order : purchasesOfProduct(f.db(), 7))
        ids << order.id;
    QCOMPARE(ids, (QList<qint64>{evening, morning}));
}

// The unit cost keeps the short form (1500.0) while the subtotal has two decimals (3000.00). Whole
// quantities print without decimals and fractions with two, as in 2 and 0.50.
void TestPurchaseHistory::cardTexts_data()
{
    QTest::addColumn<PurchaseItem>("item");
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("invoice");
    QTest::addColumn<QString>("subtitle");
    QTest::addColumn<QString>("amount");
    const QString date = "Fecha: 05/03/2026 09:07\nComprobante: ";
    const QString admin = "ADMIN";
    QTest::newRow("whole quantity")
        << line(7, 2) << admin << "A-1" << date + "A-1 • Ingresaron: 2 un. • Costo: $1500.0"
        << "$3000.00";
    // An empty invoice leaves the order's number unset, and the card then prints S/N.
    QTest::newRow("fraction, no receipt")
        << line(7, 0.5) << admin << "" << date + "S/N • Ingresaron: 0.50 un. • Costo: $1500.0"
        << "$3000.00";
    QTest::newRow("variant line")
        << line(7, 1, QString("R1-M")) << admin << "A-2"
        << date + "A-2 • Ingresaron: 1 un. • Variante: R1-M • Costo: $1500.0"
        << "$3000.00";
    // Supplier costs are for holders of "inventory.cost" only.
    QTest::newRow("cashier: no cost, no subtotal") << line(7, 2) << "CAJERO"
                                                   << "A-1" << date + "A-1 • Ingresaron: 2 un."
                                                   << "";
    QTest::newRow("warehouse role sees costs")
        << line(7, 2) << "DEPOSITO"
        << "A-1" << date + "A-1 • Ingresaron: 2 un. • Costo: $1500.0"
        << "$3000.00";
    // Cost and subtotal are not given here. A user who may see costs gets zeros for them, while
    // the cashier above gets no cost and an empty amount.
    PurchaseItem bare;
    bare.productId = 7;
    bare.quantity = 4;
    QTest::newRow("no cost, no subtotal")
        << bare << admin << "A-3" << date + "A-3 • Ingresaron: 4 un. • Costo: $0.0"
        << "$0.00";
}

void TestPurchaseHistory::cardTexts()
{
    QFETCH(PurchaseItem, item);
    QFETCH(QString, role);
    QFETCH(QString, invoice);
    QFETCH(QString, subtitle);
    QFETCH(QString, amount);
    PurchaseOrder order;
    order.date = DateTime::fromLocal(2026, 3, 5, 9, 7);
    order.supplierName = "Molinos";
    if (!invoice.isEmpty())
        order.invoiceNumber = invoice;
    // The card must use the first line of the product asked for: product 8 is skipped and the
    // later 99 is neither chosen nor added. For the first row that gives 2, not 9, 99 or 101.
    order.items = {line(8, 9), item, line(7, 99)};
    // Needed only for the permissions of the role; the order itself is never stored.
    CatalogFixture f(role);
    const PurchaseHistoryCard card = purchaseHistoryCard(order, 7, f.shell().state().permissions());
    QCOMPARE(card.title, QStringLiteral("Proveedor: Molinos"));
    QCOMPARE(card.subtitle, subtitle);
    QCOMPARE(card.amount, amount);
}

// The dialog opens while the product has no purchases and stays open. Once an order is stored and
// the product's entry invalidated, it must replace its message with the new card by itself.
void TestPurchaseHistory::dialogFollowsTheHolder()
{
    CatalogFixture f;
    const Product yerba = f.storeProduct("Yerba", "779", 1);
    PurchaseHistoryDialog dialog(f.catalog().productPurchaseHistory().of(yerba.id), yerba,
                                 f.shell().state().permissions());
    WidgetDriver driver(&dialog);
    QCOMPARE(driver.find<QLabel>("purchaseHistoryMessage")->text(),
             QStringLiteral("Aún no hay compras registradas para este producto."));
    PurchaseOrder order;
    order.date = DateTime::fromLocal(2026, 3, 5, 9);
    order.supplierName = "Molinos";
    order.items = {line(yerba.id, 0.5)};
    order.paymentMethod = "Contado";
    order.supplierId = 1;
    f.shell().profile().store(order);
    // The order went straight into the profile, so the test itself tells the holder that this
    // product's purchases are out of date.
    f.catalog().productPurchaseHistory().invalidate(yerba.id);
    auto *list = driver.find<QListWidget>("purchaseHistoryList");
    // Checked before item(0) is used, because QListWidget returns null for a row that does not
    // exist.
    QCOMPARE(list->count(), 1);
    QVERIFY(list->item(0)->text().contains("Ingresaron: 0.50 un."));
}

QTEST_MAIN(TestPurchaseHistory)
#include "tst_purchase_history.moc"
