// The cart pane's totals and promotions: the rows shown with a discount, gifts through
// "Agregar Gratis", the actions' conditions, the question before "Cancelar" empties the cart
// and the price-list selector.
#include "PosScreenFixture.h"

#include "support/ConfirmDialogAnswer.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

// Builds a percentage promotion for one product. With a minimum quantity of 1 a single unit in the
// cart is enough to earn it, and the name comes from the number, so 30 gives "30 %".
Promotion percentOff(qint64 productId, double percent)
{
    return promotion(QStringLiteral("%1 %").arg(percent), kPromotionPercentageVolume,
                     [=](Promotion &p) {
                         p.applicableProductIds = QList<qint64>{productId};
                         p.minQty = 1;
                         p.discountPercent = percent;
                     });
}

QString labelText(PosScreenFixture &f, const QString &name)
{
    return f.driver.find<QLabel>(name)->text();
}

// isVisible() is true only when the widget's parents are shown too, so the fixture has to be open
// before this can tell anything about a single box or row.
bool shown(PosScreenFixture &f, const QString &name)
{
    return f.driver.find<QWidget>(name)->isVisible();
}

// Searches again on each call, so a test that changes the cart between two calls sees the buttons
// of the moment. An empty list means that no gift is left to give.
QList<QPushButton *> giveButtons(PosScreenFixture &f)
{
    return f.screen->findChildren<QPushButton *>(QStringLiteral("giveBonusButton"));
}

// Adds up the units of the bonus lines over all products and promotions; paid lines count as 0.
double giftQuantity(PosScreenFixture &f)
{
    double quantity = 0;
    for (const CartLine &line : f.lines())
        quantity += line.isBonus ? line.quantity : 0;
    return quantity;
}

// Presses the cart's "Cancelar" and answers its question, if any; gives the question's text.
QString answerCancelQuestion(PosScreenFixture &f, bool empty)
{
    // With empty true the answer empties the cart, with false it keeps it. When no question comes
    // up the text is an empty string, which is how cancelEndsTheSale tells the two cases apart.
    return answeringQuestion([&f] { f.driver.click(QStringLiteral("cancelCartButton")); }, empty);
}

} // namespace

class CartPaneTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void withoutDiscountOnlyTheTotal()
    {
        PosScreenFixture f;
        f.open();
        QVERIFY(shown(f, QStringLiteral("emptyCart")));
        f.pos.cart().addToCart(f.samples.mate, {}, false, 2);
        QVERIFY(!shown(f, QStringLiteral("emptyCart")));
        QVERIFY(!shown(f, QStringLiteral("promotionsBox")));
        QVERIFY(!shown(f, QStringLiteral("subtotalRow")));
        QVERIFY(!shown(f, QStringLiteral("discountRow")));
        // Two units at 100 without a promotion: the total alone is shown, since a subtotal would
        // only repeat it.
        QCOMPARE(labelText(f, QStringLiteral("totalValue")), QStringLiteral("$200.00"));
    }

    // Both promotions are worked out from the full 100, not one after the other: 100 + 30 = 130.
    // The discount is shown uncut, and only the total stops at 0.
    void aDiscountAboveTheSubtotalLeavesZero()
    {
        PosScreenFixture f;
        f.shell.profile().store(percentOff(f.samples.mate.id, 100));
        f.shell.profile().store(percentOff(f.samples.mate.id, 30));
        // Comes after the last store and before open(), as in the other tests that store
        // promotions; keep that order when adding one.
        f.promotions.invalidate();
        f.open();
        f.pos.cart().addToCart(f.samples.mate);
        QVERIFY(shown(f, QStringLiteral("promotionsBox")));
        QCOMPARE(labelText(f, QStringLiteral("promotionsTitle")),
                 QStringLiteral("Promociones Aplicadas (2)"));
        QCOMPARE(labelText(f, QStringLiteral("promotionsDiscount")), QStringLiteral("-$130.00"));
        QCOMPARE(labelText(f, QStringLiteral("subtotalValue")), QStringLiteral("$100.00"));
        QCOMPARE(labelText(f, QStringLiteral("discountValue")), QStringLiteral("-$130.00"));
        QCOMPARE(labelText(f, QStringLiteral("totalValue")), QStringLiteral("$0.00"));
    }

    // Two promotions offer the same mate for different products. The gift is counted by product,
    // so one free mate settles both offers, and it stays as long as one of them still holds.
    void giftsAreGivenOnceAndFollowTheirPromotion()
    {
        PosScreenFixture f;
        f.shell.profile().store(
            gift(QStringLiteral("Mate gratis"), f.samples.yerba.id, f.samples.mate.id));
        f.shell.profile().store(
            gift(QStringLiteral("Mate de regalo"), f.samples.queso.id, f.samples.mate.id));
        f.promotions.invalidate();
        f.open();
        f.pos.cart().addToCart(f.samples.yerba);
        QCOMPARE(giveButtons(f).size(), 1);
        QTest::mouseClick(giveButtons(f).first(), Qt::LeftButton);
        QCOMPARE(giftQuantity(f), 1.0);
        // The gift is appended after the paid yerba, so it is the last line and carries the name
        // of the promotion whose button was pressed.
        QCOMPARE(f.lines().last().promotionName, QStringLiteral("Mate gratis"));
        QVERIFY(giveButtons(f).isEmpty());
        QCOMPARE(f.screen->findChildren<QLabel *>(QStringLiteral("bonusGiven")).size(), 1);
        QCOMPARE(f.screen->focusWidget(), f.searchField());

        // The other promotion's gift is the same product: already given.
        f.pos.cart().addToCart(f.samples.queso, {}, false, 1);
        // Both promotions now show their gift as given, though the cart holds a single free mate.
        QCOMPARE(f.screen->findChildren<QLabel *>(QStringLiteral("bonusGiven")).size(), 2);
        QVERIFY(giveButtons(f).isEmpty());

        // Removing the paid lines takes the gift they earned.
        f.pos.cart().removeCartLine(0);
        // The lines are now the gift and the queso. The queso still offers one mate, so the gift
        // outlives the yerba it was first given for.
        QCOMPARE(giftQuantity(f), 1.0);
        // Index 1 is the queso, because the first removal moved the later lines up by one.
        f.pos.cart().removeCartLine(1);
        QCOMPARE(giftQuantity(f), 0.0);
        QVERIFY(!shown(f, QStringLiteral("promotionsBox")));
    }

    void aGiftOfADeletedProductAddsNothing()
    {
        PosScreenFixture f;
        Product gone = sampleProduct(QStringLiteral("Descontinuado"), QStringLiteral("0001"), 10);
        gone.isDeleted = true;
        // Keeps what store() returns, because the promotion stored next refers to the product by
        // that id.
        gone = f.shell.profile().store(gone);
        f.shell.profile().store(gift(QStringLiteral("Regalo"), f.samples.yerba.id, gone.id));
        f.promotions.invalidate();
        f.open();
        f.pos.cart().addToCart(f.samples.yerba);
        QTest::mouseClick(giveButtons(f).first(), Qt::LeftButton);
        QCOMPARE(f.lines().size(), 1);
        // Nothing was given, so the offer is still open and its button stays; the cart holds the
        // yerba alone.
        QCOMPARE(giveButtons(f).size(), 1);
    }

    // The last two columns say whether each button should be enabled. The hooks column stands for
    // both hooks at once, so a row without them turns off checkout and quote together.
    void actionsNeedLinesTheirHookAndTheRight_data()
    {
        QTest::addColumn<QStringList>("permissions");
        QTest::addColumn<bool>("hooks");
        QTest::addColumn<bool>("lines");
        QTest::addColumn<bool>("checkout");
        QTest::addColumn<bool>("quote");

        const QStringList all = PosScreenFixture::allKeys();
        QStringList noSale = all;
        noSale.removeAll(QStringLiteral("pos.sale"));
        QTest::newRow("everything") << all << true << true << true << true;
        QTest::newRow("empty cart") << all << true << false << false << false;
        // Only checkout depends on pos.sale; a quote can still be saved without it.
        QTest::newRow("without pos.sale") << noSale << true << true << false << true;
        QTest::newRow("checkout not installed") << all << false << true << false << false;
    }
    void actionsNeedLinesTheirHookAndTheRight()
    {
        QFETCH(QStringList, permissions);
        QFETCH(bool, hooks);
        QFETCH(bool, lines);
        QFETCH(bool, checkout);
        QFETCH(bool, quote);

        PosScreenFixture f(permissions);
        int checkouts = 0;
        if (hooks) {
            // The hook only counts its calls, which lets the end of the test tell whether the
            // click got through.
            f.pos.hooks().openCheckout = [&checkouts](PosScreen &) { ++checkouts; };
            f.pos.hooks().saveQuote = [](PosScreen &) {};
        }
        f.open();
        if (lines)
            f.pos.cart().addToCart(f.samples.yerba);
        QCOMPARE(f.driver.find<QPushButton>(QStringLiteral("checkoutButton"))->isEnabled(),
                 checkout);
        QCOMPARE(f.driver.find<QPushButton>(QStringLiteral("quoteButton"))->isEnabled(), quote);
        // Holds in all rows, the empty cart included, since cancelling also drops a chosen client.
        QVERIFY(f.driver.find<QPushButton>(QStringLiteral("cancelCartButton"))->isEnabled());
        // Clicked even when disabled: the count must then stay at 0, so the button's state is
        // proved by its effect as well.
        f.driver.click(QStringLiteral("checkoutButton"));
        QCOMPARE(checkouts, checkout ? 1 : 0);
    }

    void cancelEndsTheSale()
    {
        PosScreenFixture f;
        f.open();
        // A list other than retail, a line and a client are set up first, so that each has
        // something to lose when the sale ends.
        f.pos.cart().setPriceList(QStringLiteral("Mayorista"));
        f.pos.cart().addToCart(f.samples.yerba);
        Client client = initClient();
        client.name = QStringLiteral("Ana");
        f.screen->setSelectedClient(client);
        QCOMPARE(f.driver.find<QComboBox>(QStringLiteral("priceListSelector"))->currentText(),
                 QStringLiteral("Mayorista"));
        // A cart with lines asks first; "Volver" keeps everything.
        QString asked = answerCancelQuestion(f, false);
        // One line gets the singular wording; the second question below, with two lines, names the
        // count.
        QCOMPARE(asked, QStringLiteral("¿Vaciás el carrito? Se quitará el producto cargado."));
        QCOMPARE(f.lines().size(), 1);
        QVERIFY(f.screen->selectedClient());
        QCOMPARE(f.screen->focusWidget(), f.searchField());
        f.pos.cart().addToCart(f.samples.queso);
        asked = answerCancelQuestion(f, true);
        QCOMPARE(asked,
                 QStringLiteral("¿Vaciás el carrito? Se quitarán los 2 productos cargados."));
        QVERIFY(f.lines().isEmpty());
        QCOMPARE(f.pos.cart().priceList(), retailPriceList());
        QCOMPARE(f.driver.find<QComboBox>(QStringLiteral("priceListSelector"))->currentText(),
                 retailPriceList());
        QVERIFY(!f.screen->selectedClient());
        QCOMPARE(f.screen->focusWidget(), f.searchField());
        // An empty cart asks nothing.
        f.screen->setSelectedClient(client);
        // The answer false would keep everything if a question came up, so the cleared client
        // below shows that cancelling went straight through.
        QCOMPARE(answerCancelQuestion(f, false), QString());
        QVERIFY(!f.screen->selectedClient());
    }

    void aPriceListRepricesEveryLine()
    {
        PosScreenFixture f;
        f.open();
        f.pos.cart().addToCart(f.samples.yerba);
        f.pos.cart().addToCart(f.samples.queso, {}, false, 2);
        // A typed price is put in place so that the list change has one to overwrite: the line
        // goes from 50 to the list's 1200.
        f.pos.cart().setCartLinePrice(f.samples.yerba.id, 50);
        auto *lists = f.driver.find<QComboBox>(QStringLiteral("priceListSelector"));
        QCOMPARE(lists->count(), 2);
        QCOMPARE(lists->currentText(), retailPriceList());
        // Key events act on the selector through its focus, and one step down from the retail
        // entry selects the second of the two lists.
        lists->setFocus();
        QTest::keyClick(lists, Qt::Key_Down); // to "Mayorista"
        QCOMPARE(f.pos.cart().priceList(), QStringLiteral("Mayorista"));
        QCOMPARE(f.lines().at(0).unitPrice, 1200.0);
        QCOMPARE(f.lines().at(1).unitPrice, 2000.0); // no "Mayorista" entry: its own price
        QCOMPARE(f.screen->focusWidget(), f.searchField());
    }
};

// The screen is made of widgets, so this test needs a full application object, unlike the tests
// that use QTEST_GUILESS_MAIN.
QTEST_MAIN(CartPaneTest)
#include "tst_cart_pane.moc"
