// The reports over a year of 200,000 sales of 3 lines (1 in 20 annulled), 2,000 products,
// 5,000 clients and 3,000 purchase orders: one month's figures and the year's, each beside one
// plain read of the same rows, the year's VAT sales book, its tax-report PDF with the
// analytics, its profitability CSV, and the anonymous memory (the heap, the mapped database
// file aside) each of them reaches; the product ranking's PDF and the profitability CSV made
// from analytics already computed, for 2,000 and 8,000 products sold. A busier shop, 1,000 sales a day for 200 days: its last 30
// days and the whole 200.
#include "reports/ProfitabilityCsv.h"
#include "reports/ReportPdf.h"
#include "reports/ReportService.h"
#include "reports/VatSalesBook.h"

#include "data/CollectionRegistry.h"
#include "data/Product.h"
#include "data/ProductQueries.h"
#include "data/PurchaseOrder.h"
#include "data/PurchaseOrderQueries.h"
#include "data/SaleQueries.h"
#include "data/storage/Statement.h"
#include "data/storage/TableSchema.h"
#include "support/BenchClock.h"
#include "support/RepetitionRange.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QUuid>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

namespace {

constexpr int kSales = 200000;
constexpr int kProducts = 2000;

// The resident anonymous memory of the process (heap and anonymous maps), in MB.
double anonymousMemoryMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("RssAnon:"))
            return line.mid(8).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

// The highest anonymous memory seen while it lives, sampled every millisecond.
class MemoryPeak
{
public:
    MemoryPeak()
        : m_start(anonymousMemoryMb()), m_sampler([this] {
              while (!m_done) {
                  m_peak = std::max(m_peak.load(), anonymousMemoryMb());
                  std::this_thread::sleep_for(std::chrono::milliseconds(1));
              }
          })
    {
    }
    ~MemoryPeak() { stop(); }
    // The anonymous memory when sampling began.
    double start() const { return m_start; }
    double stop()
    {
        if (!m_done.exchange(true))
            m_sampler.join();
        return m_peak;
    }

private:
    double m_start;
    std::atomic<bool> m_done{false};
    std::atomic<double> m_peak{0};
    std::thread m_sampler;
};

// kSales sales spread evenly over the days given from 1 January 2025.
struct SalesDatabase
{
    explicit SalesDatabase(int days)
    {
        db = Database::open(dir.filePath(QStringLiteral("reports_bench.sqlite")));
        const DateTime first = DateTime::fromLocal(2025, 1, 1, 9);
        const qint64 step = days * 86400LL * 1000000 / kSales;
        ensureRegisteredCollections(*db);
        db->write([&](WriteTxn &txn) {
            for (int i = 0; i < kProducts; ++i) {
                Product p = initProduct();
                p.name = QStringLiteral("Producto %1").arg(i);
                p.barcode = QString::number(7790000 + i);
                p.companyId = QStringLiteral("c");
                p.costPrice = 50.0 + i % 70;
                p.category = QStringLiteral("Rubro %1").arg(i % 40);
                productCollection(*db).put(txn, p);
            }
            for (int i = 0; i < kSales; ++i) {
                Sale sale = initSale();
                sale.date = first.addMicroseconds(step * i);
                sale.total = 363;
                sale.netAmount = 300;
                sale.vatAmount = 63;
                sale.isFiscal = i % 3 != 0;
                sale.invoiceLetter = QStringLiteral("B");
                sale.clientId = i % 5000;
                sale.clientName = QStringLiteral("Cliente %1").arg(i % 5000);
                sale.sellerId = 1 + i % 4;
                sale.paymentMethod = QStringLiteral("Efectivo");
                sale.syncId = QUuid::createUuid().toString(QUuid::WithoutBraces);
                for (int line = 0; line < 3; ++line) {
                    SaleItem item = initSaleItem();
                    item.productId = 1 + (i * 3 + line) % kProducts;
                    item.productName = QStringLiteral("Producto");
                    item.quantity = 1;
                    item.subtotal = 121;
                    item.vatRate = 21;
                    sale.items.append(item);
                }
                saleCollection(*db).put(txn, sale);
                if (i % 20 == 0) {
                    Sale note = sale;
                    note.id = kAutoId;
                    note.total = -363;
                    note.invoiceLetter = QStringLiteral("NC-B");
                    note.date = sale.date.addMicroseconds(1000000);
                    note.syncId = QUuid::createUuid().toString(QUuid::WithoutBraces);
                    saleCollection(*db).put(txn, note);
                }
            }
            for (int i = 0; i < 3000; ++i) {
                PurchaseOrder order;
                order.date = first.addMicroseconds(step * (i * 66));
                order.paymentMethod = QStringLiteral("Contado");
                order.supplierId = 1 + i % 60;
                order.supplierName = QStringLiteral("Proveedor %1").arg(i % 60);
                order.total = 10000;
                purchaseOrderCollection(*db).put(txn, order);
            }
        });
    }

    QTemporaryDir dir;
    std::unique_ptr<Database> db;
};

SalesDatabase &year()
{
    static SalesDatabase database(365);
    return database;
}

// 1,000 sales a day.
SalesDatabase &busyShop()
{
    static SalesDatabase database(kSales / 1000);
    return database;
}

// The spread of the repetitions beside their median.
void withRange(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Unit(benchmark::kMillisecond)
        ->Repetitions(7)
        ->Apply(withRepetitionRange)
        ->ReportAggregatesOnly(true);
}

// Every column the analytics read of the window's sales and lines, stepped through once in
// the analytics' order with nothing done: the floor any grouping of those rows stands on. As
// the analytics read them: the sales from their covering index, newest first, and beside them
// the lines along SaleLineFigures's key, each line matched to its sale (the product's name,
// which the analytics take only from a product's first line, is selected but not read).
double plainRead(Database &db, const ReportWindow &window)
{
    StatementHandle sales = db.statement(QStringLiteral(R"(
SELECT s.id, s."date", s.total, s.hasPartialReturn, s.isReturned, s.appliedVouchersAmount, s.netAmount,
       s.vatAmount, s.exemptAmount, s.isFiscal, s.invoiceLetter, s.paymentMethod, s.clientId, s.clientName,
       s.marketplaceCommission, s.shippingCost
FROM "Sale" s WHERE s."date" BETWEEN ?1 AND ?2 AND coalesce(s.isDeleted, 0) = 0
ORDER BY s."date" DESC, s.id DESC)"));
    StatementHandle lines = db.statement(QStringLiteral(R"(
SELECT saleDate, saleId, lineKey, productId, quantity, subtotal, discountAmount, vatRate, netAmount, vatAmount,
       productName
FROM SaleLineFigures WHERE saleDate BETWEEN ?1 AND ?2 ORDER BY saleDate DESC, saleId DESC, lineKey)"));
    for (Statement *statement : {&*sales, &*lines}) {
        statement->bindInt(1, window.start.microsecondsSinceEpoch());
        statement->bindInt(2, window.end.microsecondsSinceEpoch());
    }
    double sum = 0;
    bool line = lines->step();
    while (sales->step()) {
        for (int column : {0, 1, 3, 4, 9, 12})
            sum += double(sales->intValue(column));
        for (int column : {2, 5, 6, 7, 8, 14, 15})
            sum += sales->doubleValue(column);
        for (int column : {10, 11, 13})
            sum += double(sales->textView(column).size());
        const qint64 date = sales->intValue(1), id = sales->intValue(0);
        for (; line; line = lines->step()) {
            const qint64 lineDate = lines->intValue(0), lineSale = lines->intValue(1);
            if (lineDate < date || (lineDate == date && lineSale < id))
                break;
            if (lineDate != date || lineSale != id)
                continue; // a line of a sale left out
            for (int column : {2, 3})
                sum += double(lines->intValue(column));
            for (int column : {4, 5, 6, 7, 8, 9})
                sum += lines->doubleValue(column);
        }
    }
    return sum;
}

const ReportWindow kMarch{DateTime::fromLocal(2025, 3, 1),
                          DateTime::fromLocal(2025, 4, 1).addMicroseconds(-1)};

void BM_MonthPlainRead(benchmark::State &state)
{
    Database &db = *year().db;
    for (auto _ : state)
        benchmark::DoNotOptimize(plainRead(db, kMarch));
}
BENCHMARK(BM_MonthPlainRead)->Apply(withRange);

void BM_MonthAnalytics(benchmark::State &state)
{
    ReportService service(*year().db);
    for (auto _ : state)
        benchmark::DoNotOptimize(service.computeSalesAnalytics(kMarch, std::nullopt));
}
BENCHMARK(BM_MonthAnalytics)->Apply(withRange);

const ReportPeriod kYear = customReportPeriod(QDate(2025, 1, 1), QDate(2025, 12, 31));

void BM_YearPlainRead(benchmark::State &state)
{
    Database &db = *year().db;
    for (auto _ : state)
        benchmark::DoNotOptimize(plainRead(db, reportPeriodWindow(kYear)));
}
BENCHMARK(BM_YearPlainRead)->Apply(withRange);

void BM_YearAnalytics(benchmark::State &state)
{
    ReportService service(*year().db);
    MemoryPeak peak;
    for (auto _ : state)
        benchmark::DoNotOptimize(service.computeSalesAnalytics(kYear, std::nullopt, false));
    state.counters["anon_peak_mb"] = peak.stop();
}
BENCHMARK(BM_YearAnalytics)->Apply(withRange);

// The busy shop's last days: its 30 and its 200 (every sale).
void BM_BusyShopAnalytics(benchmark::State &state)
{
    ReportService service(*busyShop().db);
    const QDate last = QDate(2025, 1, 1).addDays(kSales / 1000 - 1);
    const ReportPeriod period = customReportPeriod(last.addDays(1 - state.range(0)), last);
    for (auto _ : state)
        benchmark::DoNotOptimize(service.computeSalesAnalytics(period, std::nullopt, false));
}
BENCHMARK(BM_BusyShopAnalytics)->Arg(30)->Arg(200)->Apply(withRange);

void BM_YearVatBookText(benchmark::State &state)
{
    Database &db = *year().db;
    MemoryPeak peak;
    for (auto _ : state)
        benchmark::DoNotOptimize(vatSalesBookCsv(db, kYear, std::nullopt, DateTime::now()));
    state.counters["anon_peak_mb"] = peak.stop();
    state.counters["anon_start_mb"] = peak.start();
}
BENCHMARK(BM_YearVatBookText)->Apply(withRange);

void BM_YearTaxReportPdf(benchmark::State &state)
{
    ReportService service(*year().db);
    MemoryPeak peak;
    for (auto _ : state) {
        const SalesAnalytics analytics = service.computeSalesAnalytics(kYear, std::nullopt, false);
        benchmark::DoNotOptimize(reportPdf(
            kYear, QStringLiteral("Libro IVA Ventas y Débito Fiscal"), analytics, DateTime::now()));
    }
    state.counters["anon_peak_mb"] = peak.stop();
    state.counters["anon_start_mb"] = peak.start();
}
BENCHMARK(BM_YearTaxReportPdf)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_YearProfitabilityCsv(benchmark::State &state)
{
    ReportService service(*year().db);
    MemoryPeak peak;
    for (auto _ : state) {
        const SalesAnalytics analytics = service.computeSalesAnalytics(kYear, std::nullopt, false);
        benchmark::DoNotOptimize(profitabilityCsv(kYear, analytics, DateTime::now()));
    }
    state.counters["anon_peak_mb"] = peak.stop();
    state.counters["anon_start_mb"] = peak.start();
}
BENCHMARK(BM_YearProfitabilityCsv)->Unit(benchmark::kMillisecond)->Iterations(2);

// The files made from analytics already computed, as the screens export them, for a shop that
// sold this many products: the product ranking's PDF lists every one of them.
SalesAnalytics soldProducts(int count)
{
    SalesAnalytics analytics = emptySalesAnalytics();
    for (int i = 1; i <= count; ++i)
        analytics.productRows.append(
            {i, i, QStringLiteral("Producto %1").arg(i), 3, 1000.0 + i, 400, 40, true});
    return analytics;
}

void BM_ProductRankingPdf(benchmark::State &state)
{
    const SalesAnalytics analytics = soldProducts(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            reportPdf(kYear, QStringLiteral("Ranking de Productos"), analytics, DateTime::now()));
}
BENCHMARK(BM_ProductRankingPdf)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_ProductsProfitabilityCsv(benchmark::State &state)
{
    const SalesAnalytics analytics = soldProducts(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(profitabilityCsv(kYear, analytics, DateTime::now()));
}
BENCHMARK(BM_ProductsProfitabilityCsv)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    const BenchClock clock;
    // The PDF's fonts and text layout need a GUI application; no window is ever shown.
    int appArgc = 3;
    char platform[] = "-platform";
    char offscreen[] = "offscreen";
    char *appArgv[] = {argv[0], platform, offscreen, nullptr};
    QGuiApplication app(appArgc, appArgv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
