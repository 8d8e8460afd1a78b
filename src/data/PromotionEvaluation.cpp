#include "PromotionEvaluation.h"

#include <QDate>

#include <algorithm>
#include <cmath>

namespace {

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

bool isPercentage(double value)
{
    return value >= 0 && value <= 100;
}

// Each non-empty scope list must hold the line's product, category or brand.
bool inScope(const Promotion &promotion, const PromotionCartLine &line)
{
    const auto allows = [](const auto &list, const auto &value) {
        return !list || list->isEmpty() || list->contains(value);
    };
    return allows(promotion.applicableProductIds, line.productId)
           && allows(promotion.applicableCategories, line.category)
           && allows(promotion.applicableBrands, line.brand);
}

// The sum of lineDiscount over the lines in scope, each capped at its line's amount.
template<typename F>
double sumInScope(const Promotion &promotion, const QList<PromotionCartLine> &lines,
                  F lineDiscount)
{
    double total = 0;
    for (const PromotionCartLine &line : lines) {
        if (inScope(promotion, line))
            total += capped(lineDiscount(line), lineAmount(line));
    }
    return total;
}

double nForMDiscount(const Promotion &p, const QList<PromotionCartLine> &lines)
{
    const double n = p.triggerQty.value_or(3);
    const double m = p.payQty.value_or(2);
    if (!(n >= 1 && m >= 0 && m <= n - 1))
        return 0;
    return sumInScope(p, lines, [&](const PromotionCartLine &line) {
        return line.quantity >= n ? std::floor(line.quantity / n) * (n - m) * line.unitPrice : 0;
    });
}

double percentageVolumeDiscount(const Promotion &p, const QList<PromotionCartLine> &lines)
{
    const double minQty = p.minQty.value_or(2);
    const double percent = p.discountPercent.value_or(10);
    if (!isPercentage(percent))
        return 0;
    return sumInScope(p, lines, [&](const PromotionCartLine &line) {
        return line.quantity >= minQty ? percent / 100 * lineAmount(line) : 0;
    });
}

double fixedPriceVolumeDiscount(const Promotion &p, const QList<PromotionCartLine> &lines)
{
    if (!p.fixedUnitPrice || !(*p.fixedUnitPrice >= 0))
        return 0;
    const double fixedPrice = *p.fixedUnitPrice;
    const double minQty = p.minQty.value_or(3);
    return sumInScope(p, lines, [&](const PromotionCartLine &line) {
        return line.quantity >= minQty && line.unitPrice > fixedPrice
                   ? (line.unitPrice - fixedPrice) * line.quantity
                   : 0;
    });
}

double secondUnitDiscount(const Promotion &p, const QList<PromotionCartLine> &lines)
{
    const double percent = p.discountPercent.value_or(50);
    if (!isPercentage(percent))
        return 0;
    return sumInScope(p, lines, [&](const PromotionCartLine &line) {
        return line.quantity >= 2 ? std::floor(line.quantity / 2) * line.unitPrice * percent / 100
                                  : 0;
    });
}

// Needs a line of every combo product (scope lists aside); the percentage of the unit
// prices of each product's first line, once per promotion.
double comboDiscount(const Promotion &p, const QList<PromotionCartLine> &lines)
{
    if (!p.comboProductIds || p.comboProductIds->isEmpty())
        return 0;
    const double percent = p.discountPercent.value_or(10);
    if (!isPercentage(percent))
        return 0;
    double prices = 0;
    QList<qsizetype> covered;
    for (qint64 productId : *p.comboProductIds) {
        const auto line = std::find_if(lines.cbegin(), lines.cend(), [&](const PromotionCartLine &l) {
            return l.productId == productId;
        });
        if (line == lines.cend())
            return 0;
        prices += line->unitPrice;
        const qsizetype index = line - lines.cbegin();
        if (!covered.contains(index))
            covered.append(index);
    }
    double amount = 0;
    for (qsizetype index : covered)
        amount += lineAmount(lines[index]);
    return capped(percent / 100 * prices, amount);
}

// At most one offer: from the first line in scope that reaches triggerQty.
std::optional<PromotionBonusOffer> bonusOffer(const Promotion &p,
                                              const QList<PromotionCartLine> &lines)
{
    const double quantity = p.bonusQty.value_or(1);
    if (!p.bonusProductId || !(quantity > 0))
        return std::nullopt;
    const double trigger = p.triggerQty.value_or(1);
    for (const PromotionCartLine &line : lines) {
        if (inScope(p, line) && line.quantity >= trigger)
            return PromotionBonusOffer{*p.bonusProductId, p.bonusVariantSku, quantity};
    }
    return std::nullopt;
}

} // namespace

std::optional<DateTime> promotionValidUntil(const Promotion &promotion)
{
    if (!promotion.endsAt)
        return std::nullopt;
    const QDate lastDay = promotion.endsAt->toLocalQDateTime().date();
    return DateTime::fromQDateTime(lastDay.addDays(1).startOfDay(Qt::LocalTime)).addMicroseconds(-1);
}

bool promotionApplies(const Promotion &promotion, DateTime now, const QString &priceTier)
{
    return promotion.isActive && !promotion.isDeleted
           && (!promotion.startsAt || *promotion.startsAt <= now)
           && (!promotion.endsAt || now <= *promotionValidUntil(promotion))
           && (!promotion.applicablePriceTier || *promotion.applicablePriceTier == priceTier);
}

PromotionResult evaluatePromotion(const Promotion &promotion,
                                  const QList<PromotionCartLine> &lines)
{
    const QString &type = promotion.type;
    if (type == kPromotionNForM)
        return {nForMDiscount(promotion, lines), std::nullopt};
    if (type == kPromotionPercentageVolume)
        return {percentageVolumeDiscount(promotion, lines), std::nullopt};
    if (type == kPromotionFixedPriceVolume)
        return {fixedPriceVolumeDiscount(promotion, lines), std::nullopt};
    if (type == kPromotionSecondUnitDiscount)
        return {secondUnitDiscount(promotion, lines), std::nullopt};
    if (type == kPromotionCombo)
        return {comboDiscount(promotion, lines), std::nullopt};
    if (type == kPromotionBonusProduct)
        return {0, bonusOffer(promotion, lines)};
    return {};
}
