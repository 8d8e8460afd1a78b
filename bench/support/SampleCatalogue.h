#pragma once

#include "catalog/ProductCategories.h"
#include "data/ProductQueries.h"

// One product of a big shop's catalogue as the inventory benchmarks build it: "EMPRESA_A",
// a brand of 90, two tags of 31, a category of 2,000 and variants on every tenth. Its image is
// the caller's (the benchmarks give one to every fifth).
inline Product sampleCatalogueProduct(int i)
{
    Product p = initProduct();
    p.name = QStringLiteral("Producto %1").arg(i);
    p.barcode = QStringLiteral("779%1").arg(i, 7, 10, QLatin1Char('0'));
    p.companyId = QStringLiteral("EMPRESA_A");
    p.price = 100 + i % 900;
    p.stock = i % 50;
    p.brand = QStringLiteral("Marca %1").arg(i % 90);
    p.tags = QStringList{QStringLiteral("Oferta %1").arg(i % 30), QStringLiteral("Nuevo")};
    setProductCategories(p, {QStringLiteral("Categoría %1").arg(i % 2000)});
    if (i % 10 == 0) {
        p.hasVariants = true;
        ProductVariant v = initProductVariant();
        v.name = QStringLiteral("S");
        v.sku = p.barcode + QStringLiteral("-S");
        v.stock = 3;
        p.variants = QList<ProductVariant>{v, v};
    }
    return p;
}

// `count` sample products stored, every fifth with an image path (to no file).
inline void storeSampleCatalogue(Database &db, int count)
{
    db.write([&](WriteTxn &txn) {
        for (int i = 0; i < count; ++i) {
            Product p = sampleCatalogueProduct(i);
            if (i % 5 == 0)
                p.mainImage = QStringLiteral("/sin/foto/%1.png").arg(i);
            productCollection(db).put(txn, p);
        }
    });
}
