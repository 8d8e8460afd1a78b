#pragma once

struct Product;

// The total stock of a product: the sum of its variants' stock when it is sold through
// variants and has at least one, else its own stock.
double effectiveStock(const Product &product);
