/*
 * Values the stock on hand at cost and at a chosen price list, and gathers the choices for the
 * filters. Names are trimmed both when offered and when compared, so a choice taken from the
 * options matches the products it came from. Items are added through one helper that also updates
 * the totals, which keeps the two in step.
 */
#include "StockValuation.h"

#include "catalog/CatalogRights.h"

namespace {

// Skips missing and blank names. The lists start with their fixed first entry, so a tier named
// like the base list is not offered twice.
void addOnce(QStringList &list, const std::optional<QString> &name)
{
    if (!name)
        return;
    const QString trimmed = name->trimmed();
    if (!trimmed.isEmpty() && !list.contains(trimmed))
        list.append(trimmed);
}

bool passes(const std::optional<QString> &value, const QString &selected)
{
    return selected == kAllOption || (value && value->trimmed() == selected);
}

std::optional<double> tierPrice(const Product &product, const QString &list)
{
    if (!product.customPrices)
        return std::nullopt;
    // The first tier of that name wins; without one the caller falls back to other prices.
    for (const PriceTier &tier : *product.customPrices) {
        if (tier.name && tier.name->trimmed() == list)
            return tier.price;
    }
    return std::nullopt;
}

} // namespace

ValuationOptions valuationOptions(const QList<Product> &products)
{
    ValuationOptions options{{kAllOption}, {kAllOption}, {kBasePriceList}};
    for (const Product &product : products) {
        addOnce(options.categories, product.category);
        addOnce(options.brands, product.brand);
        if (product.customPrices) {
            for (const PriceTier &tier : *product.customPrices)
                addOnce(options.priceLists, tier.name);
        }
    }
    return options;
}

StockValuation valueStock(const QList<Product> &products, const ValuationFilters &filters)
{
    StockValuation valuation;
    const bool base = filters.priceList == kBasePriceList;
    // The totals are updated first, because the item is moved away at the end.
    auto add = [&valuation](ValuedItem item) {
        valuation.units += item.stock;
        valuation.cost += item.costTotal();
        valuation.value += item.valueTotal();
        valuation.items.append(std::move(item));
    };
    for (const Product &product : products) {
        if (!passes(product.category, filters.category) || !passes(product.brand, filters.brand))
            continue;
        // Looked up once per product and shared by its variants; it stays empty for the base list.
        std::optional<double> tier;
        if (!base)
            tier = tierPrice(product, filters.priceList);
        const double productCost = product.costPrice.value_or(0);
        // Also covers a product flagged as having variants but with none listed: its own stock is
        // valued.
        if (!product.hasVariants || !product.variants || product.variants->isEmpty()) {
            if (product.stock > 0)
                add({product.name, product.stock, productCost, tier.value_or(product.price)});
            continue;
        }
        for (const ProductVariant &variant : *product.variants) {
            if (!(variant.stock > 0))
                continue;
            // The tier outranks a variant's own price: with stock 3, a tier of 80 and a variant
            // price of 100, the value is 240, or 300 without the tier.
            const double value = tier.value_or(variant.price.value_or(product.price));
            add({product.name + QStringLiteral(" - ") + variant.name, variant.stock,
                 variant.costPrice.value_or(productCost), value});
        }
    }
    return valuation;
}

void requireValuationRight(const PermissionSet &permissions)
{
    requireCatalogRight(permissions, kInventoryCost);
}
