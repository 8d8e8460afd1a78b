#pragma once

#include "data/Promotion.h"

#include <QString>

#include <optional>

// Units of a product that a "BONUS_PRODUCT" promotion offers free; the cart panel adds them
// as a bonus line.
struct PromotionBonus
{
    qint64 productId = kAbsentInteger;
    double quantity = 0;
    std::optional<QString> variantSku;
};

// One result of the promotion engine: what a promotion takes off the cart (0 for a gift),
// the line the cart panel shows, and the gift it offers.
struct AppliedPromotion
{
    Promotion promotion;
    QString label;
    double amount = 0;
    std::optional<PromotionBonus> bonus;
};
