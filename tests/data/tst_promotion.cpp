// Promotion rules: the stored record, when a promotion applies and what each type takes
// off a cart.
#include "support/FixedClock.h"
#include "support/ProfileDatabaseTest.h"
#include "support/RecordLists.h"
#include "support/RecordProperties.h"

#include "data/PromotionEvaluation.h"
#include "data/PromotionQueries.h"

#include <QTest>

#include <ctime>
#include <functional>

using Lines = QList<PromotionCartLine>;

namespace {

// Two product ids that differ from each other and from the bonus product 99; nothing here depends
// on their actual values.
constexpr qint64 kA = 11;
constexpr qint64 kB = 12;

// Starts from initPromotion(), fills in name, type and company, and only then runs the setter, so
// a row can override whatever was set before. The setter runs before this function returns, which
// is why callers may pass lambdas that capture their own locals by reference. An empty setter is
// skipped, because calling an empty std::function throws.
Promotion promotion(const QString &type, const std::function<void(Promotion &)> &set = {})
{
    Promotion p = initPromotion();
    p.name = QStringLiteral("Promo");
    p.type = type;
    p.companyId = companyIdValue();
    if (set)
        set(p);
    return p;
}

// The default category and brand are the ones the scope rows rely on. A test that names neither
// gets a line in "Almacén" with brand "Marca".
PromotionCartLine line(qint64 productId, double quantity, double unitPrice,
                       const QString &category = QStringLiteral("Almacén"),
                       const QString &brand = QStringLiteral("Marca"))
{
    PromotionCartLine l;
    l.productId = productId;
    l.category = category;
    l.brand = brand;
    l.quantity = quantity;
    l.unitPrice = unitPrice;
    return l;
}

// Same line as line() builds, but flagged as a bonus already given away, so its price should earn
// no further discount.
PromotionCartLine freeLine(qint64 productId, double quantity, double unitPrice)
{
    PromotionCartLine l = line(productId, quantity, unitPrice);
    l.isFreeBonus = true;
    return l;
}

} // namespace

// The tests fall into two halves. The evaluation tests pass promotions and cart lines straight to
// evaluatePromotion(), promotionApplies() and promotionValidUntil(), and need no stored data. The
// later ones store promotions and check what comes back. For a slot with a twin ending in _data,
// Qt Test calls the twin first and then runs the slot once per row.
class TestPromotion : public ProfileDatabaseTest
{
    Q_OBJECT

private:
    // Holds the zone found at start until cleanupTestCase() puts it back; the zone belongs to the
    // whole process, not to this object.
    QByteArray m_oldZone;

private Q_SLOTS:
    void initTestCase()
    {
        // A zone west of UTC, so that a local day and a UTC day differ.
        m_oldZone = qgetenv("TZ");
        // Changing the variable is not enough by itself: the C library picks up the new zone when
        // tzset() runs, so the two calls belong together and in this order.
        qputenv("TZ", "America/Argentina/Buenos_Aires");
        tzset();
    }
    void cleanupTestCase()
    {
        qputenv("TZ", m_oldZone);
        tzset();
    }

    // Each row gives a promotion, a cart and the amount that must come off it. Rows labelled
    // "absent" leave the optional numbers unset and so pin the defaults of evaluatePromotion().
    void discountOfEachType_data()
    {
        QTest::addColumn<Promotion>("promotion");
        QTest::addColumn<Lines>("lines");
        // The column type is double, so rows must write 0.0 and not 0: Qt Test refuses a streamed
        // value whose type differs from its column.
        QTest::addColumn<double>("expected");

        // Both numbers are always set here, even to 0 or a negative value. The row for absent
        // numbers therefore calls promotion() directly.
        const auto nForM = [](double n, double m) {
            return promotion(kPromotionNForM, [=](Promotion &p) { p.triggerQty = n; p.payQty = m; });
        };
        // Only full groups count: 7 units hold two groups of 3, each with 3 - 2 = 1 free unit, so
        // 2 x 100 = 200 comes off and the seventh unit is paid in full.
        QTest::newRow("3x2, 7 units") << nForM(3, 2) << Lines{line(kA, 7, 100)} << 200.0;
        QTest::newRow("3x2, 2 units") << nForM(3, 2) << Lines{line(kA, 2, 100)} << 0.0;
        // Groups are formed within a line and never across lines. 4 units at 10 give two free
        // units (20) and 3 units at 20 give one (20), 40 in all; pooling the 7 units would make
        // three groups and a different sum.
        QTest::newRow("2x1, each line") << nForM(2, 1) << Lines{line(kA, 4, 10), line(kB, 3, 20)} << 40.0;
        QTest::newRow("N for M, numbers absent: 3x2") << promotion(kPromotionNForM)
                                                      << Lines{line(kA, 6, 10)} << 20.0;
        // A group size of 0 has to be turned away before any division by it.
        QTest::newRow("N below 1") << nForM(0, 0) << Lines{line(kA, 4, 10)} << 0.0;
        QTest::newRow("M equal to N") << nForM(3, 3) << Lines{line(kA, 6, 10)} << 0.0;
        QTest::newRow("M above N") << nForM(3, 4) << Lines{line(kA, 6, 10)} << 0.0;
        // A negative pay quantity voids the promotion. Taken literally it would free 3 - (-1) = 4
        // units per group of 3, so two groups would take 800 off a line worth 700.
        QTest::newRow("M negative") << nForM(3, -1) << Lines{line(kA, 7, 100)} << 0.0;
        // Zero is still a valid pay quantity, unlike -1: two groups of 3 are free, 600, and the
        // unit left over is charged.
        QTest::newRow("3x0: every full group free") << nForM(3, 0) << Lines{line(kA, 7, 100)} << 600.0;

        // The percentage is an optional so that rows can hand over any value, while the minimum
        // quantity is always set.
        const auto volume = [](double minQty, std::optional<double> percent) {
            return promotion(kPromotionPercentageVolume, [=](Promotion &p) {
                p.minQty = minQty;
                p.discountPercent = percent;
            });
        };
        // The percentage covers the whole line once the minimum is reached, not just the units
        // above it: 3 x 100 x 10 % = 30.
        QTest::newRow("% volume, reached") << volume(2, 10) << Lines{line(kA, 3, 100)} << 30.0;
        QTest::newRow("% volume, below minimum") << volume(2, 10) << Lines{line(kA, 1, 100)} << 0.0;
        // The quantity equals the default minimum of 2, so this row also shows that the minimum
        // itself counts as reached: 2 x 50 x 10 % = 10.
        QTest::newRow("% volume, numbers absent: 2 and 10 %") << promotion(kPromotionPercentageVolume)
                                                              << Lines{line(kA, 2, 50)} << 10.0;
        QTest::newRow("% volume, 100 %") << volume(1, 100) << Lines{line(kA, 2, 50)} << 100.0;
        // A percentage out of range cancels the promotion instead of being cut to 100; a cut would
        // give 100 here, as in the row before.
        QTest::newRow("% volume, above 100 %") << volume(1, 150) << Lines{line(kA, 2, 50)} << 0.0;
        QTest::newRow("% volume, negative %") << volume(1, -5) << Lines{line(kA, 2, 50)} << 0.0;
        // The line would otherwise earn 3 x 100 x 10 % = 30, but a unit that is already free has
        // no price left to reduce.
        QTest::newRow("% volume, free bonus line") << volume(1, 10) << Lines{freeLine(kA, 3, 100)} << 0.0;
        // Ten percent of -30 would be a discount of -3, which would raise the total; the result
        // must be 0.
        QTest::newRow("% volume, negative price") << volume(1, 10) << Lines{line(kA, 3, -10)} << 0.0;

        const auto fixedPrice = [](double minQty, std::optional<double> price) {
            return promotion(kPromotionFixedPriceVolume, [=](Promotion &p) {
                p.minQty = minQty;
                p.fixedUnitPrice = price;
            });
        };
        // The discount is the gap between the two prices times the units: (100 - 90) x 3 = 30.
        QTest::newRow("fixed price, reached") << fixedPrice(3, 90) << Lines{line(kA, 3, 100)} << 30.0;
        // When the line already sells at the fixed price nothing comes off, so the promotion
        // cannot make a product dearer.
        QTest::newRow("fixed price, price not above") << fixedPrice(3, 90) << Lines{line(kA, 3, 90)} << 0.0;
        QTest::newRow("fixed price, below minimum") << fixedPrice(3, 90) << Lines{line(kA, 2, 100)} << 0.0;
        // Zero is a real price and takes off the full 300. It must stay distinct from an absent
        // price, which yields no discount in the next row.
        QTest::newRow("fixed price, price 0") << fixedPrice(3, 0) << Lines{line(kA, 3, 100)} << 300.0;
        // There is no default for the fixed price, in contrast to the quantities and percentages
        // of the other types.
        QTest::newRow("fixed price, price absent") << fixedPrice(3, std::nullopt)
                                                   << Lines{line(kA, 3, 100)} << 0.0;
        QTest::newRow("fixed price, price negative") << fixedPrice(3, -1) << Lines{line(kA, 3, 100)} << 0.0;
        QTest::newRow("fixed price, free bonus line") << fixedPrice(1, 10) << Lines{freeLine(kA, 3, 100)}
                                                      << 0.0;

        const auto secondUnit = [](std::optional<double> percent) {
            return promotion(kPromotionSecondUnitDiscount,
                             [=](Promotion &p) { p.discountPercent = percent; });
        };
        // Units are paired within the line and the odd one is ignored: 5 units make two pairs, and
        // each pair takes 50 % off one unit, so 2 x 80 x 50 % = 80.
        QTest::newRow("2nd unit, % absent: 50 %")
            << secondUnit(std::nullopt) << Lines{line(kA, 5, 80)} << 80.0;
        QTest::newRow("2nd unit, one unit") << secondUnit(50) << Lines{line(kA, 1, 80)} << 0.0;
        QTest::newRow("2nd unit, 100 %") << secondUnit(100) << Lines{line(kA, 2, 50)} << 50.0;
        QTest::newRow("2nd unit, above 100 %") << secondUnit(101) << Lines{line(kA, 2, 50)} << 0.0;

        // An absent list and an empty list are both possible arguments, and both must leave the
        // cart without a discount.
        const auto combo = [](std::optional<QList<qint64>> ids, double percent) {
            return promotion(kPromotionCombo, [=](Promotion &p) {
                p.comboProductIds = ids;
                p.discountPercent = percent;
            });
        };
        const QList<qint64> ab{kA, kB};
        // The percentage is taken on one unit of each product: (100 + 50) x 10 % = 15.
        QTest::newRow("combo, complete") << combo(ab, 10) << Lines{line(kA, 1, 100), line(kB, 1, 50)} << 15.0;
        QTest::newRow("combo, a product missing") << combo(ab, 10) << Lines{line(kA, 1, 100)} << 0.0;
        QTest::newRow("combo, list empty") << combo(QList<qint64>(), 10) << Lines{line(kA, 1, 100)} << 0.0;
        QTest::newRow("combo, list absent") << combo(std::nullopt, 10) << Lines{line(kA, 1, 100)} << 0.0;
        // The combo is granted once per cart. Counting all units would give (500 + 150) x 10 % =
        // 65 instead of 15.
        QTest::newRow("combo, once whatever the quantities")
            << combo(ab, 10) << Lines{line(kA, 5, 100), line(kB, 3, 50)} << 15.0;
        // Where a product sits on two lines, the first one sets its price: (100 + 50) x 10 % = 15,
        // whereas the cheaper second line would lead to 13.
        QTest::newRow("combo, first line of a product")
            << combo(ab, 10) << Lines{line(kA, 1, 100), line(kA, 1, 80), line(kB, 1, 50)} << 15.0;
        QTest::newRow("combo, scope lists not consulted")
            << promotion(kPromotionCombo, [&](Promotion &p) {
                   // Both cart lines are in "Almacén", so the category list below would exclude
                   // them if combos looked at it; the discount stays at 15.
                   p.comboProductIds = ab;
                   p.applicableCategories = QStringList{QStringLiteral("Otra")};
               })
            << Lines{line(kA, 1, 100), line(kB, 1, 50)} << 15.0;
        // With half a unit on each line, a full unit of each product would come to 150. The lines
        // are worth only 50 + 25 = 75, and the discount stops there.
        QTest::newRow("combo, not above its lines' amount")
            << combo(ab, 100) << Lines{line(kA, 0.5, 100), line(kB, 0.5, 50)} << 75.0;
        // Repeating an id must not double the discount: the cart holds 100 worth of that product,
        // so 100 comes off and not 200.
        QTest::newRow("combo, a product named twice")
            << combo(QList<qint64>{kA, kA}, 100) << Lines{line(kA, 1, 100)} << 100.0;
        QTest::newRow("combo, above 100 %") << combo(ab, 120) << Lines{line(kA, 1, 100), line(kB, 1, 50)}
                                            << 0.0;

        // The fields below would suit several of the known types, so a result of 0 shows that the
        // type text decides and that an unknown one is ignored without an error.
        QTest::newRow("unknown type") << promotion(QStringLiteral("DOS_POR_UNO"), [](Promotion &p) {
            p.triggerQty = 2;
            p.payQty = 1;
            p.discountPercent = 50;
        }) << Lines{line(kA, 4, 100)} << 0.0;

        // Sets a minimum of 1 and 10 % so that every line in scope qualifies, which lets the
        // result reveal the lines chosen. The scope setter runs last.
        const auto scoped = [](const std::function<void(Promotion &)> &scope) {
            return promotion(kPromotionPercentageVolume, [&](Promotion &p) {
                p.minQty = 1;
                p.discountPercent = 10;
                scope(p);
            });
        };
        // The amounts differ so that the sum identifies the lines taken: 10 means the first, 20
        // the second, 30 both and 0 neither.
        const Lines mixed{line(kA, 1, 100, QStringLiteral("Bebidas"), QStringLiteral("Marca")),
                          line(kB, 1, 200, QStringLiteral("Almacén"), QStringLiteral("Otra"))};
        QTest::newRow("scope, one category") << scoped([](Promotion &p) {
            p.applicableCategories = QStringList{QStringLiteral("Bebidas")};
        }) << mixed << 10.0;
        // A list that is present but empty restricts nothing, just like an absent one. Reading it
        // as "no product allowed" would give 0.
        QTest::newRow("scope, empty lists set no condition") << scoped([](Promotion &p) {
            p.applicableCategories = QStringList();
            p.applicableBrands = QStringList();
            p.applicableProductIds = QList<qint64>();
        }) << mixed << 30.0;
        QTest::newRow("scope, one product") << scoped([](Promotion &p) {
            p.applicableProductIds = QList<qint64>{kB};
        }) << mixed << 20.0;
        QTest::newRow("scope, one brand") << scoped([](Promotion &p) {
            p.applicableBrands = QStringList{QStringLiteral("Otra")};
        }) << mixed << 20.0;
        // The lists combine with "and". The first line has the right product but the wrong
        // category, the second the reverse, so neither qualifies.
        QTest::newRow("scope, every list must hold the line") << scoped([](Promotion &p) {
            p.applicableProductIds = QList<qint64>{kA};
            p.applicableCategories = QStringList{QStringLiteral("Almacén")};
        }) << mixed << 0.0;
    }

    void discountOfEachType()
    {
        QFETCH(Promotion, promotion);
        QFETCH(Lines, lines);
        QFETCH(double, expected);
        const PromotionResult result = evaluatePromotion(promotion, lines);
        // For doubles QCOMPARE allows a tiny relative difference, which absorbs rounding in the
        // percentages. Against 0.0 that margin vanishes, so the rows expecting no discount demand
        // exactly zero.
        QCOMPARE(result.discount, expected);
        QVERIFY(!result.bonusOffer);
    }

    // A bonus promotion takes no money off; its whole effect is the optional offer in the result,
    // so the rows only state whether there is one.
    void bonusProductOffer_data()
    {
        QTest::addColumn<Promotion>("promotion");
        QTest::addColumn<Lines>("lines");
        QTest::addColumn<bool>("offered");

        // Fills in the bonus product and variant first, leaving trigger and bonus quantities
        // absent unless the row's setter gives them.
        const auto bonus = [](const std::function<void(Promotion &)> &set) {
            return promotion(kPromotionBonusProduct, [&](Promotion &p) {
                p.bonusProductId = 99;
                p.bonusVariantSku = QStringLiteral("ROJO");
                set(p);
            });
        };
        QTest::newRow("no bonus product") << promotion(kPromotionBonusProduct)
                                          << Lines{line(kA, 5, 100)} << false;
        QTest::newRow("numbers absent: one unit triggers") << bonus([](Promotion &) {})
                                                           << Lines{line(kA, 1, 100)} << true;
        // Both lines qualify, yet the result has room for a single offer, and its quantity stays
        // at the default 1 instead of growing with the number of lines.
        QTest::newRow("two lines reach the trigger") << bonus([](Promotion &p) { p.triggerQty = 2; })
                                                     << Lines{line(kA, 2, 100), line(kB, 3, 10)} << true;
        // Quantities are not added up across lines: 2 + 2 would reach 3, but neither line does so
        // alone.
        QTest::newRow("no line reaches the trigger") << bonus([](Promotion &p) { p.triggerQty = 3; })
                                                     << Lines{line(kA, 2, 100), line(kB, 2, 10)} << false;
        QTest::newRow("trigger line out of scope") << bonus([](Promotion &p) {
            p.applicableProductIds = QList<qint64>{kB};
        }) << Lines{line(kA, 5, 100)} << false;
        // An explicit 0 means there is nothing to hand over, while an absent quantity counts as 1.
        QTest::newRow("no units to give") << bonus([](Promotion &p) { p.bonusQty = 0; })
                                          << Lines{line(kA, 5, 100)} << false;
    }

    void bonusProductOffer()
    {
        QFETCH(Promotion, promotion);
        QFETCH(Lines, lines);
        QFETCH(bool, offered);
        const PromotionResult result = evaluatePromotion(promotion, lines);
        QCOMPARE(result.discount, 0.0);
        QCOMPARE(bool(result.bonusOffer), offered);
        // The offer may be read only when it exists. QCOMPARE leaves the function on a mismatch,
        // so a missing offer never reaches these lines.
        if (offered) {
            QCOMPARE(result.bonusOffer->productId, 99);
            QCOMPARE(result.bonusOffer->variantSku, std::optional<QString>(QStringLiteral("ROJO")));
            QCOMPARE(result.bonusOffer->quantity, promotion.bonusQty.value_or(1));
        }
    }

    void whenAPromotionApplies_data()
    {
        QTest::addColumn<Promotion>("promotion");
        QTest::addColumn<DateTime>("now");
        QTest::addColumn<QString>("priceTier");
        QTest::addColumn<bool>("applies");

        const DateTime noon = DateTime::fromLocal(2026, 3, 10, 12, 0);
        // One microsecond before nextMidnight, so this pair encloses the exact moment a promotion
        // ending on the 10th stops.
        const DateTime lastMoment = DateTime::fromLocal(2026, 3, 10, 23, 59, 59, 999999);
        const DateTime nextMidnight = DateTime::fromLocal(2026, 3, 11);
        const QString retail = QStringLiteral("Minorista");
        const auto with = [](const std::function<void(Promotion &)> &set) {
            return promotion(kPromotionNForM, set);
        };
        // The end is stored as the midnight that opens the day, yet the promotion runs through
        // that whole day: ending on the 10th, it still applies at noon on the 10th and at
        // 23:59:59.999999.
        const auto endingOn = [&](int day) {
            return with([=](Promotion &p) { p.endsAt = DateTime::fromLocal(2026, 3, day); });
        };

        QTest::newRow("active, no period") << with([](Promotion &) {}) << noon << retail << true;
        QTest::newRow("inactive") << with([](Promotion &p) { p.isActive = false; }) << noon << retail
                                  << false;
        QTest::newRow("deleted") << with([](Promotion &p) { p.isDeleted = true; }) << noon << retail << false;
        QTest::newRow("starts a second later")
            << with([&](Promotion &p) { p.startsAt = noon.addMicroseconds(1000000); }) << noon << retail
            << false;
        // The start is inclusive, so a promotion applies from the very instant it names.
        QTest::newRow("starts now") << with([&](Promotion &p) { p.startsAt = noon; }) << noon << retail
                                    << true;
        QTest::newRow("last day, noon") << endingOn(10) << noon << retail << true;
        QTest::newRow("last day, last microsecond") << endingOn(10) << lastMoment << retail << true;
        QTest::newRow("day after the last day") << endingOn(10) << nextMidnight << retail << false;
        QTest::newRow("ended the day before") << endingOn(9) << noon << retail << false;
        QTest::newRow("other price list")
            << with([](Promotion &p) { p.applicablePriceTier = QStringLiteral("Mayorista"); }) << noon
            << retail << false;
        QTest::newRow("its price list")
            << with([](Promotion &p) { p.applicablePriceTier = QStringLiteral("Mayorista"); }) << noon
            << QStringLiteral("Mayorista") << true;
        // Without a price list of its own, a promotion applies to any list the sale uses.
        QTest::newRow("every price list") << with([](Promotion &) {}) << noon << QStringLiteral("Mayorista")
                                          << true;
    }

    void whenAPromotionApplies()
    {
        QFETCH(Promotion, promotion);
        QFETCH(DateTime, now);
        QFETCH(QString, priceTier);
        QFETCH(bool, applies);
        QCOMPARE(promotionApplies(promotion, now, priceTier), applies);
    }

    // The time of day in endsAt is ignored: 15:30 on 10 March still means valid until
    // 23:59:59.999999 of that day. No end date gives no value at all.
    void validUntilIsTheEndOfTheLastLocalDay()
    {
        Promotion p = promotion(kPromotionNForM);
        QVERIFY(!promotionValidUntil(p));
        p.endsAt = DateTime::fromLocal(2026, 3, 10, 15, 30);
        QCOMPARE(promotionValidUntil(p), std::optional(DateTime::fromLocal(2026, 3, 10, 23, 59, 59, 999999)));
    }

    void newPromotionReadsBackWithItsCreationDefaults()
    {
        // The clock must be fixed before initPromotion() runs, since the test compares lastUpdated
        // with it. The odd microsecond would expose a store that rounds to milliseconds.
        FixedClock clock(DateTime::fromLocal(2026, 5, 2, 8, 30, 1, 250001));
        const Promotion fresh = initPromotion();
        QCOMPARE(fresh.id, kAutoId);
        QVERIFY(fresh.isActive);
        QVERIFY(!fresh.isDeleted && !fresh.isSynced && !fresh.bonusIsService && !fresh.isAccumulable);
        QCOMPARE(fresh.lastUpdated, clock.now());
        QVERIFY(fresh.name.isEmpty() && fresh.type.isEmpty() && fresh.companyId.isEmpty());

        const Promotion p = promotion(kPromotionNForM);
        const Promotion back = storedAndReadBack(db(), p);
        // An empty name means no property differed; otherwise the failure message shows which one
        // did.
        QCOMPARE(firstDifferentProperty(p, back), QString());
        // Optional properties left unset must come back unset, not as 0 or empty text, because
        // evaluatePromotion() gives those different meanings.
        QVERIFY(!back.applicableBrands && !back.applicableCategories && !back.applicablePriceTier
                && !back.applicableProductIds && !back.bonusProductId && !back.bonusProductName
                && !back.bonusQty && !back.bonusVariantSku && !back.comboProductIds
                && !back.comboProductNames && !back.description && !back.discountPercent && !back.endsAt
                && !back.fixedUnitPrice && !back.minQty && !back.payQty && !back.startsAt && !back.syncId
                && !back.triggerQty);
    }

    void everyPropertyReadsBackByNameAndId()
    {
        // The type is one that evaluatePromotion() does not know; storing must keep it as it is.
        // The flags below are set opposite to their creation defaults, so a property that was not
        // written or read would show.
        const Promotion p = promotion(QStringLiteral("DOS_POR_UNO"), [](Promotion &p) {
            p.applicableBrands = QStringList{QStringLiteral("Marca")};
            // The second element is an empty text, which must survive as an element of its own and
            // not shorten the list.
            p.applicableCategories = QStringList{QStringLiteral("Bebidas"), QString()};
            p.applicablePriceTier = QStringLiteral("Mayorista");
            p.applicableProductIds = QList<qint64>{3, 1, 2};
            p.bonusIsService = true;
            p.bonusProductId = 7;
            p.bonusProductName = QStringLiteral("Vaso");
            p.bonusQty = 2;
            p.bonusVariantSku = QStringLiteral("V-1");
            p.comboProductIds = QList<qint64>{5, 6};
            p.comboProductNames = QStringList{QStringLiteral("Pan"), QStringLiteral("Queso")};
            p.description = QStringLiteral("Ñandú «x»");
            p.discountPercent = 12.5;
            p.endsAt = DateTime::fromLocal(2026, 6, 30);
            p.fixedUnitPrice = 99.99;
            p.isAccumulable = true;
            p.isActive = false;
            p.isDeleted = true;
            p.isSynced = true;
            p.lastUpdated = DateTime::fromLocal(2026, 6, 1, 10, 0, 0, 1);
            p.minQty = 4;
            p.payQty = 1;
            p.startsAt = DateTime::fromLocal(2026, 6, 1);
            p.syncId = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e");
            p.triggerQty = 2;
        });
        const Promotion back = storedAndReadBack(db(), p);
        QCOMPARE(firstDifferentProperty(p, back), QString());
        QCOMPARE(back.type, QStringLiteral("DOS_POR_UNO"));

        // Property ids follow the alphabetical order of the names, starting at 0 with
        // applicableBrands and ending at 27 with type. A new property shifts the ids after it, and
        // the numbers here must then follow. Lists are handed out as JSON text.
        const RecordDescription<Promotion> &d = recordDescription<Promotion>();
        QCOMPARE(d.readProperty(back, 0).toString(), QStringLiteral("[\"Marca\"]"));
        QCOMPARE(d.readProperty(back, 22).toString(), QStringLiteral("Promo"));
        QCOMPARE(d.readProperty(back, 27).toString(), QStringLiteral("DOS_POR_UNO"));
        try {
            // One past the last id must throw. If it does not, QFAIL ends the test at the next
            // line.
            d.readProperty(back, 28);
            QFAIL("property 28 read");
        } catch (const DatabaseError &e) {
            QCOMPARE(e.message(), QStringLiteral("Unknown property with id 28"));
        }
    }

    // Both states mean "no condition" for the scope of a discount, but the stored record still has
    // to tell them apart.
    void listsKeepAbsentAndEmptyApart()
    {
        const Promotion back = storedAndReadBack(db(), promotion(kPromotionCombo, [](Promotion &p) {
            p.applicableCategories = QStringList();
            p.comboProductIds = QList<qint64>();
        }));
        QVERIFY(back.applicableCategories && back.applicableCategories->isEmpty());
        QVERIFY(back.comboProductIds && back.comboProductIds->isEmpty());
        QVERIFY(!back.applicableBrands && !back.applicableProductIds && !back.comboProductNames);
    }

    // Imitates an old row by writing NULL into columns after a normal store. Such a row reads as
    // plain absent values and not as the defaults of initPromotion(): isActive comes back false
    // although a new promotion starts as true.
    void promotionStoredBeforeItsPropertiesReadsAbsentValues()
    {
        const Promotion p = store(promotion(kPromotionNForM, [](Promotion &p) {
            p.applicableCategories = QStringList{QStringLiteral("Bebidas")};
        }));
        for (const char *column : {"isActive", "applicableCategories", "lastUpdated", "name"})
            setStoredColumn(db(), QStringLiteral("Promotion"), QString::fromLatin1(column), p.id, QVariant());
        const Promotion back = *promotionCollection(db()).get(p.id);
        QVERIFY(!back.isActive);
        QVERIFY(!back.applicableCategories);
        QCOMPARE(back.lastUpdated, DateTime());
        QCOMPARE(back.name, QString());
    }

    void syncIdIsUniqueAndTheTransactionKeepsNothing()
    {
        // The promotion holding the id is soft-deleted on purpose: its row still exists and still
        // occupies the unique index.
        Promotion first = store(promotion(kPromotionNForM, [](Promotion &p) {
            p.syncId = QStringLiteral("a1");
            p.isDeleted = true;
        }));
        Promotion other = promotion(kPromotionNForM);
        Promotion twin = promotion(kPromotionCombo, [](Promotion &p) { p.syncId = QStringLiteral("a1"); });
        try {
            db().write([&](WriteTxn &txn) {
                // This first put is valid by itself. It is there so that the failure of the second
                // one has something to undo.
                promotionCollection(db()).put(txn, other);
                promotionCollection(db()).put(txn, twin);
            });
            QFAIL("duplicate syncId stored");
        } catch (const UniqueViolation &e) {
            QCOMPARE(e.index(), QStringLiteral("Promotion.syncId"));
        }
        // Only the earlier promotion remains, so the valid put was rolled back along with the
        // refused one. The type checked next shows that the duplicate did not overwrite the
        // existing row either.
        QCOMPARE(promotionCollection(db()).count(), 1);
        QCOMPARE(promotionCollection(db()).get(first.id)->type, QString(kPromotionNForM));
        // An empty syncId is no value: any number of promotions may have one.
        store(promotion(kPromotionNForM, [](Promotion &p) { p.syncId = QString(); }));
        // The second promotion with an empty syncId would fail here if empty texts were compared
        // by the index. It reads back as absent.
        const Promotion back = store(promotion(kPromotionNForM, [](Promotion &p) { p.syncId = QString(); }));
        QVERIFY(!promotionCollection(db()).get(back.id)->syncId);
    }

    // Each row pairs a property name with an attempt to store a promotion whose text for it was
    // cleared; name, type and companyId may not be empty.
    void storeWithoutARequiredPropertyFails_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<StoreAttempt>("attempt");
        const Promotion p = promotion(kPromotionNForM);
        QTest::newRow("name") << QStringLiteral("name")
                              << storeWithout<Promotion>(p, [](Promotion &p) { p.name.clear(); });
        QTest::newRow("type") << QStringLiteral("type")
                              << storeWithout<Promotion>(p, [](Promotion &p) { p.type.clear(); });
        QTest::newRow("companyId") << QStringLiteral("companyId")
                                   << storeWithout<Promotion>(p, [](Promotion &p) { p.companyId.clear(); });
    }

    void storeWithoutARequiredPropertyFails()
    {
        QFETCH(QString, property);
        QFETCH(StoreAttempt, attempt);
        verifyStoreRefused(db(), property, attempt);
    }

    // The four promotions differ in their flags so that each filter drops a different set, and the
    // names are sorted so the order of rows in the table does not matter.
    void queriesSelectActiveLiveAndPendingPromotions()
    {
        const auto named = [](const char *name, bool active, bool deleted, bool synced) {
            return promotion(kPromotionNForM, [=](Promotion &p) {
                p.name = QString::fromLatin1(name);
                p.isActive = active;
                p.isDeleted = deleted;
                p.isSynced = synced;
            });
        };
        store(named("activa", true, false, false));
        store(named("inactiva", false, false, true));
        store(named("borrada", true, true, false));
        store(named("enviada", true, false, true));
        const auto names = [](const QList<Promotion> &list) {
            return sortedTextsOf(list, &Promotion::name);
        };
        const Collection<Promotion> promotions = promotionCollection(db());
        QCOMPARE(names(filterActivePromotions(filterPromotionsNotDeleted(promotions.query())).all()),
                 (QStringList{QStringLiteral("activa"), QStringLiteral("enviada")}));
        QCOMPARE(
            names(filterPromotionsNotDeleted(promotions.query()).all()),
            (QStringList{QStringLiteral("activa"), QStringLiteral("enviada"), QStringLiteral("inactiva")}));
        // The deleted promotion is listed too: the filter looks at isSynced alone, so a deletion
        // still counts as a change to send.
        QCOMPARE(names(filterPromotionsNotSynced(promotions.query()).all()),
                 (QStringList{QStringLiteral("activa"), QStringLiteral("borrada")}));
    }
};

// Supplies a main() with a core application and no GUI. The class is declared in a .cpp file, so
// its generated moc code has to be included below it.
QTEST_GUILESS_MAIN(TestPromotion)
#include "tst_promotion.moc"
