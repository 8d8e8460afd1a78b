#pragma once

struct Product;
struct ProductVariant;

// Whether a variant is at or under its own minimum, or under the product's when it has none.
bool variantNeedsReorder(const ProductVariant &variant, const Product &product);

// Whether the product is at or under its minimum stock: for a product sold through variants,
// when any variant is, or when the variants' total is at or under the product's minimum.
bool needsReorder(const Product &product);
