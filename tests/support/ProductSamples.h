#pragma once

#include "ProfileDatabaseFixture.h"

#include "data/Product.h"
#include "data/RecordConventions.h"

// A product variant named by its SKU, holding the given stock.
inline ProductVariant variant(const QString &sku, double stock)
{
    ProductVariant v = initProductVariant();
    v.name = sku;
    v.sku = sku;
    v.stock = stock;
    return v;
}

// Sample products, stored in this order (ids 1…7):
// 1 Yerba Mate, barcode 7790001, "Almacén", 1500, "Mayorista" 1200 and " Mayorista" 1100;
// 2 Remera with variants "REM-S" (Talle S, 2500, stock 3) and "REM-M" (Talle M, no price, stock 0);
// 3 Queso Cremoso sold by the Kg at 2000, without category, tier "" 1900;
// 4 Bolsa whose barcode is Remera's sku "REM-M";
// 5 Gorra with variants but an empty list; 6 Peluche ñandú; 7 Mate de calabaza, 100.
struct ProductSamples
{
    Product yerba, remera, queso, bolsa, gorra, peluche, mate;
};

inline Product sampleProduct(const QString &name, const QString &barcode, double price,
                             std::optional<QString> category = std::nullopt)
{
    Product p = initProduct();
    p.name = name;
    p.barcode = barcode;
    p.price = price;
    p.stock = 10;
    p.category = std::move(category);
    p.companyId = companyIdValue();
    p.unitOfMeasure = QStringLiteral("u");
    return p;
}

inline ProductSamples storeProductSamples(ProfileDatabaseFixture &profile)
{
    ProductSamples s;
    Product yerba = sampleProduct(QStringLiteral("Yerba Mate"), QStringLiteral("7790001"), 1500,
                                  QStringLiteral("Almacén"));
    yerba.customPrices = QList<PriceTier>{{QStringLiteral("Mayorista"), 1200.0},
                                          {QStringLiteral(" Mayorista"), 1100.0}};
    s.yerba = profile.store(yerba);
    Product remera = sampleProduct(QStringLiteral("Remera"), QStringLiteral("7790002"), 2000,
                                   QStringLiteral("Ropa"));
    remera.hasVariants = true;
    ProductVariant small = variant(QStringLiteral("REM-S"), 3);
    small.name = QStringLiteral("Talle S");
    small.price = 2500;
    ProductVariant medium = variant(QStringLiteral("REM-M"), 0);
    medium.name = QStringLiteral("Talle M");
    remera.variants = QList<ProductVariant>{small, medium};
    s.remera = profile.store(remera);
    Product queso = sampleProduct(QStringLiteral("Queso Cremoso"), QStringLiteral("7790003"), 2000);
    queso.isFractional = true;
    queso.unitOfMeasure = QStringLiteral("Kg");
    queso.customPrices = QList<PriceTier>{{QString(), 1900.0}};
    s.queso = profile.store(queso);
    s.bolsa = profile.store(sampleProduct(QStringLiteral("Bolsa"), QStringLiteral("REM-M"), 50));
    Product gorra = sampleProduct(QStringLiteral("Gorra"), QStringLiteral("7790005"), 900);
    gorra.hasVariants = true;
    gorra.variants = QList<ProductVariant>{};
    s.gorra = profile.store(gorra);
    s.peluche = profile.store(
        sampleProduct(QStringLiteral("Peluche ñandú"), QStringLiteral("7790006"), 3000));
    s.mate = profile.store(
        sampleProduct(QStringLiteral("Mate de calabaza"), QStringLiteral("7790007"), 100));
    return s;
}
