#pragma once

#include "data/storage/DateTime.h"
#include "RecordConventions.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A product's price in one named price list (the list "Minorista" is the base price).
struct PriceTier
{
    std::optional<QString> name;
    std::optional<double> price;
};

// One axis along which a product's variants differ, with its values.
struct ProductAttributeDefinition
{
    QString name;
    std::optional<QStringList> values;
};

// One sellable variant of a product, named by its sku.
struct ProductVariant
{
    std::optional<QStringList> additionalImagePaths;
    std::optional<QStringList> attributePairs; // "axis:value"
    std::optional<double> costPrice;
    std::optional<QString> imagePath;
    std::optional<double> minStock;
    QString name;
    std::optional<double> price;
    QString sku;
    double stock = kAbsentReal;
};

// A quantity of the product held in one warehouse; kept exactly as stored.
struct WarehouseStock
{
    std::optional<double> quantity;
    std::optional<QString> warehouseName;
};

// One item of the catalogue. Member defaults are the values a stored record reads back
// when a property is missing; initProduct() gives the values of a new product.
struct Product
{
    qint64 id = kAutoId;
    std::optional<QStringList> attributes;
    QString barcode;
    std::optional<QString> brand;
    std::optional<QStringList> categories;
    std::optional<QString> category;
    QString companyId;
    std::optional<double> costPrice;
    std::optional<QList<PriceTier>> customPrices;
    std::optional<QString> description;
    std::optional<QString> dimensions;
    // effectiveStock is derived (see effectiveStock()) and stored at every store.
    std::optional<QStringList> galleryImages;
    bool hasVariants = false;
    bool isDeleted = false;
    bool isFractional = false;
    bool isSynced = false;
    DateTime lastUpdated;
    std::optional<QString> mainImage;
    std::optional<double> minStock;
    QString name;
    double price = kAbsentReal;
    std::optional<QString> shortDescription;
    double stock = kAbsentReal;
    std::optional<QString> supplierName;
    std::optional<QString> syncId;
    bool syncWithNativeStore = false;
    bool syncWithWooCommerce = false;
    std::optional<QStringList> tags;
    QString unitOfMeasure;
    std::optional<QList<ProductAttributeDefinition>> variantAttributes;
    std::optional<QList<ProductVariant>> variants;
    double vatRate = kAbsentReal;
    std::optional<QList<WarehouseStock>> warehouseStocks;
    std::optional<double> weight;
    std::optional<QString> wooCommerceId;
};

// A new product: automatic id, not synced, not deleted, lastUpdated now, "Unidad",
// VAT 21 and both channel flags on. The creator still sets barcode, companyId, name,
// price and stock before the first store.
Product initProduct();
// A new variant with stock 0; the creator sets name and sku.
ProductVariant initProductVariant();
