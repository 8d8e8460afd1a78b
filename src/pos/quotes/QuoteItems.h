#pragma once

#include "pos/cart/CartLine.h"

#include "app/StateHolder.h"
#include "data/Quote.h"

#include <QList>

class CartState;
class Database;

// Every quote, newest first: what the quotes dialog lists. Saving and converting a quote
// invalidate it.
class QuotesList final : public StateHolder<QList<Quote>>
{
public:
    explicit QuotesList(Database &db, QObject *parent = nullptr);
};

// The quote item of a cart line: product, name, variant, bonus flag and promotion, quantity,
// unit price and subtotal (0 for a bonus line).
QuoteItem quoteItemFromCartLine(const CartLine &line);

// Puts a quote's items into the cart: each line with its variant and bonus flag, its product
// the live one or, when it is gone, a transient one of the quote's name and price; a line the
// cart holds already grows by the item's quantity, at the quote's price. The cart then cuts
// gifts no longer given by itself.
void loadQuoteIntoCart(CartState &cart, const Quote &quote, const QList<Product> &liveProducts);
