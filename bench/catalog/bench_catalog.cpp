// Catalogue: a CSV file of 100,000 rows imported as new products and again as updates (the
// final write transaction timed apart), the stock valuation of 100,000 products, and how soon
// the live product list and the taxonomy lists show one product write among 100,000 products.
#include "catalog/CatalogState.h"
#include "app/CsvWriter.h"
#include "catalog/ProductCategories.h"
#include "catalog/import/CsvImport.h"
#include "catalog/inventory/StockValuation.h"

#include "app/ShellState.h"
#include "data/CollectionRegistry.h"
#include "data/ProductQueries.h"
#include "data/UserQueries.h"
#include "data/storage/TableSchema.h"
#include "support/BenchClock.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QFile>
#include <QTemporaryDir>
#include <QUuid>

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <memory>

namespace {

// Times the CSV import, the stock valuation and the refresh of the live lists over generated
// products. The product generator feeds the database, the CSV file and the in-memory list, so a
// row of the file and the stored product of the same number agree in name and barcode. The import
// and live list cases each work on a temporary profile, whose setup stays out of the measured time
// and whose live list is read once beforehand.
constexpr int kProducts = 100000;

// Everything but syncId follows from i. Product 1234 has barcode 7790001234, category 34, brand
// 64, price 334, cost 294 and stock 34.
Product product(int i)
{
    Product p = initProduct();
    p.name = QStringLiteral("Producto %1").arg(i);
    // Padding to seven digits keeps barcodes equally long and distinct for every i below
    // kProducts.
    p.barcode = QStringLiteral("779%1").arg(i, 7, 10, QLatin1Char('0'));
    p.companyId = companyIdValue();
    setProductCategories(p, {QStringLiteral("Categoría %1").arg(i % 40)});
    p.brand = QStringLiteral("Marca %1").arg(i % 90);
    p.price = 100 + i % 1000;
    p.costPrice = 60 + i % 500;
    p.stock = i % 50;
    // Random, so two calls with the same i differ here; the CSV does not carry this field.
    p.syncId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    return p;
}

// An opened profile database with an administrator logged in and the catalogue's state over it.
class Profile
{
public:
    Profile() : m_db(Database::open(m_dir.filePath(QStringLiteral("pos_bench.sqlite"))))
    {
        // The collections have to be in place before the administrator is written below.
        ensureRegisteredCollections(*m_db);
        m_shell = std::make_unique<ShellState>(*m_db);
        User admin = initUser();
        admin.name = QStringLiteral("Ana");
        admin.role = QStringLiteral("ADMIN");
        admin.companyId = companyIdValue();
        m_db->write([&](WriteTxn &txn) { userCollection(*m_db).put(txn, admin); });
        m_shell->currentUser().set(admin);
        // Built last, over a shell that already has its current user.
        m_catalog = std::make_unique<CatalogState>(*m_shell);
    }

    void storeProducts()
    {
        // One transaction for all the products, so the setup pays for one commit and not 100,000.
        m_db->write([&](WriteTxn &txn) {
            for (int i = 0; i < kProducts; ++i) {
                Product p = product(i);
                productCollection(*m_db).put(txn, p);
            }
        });
    }
    // Writes the generated products as a file and returns its path. With a shift of 0 the stock
    // equals the generated one; with 3 every row differs from it, so product 0 goes from 0 to 3.
    QString writeCsv(int stockShift) const
    {
        CsvRows rows{{QStringLiteral("Nombre"), QStringLiteral("Precio"), QStringLiteral("Costo"), QStringLiteral("Stock"),
                      QStringLiteral("SKU"), QStringLiteral("Categoria"), QStringLiteral("Marca")}};
        for (int i = 0; i < kProducts; ++i) {
            const Product p = product(i);
            // The price gets a decimal comma: product 0 costs "100,50". Cost, category and brand
            // are dereferenced unchecked, which holds because product() fills them.
            rows.append({p.name, QString::number(p.price) + QStringLiteral(",50"), QString::number(*p.costPrice),
                         QString::number(p.stock + stockShift), p.barcode, *p.category, *p.brand});
        }
        const QString path = m_dir.filePath(QStringLiteral("import.csv"));
        // Closed by its destructor on return, so the caller finds the complete file on disk.
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        // The semicolon separates fields because the prices contain commas.
        file.write(csvText(rows, u';').toUtf8());
        return path;
    }
    CatalogState &catalog() { return *m_catalog; }

private:
    // The order of these members matters: the folder has to exist before the database opens in it,
    // and destruction runs backwards, so the catalogue goes before the shell, the shell before the
    // database and the folder last.
    QTemporaryDir m_dir;
    std::unique_ptr<Database> m_db;
    std::unique_ptr<ShellState> m_shell;
    std::unique_ptr<CatalogState> m_catalog;
};

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The processor time of this process, which other programs on a busy machine do not inflate.
double processorSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// From the analysis to the commit; the counters "write_s" and "write_cpu_s" are the final write
// transaction alone, in elapsed and in processor time.
void importCsv(benchmark::State &state, bool updates)
{
    double write = 0;
    double writeCpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A new profile per iteration, so an import does not meet the rows of an earlier one.
        auto profile = std::make_unique<Profile>();
        if (updates)
            profile->storeProducts();
        // Reads the live list once while timing is paused, so that its first load is not charged
        // to the import.
        profile->catalog().liveProducts().value();
        const QString path = profile->writeCsv(updates ? 3 : 0);
        state.ResumeTiming();
        // Part of the benchmark's own time but not of the write counters, whose clocks start after
        // it.
        const CsvAnalysis analysis = QCoro::waitFor(analyzeCsvFile(profile->catalog().products(), path));
        const Clock::time_point start = Clock::now();
        const double startCpu = processorSeconds();
        benchmark::DoNotOptimize(
            QCoro::waitFor(importProductsCsv(profile->catalog().products(), analysis)).touched);
        write += secondsSince(start);
        writeCpu += processorSeconds() - startCpu;
        state.PauseTiming();
        // Destroyed while timing is paused, so closing the database and deleting its folder are
        // not counted.
        profile.reset();
        state.ResumeTiming();
    }
    // The mean per iteration; with the single iteration registered below, it is that one write.
    state.counters["write_s"] = benchmark::Counter(write / double(state.iterations()));
    state.counters["write_cpu_s"] = benchmark::Counter(writeCpu / double(state.iterations()));
}

void importCsvAsNewProducts(benchmark::State &state)
{
    importCsv(state, false);
}
// A single iteration, as each one prepares a whole profile and a file of 100,000 rows.
BENCHMARK(importCsvAsNewProducts)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

void importCsvAsUpdates(benchmark::State &state)
{
    importCsv(state, true);
}
BENCHMARK(importCsvAsUpdates)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

void valueStockOfAllProducts(benchmark::State &state)
{
    QList<Product> products;
    for (int i = 0; i < kProducts; ++i)
        products.append(product(i));
    // This category belongs to 2,500 of the products, one in 40.
    const ValuationFilters filters{QStringLiteral("Categoría 3"), kAllOption, kBasePriceList};
    for (auto _ : state) {
        // Each iteration values the stock twice, without filters and then with them, so the
        // reported time is the sum of both.
        benchmark::DoNotOptimize(valueStock(products, {}));
        benchmark::DoNotOptimize(valueStock(products, filters));
    }
}
BENCHMARK(valueStockOfAllProducts)->Unit(benchmark::kMillisecond);

// One product saved, then the live list and the category and brand lists read again.
void oneWriteReachesTheHolders(benchmark::State &state)
{
    Profile profile;
    profile.storeProducts();
    CatalogState &catalog = profile.catalog();
    // All three lists are read once before the loop, so the first iteration does not pay for
    // building them.
    catalog.liveProducts().value();
    catalog.categoryItems().value();
    catalog.brandItems().value();
    int round = 0;
    for (auto _ : state) {
        // A copy of the product in the middle of the list, so the edits below leave the list's own
        // entry alone until the save.
        Product edited = catalog.liveProducts().value()[kProducts / 2];
        // The counter gives a name not used before in each round, so the brand list has a real
        // change to show every time.
        edited.brand = QStringLiteral("Marca nueva %1").arg(++round);
        edited.stock += 1;
        catalog.products().saveProduct(edited);
        benchmark::DoNotOptimize(catalog.liveProducts().value()[kProducts / 2].brand);
        benchmark::DoNotOptimize(catalog.brandItems().value().size());
        // The edit leaves the category alone, so this read shows what a write costs a list whose
        // contents stay the same.
        benchmark::DoNotOptimize(catalog.categoryItems().value().size());
    }
}
BENCHMARK(oneWriteReachesTheHolders)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    const BenchClock clock;
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
