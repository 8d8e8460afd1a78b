#pragma once

#include "CartLine.h"

#include "app/StateHolder.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

// The cart at the counter: its lines in the order they were first added and the price list
// that prices them. In memory only, never stored. A line is known by its key: the product
// id, the variant's sku (or none) and whether it is a bonus line. Every change publishes a
// new list and tells the watchers.
class CartState final : public StateHolderBase
{
    Q_OBJECT

public:
    using StateHolderBase::StateHolderBase;

    const QList<CartLine> &lines() const { return m_lines; }
    const QString &priceList() const { return m_priceList; }

    // Adds a line, or makes the line with the same key grow (its price and promotion stay).
    // A new paid line takes the variant's own price when it has one, else the list's price;
    // a new bonus line costs 0.
    void addToCart(const Product &product, const std::optional<ProductVariant> &variant = {},
                   bool isBonus = false, double quantity = 1.0,
                   const std::optional<QString> &promotionName = {});
    // Edits of the first line with the key; nothing when no line has it. Callers check that
    // quantities are above 0; any price is kept as given.
    void setCartLineQuantity(qint64 productId, double quantity,
                             const std::optional<QString> &variantSku = {}, bool isBonus = false);
    void setCartLinePrice(qint64 productId, double unitPrice,
                          const std::optional<QString> &variantSku = {}, bool isBonus = false);
    // Removes the line at that position; the others keep their order.
    void removeCartLine(qsizetype index);
    // Changes the list and prices every line again from it (typed prices are lost); a
    // variant's own price wins over every list.
    void setPriceList(const QString &name);
    // No lines, on "Minorista".
    void clearCart();
    // Cuts each bonus line to the quantity still offered for its product (lines in order
    // share it) and removes those left without; false when nothing had to change.
    bool limitBonusLines(const QHash<qint64, double> &offeredByProduct);

    // Tells the watchers again; the cart itself has nothing to read afresh.
    void invalidate() override { Q_EMIT changed(); }

private:
    qsizetype indexOf(qint64 productId, const std::optional<QString> &variantSku,
                      bool isBonus) const;
    void publish(QList<CartLine> lines);

    QList<CartLine> m_lines;
    QString m_priceList = retailPriceList();
};
