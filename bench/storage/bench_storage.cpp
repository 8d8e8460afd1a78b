// Storage benchmark: 100,000 products (3 price tiers, 2 variants each) through the engine
// and through raw sqlite3 statements on the same schema; prints both figures and the ratio.
#include "RawProductStore.h"

#include "data/ProductQueries.h"
#include "support/BenchClock.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <random>

namespace {

// The label of the store figure in main spells this number out as text, so the two change
// together.
constexpr int kProducts = 100000;
constexpr int kLookups = 20000;

// Everything but the shared timestamp follows from i, so the same index gives the same barcode,
// price and flags on each run.
QList<Product> makeProducts()
{
    QList<Product> products;
    products.reserve(kProducts);
    const DateTime now = DateTime::now();
    for (int i = 0; i < kProducts; ++i) {
        Product p = initProduct();
        // Zero-padded to ten digits: i = 42 gives 7790000000042. No two products share a barcode,
        // so a lookup by barcode has one match.
        p.barcode = QStringLiteral("779%1").arg(i, 10, 10, QLatin1Char('0'));
        p.companyId = companyIdValue();
        p.name = QStringLiteral("Producto de prueba %1").arg(i);
        p.price = 100 + i % 900;
        p.stock = i % 50;
        p.lastUpdated = now;
        p.categories = QStringList{QStringLiteral("Almacén"), QStringLiteral("Bebidas")};
        p.category = QStringLiteral("Almacén");
        // Multiples of ten are even, so every deleted product is also marked synced. The products
        // that are neither are the 50,000 odd ones.
        p.isSynced = i % 2 == 0;
        p.isDeleted = i % 10 == 0;
        p.customPrices = QList<PriceTier>{{QStringLiteral("Mayorista"), p.price * 0.8},
                                          {QStringLiteral("Distribuidor"), p.price * 0.7},
                                          {QStringLiteral("Especial"), p.price * 0.9}};
        p.hasVariants = true;
        // The list must hold a value before the loop below appends to it through the arrow
        // operator.
        p.variants = QList<ProductVariant>();
        for (const QString &color : {QStringLiteral("Rojo"), QStringLiteral("Azul")}) {
            ProductVariant v = initProductVariant();
            v.name = color;
            v.sku = p.barcode + QLatin1Char('-') + color;
            v.price = p.price;
            v.stock = 3;
            v.attributePairs = QStringList{QStringLiteral("Color:") + color};
            p.variants->append(v);
        }
        products.append(p);
    }
    return products;
}

// The steady clock cannot jump when the system time is changed, so a duration is never negative or
// skewed by it.
double seconds(const std::function<void()> &work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The ratio is engine over raw: 3.00 against 2.00 prints 1.50x, and a figure above 1 means the
// engine took longer.
void report(const char *what, const char *unit, double engine, double raw)
{
    std::printf("%-42s %12.2f %12.2f %8.2fx  (%s)\n", what, engine, raw, engine / raw, unit);
}

} // namespace

int main(int argc, char *argv[])
{
    const BenchClock clock;
    QCoreApplication app(argc, argv);
    // Declared before the databases, so it is destroyed after them and the folder is removed once
    // their objects are gone.
    QTemporaryDir dir;
    std::unique_ptr<Database> db = Database::open(dir.filePath(QStringLiteral("engine.sqlite")));
    db->ensureTable(recordDescription<Product>().schema());
    // This second engine database exists just to create the table in raw.sqlite. It is dropped
    // before RawProductStore opens the same file, which needs the table to be there.
    std::unique_ptr<Database> rawSchema = Database::open(dir.filePath(QStringLiteral("raw.sqlite")));
    rawSchema->ensureTable(recordDescription<Product>().schema());
    rawSchema.reset();
    RawProductStore raw(dir.filePath(QStringLiteral("raw.sqlite")));
    Collection<Product> products = productCollection(*db);

    QList<Product> forEngine = makeProducts();
    // Each side keeps its own list, because the lookups below take their ids from the list that
    // went through the same store.
    QList<Product> forRaw = forEngine;

    std::printf("%-42s %12s %12s %9s\n", "operation", "engine", "raw sqlite", "ratio");
    const double storeEngine = seconds([&] { db->write([&](WriteTxn &txn) { products.putAll(txn, forEngine); }); });
    const double storeRaw = seconds([&] { raw.storeAll(forRaw); });
    report("store 100,000 products in one transaction", "s", storeEngine, storeRaw);

    // Reading everything first also warms the page cache, as a running shop has it.
    qsizetype read = 0;
    const double allEngine = seconds([&] { read += products.query().all().size(); });
    const double allRaw = seconds([&] { read += raw.readAll().size(); });
    report("read every product", "ms", allEngine * 1e3, allRaw * 1e3);

    // The fixed seed repeats the same picks from run to run, and both sides look up the same picks
    // in the same order.
    std::mt19937 random(42);
    std::uniform_int_distribution<int> pick(0, kProducts - 1);
    std::vector<int> picks(kLookups);
    std::generate(picks.begin(), picks.end(), [&] { return pick(random); });

    // Adding up the prices and printing the sum at the end keeps the compiler from dropping
    // lookups whose results nobody reads.
    double sink = 0;
    const double byIdEngine = seconds([&] {
        // Picks stay between 0 and kProducts - 1, so each one names a stored product and the
        // result is dereferenced directly.
        for (int i : picks)
            sink += products.get(forEngine[i].id)->price;
    });
    const double byIdRaw = seconds([&] {
        for (int i : picks)
            sink += raw.readById(forRaw[i].id).price;
    });
    // Total seconds become microseconds per lookup: 0.1 s over 20,000 lookups prints as 5.00.
    report("read by id", "us each", byIdEngine / kLookups * 1e6, byIdRaw / kLookups * 1e6);

    const double barcodeEngine = seconds([&] {
        for (int i : picks) {
            sink += products.query()
                        .where(QueryCondition::equal(QStringLiteral("barcode"), forEngine[i].barcode))
                        .first()->price;
        }
    });
    const double barcodeRaw = seconds([&] {
        for (int i : picks)
            sink += raw.findByBarcode(forRaw[i].barcode).price;
    });
    report("find by barcode", "us each", barcodeEngine / kLookups * 1e6, barcodeRaw / kLookups * 1e6);

    constexpr int kCounts = 50;
    qint64 counted = 0;
    const double countEngine = seconds([&] {
        for (int i = 0; i < kCounts; ++i)
            counted += filterProductsNotSynced(filterNotDeleted(products.query())).count();
    });
    const double countRaw = seconds([&] {
        for (int i = 0; i < kCounts; ++i)
            counted += raw.countNotDeletedNotSynced();
    });
    report("count not deleted and not synced", "us each", countEngine / kCounts * 1e6, countRaw / kCounts * 1e6);


    // Both sides add to the same totals, so the read figure is 200,000 when each returns every
    // product.
    std::printf("(checksum %.0f, %lld counted, %lld read)\n", sink, qint64(counted), qint64(read));
    return 0;
}
