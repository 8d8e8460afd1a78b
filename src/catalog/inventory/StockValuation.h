#pragma once

#include "data/Product.h"

#include <QList>
#include <QString>
#include <QStringList>

class PermissionSet;

inline const QString kAllOption = QStringLiteral("Todas");
inline const QString kBasePriceList = QStringLiteral("Precio de Venta Base");

// The three choices of the valuation: a category and a brand ("Todas": any) and a price list.
struct ValuationFilters
{
    QString category = kAllOption;
    QString brand = kAllOption;
    QString priceList = kBasePriceList;
};

// What the filters offer, from every product: "Todas" or the base list first, then the trimmed
// names in first-seen order, each once.
struct ValuationOptions
{
    QStringList categories;
    QStringList brands;
    QStringList priceLists;
};

// A simple product or one variant with stock above 0.
struct ValuedItem
{
    QString label;
    double stock = 0;
    double unitCost = 0;
    double unitValue = 0;
    double costTotal() const { return unitCost * stock; }
    double valueTotal() const { return unitValue * stock; }
};

struct StockValuation
{
    QList<ValuedItem> items;
    double units = 0;
    double cost = 0;
    double value = 0;
    double margin() const { return value - cost; }
};

ValuationOptions valuationOptions(const QList<Product> &products);

// Values the products that pass the filters (the single category and the brand, trimmed). A
// product with variants is valued through the variants that have stock; a cost falls back to
// the product's, then 0; a value to the product's tier of the list (names compared trimmed), the
// variant's price, then the product's price.
StockValuation valueStock(const QList<Product> &products, const ValuationFilters &filters);

// Throws a MessageError unless the logged-in user may see costs ("inventory.cost").
void requireValuationRight(const PermissionSet &permissions);
