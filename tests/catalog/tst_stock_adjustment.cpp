/*
 * Takes the adjustment form through its whole path: choosing a kind sets the reason, the typed
 * text becomes a signed quantity, and confirmStockAdjustment() writes through the product
 * repository. The result is an optional Outcome with three cases: none when the typed quantity is
 * ignored, a failed one with a message when the write is refused, and a successful one that names
 * the movement.
 */
#include "support/CatalogFixture.h"

#include "catalog/inventory/StockAdjustment.h"

#include <QTest>

// "Asentar Movimiento" over a stored product: the signed quantity, the movement, and the
// refusals that leave the stock as it was.
class TestStockAdjustment : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void switchingKindLandsOnItsFirstReason();
    void quantityAndMessage_data();
    void quantityAndMessage();
    void adjustsTheChosenVariant();
    void nothingChanges_data();
    void nothingChanges();
};

// Reasons belong to a kind, so changing the kind must replace the reason with the first one of the
// new kind.
void TestStockAdjustment::switchingKindLandsOnItsFirstReason()
{
    StockAdjustmentForm form;
    form.reason = QStringLiteral("Merma: Vencimiento");
    setAdjustmentKind(form, QStringLiteral("Alta"));
    QCOMPARE(form.reason, QStringLiteral("Ajuste por Conteo Físico (Sobrante)"));
    setAdjustmentKind(form, QStringLiteral("Baja"));
    QCOMPARE(form.reason, QStringLiteral("Merma: Rotura / Dañado"));
    form.reason = QStringLiteral("Merma: Vencimiento");
    // Choosing the kind that is already set must not reset a reason picked by the user.
    setAdjustmentKind(form, QStringLiteral("Baja"));
    QCOMPARE(form.reason, QStringLiteral("Merma: Vencimiento"));
}

void TestStockAdjustment::quantityAndMessage_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<double>("stockAfter");
    QTest::addColumn<QString>("bracket");
    QTest::newRow("decimal comma in") << "Alta" << "2,5" << 7.5 << "(2.5)";
    QTest::newRow("decimal comma out") << "Baja" << "2,5" << 2.5 << "(-2.5)";
    // The message prints a whole quantity with one decimal: 3 becomes (-3.0).
    QTest::newRow("whole out") << "Baja" << "3" << 2.0 << "(-3.0)";
    // Taking out more than there is gets accepted, and the stock goes negative: 5 - 8 = -3.
    QTest::newRow("out beyond the stock") << "Baja" << "8" << -3.0 << "(-8.0)";
}

void TestStockAdjustment::quantityAndMessage()
{
    QFETCH(QString, kind);
    QFETCH(QString, quantity);
    QFETCH(double, stockAfter);
    QFETCH(QString, bracket);
    CatalogFixture f;
    const Product product = f.storeProduct("Yerba", "779", 5);
    StockAdjustmentForm form = stockAdjustmentFormFor(product);
    setAdjustmentKind(form, kind);
    form.quantityText = quantity;

    const std::optional<Outcome> outcome =
        confirmStockAdjustment(f.catalog().products(), product.id, form);
    QVERIFY(outcome && outcome->succeeded);
    QCOMPARE(outcome->message, "¡Stock ajustado! Movimiento asentado: " + form.reason + " " + bracket);
    QCOMPARE(f.product(product.id)->stock, stockAfter);
    // The list of live products must show the new stock too, not only the stored row.
    QCOMPARE(f.catalog().liveProducts().value().first().stock, stockAfter);
    // A product with a syncId and no movement yet first gets its "Stock base".
    const QList<StockMovement> movements = f.movements();
    QCOMPARE(movements.size(), 2);
    QCOMPARE(movements[0].description, QStringLiteral("Stock base"));
    QCOMPARE(movements[1].description, form.reason);
    QCOMPARE(movements[1].resultingStock, stockAfter);
}

void TestStockAdjustment::adjustsTheChosenVariant()
{
    CatalogFixture f;
    const Product product = f.storeProduct("Remera", "R1", 5, [](Product &p) {
        p.hasVariants = true;
        ProductVariant s = initProductVariant();
        s.name = "S";
        s.sku = "R1-S";
        s.stock = 2;
        // Starts as a copy of S, so name, sku and stock all have to be set again. Keeping the sku
        // would leave the two variants impossible to tell apart.
        ProductVariant m = s;
        m.name = "M";
        m.sku = "R1-M";
        m.stock = 3;
        p.variants = QList<ProductVariant>{s, m};
        // Without a syncId no "Stock base" comes first, which is why a single movement is expected
        // below.
        p.syncId.reset();
    });
    StockAdjustmentForm form = stockAdjustmentFormFor(product);
    // The form starts on the first variant.
    QCOMPARE(form.variantSku, QStringLiteral("R1-S"));
    form.variantSku = QStringLiteral("R1-M");
    // With a variant chosen this is the variant's stock of 3, not the product's 5.
    QCOMPARE(adjustedStock(product, form.variantSku), 3.0);
    setAdjustmentKind(form, QStringLiteral("Alta"));
    form.quantityText = QStringLiteral("4");

    QVERIFY(confirmStockAdjustment(f.catalog().products(), product.id, form)->succeeded);
    const Product stored = *f.product(product.id);
    QCOMPARE(stored.variants->at(0).stock, 2.0);
    QCOMPARE(stored.variants->at(1).stock, 7.0);
    // The product's stock is the sum of its variants: S keeps 2, M goes from 3 to 7, which makes
    // 9.
    QCOMPARE(stored.stock, 9.0);
    const QList<StockMovement> movements = f.movements();
    QCOMPARE(movements.size(), 1);
    // The movement carries the sku, so the history tells which variant moved.
    QCOMPARE(movements[0].variantSku, std::optional<QString>("R1-M"));
    QCOMPARE(movements[0].quantityChange, 4.0);
}

// The first three rows fail on the typed text and give no outcome at all. The last two pass that
// check and are refused with a message the user can read.
void TestStockAdjustment::nothingChanges_data()
{
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<bool>("deleted");
    QTest::addColumn<QString>("message"); // empty: silently ignored
    QTest::newRow("zero") << "ADMIN" << "0" << false << "";
    QTest::newRow("negative") << "ADMIN" << "-1" << false << "";
    QTest::newRow("no number") << "ADMIN" << "diez" << false << "";
    // The row still exists but is marked deleted, and the user is told that the product no longer
    // exists.
    QTest::newRow("deleted meanwhile")
        << "ADMIN" << "1" << true << "No se pudo ajustar el stock: el producto ya no existe.";
    QTest::newRow("without the right")
        << "CAJERO" << "1" << false
        << "No se pudo ajustar el stock: Tu usuario no tiene permiso para gestionar el inventario.";
}

void TestStockAdjustment::nothingChanges()
{
    QFETCH(QString, role);
    QFETCH(QString, quantity);
    QFETCH(bool, deleted);
    QFETCH(QString, message);
    CatalogFixture f(role);
    // The fixture stores the product whatever the role, so the refusal can only come from the
    // adjustment.
    const Product product =
        f.storeProduct("Yerba", "779", 5, [&](Product &p) { p.isDeleted = deleted; });
    StockAdjustmentForm form;
    form.quantityText = quantity;

    const std::optional<Outcome> outcome =
        confirmStockAdjustment(f.catalog().products(), product.id, form);
    if (message.isEmpty()) {
        QVERIFY(!outcome);
    } else {
        QVERIFY(outcome && !outcome->succeeded);
        QCOMPARE(outcome->message, message);
    }
    QCOMPARE(f.product(product.id)->stock, 5.0);
    // A refused or ignored adjustment must not leave a "Stock base" behind either.
    QVERIFY(f.movements().isEmpty());
}

QTEST_GUILESS_MAIN(TestStockAdjustment)
#include "tst_stock_adjustment.moc"
