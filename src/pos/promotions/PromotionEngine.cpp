/*
 * Turns promotions and cart lines into labelled results with a discount and, for a gift, its
 * bonus. evaluatePromotions() converts the cart once, drops the promotions that do not apply now,
 * and passes the others to appendResults(), which takes the numbers from promotionLineResults()
 * and adds the wording. A result names its cart line by index, so the converted list must stay
 * parallel to the original.
 */
#include "PromotionEngine.h"

#include "data/Money.h"
#include <cmath>

namespace {

// Counts, quantities and percentages as they are: whole ones without decimals, a weighed
// quantity or a fractional rate with its own ("0.25", "12.5"); prices with two.
QString count(double value)
{
    // The bound keeps the cast inside qint64 and also turns away infinity, which equals its own
    // truncation. So 3.0 gives "3", while 0.25 goes on to the decimal text.
    if (value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(qint64(value));
    return shortestDecimalText(value);
}

// The meaning of result.units follows the type: free units, gift units or discounted second units.
// The combo wording is the fallthrough, so a type matched by no branch gets it too.
QString ruleText(const Promotion &p, const PromotionTerms &terms, const PromotionLineResult &result,
                 const CartLine &line)
{
    const QString &type = p.type;
    const QString &product = line.product.name;
    if (type == kPromotionNForM)
        return count(result.units) + QStringLiteral(" unidad(es) gratis en ") + product;
    // Shows the line's own quantity, not the promotion's minimum: 10 percent on 6 units of Yerba
    // reads "10% dto. en Yerba (x6)".
    if (type == kPromotionPercentageVolume) {
        return count(terms.percent) + QStringLiteral("% dto. en ") + product + QStringLiteral(" (x")
               + count(line.quantity) + QLatin1Char(')');
    }
    if (type == kPromotionFixedPriceVolume) {
        return QStringLiteral("Precio especial $") + formatFixed(terms.fixedUnitPrice)
               + QStringLiteral(" c/u en ") + product;
    }
    if (type == kPromotionBonusProduct) {
        return p.bonusProductName.value_or(QStringLiteral("Producto")) + QStringLiteral(" x")
               + count(result.units) + QStringLiteral(" GRATIS");
    }
    if (type == kPromotionSecondUnitDiscount) {
        return count(result.units) + QStringLiteral(" 2da unidad(es) al ") + count(terms.percent)
               + QStringLiteral("% dto. en ") + product;
    }
    const QString names = p.comboProductNames ? p.comboProductNames->join(QStringLiteral(" + "))
                                              : QStringLiteral("combo");
    return count(terms.percent) + QStringLiteral("% dto. comprando ") + names + QStringLiteral(" juntos");
}

// Bonus lines are converted and flagged, not dropped: leaving one out would shift the later
// indexes and put the wrong product in a label.
QList<PromotionCartLine> evaluationLines(const QList<CartLine> &lines)
{
    QList<PromotionCartLine> evaluated;
    evaluated.reserve(lines.size());
    for (const CartLine &line : lines)
        evaluated.append(promotionCartLine(line));
    return evaluated;
}

void appendResults(QList<AppliedPromotion> &applied, const Promotion &promotion,
                   const QList<CartLine> &lines, const QList<PromotionCartLine> &evaluated)
{
    const PromotionTerms terms = promotionTerms(promotion);
    for (const PromotionLineResult &result : promotionLineResults(promotion, evaluated)) {
        AppliedPromotion out;
        out.promotion = promotion;
        out.label = promotion.name + QStringLiteral(": ")
                    + ruleText(promotion, terms, result, lines[result.line]);
        out.amount = result.discount;
        if (promotion.type == kPromotionBonusProduct)
            out.bonus = PromotionBonus{*promotion.bonusProductId, result.units, promotion.bonusVariantSku};
        applied.append(std::move(out));
    }
}

} // namespace

// An absent category or brand becomes an empty string. isFreeBonus must be carried over, as it is
// what tells the rules that a line is a gift.
PromotionCartLine promotionCartLine(const CartLine &line)
{
    PromotionCartLine out;
    out.productId = line.product.id;
    out.category = line.product.category.value_or(QString());
    out.brand = line.product.brand.value_or(QString());
    out.quantity = line.quantity;
    out.unitPrice = line.unitPrice;
    out.isFreeBonus = line.isBonus;
    return out;
}

bool promotionIsActive(const Promotion &promotion, DateTime now, const QString &priceList)
{
    return promotionApplies(promotion, now, priceList);
}

// Does not ask whether the promotion is active: a caller who cares must check promotionIsActive()
// first, as evaluatePromotions() does.
QList<AppliedPromotion> applyPromotion(const Promotion &promotion, const QList<CartLine> &lines)
{
    QList<AppliedPromotion> applied;
    appendResults(applied, promotion, lines, evaluationLines(lines));
    return applied;
}

QList<AppliedPromotion> evaluatePromotions(const QList<Promotion> &promotions,
                                           const QList<CartLine> &lines, const QString &priceList)
{
    // Read once, so every promotion in the pass is judged at the same instant.
    const DateTime now = DateTime::now();
    const QList<PromotionCartLine> evaluated = evaluationLines(lines);
    QList<AppliedPromotion> applied;
    applied.reserve(promotions.size()); // usually several results each: spares most regrowth
    for (const Promotion &promotion : promotions) {
        if (promotionIsActive(promotion, now, priceList))
            appendResults(applied, promotion, lines, evaluated);
    }
    return applied;
}

// Adds the amounts unrounded, so 10.5 and 4.25 give 14.75; an empty list gives 0.
double promotionDiscount(const QList<AppliedPromotion> &applied)
{
    double discount = 0;
    for (const AppliedPromotion &result : applied)
        discount += result.amount;
    return discount;
}
