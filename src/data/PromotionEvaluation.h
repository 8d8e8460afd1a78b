#pragma once

#include "Promotion.h"

// One cart line as the promotions see it: the product it sells, its quantity and price.
struct PromotionCartLine
{
    qint64 productId = kAbsentInteger;
    QString category;
    QString brand;
    double quantity = 0;
    double unitPrice = 0;
    bool isFreeBonus = false; // a bonus line given free: outside every rule
};

// Units of a product that a "BONUS_PRODUCT" promotion offers free of charge.
struct PromotionBonusOffer
{
    qint64 productId = kAbsentInteger;
    std::optional<QString> variantSku;
    double quantity = 0;
};

// What one promotion gives a cart. The cart adds up the discounts of every promotion that
// applies.
struct PromotionResult
{
    double discount = 0;
    std::optional<PromotionBonusOffer> bonusOffer;
};

// The last instant of validity: the end of endsAt's local day (23:59:59.999999), since
// "Hasta" names the last day on which the promotion applies. Nothing without endsAt.
std::optional<DateTime> promotionValidUntil(const Promotion &promotion);

// What one promotion gives one line: the discount (already capped at the line's amount) and
// the units it counts (free units of "N_FOR_M", discounted units of "SECOND_UNIT_DISCOUNT").
// A "COMBO" gives one result, on the first line of its first product, with the discount of
// the whole combo; a "BONUS_PRODUCT" one result of discount 0 on the line that triggers it.
struct PromotionLineResult
{
    qsizetype line = -1; // index into the cart's lines
    double discount = 0;
    double units = 0;
};

// The numbers a promotion's rule works with: the record's values, or the type's usual ones
// where the record has none.
struct PromotionTerms
{
    double triggerQty = 0; // N of "N_FOR_M", the trigger of "BONUS_PRODUCT"
    double payQty = 0;
    double minQty = 0;
    double percent = 0;
    double fixedUnitPrice = 0;
    double bonusQty = 0;
};
PromotionTerms promotionTerms(const Promotion &promotion);

// Whether the promotion takes part in evaluating a cart under the named price list at now:
// active, not deleted, started, not past its last day, and meant for that list or for all.
bool promotionApplies(const Promotion &promotion, DateTime now, const QString &priceTier);

// The results of one promotion on the cart's lines, in line order, one per qualifying line.
// Bonus lines trigger nothing, qualify for nothing and give no combo price. An unknown
// type, an absent or negative fixed price, N below 1, M outside 0 to N - 1, a percentage
// outside 0 to 100 or a bonus quantity that is not positive give nothing.
QList<PromotionLineResult> promotionLineResults(const Promotion &promotion,
                                                const QList<PromotionCartLine> &lines);

// The discount (and bonus offer) of one promotion on the cart's lines: the sum of its line
// results. No discount exceeds the amount of the lines it applies to.
PromotionResult evaluatePromotion(const Promotion &promotion,
                                  const QList<PromotionCartLine> &lines);
