/*
 * Holds the cart's lines and edits them by copy: each edit finds its line, changes a copy of the
 * list and passes it to publish, which swaps it in and then signals. Watchers therefore never see
 * a half-made change. Prices are set when a line is added and again when the price list changes;
 * quantities never alter them.
 */
#include "CartState.h"

#include <algorithm>

namespace {

std::optional<QString> skuOf(const std::optional<ProductVariant> &variant)
{
    return variant ? std::optional(variant->sku) : std::nullopt;
}

double paidUnitPrice(const Product &product, const std::optional<ProductVariant> &variant,
                     const QString &priceList)
{
    if (variant && variant->price)
        return *variant->price;
    return priceForList(product, priceList);
}

} // namespace

// All three parts of the key must match, so a paid line and a bonus line of the same product stay
// apart. Without a variant the sku is absent, which is compared as a value of its own.
qsizetype CartState::indexOf(qint64 productId, const std::optional<QString> &variantSku,
                             bool isBonus) const
{
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const CartLine &line = m_lines.at(i);
        if (line.product.id == productId && skuOf(line.variant) == variantSku
            && line.isBonus == isBonus)
            return i;
    }
    return -1;
}

void CartState::publish(QList<CartLine> lines)
{
    // Stored before the signal, since watchers read lines() when they are told.
    m_lines = std::move(lines);
    Q_EMIT changed();
}

void CartState::addToCart(const Product &product, const std::optional<ProductVariant> &variant,
                          bool isBonus, double quantity,
                          const std::optional<QString> &promotionName)
{
    QList<CartLine> lines = m_lines;
    const qsizetype index = indexOf(product.id, skuOf(variant), isBonus);
    if (index >= 0) {
        // Only the quantity grows. Adding 2 to a line of 3 gives 5 at the line's present price,
        // even if that was typed by hand or the product passed in now costs something else.
        lines[index].quantity += quantity;
    } else {
        const double unitPrice = isBonus ? 0 : paidUnitPrice(product, variant, m_priceList);
        lines.append(CartLine{product, variant, quantity, unitPrice, isBonus, promotionName});
    }
    publish(std::move(lines));
}

void CartState::setCartLineQuantity(qint64 productId, double quantity,
                                    const std::optional<QString> &variantSku, bool isBonus)
{
    const qsizetype index = indexOf(productId, variantSku, isBonus);
    if (index < 0)
        return;
    QList<CartLine> lines = m_lines;
    lines[index].quantity = quantity;
    publish(std::move(lines));
}

void CartState::setCartLinePrice(qint64 productId, double unitPrice,
                                 const std::optional<QString> &variantSku, bool isBonus)
{
    const qsizetype index = indexOf(productId, variantSku, isBonus);
    if (index < 0)
        return;
    QList<CartLine> lines = m_lines;
    lines[index].unitPrice = unitPrice;
    publish(std::move(lines));
}

void CartState::removeCartLine(qsizetype index)
{
    if (index < 0 || index >= m_lines.size())
        return;
    QList<CartLine> lines = m_lines;
    lines.removeAt(index);
    publish(std::move(lines));
}

void CartState::setPriceList(const QString &name)
{
    m_priceList = name;
    QList<CartLine> lines = m_lines;
    for (CartLine &line : lines)
        line.unitPrice = paidUnitPrice(line.product, line.variant, name);
    publish(std::move(lines));
}

void CartState::clearCart()
{
    // Set before publishing, so that one signal covers both the empty cart and its list.
    m_priceList = retailPriceList();
    publish({});
}

// Deals out the offered units in line order: with 4 offered for a product, bonus lines of 2 and 3
// keep 2 and 2. Paid lines pass through untouched.
bool CartState::limitBonusLines(const QHash<qint64, double> &offeredByProduct)
{
    QHash<qint64, double> left = offeredByProduct;
    QList<CartLine> lines;
    lines.reserve(m_lines.size());
    bool cut = false;
    for (const CartLine &line : m_lines) {
        if (!line.isBonus) {
            lines.append(line);
            continue;
        }
        // A reference into the local copy, so the subtraction below carries over to the product's
        // next line. A product missing from the hash starts at 0 and loses its bonus lines.
        double &offered = left[line.product.id];
        const double kept = std::min(line.quantity, offered);
        offered -= kept;
        if (kept < line.quantity)
            cut = true;
        if (kept > 0) {
            lines.append(line);
            lines.last().quantity = kept;
        }
    }
    // Without a cut the rebuilt list is dropped and nobody is told, so a watcher that calls this
    // on every change does not set off another one.
    if (cut)
        publish(std::move(lines));
    return cut;
}
