#pragma once

#include "data/storage/Collection.h"
#include "ProductStorage.h"
#include "data/storage/SyncQueries.h"

Collection<Product> productCollection(Database &db);
// Every stored product, soft-deleted ones included.
qint64 countAllProducts(Database &db);

Query<Product> filterProductsNotSynced(Query<Product> query);
Query<Product> filterProductsNotDeleted(Query<Product> query);
// Only soft-deleted products.
Query<Product> filterProductsDeleted(Query<Product> query);
// companyId equals the text exactly.
Query<Product> filterProductsByCompany(Query<Product> query, const QString &companyId);
// brand equals the text exactly (letter case counts).
Query<Product> filterProductsByBrand(Query<Product> query, const QString &brand);
// Some element of tags equals the text exactly (letter case counts; a part of an element
// does not match).
Query<Product> filterProductsByTag(Query<Product> query, const QString &tag);
// Some element of attributes equals the text exactly, as filterProductsByTag.
Query<Product> filterProductsByAttribute(Query<Product> query, const QString &attribute);
// The id and name of every product not marked deleted, id order: a light read for name
// look-ups over the whole catalogue.
QList<std::pair<qint64, QString>> liveProductNames(Database &db);
// supplierName exactly as given.
Query<Product> filterProductsBySupplierName(Query<Product> query, const QString &supplierName);
// barcode equals the text exactly.
Query<Product> filterProductsByBarcode(Query<Product> query, const QString &barcode);
// wooCommerceId equals the text ("" included; an absent id does not match "").
Query<Product> filterProductsByWooCommerceId(Query<Product> query, const QString &wooCommerceId);
// wooCommerceId is absent (an empty text is not absent).
Query<Product> filterProductsWithoutWooCommerceId(Query<Product> query);
