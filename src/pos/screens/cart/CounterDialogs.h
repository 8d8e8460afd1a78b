#pragma once

#include "pos/cart/CartLine.h"

#include <optional>

class CartState;
class QWidget;

// The amount of a product sold by weight or length ("Ingresar Peso / Cantidad"): a number
// above 0, or none when cancelled.
std::optional<double> askAmount(QWidget *parent, const Product &product,
                                const std::optional<ProductVariant> &variant);

// The line's price dialog: any number is kept, 0 and negative ones included. True when it
// was saved.
bool editLinePrice(QWidget *parent, CartState &cart, const CartLine &line);

// The line's quantity dialog: a number above 0 becomes the quantity, any other leaves it as
// it was. True when it was saved.
bool editLineQuantity(QWidget *parent, CartState &cart, const CartLine &line);
