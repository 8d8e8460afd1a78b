#pragma once

#include "AppliedPromotion.h"
#include "pos/cart/CartLine.h"

#include "data/PromotionEvaluation.h"

#include <QList>

// The promotions that apply to the cart: every promotion active now under the cart's price
// list gives its results in list order, one per qualifying line (one at most for a combo
// and a gift); the results of all of them add up. Bonus lines take part in no rule. Pure:
// reads nothing and rounds nothing.
QList<AppliedPromotion> evaluatePromotions(const QList<Promotion> &promotions,
                                           const QList<CartLine> &lines,
                                           const QString &priceList = retailPriceList());

// Whether the promotion takes part at now under the price list ("Hasta" through its day).
bool promotionIsActive(const Promotion &promotion, DateTime now, const QString &priceList);

// The results of one promotion on the cart, with their labels.
QList<AppliedPromotion> applyPromotion(const Promotion &promotion, const QList<CartLine> &lines);

// The cart line as the rules of src/data see it.
PromotionCartLine promotionCartLine(const CartLine &line);

// The sum of the results' amounts: the cart's promotions discount.
double promotionDiscount(const QList<AppliedPromotion> &applied);
