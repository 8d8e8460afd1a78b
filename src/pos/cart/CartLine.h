#pragma once

#include "data/Product.h"

#include <QList>
#include <QString>

#include <optional>

// The base price list: the product's own price.
inline QString retailPriceList()
{
    return QStringLiteral("Minorista");
}

// One line of the cart: the product as read when the line was made, the chosen variant, the
// units (or weight or length) and the price of one unit, VAT included.
struct CartLine
{
    Product product;
    std::optional<ProductVariant> variant;
    double quantity = 0;
    double unitPrice = 0;
    bool isBonus = false; // a free line given by a "BONUS_PRODUCT" promotion
    std::optional<QString> promotionName; // of a bonus line: the promotion that gave it
};

// The product's price in the named list: its own price for "Minorista", else the first
// priced entry of customPrices with exactly that name, else its own price.
double priceForList(const Product &product, const QString &listName);
// 0 for a bonus line; else unit price × quantity, never below 0. Nothing is rounded.
double lineSubtotal(const CartLine &line);
// The product's name, with " (" the variant's name ")" when a variant is chosen.
QString cartLineName(const CartLine &line);
// The sum of the lines' subtotals, in line order.
double cartSubtotal(const QList<CartLine> &lines);
// The subtotal less the discount, never below 0.
double cartTotal(const QList<CartLine> &lines, double discount);
