/*
 * Turns a stored promotion into the Spanish words and signs that stand for it. The rule and the
 * badge are both chosen by testing the type code against the known ones in turn, with a fallback
 * at the end, so a new type needs a branch in each. The status is first worked out as an enum and
 * only then put into words, so callers can act on it without comparing texts. Nothing here keeps
 * state.
 */
#include "PromotionTexts.h"

#include "data/Money.h"
#include "data/PromotionEvaluation.h"

#include <cmath>

namespace {

// Rounds halves away from zero before formatting, so 12.5 shows as "13"; an absent value shows the
// given placeholder instead of a number.
QString wholeText(const std::optional<double> &value, const QString &absent)
{
    return value ? QString::number(std::round(*value), 'f', 0) : absent;
}

} // namespace

QString promotionRuleText(const Promotion &p)
{
    const QString &type = p.type;
    if (type == kPromotionNForM)
        return QStringLiteral("Llevando ") + wholeText(p.triggerQty, QStringLiteral("N"))
               + QStringLiteral(" paga ") + wholeText(p.payQty, QStringLiteral("M"));
    if (type == kPromotionPercentageVolume)
        return wholeText(p.discountPercent, QStringLiteral("X"))
               + QStringLiteral("% dto. comprando ") + wholeText(p.minQty, QStringLiteral("N"))
               + QStringLiteral("+ u.");
    if (type == kPromotionFixedPriceVolume)
        return QStringLiteral("Precio especial $")
               + (p.fixedUnitPrice ? formatFixed(*p.fixedUnitPrice) : QStringLiteral("X"))
               + QStringLiteral(" c/u desde ") + wholeText(p.minQty, QStringLiteral("N"))
               + QStringLiteral("+ u.");
    if (type == kPromotionBonusProduct)
        return p.bonusProductName.value_or(QStringLiteral("Producto")) + QStringLiteral(" x")
               + wholeText(p.bonusQty, QStringLiteral("1")) + QStringLiteral(" GRATIS");
    // A missing percentage reads as 50 here, not as a placeholder letter, which agrees with the
    // "½" badge.
    if (type == kPromotionSecondUnitDiscount)
        return QStringLiteral("2da unidad al ") + wholeText(p.discountPercent, QStringLiteral("50"))
               + QStringLiteral("% de dto.");
    if (type == kPromotionCombo) {
        const QString names = p.comboProductNames ? p.comboProductNames->join(QStringLiteral(" + "))
                                                  : QStringLiteral("productos");
        return QStringLiteral("Combo: ") + names + QStringLiteral(" → ")
               + wholeText(p.discountPercent, QStringLiteral("X")) + QStringLiteral("% dto.");
    }
    return type;
}

QString promotionBadge(const QString &type)
{
    if (type == kPromotionNForM)
        return QStringLiteral("3x2");
    if (type == kPromotionPercentageVolume)
        return QStringLiteral("%");
    if (type == kPromotionFixedPriceVolume)
        return QStringLiteral("$");
    if (type == kPromotionBonusProduct)
        return QStringLiteral("🎁");
    if (type == kPromotionSecondUnitDiscount)
        return QStringLiteral("½");
    if (type == kPromotionCombo)
        return QStringLiteral("📦");
    return QStringLiteral("★");
}

PromotionStatus promotionStatus(const Promotion &promotion, const DateTime &now)
{
    // Tested before the date, so a promotion that is switched off and also past its end is
    // Inactive, not Expired.
    if (!promotion.isActive)
        return PromotionStatus::Inactive;
    const std::optional<DateTime> until = promotionValidUntil(promotion);
    // No end means it never expires; at the exact end instant it is still Active, because the
    // comparison is strict.
    return until && *until < now ? PromotionStatus::Expired : PromotionStatus::Active;
}

QString promotionStatusText(PromotionStatus status)
{
    switch (status) {
    case PromotionStatus::Active:
        return QStringLiteral("Activa");
    case PromotionStatus::Expired:
        return QStringLiteral("Expirada");
    case PromotionStatus::Inactive:
        break;
    }
    return QStringLiteral("Desactivada");
}

QString promotionNumberText(double value)
{
    // 3.0 takes the integer path and 2.5 does not. The bound keeps the conversion within qint64;
    // infinity fails it and NaN fails the equality, so both go on to the decimal text.
    if (value == std::trunc(value) && std::abs(value) < 1e15)
        return QString::number(qint64(value));
    return shortestDecimalText(value);
}
