#pragma once

#include "data/storage/Collection.h"
#include "ProductStorage.h"
#include "data/storage/SyncQueries.h"

Collection<Product> productCollection(Database &db);

Query<Product> filterProductsNotSynced(Query<Product> query);
// wooCommerceId equals the text ("" included; an absent id does not match "").
Query<Product> filterProductsByWooCommerceId(Query<Product> query, const QString &wooCommerceId);
// wooCommerceId is absent (an empty text is not absent).
Query<Product> filterProductsWithoutWooCommerceId(Query<Product> query);
