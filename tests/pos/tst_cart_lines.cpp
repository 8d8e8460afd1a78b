// Cart line helpers: prices per list, subtotals, names and totals.
#include "pos/cart/CartLine.h"

#include <QTest>

namespace {

PriceTier tier(const QString &name, std::optional<double> price)
{
    return PriceTier{name, price};
}

// Without an argument the product has no custom prices at all (nullopt), and its own price of 100
// is what the price rows fall back to.
Product product(std::optional<QList<PriceTier>> tiers = std::nullopt)
{
    Product p = initProduct();
    p.id = 7;
    p.name = QStringLiteral("Yerba");
    p.price = 100;
    p.customPrices = std::move(tiers);
    return p;
}

CartLine line(double quantity, double unitPrice, bool isBonus = false)
{
    CartLine l;
    l.product = product();
    l.quantity = quantity;
    l.unitPrice = unitPrice;
    l.isBonus = isBonus;
    return l;
}

} // namespace

class CartLinesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs this slot with priceForList by the _data suffix and runs that test once for
    // each row.
    void priceForList_data()
    {
        QTest::addColumn<std::optional<QList<PriceTier>>>("tiers");
        QTest::addColumn<QString>("list");
        QTest::addColumn<double>("price");

        const QString l = QStringLiteral("Mayorista");
        // The retail list passes over a tier of its own name: the result is the product's 100, not
        // the tier's 10.
        QTest::newRow("retail is the own price") << std::optional(QList<PriceTier>{tier("Minorista", 10)})
                                                 << QStringLiteral("Minorista") << 100.0;
        QTest::newRow("entry of the list") << std::optional(QList<PriceTier>{tier(l, 80)}) << l << 80.0;
        QTest::newRow("unpriced entry passed over")
            << std::optional(QList<PriceTier>{tier(l, std::nullopt), tier(l, 75)}) << l << 75.0;
        QTest::newRow("no entry of the list") << std::optional(QList<PriceTier>{tier("Otra", 60)}) << l << 100.0;
        // Differs in case and by a trailing blank, so folding the case and trimming would give 60
        // here.
        QTest::newRow("names compare exactly") << std::optional(QList<PriceTier>{tier("mayorista ", 60)}) << l
                                               << 100.0;
        QTest::newRow("no custom prices") << std::optional<QList<PriceTier>>() << l << 100.0;
    }
    void priceForList()
    {
        QFETCH(std::optional<QList<PriceTier>>, tiers);
        QFETCH(QString, list);
        QFETCH(double, price);
        // The :: is needed: inside the class the slot of the same name hides the free function.
        QCOMPARE(::priceForList(product(tiers), list), price);
    }

    void subtotalsAndTotals()
    {
        QCOMPARE(lineSubtotal(line(3, 12.5)), 37.5);
        // 3 x -10 is -30, which is raised to 0.
        QCOMPARE(lineSubtotal(line(3, -10)), 0.0);
        QCOMPARE(lineSubtotal(line(4, 100, true)), 0.0);
        // 60 + 2 x 20 + 0: the bonus line adds nothing although its unit price is 100.
        const QList<CartLine> lines{line(1, 60), line(2, 20), line(5, 100, true)};
        QCOMPARE(cartSubtotal(lines), 100.0);
        QCOMPARE(cartTotal(lines, 30), 70.0);
        // 100 - 130 would be -30; the total stops at 0.
        QCOMPARE(cartTotal(lines, 130), 0.0);
    }

    void lineNames()
    {
        CartLine l = line(1, 100);
        QCOMPARE(cartLineName(l), QStringLiteral("Yerba"));
        ProductVariant v = initProductVariant();
        v.name = QStringLiteral("Suave 1 kg");
        l.variant = v;
        QCOMPARE(cartLineName(l), QStringLiteral("Yerba (Suave 1 kg)"));
    }
};

QTEST_GUILESS_MAIN(CartLinesTest)
#include "tst_cart_lines.moc"
