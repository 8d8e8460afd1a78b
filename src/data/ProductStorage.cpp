/*
 * Ties the C++ members of a product, and of the value types described with it, to the property
 * names they are stored under. Each function builds its description on the first call and hands
 * out the same object afterwards. Product's description has two lists, the properties and then the
 * indexes, while the embedded types have properties only. A quoted name and the member beside it
 * are independent, so a member can be renamed in C++ without touching the name in the database.
 */
#include "ProductStorage.h"

#include "ProductStock.h"

template<>
const EmbeddedDescription<PriceTier> &embeddedDescription<PriceTier>()
{
    using R = PriceTier;
    // A function-local static is built once, even when several threads make the first call
    // together, so the returned reference stays usable until the program ends.
    static const EmbeddedDescription<R> description(QStringLiteral("PriceTier"), {
        field("name", &R::name),
        field("price", &R::price),
    });
    return description;
}

template<>
const EmbeddedDescription<ProductAttributeDefinition> &embeddedDescription<ProductAttributeDefinition>()
{
    using R = ProductAttributeDefinition;
    static const EmbeddedDescription<R> description(QStringLiteral("ProductAttributeDefinition"), {
        field("name", &R::name),
        field("values", &R::values),
    });
    return description;
}

// Several names here, such as price, stock, minStock and costPrice, also occur in Product. They do
// not clash, because each type has a description of its own.
template<>
const EmbeddedDescription<ProductVariant> &embeddedDescription<ProductVariant>()
{
    using R = ProductVariant;
    static const EmbeddedDescription<R> description(QStringLiteral("ProductVariant"), {
        field("additionalImagePaths", &R::additionalImagePaths),
        field("attributePairs", &R::attributePairs),
        field("costPrice", &R::costPrice),
        field("imagePath", &R::imagePath),
        field("minStock", &R::minStock),
        field("name", &R::name),
        field("price", &R::price),
        field("sku", &R::sku),
        field("stock", &R::stock),
    });
    return description;
}

template<>
const EmbeddedDescription<WarehouseStock> &embeddedDescription<WarehouseStock>()
{
    using R = WarehouseStock;
    static const EmbeddedDescription<R> description(QStringLiteral("WarehouseStock"), {
        field("quantity", &R::quantity),
        field("warehouseName", &R::warehouseName),
    });
    return description;
}

// Nearly every entry pairs a name with a member. effectiveStock is the exception: it is described
// by a function, so its value is worked out from the record and there is no member to assign.
// syncId carries EmptyTextIsAbsent, so an empty text counts as having no id. Index entries refer
// to properties by name, so a property renamed in the first list must be renamed in the second
// too.
template<>
const RecordDescription<Product> &recordDescription<Product>()
{
    using R = Product;
    static const RecordDescription<R> description(QStringLiteral("Product"), {
        field("attributes", &R::attributes),
        field("barcode", &R::barcode),
        field("brand", &R::brand),
        field("categories", &R::categories),
        field("category", &R::category),
        field("companyId", &R::companyId),
        field("costPrice", &R::costPrice),
        field("customPrices", &R::customPrices),
        field("description", &R::description),
        field("dimensions", &R::dimensions),
        computedField("effectiveStock", &effectiveStock),
        field("galleryImages", &R::galleryImages),
        field("hasVariants", &R::hasVariants),
        field("isDeleted", &R::isDeleted),
        field("isFractional", &R::isFractional),
        field("isSynced", &R::isSynced),
        field("lastUpdated", &R::lastUpdated),
        field("mainImage", &R::mainImage),
        field("minStock", &R::minStock),
        field("name", &R::name),
        field("price", &R::price),
        field("shortDescription", &R::shortDescription),
        field("stock", &R::stock),
        field("supplierName", &R::supplierName),
        field("syncId", &R::syncId, FieldOption::EmptyTextIsAbsent),
        field("syncWithNativeStore", &R::syncWithNativeStore),
        field("syncWithWooCommerce", &R::syncWithWooCommerce),
        field("tags", &R::tags),
        field("unitOfMeasure", &R::unitOfMeasure),
        field("variantAttributes", &R::variantAttributes),
        field("variants", &R::variants),
        field("vatRate", &R::vatRate),
        field("warehouseStocks", &R::warehouseStocks),
        field("weight", &R::weight),
        field("wooCommerceId", &R::wooCommerceId),
    }, {
        // No index on companyId or isDeleted: nearly every record holds the same value, so no
        // query is narrowed by one, and each would cost every write.
        {QStringLiteral("barcode"), true},
        {QStringLiteral("category")},
        {QStringLiteral("brand")},
        {QStringLiteral("syncId"), true},
        {QStringLiteral("wooCommerceId")},
        {QStringLiteral("isSynced")},
    });
    return description;
}
