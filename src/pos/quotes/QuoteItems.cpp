/*
 * Converts between cart lines and stored quote items in both directions. On the way back, each
 * item is first matched with a live product, then its variant is looked up in that product, and
 * both go into the cart before the quoted price is set. The list of quotes gives StateHolder a
 * function that reads and sorts them.
 */
#include "QuoteItems.h"

#include "pos/cart/CartState.h"

#include "data/QuoteQueries.h"

#include <algorithm>

namespace {

QList<Quote> loadQuotes(Database &db)
{
    QList<Quote> quotes = quoteCollection(db).query().all();
    // The stable sort leaves quotes of the same date in the order the query gave them.
    std::stable_sort(quotes.begin(), quotes.end(),
                     [](const Quote &a, const Quote &b) { return a.date > b.date; });
    return quotes;
}

Product productOf(const QuoteItem &item, const QList<Product> &live)
{
    // An item without a product id is looked up as id 0, and a transient product made for it
    // carries that 0.
    const qint64 id = item.productId.value_or(0);
    const auto found = std::find_if(live.cbegin(), live.cend(),
                                    [id](const Product &p) { return p.id == id; });
    if (found != live.cend())
        return *found;
    Product transient = initProduct();
    transient.id = id;
    transient.name = item.productName.value_or(QString());
    transient.price = item.unitPrice.value_or(0);
    return transient;
}

std::optional<ProductVariant> variantOf(const QuoteItem &item, const Product &product)
{
    if (!item.selectedVariantSku)
        return std::nullopt;
    if (product.variants)
        for (const ProductVariant &variant : *product.variants)
            if (variant.sku == *item.selectedVariantSku)
                return variant;
    // A variant no longer stored still comes back under its sku and name.
    ProductVariant gone = initProductVariant();
    gone.sku = *item.selectedVariantSku;
    // Without a stored name the sku serves as the name.
    gone.name = item.selectedVariantName.value_or(gone.sku);
    gone.price = item.unitPrice;
    return gone;
}

} // namespace

QuotesList::QuotesList(Database &db, QObject *parent)
    : StateHolder([&db] { return loadQuotes(db); }, parent)
{
}

QuoteItem quoteItemFromCartLine(const CartLine &line)
{
    QuoteItem item = initQuoteItem();
    item.productId = line.product.id;
    item.productName = line.product.name;
    item.quantity = line.quantity;
    item.unitPrice = line.unitPrice;
    item.subtotal = lineSubtotal(line);
    item.isBonus = line.isBonus;
    item.promotionName = line.promotionName;
    if (line.variant) {
        item.selectedVariantSku = line.variant->sku;
        item.selectedVariantName = line.variant->name;
    }
    return item;
}

void loadQuoteIntoCart(CartState &cart, const Quote &quote, const QList<Product> &liveProducts)
{
    for (const QuoteItem &item : quote.items) {
        const Product product = productOf(item, liveProducts);
        const std::optional<ProductVariant> variant = variantOf(item, product);
        // A missing quantity counts as 1. The negated test skips zero and negative quantities and
        // also NaN, which "quantity <= 0" would let through.
        const double quantity = item.quantity.value_or(1);
        if (!(quantity > 0))
            continue;
        cart.addToCart(product, variant, item.isBonus, quantity, item.promotionName);
        // The price comes after addToCart because it is set on a line found by product id and
        // variant sku. Bonus lines and items without a price keep what the cart gave them.
        if (item.unitPrice && !item.isBonus)
            cart.setCartLinePrice(product.id, *item.unitPrice,
                                  variant ? std::optional<QString>(variant->sku) : std::nullopt,
                                  false);
    }
}
