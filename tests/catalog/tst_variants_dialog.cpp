/*
 * Checks the texts that variantCard and variantsSummary build from a product, and which widgets
 * VariantsDialog creates with and without the right to edit.
 */
#include "catalog/screens/editor/VariantsDialog.h"

#include <QLabel>
#include <QTest>

// The variants dialog's cards and its edit shortcut.
class TestVariantsDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cards()
    {
        Product product = initProduct();
        product.name = "Remera";
        product.price = 1500;
        product.hasVariants = true;
        ProductVariant s = initProductVariant();
        s.name = "S";
        s.sku = "R1-S";
        s.stock = 3;
        ProductVariant m = s;
        m.name = "M";
        m.sku = "R1-M";
        m.stock = 2.5;
        m.price = 1800;
        // A copy of s, so it keeps the name "S" and its SKU; just the zero stock sets it apart.
        ProductVariant l = s;
        l.stock = 0;
        product.variants = QList<ProductVariant>{s, m, l};

        const VariantCard first = variantCard(s, product);
        QCOMPARE(first.price, QStringLiteral("$1500.00")); // the product's price
        QCOMPARE(first.stock, QStringLiteral("Stock: 3"));
        QCOMPARE(first.subtitle, QStringLiteral("SKU: R1-S"));
        QVERIFY(first.inStock);
        QCOMPARE(variantCard(m, product).price, QStringLiteral("$1800.00"));
        QCOMPARE(variantCard(m, product).stock, QStringLiteral("Stock: 2.5"));
        QVERIFY(!variantCard(l, product).inStock);
        // 3 + 2.5 + 0 gives 5.5, and the variant without stock still counts among the three.
        QCOMPARE(variantsSummary(product), QStringLiteral("3 variantes • Stock total: 5.5 Unidad"));
    }

    void emptyListAndRights()
    {
        Product product = initProduct();
        product.hasVariants = true;
        product.stock = 0;
        // The flag decides whether the edit widget exists at all, so the check looks for a missing
        // child and not for a disabled one.
        VariantsDialog viewer(product, false);
        QVERIFY(viewer.findChild<QLabel *>("variantsEmpty"));
        QVERIFY(!viewer.findChild<QWidget *>("variantsEdit"));
        QCOMPARE(viewer.findChild<QLabel *>("variantsSummary")->text(),
                 QStringLiteral("0 variantes • Stock total: 0.0 Unidad"));
        VariantsDialog manager(product, true);
        QVERIFY(manager.findChild<QWidget *>("variantsEdit"));
    }
};

// Widgets need a QApplication, which the guiless main would not create.
QTEST_MAIN(TestVariantsDialog)
#include "tst_variants_dialog.moc"
