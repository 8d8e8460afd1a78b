/*
 * Checks which products stockAlertRows() lists as running low and the exact text of each row. The
 * products are built in memory, so no database or fixture is involved. A product with variants is
 * judged and totalled by its variants.
 */
#include "catalog/inventory/StockAlerts.h"

#include "data/Product.h"

#include <QTest>

namespace {

Product product(const QString &name, double stock, std::optional<double> minimum)
{
    Product p = initProduct();
    p.id = 1;
    p.name = name;
    p.barcode = "779";
    p.stock = stock;
    p.minStock = minimum;
    return p;
}

ProductVariant variant(const QString &name, double stock, std::optional<double> minimum)
{
    ProductVariant v = initProductVariant();
    v.name = name;
    v.sku = name;
    v.stock = stock;
    v.minStock = minimum;
    return v;
}

} // namespace

// The rows of "Alertas de Reposición".
class TestStockAlerts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nothingLowListsNothing()
    {
        Product gone = product("Vela", 0, 5);
        gone.isDeleted = true;
        // Three ways to stay off the list: 6 is above the minimum of 5, a product without a
        // minimum is never low, and a deleted one is skipped even at 0.
        QVERIFY(stockAlertRows({product("Yerba", 6, 5), product("Sal", 1, std::nullopt), gone}).isEmpty());
    }

    void plainProductRow()
    {
        // Stock equal to the minimum already counts as low.
        const QList<StockAlertRow> rows = stockAlertRows({product("Yerba", 5, 5)});
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].subtitle, QStringLiteral("SKU: 779 | Proveedor: No asignado"));
        QCOMPARE(rows[0].stock, QStringLiteral("Stock: 5.0"));
        QCOMPARE(rows[0].minimum, QStringLiteral("Mínimo: 5.0"));
        QCOMPARE(rows[0].variantBadge, 0);
        // The banner has no singular form, so a count of 1 still reads "1 productos".
        QCOMPARE(stockAlertBanner(rows.size()),
                 QStringLiteral("Tenés 1 productos que necesitan reposición urgente."));
    }

    void oneLowVariant()
    {
        Product p = product("Remera", 0, std::nullopt);
        p.supplierName = "Textil Sur";
        p.hasVariants = true;
        // Only M is low, with 1 against 2.5. S and L are above their minimums and must not be
        // named.
        p.variants = QList<ProductVariant>{variant("S", 10, 2), variant("M", 1, 2.5), variant("L", 8, 2)};
        const QList<StockAlertRow> rows = stockAlertRows({p});
        QCOMPARE(rows.size(), 1);
        // The badge counts all the variants, not just the low one.
        QCOMPARE(rows[0].variantBadge, 3);
        QCOMPARE(rows[0].subtitle, QStringLiteral("SKU: 779 | Proveedor: Textil Sur"));
        QCOMPARE(rows[0].lowVariants, QStringList{"M: 1.0 u. (mín 2.5)"});
        // Summed over the variants, 10 + 1 + 8 = 19; the product's own stock of 0 is ignored.
        QCOMPARE(rows[0].stock, QStringLiteral("Stock: 19.0"));
        QVERIFY(rows[0].minimum.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestStockAlerts)
#include "tst_stock_alerts.moc"
