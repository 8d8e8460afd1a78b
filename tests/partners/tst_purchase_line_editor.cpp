/*
 * Checks the editor for a single purchase line, from the values it opens with to what apply()
 * accepts or refuses. Products are built in memory and handed straight to the editor, together
 * with a line made from them. The tests type into fields found by object name, call apply() where
 * needed, and then read the resulting line, the new sale price or the error label.
 */
#include "SupplierFixture.h"

#include "support/WidgetDriver.h"

#include "partners/screens/purchases/PurchaseLineEditor.h"
#include "ui/ToggleSwitch.h"

#include <QComboBox>
#include <QLabel>
#include <QTest>

namespace {

// The id and name are fixed, since only cost and price vary between tests. The name matters for
// the refusal texts, which quote "Queso".
Product productAt(double cost, double price)
{
    Product product = initProduct();
    product.id = 7;
    product.name = QStringLiteral("Queso");
    product.costPrice = cost;
    product.price = price;
    return product;
}

// Quantity is 1, so the line's subtotal starts equal to the cost. A refused edit of a product
// costing 100 is therefore expected to leave 100.
PurchaseItem lineOf(const Product &product)
{
    return line(product.id, product.name, product.costPrice.value_or(0), 1);
}

} // namespace

// Qt Test calls a slot ending in _data first and then runs the slot of the same name once for each
// row it added.
class TestPurchaseLineEditor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Percentages are relative to the previous cost of 100: 112,5 gives +12.5% and 80 gives
    // -20.0%. The first row also shows that a decimal comma is read. An unchanged or empty cost
    // shows no text.
    void costChangeAgainstThePreviousCost_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("change");
        QTest::newRow("rise") << "112,5"
                              << "↗ Aumento del +12.5%";
        QTest::newRow("fall") << "80"
                              << "↘ Disminución del -20.0%";
        QTest::newRow("same") << "100"
                              << "";
        QTest::newRow("empty") << ""
                               << "";
    }

    void costChangeAgainstThePreviousCost()
    {
        QFETCH(QString, typed);
        QFETCH(QString, change);
        const Product product = productAt(100, 150);
        PurchaseLineEditor editor(lineOf(product), product, nullptr);
        editor.show();
        WidgetDriver driver(&editor);
        QCOMPARE(driver.find<QLabel>(QStringLiteral("linePreviousCost"))->text(),
                 QStringLiteral("Costo anterior: $100.00"));
        driver.input(QStringLiteral("lineCost"))->clear();
        driver.type(QStringLiteral("lineCost"), typed);
        auto *label = driver.find<QLabel>(QStringLiteral("lineCostChange"));
        // A hidden label counts as an empty text, so rows expecting no change pass whatever text
        // the label still holds.
        QCOMPARE(label->isVisible() ? label->text() : QString(), change);
    }

    // The suggested price keeps the old ratio of price to cost: 150 / 100 = 1.5, so a cost of 120
    // gives 180. The opening price has one decimal, the calculated one two.
    void newCostCarriesThePriceRatio()
    {
        const Product product = productAt(100, 150);
        PurchaseLineEditor editor(lineOf(product), product, nullptr);
        WidgetDriver driver(&editor);
        QCOMPARE(driver.input(QStringLiteral("lineNewPrice"))->text(), QStringLiteral("150.0"));
        driver.retype(QStringLiteral("lineCost"), QStringLiteral("120"));
        QCOMPARE(driver.input(QStringLiteral("lineNewPrice"))->text(), QStringLiteral("180.00"));
    }

    // A previous cost of 0 gives nothing to divide by, so there is neither a percentage nor a
    // ratio. The previous-cost label is not even created, and the price stays at 150.0 when a cost
    // is typed.
    void aProductWithoutCostShowsNoComparison()
    {
        const Product product = productAt(0, 150);
        PurchaseLineEditor editor(lineOf(product), product, nullptr);
        editor.show();
        WidgetDriver driver(&editor);
        QVERIFY(!editor.findChild<QLabel *>(QStringLiteral("linePreviousCost")));
        driver.retype(QStringLiteral("lineCost"), QStringLiteral("120"));
        QVERIFY(!driver.find<QLabel>(QStringLiteral("lineCostChange"))->isVisible());
        QCOMPARE(driver.input(QStringLiteral("lineNewPrice"))->text(), QStringLiteral("150.0"));
    }

    // For accepted rows the subtotal is the new cost times the quantity, such as 100 × 2.5 = 250.
    // For refused rows it is the 100 of the untouched line.
    void applyReadsTypedNumbers_data()
    {
        QTest::addColumn<QString>("cost");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<bool>("updatePrice");
        QTest::addColumn<QString>("price");
        QTest::addColumn<bool>("applied");
        QTest::addColumn<double>("subtotal");
        QTest::addColumn<double>("newPrice"); // 0: none chosen
        QTest::addColumn<QString>("refusal"); // a part of the refusal's text

        QTest::newRow("fractional quantity") << "100"
                                             << "2,5" << false << "" << true << 250.0 << 0.0 << "";
        QTest::newRow("price switch on") << "120"
                                         << "2" << true << "199,9" << true << 240.0 << 199.9 << "";
        QTest::newRow("new price 0") << "120"
                                     << "2" << true << "0" << true << 240.0 << 0.0 << "";
        QTest::newRow("switch off keeps no price")
            << "120"
            << "2" << false << "300" << true << 240.0 << 0.0 << "";
        // Rows for unreadable numbers compare just the shared part of the message, whichever field
        // is at fault.
        QTest::newRow("cost not a number")
            << "abc"
            << "2" << false << "" << false << 100.0 << 0.0 << "no es un número";
        QTest::newRow("quantity not a number")
            << "100"
            << "dos" << false << "" << false << 100.0 << 0.0 << "no es un número";
        QTest::newRow("price not a number")
            << "100"
            << "1" << true << "x" << false << 100.0 << 0.0 << "no es un número";
        // Zero is refused just like a negative number, for quantity and cost alike.
        QTest::newRow("quantity 0") << "100"
                                    << "0" << false << "" << false << 100.0 << 0.0
                                    << "La cantidad de \"Queso\" debe ser mayor que 0.";
        QTest::newRow("negative quantity") << "100"
                                           << "-5" << false << "" << false << 100.0 << 0.0
                                           << "La cantidad de \"Queso\" debe ser mayor que 0.";
        QTest::newRow("cost 0") << "0"
                                << "2" << false << "" << false << 100.0 << 0.0
                                << "El costo de \"Queso\" debe ser mayor que 0.";
        QTest::newRow("negative cost") << "-100"
                                       << "2" << false << "" << false << 100.0 << 0.0
                                       << "El costo de \"Queso\" debe ser mayor que 0.";
    }

    // Runs one row through the editor. The price is typed last, because a new cost rewrites the
    // price field.
    void applyReadsTypedNumbers()
    {
        QFETCH(QString, cost);
        QFETCH(QString, quantity);
        QFETCH(bool, updatePrice);
        QFETCH(QString, price);
        QFETCH(bool, applied);
        QFETCH(double, subtotal);
        QFETCH(double, newPrice);
        QFETCH(QString, refusal);
        const Product product = productAt(100, 150);
        PurchaseLineEditor editor(lineOf(product), product, nullptr);
        editor.show();
        WidgetDriver driver(&editor);
        driver.retype(QStringLiteral("lineCost"), cost);
        driver.retype(QStringLiteral("lineQuantity"), quantity);
        driver.find<ToggleSwitch>(QStringLiteral("lineUpdatePrice"))->setChecked(updatePrice);
        if (updatePrice)
            driver.retype(QStringLiteral("lineNewPrice"), price);
        QCOMPARE(editor.apply(), applied);
        auto *error = driver.find<QLabel>(QStringLiteral("lineError"));
        QCOMPARE(error->isVisible(), !applied);
        // A refusal must keep the editor open with its error showing, and line() must still return
        // the values from before the edit.
        if (!applied) {
            QVERIFY2(error->text().contains(refusal), qPrintable(error->text()));
            QVERIFY(editor.isVisible());
            QCOMPARE(editor.line().subtotal, std::optional<double>(subtotal));
            return;
        }
        QCOMPARE(editor.line().subtotal, std::optional<double>(subtotal));
        // An absent price is read as 0, which is what the rows without a chosen price expect.
        QCOMPARE(editor.newSalePrice().value_or(0), newPrice);
    }

    // With no product to consult, cost and quantity come from the line itself and the price field
    // stays empty. Applying it unchanged still works out the subtotal: 95.5 × 3 = 286.5.
    void aLineOutsideTheCatalogueOpensFromItself()
    {
        PurchaseItem scanned = line(std::nullopt, QStringLiteral("Fideos"), 95.5, 3);
        PurchaseLineEditor editor(scanned, std::nullopt, nullptr);
        WidgetDriver driver(&editor);
        QCOMPARE(driver.input(QStringLiteral("lineCost"))->text(), QStringLiteral("95.5"));
        QCOMPARE(driver.input(QStringLiteral("lineQuantity"))->text(), QStringLiteral("3"));
        QCOMPARE(driver.input(QStringLiteral("lineNewPrice"))->text(), QString());
        QVERIFY(editor.apply());
        QCOMPARE(editor.line().subtotal, std::optional<double>(286.5));
    }

    // The line arrives without a variant although its product has some, so the box must open with
    // nothing selected instead of silently taking the first. Index 1 is L, the second in the
    // product's list, and apply() writes its sku into the line.
    void aVariantLineChoosesItsVariant()
    {
        Product shirt = productAt(50, 100);
        shirt.hasVariants = true;
        ProductVariant m = initProductVariant();
        m.name = QStringLiteral("Talle M");
        m.sku = QStringLiteral("R-M");
        ProductVariant l = initProductVariant();
        l.name = QStringLiteral("Talle L");
        l.sku = QStringLiteral("R-L");
        shirt.variants = QList<ProductVariant>{m, l};
        PurchaseLineEditor editor(lineOf(shirt), shirt, nullptr);
        auto *variant = editor.findChild<QComboBox *>(QStringLiteral("lineVariant"));
        QVERIFY(variant);
        QCOMPARE(variant->currentIndex(), -1); // a scanned line has none yet
        variant->setCurrentIndex(1);
        QVERIFY(editor.apply());
        QCOMPARE(editor.line().variantSku, std::optional<QString>(QStringLiteral("R-L")));
    }
};

QTEST_MAIN(TestPurchaseLineEditor)
#include "tst_purchase_line_editor.moc"
