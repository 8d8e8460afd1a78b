/*
 * Words a promotion for the screen: its rule, a short badge, the products it covers and its
 * status. The rule and the badge are chosen by the type string, with a fallback for a type they do
 * not know, and parameters that are absent show a placeholder or a default. Nothing is read from
 * storage: product names and the current time come from the caller.
 */
#include "PromotionTexts.h"

#include "data/Money.h"
#include "data/PromotionEvaluation.h"

#include <cmath>

namespace {

// Rounds to a whole number, halves away from zero, so 12.5 reads "13"; promotionNumberText() is
// the one that keeps decimals. The 'f' format avoids an exponent on large values.
QString wholeText(const std::optional<double> &value, const QString &absent)
{
    return value ? QString::number(std::round(*value), 'f', 0) : absent;
}

} // namespace

QString promotionRuleText(const Promotion &p)
{
    const QString &type = p.type;
    // A trigger of 3 and a pay of 2 read "Llevando 3 paga 2"; with both absent the text is
    // "Llevando N paga M".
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
    if (type == kPromotionSecondUnitDiscount)
        return QStringLiteral("2da unidad al ") + wholeText(p.discountPercent, QStringLiteral("50"))
               + QStringLiteral("% de dto.");
    if (type == kPromotionCombo) {
        const QString names = p.comboProductNames ? p.comboProductNames->join(QStringLiteral(" + "))
                                                  : QStringLiteral("productos");
        return QStringLiteral("Combo: ") + names + QStringLiteral(" → ")
               + wholeText(p.discountPercent, QStringLiteral("X")) + QStringLiteral("% dto.");
    }
    // An unknown type is shown by its raw string, so the row is not left blank.
    return type;
}

QString promotionBadge(const Promotion &promotion)
{
    const QString &type = promotion.type;
    if (type == kPromotionNForM) {
        // Takes the numbers from promotionTerms(), not from the optional fields, so the badge
        // needs no placeholder: 3 and 2 give "3x2".
        const PromotionTerms terms = promotionTerms(promotion);
        return promotionNumberText(terms.triggerQty) + QLatin1Char('x')
               + promotionNumberText(terms.payQty);
    }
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

// An absent list and an empty one both mean no restriction, and one entry in any of the three is
// enough to make this false. The lambda is generic because the id list and the text lists differ
// in type.
bool promotionCoversEveryProduct(const Promotion &promotion)
{
    const auto empty = [](const auto &list) { return !list || list->isEmpty(); };
    return empty(promotion.applicableProductIds) && empty(promotion.applicableCategories)
           && empty(promotion.applicableBrands);
}

// True for the three types named here; a gift, a second-unit discount, a combo or an unknown type
// gives false.
bool asksBeforeCoveringEveryProduct(const QString &type)
{
    return type == kPromotionNForM || type == kPromotionPercentageVolume
           || type == kPromotionFixedPriceVolume;
}

QString promotionScopeText(const Promotion &promotion, const QHash<qint64, QString> &productNames)
{
    const QString prefix = QStringLiteral("Aplica a: ");
    if (promotionCoversEveryProduct(promotion))
        return prefix + QStringLiteral("todos los productos");
    // At least one part follows, since a promotion without restrictions has already returned.
    // Products Yerba and Azúcar with the category Almacén give "Aplica a: Yerba, Azúcar;
    // categorías: Almacén".
    QStringList parts;
    if (promotion.applicableProductIds && !promotion.applicableProductIds->isEmpty()) {
        QStringList names;
        // An id that the map lacks still shows, as "producto #12", so the list never hides a
        // product the promotion covers.
        for (qint64 id : *promotion.applicableProductIds)
            names << productNames.value(id, QStringLiteral("producto #%1").arg(id));
        parts << names.join(QStringLiteral(", "));
    }
    if (promotion.applicableCategories && !promotion.applicableCategories->isEmpty())
        parts << QStringLiteral("categorías: ")
                     + promotion.applicableCategories->join(QStringLiteral(", "));
    if (promotion.applicableBrands && !promotion.applicableBrands->isEmpty())
        parts << QStringLiteral("marcas: ")
                     + promotion.applicableBrands->join(QStringLiteral(", "));
    return prefix + parts.join(QStringLiteral("; "));
}

PromotionStatus promotionStatus(const Promotion &promotion, const DateTime &now)
{
    // Tested before the date, so a promotion that is both switched off and past its end reads as
    // inactive, not expired.
    if (!promotion.isActive)
        return PromotionStatus::Inactive;
    const std::optional<DateTime> until = promotionValidUntil(promotion);
    // Without an end date it cannot expire. The comparison is strict, so at the very instant of
    // the end it still counts as active.
    return until && *until < now ? PromotionStatus::Expired : PromotionStatus::Active;
}

QString promotionStatusText(PromotionStatus status)
{
    // Has no default, so compilers can warn when a new status is left out; Inactive breaks to the
    // final return, which also gives every path a value.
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

// Follows the same rule as the engine's count(), so both write a number alike: 2.0 gives "2" and
// 2.5 keeps its decimal. Values of 1e15 and above skip the integer cast, which could overflow.
QString promotionNumberText(double value)
{
    if (value == std::trunc(value) && std::abs(value) < 1e15)
        return QString::number(qint64(value));
    return shortestDecimalText(value);
}
