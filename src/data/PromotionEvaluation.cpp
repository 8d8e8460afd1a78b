/*
 * Works out what a promotion takes off a cart. promotionTerms fills in missing numbers,
 * promotionLineResults picks the rule for the type, and evaluatePromotion adds up the line results
 * and attaches any bonus offer. Most rules run through perLine, which applies the scope and the
 * cap; combo looks up its own lines. Evaluation does not look at dates, state or price list, so
 * callers ask promotionApplies first.
 */
#include "PromotionEvaluation.h"

#include <QDate>

#include <algorithm>
#include <cmath>

namespace {

using Lines = QList<PromotionCartLine>;
using Results = QList<PromotionLineResult>;

// What the line is charged; never below 0.
double lineAmount(const PromotionCartLine &line)
{
    if (line.isFreeBonus)
        return 0;
    const double amount = line.quantity * line.unitPrice;
    return amount > 0 ? amount : 0;
}

// A discount kept between 0 and the amount it is taken from (NaN gives 0).
double capped(double discount, double amount)
{
    return discount > 0 ? std::min(discount, amount) : 0;
}

// NaN fails both comparisons and is refused.
bool isPercentage(double value)
{
    return value >= 0 && value <= 100;
}

// A paid line whose product, category and brand are in each non-empty scope list.
bool inScope(const Promotion &promotion, const PromotionCartLine &line)
{
    // An absent list and an empty one both mean no restriction; the three lists must all allow the
    // line.
    const auto allows = [](const auto &list, const auto &value) {
        return !list || list->isEmpty() || list->contains(value);
    };
    return !line.isFreeBonus && allows(promotion.applicableProductIds, line.productId)
           && allows(promotion.applicableCategories, line.category)
           && allows(promotion.applicableBrands, line.brand);
}

// One result per line in scope that qualifies; rule(line) gives its uncapped discount and
// counted units, or nothing when the line does not qualify.
template<typename F>
Results perLine(const Promotion &promotion, const Lines &lines, F rule)
{
    Results results;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!inScope(promotion, lines[i]))
            continue;
        if (const std::optional<PromotionLineResult> result = rule(lines[i])) {
            // The rules return -1 as the line because they do not know its position; the real
            // index is put in here, together with the cap.
            results.append({i, capped(result->discount, lineAmount(lines[i])), result->units});
        }
    }
    return results;
}

using LineRule = std::optional<PromotionLineResult>;

Results nForM(const Promotion &p, const PromotionTerms &t, const Lines &lines)
{
    const double n = t.triggerQty;
    const double m = t.payQty;
    // Written as a negated condition so that NaN is refused too. M may be at most N - 1, so each
    // full group has at least one free unit.
    if (!(n >= 1 && m >= 0 && m <= n - 1))
        return {};
    return perLine(p, lines, [&](const PromotionCartLine &line) -> LineRule {
        // Only full groups count. With 3 for 2, 7 units at 10 make 2 groups, so 2 units are free
        // and the discount is 20.
        const double freeUnits = std::floor(line.quantity / n) * (n - m);
        if (!(line.quantity >= n && freeUnits > 0))
            return std::nullopt;
        return PromotionLineResult{-1, freeUnits * line.unitPrice, freeUnits};
    });
}

Results percentageVolume(const Promotion &p, const PromotionTerms &t, const Lines &lines)
{
    if (!isPercentage(t.percent))
        return {};
    return perLine(p, lines, [&](const PromotionCartLine &line) -> LineRule {
        if (!(line.quantity >= t.minQty))
            return std::nullopt;
        return PromotionLineResult{-1, t.percent / 100 * lineAmount(line), line.quantity};
    });
}

Results fixedPriceVolume(const Promotion &p, const PromotionTerms &t, const Lines &lines)
{
    // Tests the record's own price because the terms turn an absent one into 0, which would pass
    // the second test and give the goods away.
    if (!p.fixedUnitPrice || !(t.fixedUnitPrice >= 0))
        return {};
    return perLine(p, lines, [&](const PromotionCartLine &line) -> LineRule {
        // A line already at or below the fixed price is left out, since the difference would be
        // zero or negative. With a minimum of 3 and a fixed price of 8, 4 units at 10 get 2 off
        // each, 8 in all.
        if (!(line.quantity >= t.minQty && line.unitPrice > t.fixedUnitPrice))
            return std::nullopt;
        return PromotionLineResult{-1, (line.unitPrice - t.fixedUnitPrice) * line.quantity,
                                   line.quantity};
    });
}

Results secondUnit(const Promotion &p, const PromotionTerms &t, const Lines &lines)
{
    if (!isPercentage(t.percent))
        return {};
    return perLine(p, lines, [&](const PromotionCartLine &line) -> LineRule {
        if (!(line.quantity >= 2))
            return std::nullopt;
        // Every complete pair has one discounted unit: 5 units at 10 with 50 percent give 2 units
        // and a discount of 10.
        const double units = std::floor(line.quantity / 2);
        return PromotionLineResult{-1, units * line.unitPrice * t.percent / 100, units};
    });
}

// Needs a paid line of every combo product (scope lists aside); the percentage of the unit
// prices of each product's first paid line, once per promotion, capped at those lines.
Results combo(const Promotion &p, const PromotionTerms &t, const Lines &lines)
{
    if (!p.comboProductIds || p.comboProductIds->isEmpty() || !isPercentage(t.percent))
        return {};
    double prices = 0;
    QList<qsizetype> covered;
    for (qint64 productId : *p.comboProductIds) {
        const auto line = std::find_if(lines.cbegin(), lines.cend(), [&](const PromotionCartLine &l) {
            return !l.isFreeBonus && l.productId == productId;
        });
        // A single missing product cancels the combo.
        if (line == lines.cend())
            return {};
        prices += line->unitPrice;
        const qsizetype index = line - lines.cbegin();
        // A product listed twice adds its price twice, but its line enters the cap only once.
        if (!covered.contains(index))
            covered.append(index);
    }
    double amount = 0;
    for (qsizetype index : covered)
        amount += lineAmount(lines[index]);
    // The id list was not empty and each id found a line, so covered has a first element. Unit
    // prices of 10 and 20 with 10 percent give 3, whatever the quantities.
    return {{covered.first(), capped(t.percent / 100 * prices, amount), 0}};
}

// At most one: the first paid line in scope that reaches the trigger.
Results bonusProduct(const Promotion &p, const PromotionTerms &t, const Lines &lines)
{
    if (!p.bonusProductId || !(t.bonusQty > 0))
        return {};
    Results results = perLine(p, lines, [&](const PromotionCartLine &line) -> LineRule {
        if (!(line.quantity >= t.triggerQty))
            return std::nullopt;
        return PromotionLineResult{-1, 0, t.bonusQty};
    });
    // perLine may return several qualifying lines; mid keeps the first, or nothing from an empty
    // list.
    return results.mid(0, 1);
}

} // namespace

PromotionTerms promotionTerms(const Promotion &p)
{
    const QString &type = p.type;
    PromotionTerms terms;
    // The usual values depend on the type: a bonus needs 1 unit where the other types get 3. A
    // stored 0 is a value and is not replaced.
    terms.triggerQty = p.triggerQty.value_or(type == kPromotionBonusProduct ? 1 : 3);
    terms.payQty = p.payQty.value_or(2);
    terms.minQty = p.minQty.value_or(type == kPromotionFixedPriceVolume ? 3 : 2);
    terms.percent = p.discountPercent.value_or(type == kPromotionSecondUnitDiscount ? 50 : 10);
    terms.fixedUnitPrice = p.fixedUnitPrice.value_or(0);
    terms.bonusQty = p.bonusQty.value_or(1);
    return terms;
}

std::optional<DateTime> promotionValidUntil(const Promotion &promotion)
{
    if (!promotion.endsAt)
        return std::nullopt;
    const QDate lastDay = promotion.endsAt->toLocalQDateTime().date();
    // Goes back from the start of the next local day instead of adding 24 hours, so a day made
    // shorter or longer by a clock change still ends correctly.
    return DateTime::fromQDateTime(lastDay.addDays(1).startOfDay(Qt::LocalTime)).addMicroseconds(-1);
}

bool promotionApplies(const Promotion &promotion, DateTime now, const QString &priceTier)
{
    // The start is compared as an exact instant, while the end is extended to its whole day. The
    // endsAt test comes first because promotionValidUntil returns nothing without it.
    return promotion.isActive && !promotion.isDeleted
           && (!promotion.startsAt || *promotion.startsAt <= now)
           && (!promotion.endsAt || now <= *promotionValidUntil(promotion))
           && (!promotion.applicablePriceTier || *promotion.applicablePriceTier == priceTier);
}

QList<PromotionLineResult> promotionLineResults(const Promotion &promotion,
                                                const QList<PromotionCartLine> &lines)
{
    const QString &type = promotion.type;
    const PromotionTerms terms = promotionTerms(promotion);
    if (type == kPromotionNForM)
        return nForM(promotion, terms, lines);
    if (type == kPromotionPercentageVolume)
        return percentageVolume(promotion, terms, lines);
    if (type == kPromotionFixedPriceVolume)
        return fixedPriceVolume(promotion, terms, lines);
    if (type == kPromotionSecondUnitDiscount)
        return secondUnit(promotion, terms, lines);
    if (type == kPromotionCombo)
        return combo(promotion, terms, lines);
    if (type == kPromotionBonusProduct)
        return bonusProduct(promotion, terms, lines);
    return {};
}

PromotionResult evaluatePromotion(const Promotion &promotion,
                                  const QList<PromotionCartLine> &lines)
{
    const QList<PromotionLineResult> results = promotionLineResults(promotion, lines);
    PromotionResult result;
    for (const PromotionLineResult &line : results)
        result.discount += line.discount;
    // bonusProduct gives a result only when bonusProductId is set, so a non-empty list guarantees
    // the value read here. The units of that result are the quantity offered.
    if (promotion.type == kPromotionBonusProduct && !results.isEmpty()) {
        result.bonusOffer = PromotionBonusOffer{*promotion.bonusProductId, promotion.bonusVariantSku,
                                                results.first().units};
    }
    return result;
}
