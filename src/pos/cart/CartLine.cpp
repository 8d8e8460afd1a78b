/*
 * Prices products and adds up cart lines. The total rests on the subtotal and that on
 * lineSubtotal, so the bonus and below-zero rules are kept in one place.
 */
#include "CartLine.h"

double priceForList(const Product &product, const QString &listName)
{
    if (listName == retailPriceList() || !product.customPrices)
        return product.price;
    for (const PriceTier &tier : *product.customPrices) {
        // An entry with the right name but no price is passed over, so a later one with that name
        // can still apply.
        if (tier.name == listName && tier.price)
            return *tier.price;
    }
    return product.price;
}

double lineSubtotal(const CartLine &line)
{
    if (line.isBonus)
        return 0;
    const double amount = line.unitPrice * line.quantity;
    return amount > 0 ? amount : 0;
}

QString cartLineName(const CartLine &line)
{
    if (!line.variant)
        return line.product.name;
    return line.product.name + QStringLiteral(" (") + line.variant->name + QLatin1Char(')');
}

double cartSubtotal(const QList<CartLine> &lines)
{
    double subtotal = 0;
    for (const CartLine &line : lines)
        subtotal += lineSubtotal(line);
    return subtotal;
}

double cartTotal(const QList<CartLine> &lines, double discount)
{
    const double total = cartSubtotal(lines) - discount;
    // A discount of 120 on a subtotal of 100 gives 0, not -20.
    return total > 0 ? total : 0;
}
