/*
 * Declares the specializations defined in the source file. Code that uses one of these
 * descriptions must see its declaration first, or the compiler may instantiate the general
 * template instead.
 */
#pragma once

#include "Product.h"
#include "data/storage/RecordDescription.h"

template<>
const RecordDescription<Product> &recordDescription<Product>();
template<>
const EmbeddedDescription<PriceTier> &embeddedDescription<PriceTier>();
template<>
const EmbeddedDescription<ProductAttributeDefinition> &embeddedDescription<ProductAttributeDefinition>();
template<>
const EmbeddedDescription<ProductVariant> &embeddedDescription<ProductVariant>();
template<>
const EmbeddedDescription<WarehouseStock> &embeddedDescription<WarehouseStock>();
