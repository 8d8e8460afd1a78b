// The promotion engine: which promotions apply to the cart, their amounts and labels, and
// that their sum per promotion is the one evaluation of the rules.
#include "support/FixedClock.h"
#include "support/ProfileDatabaseTest.h"

#include "pos/promotions/ActivePromotions.h"
#include "pos/promotions/PromotionEngine.h"

#include <QTest>

#include <functional>

using Promotions = QList<Promotion>;
using Lines = QList<CartLine>;
using Amounts = QList<double>;

Q_DECLARE_METATYPE(Promotions)
Q_DECLARE_METATYPE(Lines)
Q_DECLARE_METATYPE(Amounts)

namespace {

// The date rows are laid out around this moment: an end on 9 March at 23:00 is over, an end on 10
// March at 00:00 still holds, and a start at 12:01 is one minute ahead. Moving it means moving
// those dates too.
const DateTime kNow = DateTime::fromLocal(2026, 3, 10, 12, 0);

// The default category leaves kJabon as the one product in "Limpieza", which the scope by category
// row relies on. The price of 100 is not what the amounts come from: each cart line carries its
// own unit price.
Product product(qint64 id, const QString &name, const QString &category = QStringLiteral("Almacén"))
{
    Product p = initProduct();
    p.id = id;
    p.name = name;
    p.category = category;
    p.brand = QStringLiteral("Marca");
    p.price = 100;
    return p;
}

// The ids are written out as plain numbers in some rows: the scope by product row names 2, which
// is kGalletitas.
const Product kYerba = product(1, QStringLiteral("Yerba"));
const Product kGalletitas = product(2, QStringLiteral("Galletitas"));
const Product kJabon = product(3, QStringLiteral("Jabón"), QStringLiteral("Limpieza"));

CartLine line(const Product &p, double quantity, double unitPrice, bool isBonus = false)
{
    CartLine l;
    l.product = p;
    l.quantity = quantity;
    l.unitPrice = unitPrice;
    l.isBonus = isBonus;
    return l;
}

// Free in both ways, with a price of 0 and the bonus flag set, as a gift already in the cart would
// be.
CartLine bonusLine(const Product &p, double quantity)
{
    return line(p, quantity, 0, true);
}

// Runs `set` last, so a caller can override any field filled here, the company included. An empty
// function is skipped because calling it would throw. The id is 1 for each promotion, so code that
// stores several has to replace it.
Promotion promotion(const QString &name, const QString &type,
                    const std::function<void(Promotion &)> &set = {})
{
    Promotion p = initPromotion();
    p.id = 1;
    p.name = name;
    p.type = type;
    p.companyId = companyIdValue();
    if (set)
        set(p);
    return p;
}

// The name is "3x2" whatever n and m are, so a 4 for 1 promotion also has a label that starts with
// "3x2".
Promotion nForM(double n, double m)
{
    return promotion(QStringLiteral("3x2"), kPromotionNForM, [=](Promotion &p) {
        p.triggerQty = n;
        p.payQty = m;
    });
}

Promotion volume(double minQty, double percent)
{
    return promotion(QStringLiteral("Volumen"), kPromotionPercentageVolume, [=](Promotion &p) {
        p.minQty = minQty;
        p.discountPercent = percent;
    });
}

Promotion fixedPrice(double minQty, double price)
{
    return promotion(QStringLiteral("Mayorista"), kPromotionFixedPriceVolume, [=](Promotion &p) {
        p.minQty = minQty;
        p.fixedUnitPrice = price;
    });
}

// Buying `trigger` units offers `quantity` of kJabon. The name is kept on the promotion itself and
// is what the label shows; the variant has to reach the offer unchanged.
Promotion gift(double trigger, double quantity)
{
    return promotion(QStringLiteral("Regalo"), kPromotionBonusProduct, [=](Promotion &p) {
        p.triggerQty = trigger;
        p.bonusQty = quantity;
        p.bonusProductId = kJabon.id;
        p.bonusProductName = QStringLiteral("Jabón");
        p.bonusVariantSku = QStringLiteral("ROSA");
    });
}

Promotion secondUnit(double percent)
{
    return promotion(QStringLiteral("2da"), kPromotionSecondUnitDiscount,
                     [=](Promotion &p) { p.discountPercent = percent; });
}

// The ids decide which products make up the combo, while the names only feed the label: the row
// without names still expects the same amount.
Promotion combo(double percent)
{
    return promotion(QStringLiteral("Desayuno"), kPromotionCombo, [=](Promotion &p) {
        p.discountPercent = percent;
        p.comboProductIds = QList<qint64>{kYerba.id, kGalletitas.id};
        p.comboProductNames = QStringList{QStringLiteral("Yerba"), QStringLiteral("Galletitas")};
    });
}

// Takes the promotion by value, so `set` changes a copy and a promotion that other rows share
// stays as it was.
template<typename F>
Promotion with(Promotion p, F set)
{
    set(p);
    return p;
}

// Turns the cart into the line type that evaluatePromotion takes, so a test can call that function
// directly beside evaluatePromotions.
QList<PromotionCartLine> evaluationLines(const Lines &lines)
{
    QList<PromotionCartLine> out;
    for (const CartLine &l : lines)
        out << promotionCartLine(l);
    return out;
}

} // namespace

// Qt Test runs the slots in the order they are declared and feeds evaluatesTheCart once per row of
// its _data slot. The last slot alone stores promotions; the others evaluate carts held in memory.
class PromotionEngineTest : public ProfileDatabaseTest
{
    Q_OBJECT

private Q_SLOTS:
    void evaluatesTheCart_data();
    void evaluatesTheCart();
    void giftOffersItsProduct();
    void activePromotionsAreTheCompanysLiveOnes();
};

void PromotionEngineTest::evaluatesTheCart_data()
{
    QTest::addColumn<Promotions>("promotions");
    QTest::addColumn<Lines>("lines");
    QTest::addColumn<QString>("priceList");
    // Labels and amounts run in parallel, one entry per applied promotion in the order the engine
    // returns them. Two empty lists mean that nothing applies.
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<Amounts>("amounts");

    const QString retail = retailPriceList();
    QTest::newRow("empty cart") << Promotions{nForM(3, 2)} << Lines{} << retail << QStringList{}
                                << Amounts{};
    QTest::newRow("no promotions") << Promotions{} << Lines{line(kYerba, 7, 100)} << retail
                                   << QStringList{} << Amounts{};
    // 7 units hold two whole groups of 3, each with 3 - 2 = 1 free unit, so 2 x 100 = 200. The
    // seventh unit earns nothing.
    QTest::newRow("3x2 on 7 units") << Promotions{nForM(3, 2)} << Lines{line(kYerba, 7, 100)} << retail
                                    << QStringList{"3x2: 2 unidad(es) gratis en Yerba"} << Amounts{200};
    QTest::newRow("3x2 on 2 units") << Promotions{nForM(3, 2)} << Lines{line(kYerba, 2, 100)} << retail
                                    << QStringList{} << Amounts{};
    // One group of 4 that pays 1 leaves 3 free units at 10 each, so 30. Reaching N exactly is
    // enough.
    QTest::newRow("exactly N units") << Promotions{nForM(4, 1)} << Lines{line(kYerba, 4, 10)} << retail
                                     << QStringList{"3x2: 3 unidad(es) gratis en Yerba"} << Amounts{30};
    QTest::newRow("N - M of 0 is refused") << Promotions{nForM(3, 3)} << Lines{line(kYerba, 9, 10)}
                                           << retail << QStringList{} << Amounts{};
    // 10% of 3 x 50 = 150 is 15.
    QTest::newRow("volume 10 % on 3 at 50")
        << Promotions{volume(2, 10)} << Lines{line(kYerba, 3, 50)} << retail
        << QStringList{"Volumen: 10% dto. en Yerba (x3)"} << Amounts{15};
    // 10% and x3 print without decimals, but 12.5% and x2.5 must keep theirs. The amount is 12.5%
    // of 2.5 x 100 = 250.
    QTest::newRow("volume 12.5 % on a weighed 2.5 at 100")
        << Promotions{volume(2, 12.5)} << Lines{line(kYerba, 2.5, 100)} << retail
        << QStringList{"Volumen: 12.5% dto. en Yerba (x2.5)"} << Amounts{31.25};
    QTest::newRow("volume percentage above 100 is refused")
        << Promotions{volume(2, 120)} << Lines{line(kYerba, 3, 50)} << retail << QStringList{}
        << Amounts{};
    // The discount is the difference per unit, 100 - 80 = 20, times 4 units.
    QTest::newRow("special price 80 on 4 at 100")
        << Promotions{fixedPrice(3, 80)} << Lines{line(kYerba, 4, 100)} << retail
        << QStringList{"Mayorista: Precio especial $80.00 c/u en Yerba"} << Amounts{80};
    // The line costs 70 a unit. A special price of 70 saves nothing and one of 100 would raise the
    // price, so neither may show up as a result.
    QTest::newRow("special price not below the price")
        << Promotions{fixedPrice(3, 70), fixedPrice(3, 100)} << Lines{line(kYerba, 4, 70)} << retail
        << QStringList{} << Amounts{};
    QTest::newRow("special price absent is refused")
        << Promotions{with(fixedPrice(3, 80), [](Promotion &p) { p.fixedUnitPrice.reset(); })}
        << Lines{line(kYerba, 4, 100)} << retail << QStringList{} << Amounts{};
    // 5 units make two pairs, and the second unit of each pair is half of 40 off: 2 x 20 = 40. The
    // fifth unit has no partner.
    QTest::newRow("second unit 50 % on 5 at 40")
        << Promotions{secondUnit(50)} << Lines{line(kYerba, 5, 40)} << retail
        << QStringList{"2da: 2 2da unidad(es) al 50% dto. en Yerba"} << Amounts{40};
    // One Galletitas allows one set, worth 100 + 50 = 150, and 10% of that is 15. The second Yerba
    // stays at full price.
    QTest::newRow("combo 10 % once")
        << Promotions{combo(10)} << Lines{line(kYerba, 2, 100), line(kGalletitas, 1, 50)} << retail
        << QStringList{"Desayuno: 10% dto. comprando Yerba + Galletitas juntos"} << Amounts{15};
    QTest::newRow("combo without names")
        << Promotions{with(combo(10), [](Promotion &p) { p.comboProductNames.reset(); })}
        << Lines{line(kYerba, 1, 100), line(kGalletitas, 1, 50)} << retail
        << QStringList{"Desayuno: 10% dto. comprando combo juntos"} << Amounts{15};
    QTest::newRow("combo missing a product") << Promotions{combo(10)} << Lines{line(kYerba, 2, 100)}
                                             << retail << QStringList{} << Amounts{};
    // The only Galletitas in the cart is a free one, so it cannot complete the combo with the paid
    // Yerba.
    QTest::newRow("combo price of a bonus line does not count")
        << Promotions{combo(10)} << Lines{bonusLine(kGalletitas, 1), line(kYerba, 1, 100)} << retail
        << QStringList{} << Amounts{};
    // Each promotion is worked out on the full line: volume takes 10% of 300, not of the 200 left
    // after the free unit. The results follow the order of the promotions.
    QTest::newRow("two promotions on one line")
        << Promotions{nForM(3, 2), volume(2, 10)} << Lines{line(kYerba, 3, 100)} << retail
        << QStringList{"3x2: 1 unidad(es) gratis en Yerba", "Volumen: 10% dto. en Yerba (x3)"}
        << Amounts{100, 30};
    // Two lines of the same product stay separate, 10% of 200 and 10% of 300. Merged, they would
    // give a single result of 50 with x5 in its label.
    QTest::newRow("one result per qualifying line, variants apart")
        << Promotions{volume(2, 10)} << Lines{line(kYerba, 2, 100), line(kYerba, 3, 100)} << retail
        << QStringList{"Volumen: 10% dto. en Yerba (x2)", "Volumen: 10% dto. en Yerba (x3)"}
        << Amounts{20, 30};
    QTest::newRow("scope by category")
        << Promotions{with(volume(1, 10), [](Promotion &p) { p.applicableCategories = QStringList{"Limpieza"}; })}
        << Lines{line(kYerba, 2, 100), line(kJabon, 2, 50)} << retail
        << QStringList{"Volumen: 10% dto. en Jabón (x2)"} << Amounts{10};
    QTest::newRow("scope by product")
        << Promotions{with(nForM(2, 1), [](Promotion &p) { p.applicableProductIds = QList<qint64>{2}; })}
        << Lines{line(kYerba, 2, 100), line(kGalletitas, 2, 50)} << retail
        << QStringList{"3x2: 1 unidad(es) gratis en Galletitas"} << Amounts{50};
    // Six free units would meet the quantity of all three promotions, so the bonus flag or the
    // zero price has to keep them out.
    QTest::newRow("a bonus line qualifies for nothing")
        << Promotions{nForM(3, 2), volume(1, 10), secondUnit(50)} << Lines{bonusLine(kYerba, 6)} << retail
        << QStringList{} << Amounts{};
    // Half a unit of each product is worth 50 + 25 = 75, while one full set would be 150. The
    // discount must stop at what the lines cost.
    QTest::newRow("a discount never exceeds its lines")
        << Promotions{combo(100)} << Lines{line(kYerba, 0.5, 100), line(kGalletitas, 0.5, 50)} << retail
        << QStringList{"Desayuno: 100% dto. comprando Yerba + Galletitas juntos"} << Amounts{75};
    // 6.5 units hold two whole groups of 3; the half unit left over does not count.
    QTest::newRow("weighed units count whole groups")
        << Promotions{nForM(3, 2)} << Lines{line(kYerba, 6.5, 10)} << retail
        << QStringList{"3x2: 2 unidad(es) gratis en Yerba"} << Amounts{20};
    QTest::newRow("unknown type") << Promotions{promotion("Rara", "n_for_m")} << Lines{line(kYerba, 9, 10)}
                                  << retail << QStringList{} << Amounts{};

    const Promotion ended = with(volume(1, 10), [](Promotion &p) {
        p.endsAt = DateTime::fromLocal(2026, 3, 9, 23, 0);
    });
    // The end lies twelve hours before kNow and the promotion still applies, because an end date
    // covers its whole day.
    const Promotion untilToday = with(volume(1, 10), [](Promotion &p) {
        p.endsAt = DateTime::fromLocal(2026, 3, 10, 0, 0);
    });
    // A start, unlike an end, is compared with the time of day: 12:01 has not come yet at 12:00.
    const Promotion notStarted = with(volume(1, 10), [](Promotion &p) {
        p.startsAt = DateTime::fromLocal(2026, 3, 10, 12, 1);
    });
    const Lines one{line(kYerba, 1, 100)};
    QTest::newRow("ended yesterday") << Promotions{ended} << one << retail << QStringList{} << Amounts{};
    QTest::newRow("\"Hasta\" today holds all day")
        << Promotions{untilToday} << one << retail << QStringList{"Volumen: 10% dto. en Yerba (x1)"}
        << Amounts{10};
    QTest::newRow("starts later") << Promotions{notStarted} << one << retail << QStringList{} << Amounts{};
    QTest::newRow("inactive")
        << Promotions{with(volume(1, 10), [](Promotion &p) { p.isActive = false; })} << one << retail
        << QStringList{} << Amounts{};

    // The tier has to equal the price list of the cart, so this promotion is tried against the
    // retail list and against its own.
    const Promotion wholesale = with(volume(1, 10), [](Promotion &p) {
        p.applicablePriceTier = QStringLiteral("Mayorista");
    });
    const Promotion emptyTier = with(volume(1, 10), [](Promotion &p) { p.applicablePriceTier = QString(""); });
    QTest::newRow("tier of another list") << Promotions{wholesale} << one << retail << QStringList{}
                                          << Amounts{};
    QTest::newRow("tier of the cart's list")
        << Promotions{wholesale} << one << QStringLiteral("Mayorista")
        << QStringList{"Volumen: 10% dto. en Yerba (x1)"} << Amounts{10};
    QTest::newRow("empty tier applies to no list") << Promotions{emptyTier} << one << retail
                                                   << QStringList{} << Amounts{};
}

void PromotionEngineTest::evaluatesTheCart()
{
    QFETCH(Promotions, promotions);
    QFETCH(Lines, lines);
    QFETCH(QString, priceList);
    QFETCH(QStringList, labels);
    QFETCH(Amounts, amounts);
    // evaluatePromotions is given no time, so the clock has to be fixed before the call or the
    // date rows would depend on the day the test runs.
    FixedClock clock(kNow);

    const QList<AppliedPromotion> applied = evaluatePromotions(promotions, lines, priceList);
    QStringList gotLabels;
    Amounts gotAmounts;
    for (const AppliedPromotion &result : applied) {
        gotLabels << result.label;
        gotAmounts << result.amount;
    }
    QCOMPARE(gotLabels, labels);
    QCOMPARE(gotAmounts, amounts);

    // Adds up the discounts a second way, one evaluatePromotion call per promotion, and expects
    // the same total. For the row with two Yerba lines both ways must reach 20 + 30 = 50. The
    // promotionApplies check is repeated here because evaluatePromotion receives neither the time
    // nor the price list.
    double evaluated = 0;
    for (const Promotion &p : promotions) {
        if (promotionApplies(p, kNow, priceList))
            evaluated += evaluatePromotion(p, evaluationLines(lines)).discount;
    }
    QCOMPARE(promotionDiscount(applied), evaluated);
}

void PromotionEngineTest::giftOffersItsProduct()
{
    FixedClock clock(kNow);
    const Promotion promo = gift(2, 1);
    // The five free units must not count. Two paid lines reach the trigger of 2 by themselves, yet
    // the gift is offered once, with a quantity of 1.
    const QList<AppliedPromotion> applied = evaluatePromotions(
        {promo}, {bonusLine(kYerba, 5), line(kYerba, 1, 100), line(kGalletitas, 2, 50), line(kYerba, 3, 100)});
    QCOMPARE(applied.size(), 1);
    QCOMPARE(applied[0].label, QStringLiteral("Regalo: Jabón x1 GRATIS"));
    // A gift takes nothing off the total: it comes back as an offer in `bonus`, with an amount of
    // 0.
    QCOMPARE(applied[0].amount, 0.0);
    QVERIFY(applied[0].bonus);
    QCOMPARE(applied[0].bonus->productId, kJabon.id);
    QCOMPARE(applied[0].bonus->quantity, 1.0);
    QCOMPARE(applied[0].bonus->variantSku, std::optional<QString>(QStringLiteral("ROSA")));

    // Five free units are above the trigger of 2, so only their being free can stop the offer. It
    // is checked on the single promotion and on the whole cart.
    const auto offer = evaluatePromotion(promo, evaluationLines({bonusLine(kYerba, 5)})).bonusOffer;
    QVERIFY2(!offer, "a free line must not trigger a gift that keeps itself alive");
    QVERIFY(evaluatePromotions({promo}, {bonusLine(kYerba, 5)}).isEmpty());
    // Without a stored name the label falls back to "Producto", and the 2 is the quantity given to
    // gift().
    const Promotion unnamed = with(gift(1, 2), [](Promotion &p) { p.bonusProductName.reset(); });
    QCOMPARE(evaluatePromotions({unnamed}, {line(kYerba, 1, 100)}).value(0).label,
             QStringLiteral("Regalo: Producto x2 GRATIS"));
}

void PromotionEngineTest::activePromotionsAreTheCompanysLiveOnes()
{
    const auto stored = [&](const QString &name, const std::function<void(Promotion &)> &set) {
        Promotion p = promotion(name, kPromotionCombo, set);
        // Replaces the fixed id of 1 so that each stored promotion gets an id of its own, which
        // the lambda returns.
        p.id = kAutoId;
        return store(p).id;
    };
    // Two live promotions surround three that each differ in one thing: inactive, deleted or of
    // another company. The comparison below therefore also checks that the live ones keep the
    // order in which they were stored.
    const qint64 first = stored(QStringLiteral("Viva"), {});
    stored(QStringLiteral("Inactiva"), [](Promotion &p) { p.isActive = false; });
    stored(QStringLiteral("Borrada"), [](Promotion &p) { p.isDeleted = true; });
    stored(QStringLiteral("Otra empresa"), [](Promotion &p) { p.companyId = QStringLiteral("OTRA"); });
    const qint64 last = stored(QStringLiteral("También viva"), {});

    ActivePromotions holder(db());
    QList<qint64> ids;
    for (const Promotion &p : holder.value())
        ids << p.id;
    QCOMPARE(ids, (QList<qint64>{first, last}));
}

// No widgets are used here, so the test runs without a GUI application. The moc include below is
// needed because the Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(PromotionEngineTest)
#include "tst_promotion_engine.moc"
