// The cart's promotions holders over stored promotions: results follow the cart, gifts
// follow the line that earned them, and the cart empties when the user changes.
#include "pos/promotions/ActivePromotions.h"
#include "pos/cart/PosState.h"

#include "support/ShellStateFixture.h"

#include "data/PromotionStorage.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// These products exist only in memory: the cart is given the product itself, and the promotions
// refer to it by id.
Product product(qint64 id, const QString &name, double price)
{
    Product p = initProduct();
    p.id = id;
    p.name = name;
    p.price = price;
    return p;
}

const Product kYerba = product(1, QStringLiteral("Yerba"), 100);
const Product kMate = product(2, QStringLiteral("Mate"), 50);

// Despite its name this only builds the promotion, and each test stores it through the profile.
// The changes in set come last, so they can override the defaults above.
Promotion stored(const QString &type, const std::function<void(Promotion &)> &set)
{
    Promotion p = initPromotion();
    p.name = type;
    p.type = type;
    p.companyId = companyIdValue();
    p.isActive = true;
    set(p);
    return p;
}

// Buying `trigger` Yerba gives `quantity` Mate.
Promotion mateGift(double trigger, double quantity)
{
    // The quantity is given once when the trigger is reached, not once per multiple. With a
    // trigger of 1 and a quantity of 3, two Yerba earn 3 Mate and not 6, as
    // gapsInTheOfferCutTheGift() shows.
    return stored(kPromotionBonusProduct, [=](Promotion &p) {
        p.applicableProductIds = QList<qint64>{kYerba.id};
        p.triggerQty = trigger;
        p.bonusQty = quantity;
        p.bonusProductId = kMate.id;
    });
}

// Only lines marked as bonus count, so the paid Yerba never enters the sum.
double bonusQuantity(const CartState &cart)
{
    double quantity = 0;
    for (const CartLine &line : cart.lines()) {
        if (line.isBonus)
            quantity += line.quantity;
    }
    return quantity;
}

} // namespace

class AppliedPromotionsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void discountFollowsTheCart()
    {
        ShellStateFixture fixture;
        fixture.profile().store(stored(kPromotionNForM, [](Promotion &p) {
            p.triggerQty = 3;
            p.payQty = 2;
        }));
        fixture.profile().store(stored(kPromotionPercentageVolume, [](Promotion &p) {
            p.minQty = 2;
            p.discountPercent = 10;
        }));
        ActivePromotions promotions(fixture.db());
        PosState pos(fixture.db(), fixture.state().currentUser(), promotions);
        // The spy starts before the cart changes, so it sees both moves of the discount, from 0 to
        // 130 and back to 0.
        QSignalSpy spy(&pos.promotionDiscount(), &StateHolderBase::changed);

        pos.cart().addToCart(kYerba, {}, false, 3);
        QCOMPARE(pos.appliedPromotions().value().size(), 2);
        // Three Yerba cost 300. Three for the price of two takes off 100, and the 10% is taken on
        // the full 300, not on the remaining 200, which adds 30.
        QCOMPARE(pos.promotionDiscount().value(), 130.0);
        QCOMPARE(cartTotal(pos.cart().lines(), pos.promotionDiscount().value()), 170.0);

        // One unit is below both thresholds, 3 and 2, so both promotions drop out together.
        pos.cart().setCartLineQuantity(kYerba.id, 1);
        QCOMPARE(pos.promotionDiscount().value(), 0.0);
        QCOMPARE(spy.count(), 2);
    }

    void giftsFollowTheirPromotion_data()
    {
        QTest::addColumn<double>("paidAfter");
        QTest::addColumn<double>("giftAfter");

        // Four paid units still earn the same 2 Mate, one unit misses the trigger of 2, and 0
        // stands for removing the line altogether.
        QTest::newRow("still earned") << 4.0 << 2.0;
        QTest::newRow("below the trigger removes it") << 1.0 << 0.0;
        QTest::newRow("paid line removed") << 0.0 << 0.0;
    }
    void giftsFollowTheirPromotion()
    {
        QFETCH(double, paidAfter);
        QFETCH(double, giftAfter);

        ShellStateFixture fixture;
        fixture.profile().store(mateGift(2, 2));
        ActivePromotions promotions(fixture.db());
        PosState pos(fixture.db(), fixture.state().currentUser(), promotions);

        pos.cart().addToCart(kYerba, {}, false, 2);
        pos.cart().addToCart(kMate, {}, true, 2);
        pos.cart().addToCart(kMate, {}, true, 1); // more than offered: cut back to 2
        QCOMPARE(bonusQuantity(pos.cart()), 2.0);

        // The quantity is set by product id, but a line is removed by position. Yerba was added
        // first, so it is at 0.
        if (paidAfter > 0)
            pos.cart().setCartLineQuantity(kYerba.id, paidAfter);
        else
            pos.cart().removeCartLine(0);
        QCOMPARE(bonusQuantity(pos.cart()), giftAfter);
    }

    void gapsInTheOfferCutTheGift()
    {
        ShellStateFixture fixture;
        fixture.profile().store(mateGift(1, 3));
        fixture.profile().store(mateGift(5, 1));
        ActivePromotions promotions(fixture.db());
        PosState pos(fixture.db(), fixture.state().currentUser(), promotions);

        pos.cart().addToCart(kYerba, {}, false, 5);
        pos.cart().addToCart(kMate, {}, true, 4); // both promotions offer Mate: 3 + 1
        QCOMPARE(bonusQuantity(pos.cart()), 4.0);
        // Two Yerba still reach the trigger of 1 but no longer that of 5. The gift loses that
        // promotion's one unit and goes from 4 to 3 instead of vanishing.
        pos.cart().setCartLineQuantity(kYerba.id, 2);
        QCOMPARE(bonusQuantity(pos.cart()), 3.0);
    }

    void unreadablePromotionsGiveNothing()
    {
        ShellStateFixture fixture;
        fixture.profile().store(mateGift(1, 1));
        // The table is dropped after the holder is built and before the cart uses it, so the later
        // reading of the promotions fails. The cart must keep working, with no promotions and a
        // discount of 0.
        ActivePromotions failing(fixture.db());
        fixture.db().exec(QStringLiteral("DROP TABLE \"Promotion\""));
        PosState pos(fixture.db(), fixture.state().currentUser(), failing);
        pos.cart().addToCart(kYerba, {}, false, 3);
        QVERIFY(pos.appliedPromotions().value().isEmpty());
        QCOMPARE(pos.promotionDiscount().value(), 0.0);
    }

    void cartEmptiesWhenTheUserChanges()
    {
        ShellStateFixture fixture;
        ActivePromotions promotions(fixture.db());
        CurrentUserState &currentUser = fixture.state().currentUser();
        currentUser.set(fixture.addUser(QStringLiteral("Ana"), QStringLiteral("CAJERO"), "1111"));
        PosState pos(fixture.db(), currentUser, promotions);

        // A list other than the retail one is chosen so that the reset at the end can be seen.
        pos.cart().setPriceList(QStringLiteral("Mayorista"));
        pos.cart().addToCart(kYerba);
        currentUser.set(currentUser.value()); // the same user again keeps the cart
        QCOMPARE(pos.cart().lines().size(), 1);

        // Signing out counts as a change of user. It clears the lines and also returns the price
        // list to retail, so the next user inherits neither.
        currentUser.set(std::nullopt);
        QVERIFY(pos.cart().lines().isEmpty());
        QCOMPARE(pos.cart().priceList(), retailPriceList());
    }
};

// Only state holders and the database are used here, without widgets, so a core application is
// enough.
QTEST_GUILESS_MAIN(AppliedPromotionsTest)
#include "tst_applied_promotions.moc"
