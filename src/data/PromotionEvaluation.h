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
    bool isFreeBonus = false; // a bonus line given free: charged nothing, never discounted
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

// Whether the promotion takes part in evaluating a cart under the named price list at now:
// active, not deleted, started, not past its last day, and meant for that list or for all.
bool promotionApplies(const Promotion &promotion, DateTime now, const QString &priceTier);

// The discount (and bonus offer) of one promotion on the cart's lines. A number that the
// type needs and the record lacks takes the type's usual value; an unknown type, an absent
// or negative fixed price, N below 1, M outside 0 to N - 1, a percentage outside 0 to 100
// or a bonus quantity that is not positive give nothing. No discount exceeds the amount of
// the lines it applies to.
PromotionResult evaluatePromotion(const Promotion &promotion,
                                  const QList<PromotionCartLine> &lines);
