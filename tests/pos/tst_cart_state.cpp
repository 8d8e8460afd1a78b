// The cart's operations: keys, price lists, variant and typed prices, subtotals, removal,
// emptying, and the cut of gifts to what the promotions still offer.
#include "pos/cart/CartState.h"

#include "support/ProductSamples.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

// Shared by the samples and the steps, because list names have to match exactly for a price to be
// found.
const QString kWholesale = QStringLiteral("Mayorista");

// Yerba: 100, "Mayorista" 75 after an unpriced entry of that name, "Otra" 80.
Product yerba()
{
    Product p = initProduct();
    p.id = 1;
    p.name = QStringLiteral("Yerba");
    p.price = 100;
    // The first entry has the right name but no price. A search that stopped there would miss the
    // 75 behind it.
    p.customPrices = QList<PriceTier>{{kWholesale, std::nullopt}, {kWholesale, 75.0},
                                      {QStringLiteral("Otra"), 80.0}};
    return p;
}

// Remera: 50, "Mayorista" 40; variant "R-S" priced 70, "R-M" without a price.
Product remera()
{
    Product p = initProduct();
    p.id = 2;
    p.name = QStringLiteral("Remera");
    p.price = 50;
    p.hasVariants = true;
    p.customPrices = QList<PriceTier>{{kWholesale, 40.0}};
    ProductVariant small = variant(QStringLiteral("R-S"), 3);
    small.price = 70;
    p.variants = QList<ProductVariant>{small, variant(QStringLiteral("R-M"), 0)};
    return p;
}

ProductVariant remeraVariant(int index)
{
    // remera() is a temporary, so the variant is returned by value; a reference into it would
    // dangle.
    return remera().variants->at(index);
}

// What one line should be: product id, variant sku, bonus, quantity, unit price, subtotal.
struct Expected
{
    qint64 productId;
    // Empty for a line without a variant, which is also how operations() reads such a line.
    QString sku;
    bool isBonus;
    double quantity;
    double unitPrice;
    // Compared with lineSubtotal(), so it can differ from quantity x unitPrice for bonus lines and
    // negative prices.
    double subtotal;
};

using Steps = std::function<void(CartState &)>;

} // namespace

// Lets Qt Test store this type in a data column. The macro specialises a Qt template, so it stands
// outside the unnamed namespace and before the class that uses the type.
Q_DECLARE_METATYPE(Steps)
Q_DECLARE_METATYPE(QList<Expected>)

class CartStateTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row holds a list of cart calls, the lines expected after them in order, and the price
    // list left selected. operations() runs each row on a new cart.
    void operations_data()
    {
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<QList<Expected>>("lines");
        QTest::addColumn<QString>("priceList");

        const QString retail = retailPriceList();
        // Each yerba() call builds a new object, so the two adds can only meet through the
        // product's id: one line, 2 x 100 = 200.
        QTest::newRow("same product twice grows one line")
            << Steps([](CartState &c) { c.addToCart(yerba()); c.addToCart(yerba()); })
            << QList<Expected>{{1, {}, false, 2, 100, 200}} << retail;
        // Being a bonus is part of what identifies a line, so the free unit does not grow the paid
        // one.
        QTest::newRow("paid and free are two lines")
            << Steps([](CartState &c) {
                   c.addToCart(yerba());
                   c.addToCart(yerba(), {}, true, 1, QStringLiteral("Regalo"));
               })
            << QList<Expected>{{1, {}, false, 1, 100, 100}, {1, {}, true, 1, 0, 0}} << retail;
        // The R-M variant has no price of its own and takes the product's 50, while R-S uses its
        // 70 and ends at 2 x 70 = 140.
        QTest::newRow("two variants two lines, one variant twice one line")
            << Steps([](CartState &c) {
                   c.addToCart(remera(), remeraVariant(0));
                   c.addToCart(remera(), remeraVariant(1));
                   c.addToCart(remera(), remeraVariant(0));
               })
            << QList<Expected>{{2, "R-S", false, 2, 70, 140}, {2, "R-M", false, 1, 50, 50}}
            << retail;
        QTest::newRow("list entry after an unpriced one")
            << Steps([](CartState &c) { c.setPriceList(kWholesale); c.addToCart(yerba()); })
            << QList<Expected>{{1, {}, false, 1, 75, 75}} << kWholesale;
        // A list that no product knows is still accepted and stays selected; only the price falls
        // back to 100.
        QTest::newRow("no entry of the list keeps the own price")
            << Steps([](CartState &c) {
                   c.setPriceList(QStringLiteral("Distribuidor"));
                   c.addToCart(yerba());
               })
            << QList<Expected>{{1, {}, false, 1, 100, 100}} << QStringLiteral("Distribuidor");
        // After the change R-S keeps its 70, and R-M drops from the product's 50 to the list's 40.
        QTest::newRow("variant price wins over the list, unpriced variant follows it")
            << Steps([](CartState &c) {
                   c.addToCart(remera(), remeraVariant(0));
                   c.addToCart(remera(), remeraVariant(1));
                   c.setPriceList(kWholesale);
               })
            << QList<Expected>{{2, "R-S", false, 1, 70, 70}, {2, "R-M", false, 1, 40, 40}}
            << kWholesale;
        QTest::newRow("a list change replaces a typed price")
            << Steps([](CartState &c) {
                   c.addToCart(yerba());
                   c.setCartLinePrice(1, 50);
                   c.setPriceList(QStringLiteral("Otra"));
               })
            << QList<Expected>{{1, {}, false, 1, 80, 80}} << QStringLiteral("Otra");
        QTest::newRow("negative price makes the subtotal 0")
            << Steps([](CartState &c) {
                   c.addToCart(yerba(), {}, false, 3);
                   c.setCartLinePrice(1, -10);
               })
            << QList<Expected>{{1, {}, false, 3, -10, 0}} << retail;
        // The last argument picks the bonus line and the nullopt says it has no variant. The price
        // 30 is stored, yet the subtotal remains 0.
        QTest::newRow("bonus line is free whatever its price")
            << Steps([](CartState &c) {
                   c.addToCart(yerba(), {}, true, 4);
                   c.setCartLinePrice(1, 30, std::nullopt, true);
               })
            << QList<Expected>{{1, {}, true, 4, 30, 0}} << retail;
        // The gift enters at 0 and the list change writes 75 into it, so whether a line is free
        // must be read from isBonus and not from its price.
        QTest::newRow("list change prices bonus lines too, still free")
            << Steps([](CartState &c) {
                   c.addToCart(yerba(), {}, true);
                   c.setPriceList(kWholesale);
               })
            << QList<Expected>{{1, {}, true, 1, 75, 0}} << kWholesale;
        // Product, variant and bonus flag must all match. The two calls that match no line change
        // nothing, leaving R-M at 1.5 x 99 = 148.5.
        QTest::newRow("edits find the line by its whole key")
            << Steps([](CartState &c) {
                   c.addToCart(remera(), remeraVariant(0));
                   c.addToCart(remera(), remeraVariant(1));
                   c.setCartLineQuantity(2, 1.5, QStringLiteral("R-M"));
                   c.setCartLinePrice(2, 99, QStringLiteral("R-M"));
                   c.setCartLineQuantity(2, 9); // no line without a variant
                   c.setCartLinePrice(2, 1, QStringLiteral("R-S"), true); // no bonus line
               })
            << QList<Expected>{{2, "R-S", false, 1, 70, 70}, {2, "R-M", false, 1.5, 99, 148.5}}
            << retail;
        // removeCartLine() takes a position: index 1 is the R-S line, and R-M moves up into its
        // place.
        QTest::newRow("removal keeps the order of the others")
            << Steps([](CartState &c) {
                   c.addToCart(yerba());
                   c.addToCart(remera(), remeraVariant(0));
                   c.addToCart(remera(), remeraVariant(1));
                   c.removeCartLine(1);
               })
            << QList<Expected>{{1, {}, false, 1, 100, 100}, {2, "R-M", false, 1, 50, 50}}
            << retail;
        QTest::newRow("clearing goes back to the retail list")
            << Steps([](CartState &c) {
                   c.setPriceList(kWholesale);
                   c.addToCart(yerba());
                   c.clearCart();
               })
            << QList<Expected>{} << retail;
        // The offer allows 3 free units of product 2, shared by its variants. R-S keeps its 2,
        // which leaves 1 for R-M. The free yerba has no entry in the offer and is dropped, while
        // the paid one is not touched.
        QTest::newRow("gifts cut to the offer, in line order")
            << Steps([](CartState &c) {
                   c.addToCart(remera(), remeraVariant(0), true, 2);
                   c.addToCart(remera(), remeraVariant(1), true, 2);
                   c.addToCart(yerba(), {}, true, 1);
                   c.addToCart(yerba());
                   c.limitBonusLines({{2, 3.0}});
               })
            << QList<Expected>{{2, "R-S", true, 2, 0, 0}, {2, "R-M", true, 1, 0, 0},
                               {1, {}, false, 1, 100, 100}}
            << retail;
    }
    void operations()
    {
        QFETCH(Steps, steps);
        QFETCH(QList<Expected>, lines);
        QFETCH(QString, priceList);

        CartState cart;
        steps(cart);
        QCOMPARE(cart.priceList(), priceList);
        // A wrong count ends the test here, before the loop could index past the end of either
        // list.
        QCOMPARE(cart.lines().size(), lines.size());
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const CartLine &line = cart.lines().at(i);
            const Expected &e = lines.at(i);
            QCOMPARE(line.product.id, e.productId);
            QCOMPARE(line.variant ? line.variant->sku : QString(), e.sku);
            QCOMPARE(line.isBonus, e.isBonus);
            QCOMPARE(line.quantity, e.quantity);
            QCOMPARE(line.unitPrice, e.unitPrice);
            QCOMPARE(lineSubtotal(line), e.subtotal);
        }
    }

    // The promotion name does not identify a line: the second gift joins the first, 1 + 2 = 3
    // units, and the name given first stays.
    void growingKeepsPriceAndPromotion()
    {
        CartState cart;
        cart.addToCart(yerba(), {}, true, 1, QStringLiteral("Regalo"));
        cart.addToCart(yerba(), {}, true, 2, QStringLiteral("Otra promo"));
        QCOMPARE(cart.lines().size(), 1);
        QCOMPARE(cart.lines().first().quantity, 3.0);
        QCOMPARE(cart.lines().first().promotionName, std::optional(QStringLiteral("Regalo")));
    }

    void everyChangeIsAnnounced()
    {
        CartState cart;
        // Created before the first change, so that the add below is counted too.
        QSignalSpy spy(&cart, &StateHolderBase::changed);
        cart.addToCart(yerba());
        cart.setCartLineQuantity(1, 2);
        cart.setCartLineQuantity(99, 2); // no such line: nothing to tell
        cart.setPriceList(kWholesale);
        // Returns false because the only line is a paid one, and with nothing cut no change is
        // announced.
        QVERIFY(!cart.limitBonusLines({})); // no gift to cut
        cart.clearCart();
        // The add, the quantity, the price list and the clearing count once each; the two calls
        // without effect add nothing.
        QCOMPARE(spy.count(), 4);
    }

    // Takes the lines straight from a cart: 100 - 130 stops at 0, while 100 - 30 gives the plain
    // 70.
    void totalNeverBelowZero()
    {
        CartState cart;
        cart.addToCart(yerba());
        QCOMPARE(cartTotal(cart.lines(), 130), 0.0);
        QCOMPARE(cartTotal(cart.lines(), 30), 70.0);
    }
};

QTEST_GUILESS_MAIN(CartStateTest)
#include "tst_cart_state.moc"
