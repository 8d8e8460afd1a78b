// The product record as stored: creation defaults, the derived total stock, embedded lists,
// unique codes and the properties by id.
#include "support/FixedClock.h"
#include "support/ProductSamples.h"
#include "support/ProfileDatabaseTest.h"

#include "data/ProductQueries.h"
#include "data/ProductStock.h"

#include <QTest>

namespace {

// The barcode must be unique among stored products, so each test picks its own. The stock of 10 is
// the total expected wherever variants don't count.
Product newProduct(const QString &barcode, double stock = 10)
{
    Product p = initProduct();
    p.barcode = barcode;
    p.companyId = companyIdValue();
    p.name = QStringLiteral("Yerba ") + barcode;
    p.price = 1500;
    p.stock = stock;
    return p;
}

// Property id of the derived total. It is read from the stored row by id, as the value is
// calculated on storing; the tests that use it would silently read another property if the
// numbering moved.
constexpr int kEffectiveStockId = 10;

} // namespace

// As barcodes and absolute counts are checked, each test and each data row depends on an empty
// database to start from.
class TestProductRecord : public ProfileDatabaseTest
{
    Q_OBJECT

private Q_SLOTS:
    void newProductReadsBackWithItsCreationDefaults()
    {
        // Has to be in place before the product is made, because the creation time is compared
        // with it down to the microsecond.
        FixedClock clock(DateTime::fromLocal(2026, 12, 31, 9, 15, 2, 345678));
        const Product stored = store(newProduct(QStringLiteral("779001")));
        // Reads the row again instead of checking what store() returned, so the values have been
        // through the database.
        const Product back = *productCollection(db()).get(stored.id);
        QCOMPARE(back.unitOfMeasure, QStringLiteral("Unidad"));
        QCOMPARE(back.vatRate, 21.0);
        QVERIFY(back.syncWithNativeStore && back.syncWithWooCommerce);
        QVERIFY(!back.hasVariants && !back.isFractional && !back.isSynced && !back.isDeleted);
        QCOMPARE(back.lastUpdated, clock.now());
        // Lists such as categories and variants must be absent, which is not the same as present
        // and empty.
        QVERIFY(!back.attributes && !back.brand && !back.categories && !back.category && !back.costPrice
                && !back.customPrices && !back.description && !back.dimensions && !back.galleryImages
                && !back.mainImage && !back.minStock && !back.shortDescription && !back.supplierName
                && !back.syncId && !back.tags && !back.variantAttributes && !back.variants
                && !back.warehouseStocks && !back.weight && !back.wooCommerceId);
        // Without variants the total is simply the product's own stock.
        QCOMPARE(productCollection(db()).readStoredProperty(stored.id, kEffectiveStockId).toDouble(), 10.0);
    }

    void effectiveStockIsStoredAtEveryStore_data()
    {
        QTest::addColumn<bool>("hasVariants");
        QTest::addColumn<std::optional<QList<ProductVariant>>>("variants");
        QTest::addColumn<double>("expected");
        const QList<ProductVariant> two{variant(QStringLiteral("A"), 2), variant(QStringLiteral("B"), 3.5)};
        // 2 + 3.5 = 5.5; the product's own stock of 10 is ignored once there are variants to add
        // up.
        QTest::newRow("variants summed") << true << std::optional(two) << 5.5;
        QTest::newRow("variants absent") << true << std::optional<QList<ProductVariant>>() << 10.0;
        // An empty list falls back to the product's own stock; adding it up would give 0 and make
        // the product look sold out.
        QTest::newRow("variants empty") << true << std::optional(QList<ProductVariant>()) << 10.0;
        // The flag decides: variants that are present don't count while hasVariants is false.
        QTest::newRow("not sold by variant") << false << std::optional(two) << 10.0;
    }

    void effectiveStockIsStoredAtEveryStore()
    {
        QFETCH(bool, hasVariants);
        QFETCH(std::optional<QList<ProductVariant>>, variants);
        QFETCH(double, expected);
        Product p = newProduct(QStringLiteral("v1"));
        p.hasVariants = hasVariants;
        p.variants = variants;
        // Checks the calculation on the record first and then, below, the value written by the
        // store, so a failure shows which of the two is wrong.
        QCOMPARE(effectiveStock(p), expected);
        p = store(p);
        QCOMPARE(productCollection(db()).readStoredProperty(p.id, kEffectiveStockId).toDouble(), expected);
    }

    void changedVariantStockChangesTheNextStoredTotal()
    {
        Product p = newProduct(QStringLiteral("v2"));
        p.hasVariants = true;
        // The first store writes 2 + 3 = 5. After the change of A to 7 the second one must replace
        // it with 7 + 3 = 10.
        p.variants = QList<ProductVariant>{variant(QStringLiteral("A"), 2), variant(QStringLiteral("B"), 3)};
        p = store(p);
        Product back = *productCollection(db()).get(p.id);
        (*back.variants)[0].stock = 7;
        // The record read back carries its id, so this updates the same row and its total is
        // calculated again.
        store(back);
        QCOMPARE(productCollection(db()).readStoredProperty(p.id, kEffectiveStockId).toDouble(), 10.0);
    }

    void barcodeIsUniqueAlsoAgainstDeletedProducts_data()
    {
        QTest::addColumn<bool>("firstDeleted");
        QTest::newRow("live") << false;
        QTest::newRow("soft-deleted") << true;
    }

    void barcodeIsUniqueAlsoAgainstDeletedProducts()
    {
        QFETCH(bool, firstDeleted);
        Product first = newProduct(QStringLiteral("779"));
        first.isDeleted = firstDeleted;
        first = store(first);
        Product other = newProduct(QStringLiteral("780"));
        Product twin = newProduct(QStringLiteral("779"));
        try {
            // The valid product "780" is put first in the same transaction, so the count
            // afterwards shows whether the failure of the second put also undid the first.
            db().write([&](WriteTxn &txn) {
                productCollection(db()).put(txn, other);
                productCollection(db()).put(txn, twin);
            });
            QFAIL("duplicate barcode stored");
        } catch (const UniqueViolation &e) {
            QCOMPARE(e.index(), QStringLiteral("Product.barcode"));
        }
        QCOMPARE(productCollection(db()).count(), 1);
        // The refused twin must not have replaced the product that already had the barcode.
        QCOMPARE(productCollection(db()).get(first.id)->name, first.name);
        // Barcodes that differ only in case are different codes, so both are stored and the count
        // goes from 1 to 3.
        store(newProduct(QStringLiteral("ABC")));
        store(newProduct(QStringLiteral("abc")));
        QCOMPARE(productCollection(db()).count(), 3);
    }

    void syncIdIsUnique()
    {
        Product a = newProduct(QStringLiteral("s1"));
        a.syncId = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e");
        store(a);
        Product b = newProduct(QStringLiteral("s2"));
        b.syncId = a.syncId;
        // The barcodes differ, so only the shared sync id can cause this violation.
        QVERIFY_THROWS_EXCEPTION(UniqueViolation, store(b));
    }

    void productStoredBeforeNewPropertiesReadsTheirAbsentValues()
    {
        Product p = store(newProduct(QStringLiteral("old")));
        // Needs no WHERE, as the test has stored a single product. It puts the row in the state of
        // one written without these four properties.
        db().exec(QStringLiteral("UPDATE \"Product\" SET \"unitOfMeasure\" = NULL, \"vatRate\" = NULL, "
                                 "\"syncWithNativeStore\" = NULL, \"syncWithWooCommerce\" = NULL"));
        const Product back = *productCollection(db()).get(p.id);
        // Absent values are not the creation defaults: a new product has "Unidad", 21.0 and both
        // sync flags on, but this row reads as no unit, NaN and false.
        QCOMPARE(back.unitOfMeasure, QString());
        QVERIFY(std::isnan(back.vatRate));
        QVERIFY(!back.syncWithNativeStore);
        QVERIFY(!back.syncWithWooCommerce);
    }

    void customPricesKeepAbsentAndEmptyApart()
    {
        Product absent = newProduct(QStringLiteral("c1"));
        Product empty = newProduct(QStringLiteral("c2"));
        empty.customPrices = QList<PriceTier>();
        Product tiers = newProduct(QStringLiteral("c3"));
        // The second tier has neither name nor price and must still count as an entry of the list.
        tiers.customPrices = QList<PriceTier>{{QStringLiteral("Mayorista"), 1200.5}, {std::nullopt, std::nullopt}};
        absent = store(absent);
        empty = store(empty);
        tiers = store(tiers);
        // Absent must not turn into an empty list on the way, nor the empty list below into an
        // absent one.
        QVERIFY(!productCollection(db()).get(absent.id)->customPrices);
        QVERIFY(productCollection(db()).get(empty.id)->customPrices->isEmpty());
        const QList<PriceTier> back = *productCollection(db()).get(tiers.id)->customPrices;
        QCOMPARE(back.size(), 2);
        QCOMPARE(back[0].name, std::optional<QString>(QStringLiteral("Mayorista")));
        QCOMPARE(back[0].price, std::optional<double>(1200.5));
        QVERIFY(!back[1].name && !back[1].price);
    }

    void variantOptionalNumbersStayAbsent()
    {
        Product p = newProduct(QStringLiteral("var"));
        p.hasVariants = true;
        ProductVariant plain = initProductVariant();
        // Stock is a plain number that starts at 0, unlike the optional numbers checked further
        // down.
        QCOMPARE(plain.stock, 0.0);
        plain.name = QStringLiteral("Rojo");
        plain.sku = QStringLiteral("R");
        plain.attributePairs = QStringList{QStringLiteral("Color:Rojo")};
        p.variants = QList<ProductVariant>{plain};
        p.variantAttributes = QList<ProductAttributeDefinition>{
            {QStringLiteral("Color"), QStringList{QStringLiteral("Rojo"), QStringLiteral("Azul")}}};
        p = store(p);
        const Product back = *productCollection(db()).get(p.id);
        const ProductVariant v = back.variants->at(0);
        // A price or minimum stock nobody entered must stay absent; read as 0 it would look like a
        // free variant or a real limit.
        QVERIFY(!v.price && !v.minStock && !v.costPrice && !v.imagePath && !v.additionalImagePaths);
        QCOMPARE(v.stock, 0.0);
        QCOMPARE(v.sku, QStringLiteral("R"));
        QCOMPARE(*v.attributePairs, QStringList{QStringLiteral("Color:Rojo")});
        QCOMPARE(back.variantAttributes->at(0).values->size(), 2);
    }

    void warehouseStocksAreKeptAsStored()
    {
        Product p = newProduct(QStringLiteral("w"));
        // One complete entry, one without quantity and one without name, so each optional member
        // is seen both present and absent.
        p.warehouseStocks = QList<WarehouseStock>{{3.0, QStringLiteral("Central")},
                                                  {std::nullopt, QStringLiteral("Norte")},
                                                  {1.5, std::nullopt}};
        p = store(p);
        Product back = *productCollection(db()).get(p.id);
        // Changes something unrelated and stores the record as read, so the incomplete entries go
        // through reading and writing twice without being filled in or dropped.
        back.price = 1600;
        store(back);
        const QList<WarehouseStock> again = *productCollection(db()).get(p.id)->warehouseStocks;
        QCOMPARE(again.size(), 3);
        QCOMPARE(again[0].warehouseName, std::optional<QString>(QStringLiteral("Central")));
        QCOMPARE(again[0].quantity, std::optional<double>(3.0));
        QVERIFY(!again[1].quantity);
        QVERIFY(!again[2].warehouseName);
    }

    void propertiesByIdRefuseUnknownIds_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<int>("propertyId");
        // Ids just past the known ones: 34 is still a product property and 8 a variant property,
        // as the last test shows, while 35 and 9 must be refused. -1 covers the lower end.
        QTest::newRow("product 35") << QStringLiteral("product") << 35;
        QTest::newRow("product -1") << QStringLiteral("product") << -1;
        QTest::newRow("variant 9") << QStringLiteral("variant") << 9;
        QTest::newRow("price tier 2") << QStringLiteral("tier") << 2;
        QTest::newRow("attribute 2") << QStringLiteral("attribute") << 2;
        QTest::newRow("warehouse 2") << QStringLiteral("warehouse") << 2;
    }

    void propertiesByIdRefuseUnknownIds()
    {
        QFETCH(QString, record);
        QFETCH(int, propertyId);
        // A real stored row, so the error for a product can come only from the property id and not
        // from a missing record.
        const Product p = store(newProduct(QStringLiteral("id")));
        // Embedded records have no row of their own, so their description reads from a value made
        // on the spot. A label that matches none of the names ends up at the warehouse branch.
        const auto read = [&] {
            if (record == QLatin1String("product"))
                productCollection(db()).readStoredProperty(p.id, propertyId);
            else if (record == QLatin1String("variant"))
                embeddedDescription<ProductVariant>().readProperty(initProductVariant(), propertyId);
            else if (record == QLatin1String("tier"))
                embeddedDescription<PriceTier>().readProperty(PriceTier{}, propertyId);
            else if (record == QLatin1String("attribute"))
                embeddedDescription<ProductAttributeDefinition>().readProperty({}, propertyId);
            else
                embeddedDescription<WarehouseStock>().readProperty({}, propertyId);
        };
        try {
            read();
            QFAIL("no error");
        } catch (const DatabaseError &e) {
            // The message has to name the refused id, for example "Unknown property with id 35".
            QCOMPARE(e.message(), QStringLiteral("Unknown property with id %1").arg(propertyId));
        }
    }

    void knownPropertyIdsReadTheStoredValue()
    {
        const Product p = store(newProduct(QStringLiteral("known")));
        // Id 1 is the barcode: the name would have read "Yerba known".
        QCOMPARE(productCollection(db()).readStoredProperty(p.id, 1).toString(), QStringLiteral("known"));
        QVERIFY(productCollection(db()).readStoredProperty(p.id, 34).isNull()); // wooCommerceId absent
        // Id 8 is the variant's stock, here the 4 passed to the sample helper.
        QCOMPARE(embeddedDescription<ProductVariant>().readProperty(variant(QStringLiteral("S"), 4), 8).toDouble(), 4.0);
    }
};

QTEST_GUILESS_MAIN(TestProductRecord)
#include "tst_product_record.moc"
