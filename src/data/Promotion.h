#pragma once

#include "data/storage/DateTime.h"
#include "RecordConventions.h"

#include <QLatin1String>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The kinds of rule. Any other type code is kept as stored and gives no discount.
inline constexpr QLatin1String kPromotionNForM("N_FOR_M");
inline constexpr QLatin1String kPromotionPercentageVolume("PERCENTAGE_VOL");
inline constexpr QLatin1String kPromotionFixedPriceVolume("FIXED_PRICE_VOL");
inline constexpr QLatin1String kPromotionBonusProduct("BONUS_PRODUCT");
inline constexpr QLatin1String kPromotionSecondUnitDiscount("SECOND_UNIT_DISCOUNT");
inline constexpr QLatin1String kPromotionCombo("COMBO");

// One promotion rule: a type, the numbers that type uses, a scope and a period of
// validity. Member defaults are the values a stored record reads back when a property is
// missing; initPromotion() gives the values of a new promotion.
struct Promotion
{
    qint64 id = kAutoId;
    std::optional<QStringList> applicableBrands;
    std::optional<QStringList> applicableCategories;
    std::optional<QString> applicablePriceTier; // absent: every price list
    std::optional<QList<qint64>> applicableProductIds;
    bool bonusIsService = false;
    std::optional<qint64> bonusProductId;
    std::optional<QString> bonusProductName;
    std::optional<double> bonusQty;
    std::optional<QString> bonusVariantSku;
    std::optional<QList<qint64>> comboProductIds;
    std::optional<QStringList> comboProductNames;
    QString companyId;
    std::optional<QString> description;
    std::optional<double> discountPercent;
    std::optional<DateTime> endsAt; // the last day of validity (see promotionValidUntil)
    std::optional<double> fixedUnitPrice;
    bool isAccumulable = false;
    bool isActive = false;
    bool isDeleted = false;
    bool isSynced = false;
    DateTime lastUpdated;
    std::optional<double> minQty;
    QString name;
    std::optional<double> payQty;
    std::optional<DateTime> startsAt;
    std::optional<QString> syncId;
    std::optional<double> triggerQty;
    QString type;
};

// A new promotion: automatic id, active, not synced, not deleted, lastUpdated now. The
// creator still sets name, type and companyId: a store without any of them fails.
Promotion initPromotion();
