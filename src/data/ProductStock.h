#pragma once

struct Product;

// Whether the product is sold through variants and has at least one: its stock then changes
// only through them.
bool soldThroughVariants(const Product &product);

// The total stock of a product: the sum of its variants' stock when it is sold through
// variants and has at least one, else its own stock.
double effectiveStock(const Product &product);
