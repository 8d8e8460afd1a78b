/*
 * Describes how a promotion is stored: its properties first, then its indexes. The description is
 * built on the first call and shared by later ones.
 */
#include "PromotionStorage.h"

#include "data/storage/RequiredField.h"

// companyId, name and type are declared with requiredField, which is what makes a store without
// one of them fail; the other properties use plain field. syncId treats an empty text as absent.
// The record's id is not among the properties.
template<>
const RecordDescription<Promotion> &recordDescription<Promotion>()
{
    using R = Promotion;
    // The filters in PromotionQueries.cpp name companyId and isActive as text, so the compiler
    // does not notice when a name changes here alone. Of those two only companyId has an index.
    static const RecordDescription<R> description(QStringLiteral("Promotion"), {
        field("applicableBrands", &R::applicableBrands),
        field("applicableCategories", &R::applicableCategories),
        field("applicablePriceTier", &R::applicablePriceTier),
        field("applicableProductIds", &R::applicableProductIds),
        field("bonusIsService", &R::bonusIsService),
        field("bonusProductId", &R::bonusProductId),
        field("bonusProductName", &R::bonusProductName),
        field("bonusQty", &R::bonusQty),
        field("bonusVariantSku", &R::bonusVariantSku),
        field("comboProductIds", &R::comboProductIds),
        field("comboProductNames", &R::comboProductNames),
        requiredField("companyId", &R::companyId),
        field("description", &R::description),
        field("discountPercent", &R::discountPercent),
        field("endsAt", &R::endsAt),
        field("fixedUnitPrice", &R::fixedUnitPrice),
        field("isAccumulable", &R::isAccumulable),
        field("isActive", &R::isActive),
        field("isDeleted", &R::isDeleted),
        field("isSynced", &R::isSynced),
        field("lastUpdated", &R::lastUpdated),
        field("minQty", &R::minQty),
        requiredField("name", &R::name),
        field("payQty", &R::payQty),
        field("startsAt", &R::startsAt),
        field("syncId", &R::syncId, FieldOption::EmptyTextIsAbsent),
        field("triggerQty", &R::triggerQty),
        requiredField("type", &R::type),
    }, {
        {QStringLiteral("companyId")},
        {QStringLiteral("syncId"), true},
        {QStringLiteral("isSynced")},
        {QStringLiteral("isDeleted")},
    });
    return description;
}
