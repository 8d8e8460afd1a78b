// Sales history over 15,000 receipts of the period: the list read with its chip counts and
// shown by the screen, and one search keystroke filtering it again.
#include "pos/history/PeriodSalesList.h"
#include "pos/history/SalesHistoryRules.h"
#include "pos/screens/history/SalesHistoryScreen.h"

#include "app/CurrentUserState.h"
#include "data/CollectionRegistry.h"
#include "data/SaleQueries.h"
#include "data/storage/TableSchema.h"
#include "reports/ReportPeriodState.h"
#include "support/BenchClock.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QUuid>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Sets both how many receipts are written and how many the list benchmark must show, so the two
// stay in step when it changes.
constexpr int kSales = 15000;

// Five repetitions are run, and only their aggregates, such as the mean and the median, are
// reported.
void configure(benchmark::internal::Benchmark *b)
{
    b->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
}

// A database holding the period's receipts: invoices, X receipts and one credit note in ten.
struct HistoryDatabase
{
    HistoryDatabase()
    {
        db = Database::open(dir.filePath(QStringLiteral("pos_bench.sqlite")));
        const DateTime now = DateTime::now();
        // The collections are registered before the first write, because the transaction below
        // puts into one of them.
        ensureRegisteredCollections(*db);
        db->write([&](WriteTxn &txn) {
            for (int i = 0; i < kSales; ++i) {
                Sale sale = initSale();
                // Receipts lie one minute apart going back from now, so the last one (i = 14,999)
                // is about 10.4 days old. The period shown has to cover that whole span.
                sale.date = now.addMicroseconds(-qint64(i) * 60 * 1000000);
                // The same test picks the letter below, so a negative total and NC-B go together:
                // i = 10 gives -50 and NC-B, i = 11 gives 111 and B.
                sale.total = i % 10 == 0 ? -50.0 : 100.0 + i;
                sale.isFiscal = i % 3 != 0;
                sale.invoiceLetter = i % 10 == 0 ? QStringLiteral("NC-B") : QStringLiteral("B");
                sale.invoiceNumber = i;
                sale.pointOfSale = 1;
                // The 500 names repeat, so each one appears on 30 of the 15,000 receipts.
                sale.clientName = QStringLiteral("Cliente %1").arg(i % 500);
                sale.clientDocument = QStringLiteral("20-%1-3").arg(10000000 + i);
                sale.paymentMethod = QStringLiteral("Efectivo");
                sale.syncId = QUuid::createUuid().toString(QUuid::WithoutBraces);
                SaleItem item = initSaleItem();
                item.productName = QStringLiteral("Producto");
                item.quantity = 1;
                item.subtotal = sale.total;
                sale.items = {item, item};
                saleCollection(*db).put(txn, sale);
            }
        });
    }

    // Declared before the database, so it is destroyed after it: the database is closed before its
    // folder is removed.
    QTemporaryDir dir;
    std::unique_ptr<Database> db;
};

// Built on the first call and then shared by both benchmarks. They call it before their timed
// loops, so filling the database is not measured.
HistoryDatabase &history()
{
    static HistoryDatabase database;
    return database;
}

// Selects the whole current year, not a single day, so that receipts from earlier days are listed
// too.
ReportPeriod today()
{
    ReportPeriod period;
    period.kind = ReportPeriodKind::thisYear;
    return period;
}

void listAndChipCountsShown(benchmark::State &state)
{
    ReportPeriodState period;
    period.set(today());
    CurrentUserState nobody;
    PeriodSalesList sales(*history().db, period, nobody);
    SalesHistoryScreen screen(*history().db, sales, period, [](const QString &) { return true; });
    screen.resize(1200, 800);
    screen.show();
    // Handles the events of the first show here, which keeps them out of the timed loop.
    QCoreApplication::processEvents();
    for (auto _ : state) {
        // Each pass marks the list as out of date and then runs the event loop, so what is timed
        // is the refresh and not just the call that asks for it.
        sales.invalidate();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(screen.shownSales().size());
    }
    state.counters["sales"] = double(screen.shownSales().size());
    // Checked after the loop, so the check costs no measured time. A short list would give a
    // flattering figure, so it is reported as an error.
    if (screen.shownSales().size() != kSales)
        state.SkipWithError("the period does not hold every receipt");
}
BENCHMARK(listAndChipCountsShown)->Apply(configure);

void searchKeystroke(benchmark::State &state)
{
    ReportPeriodState period;
    period.set(today());
    CurrentUserState nobody;
    PeriodSalesList sales(*history().db, period, nobody);
    SalesHistoryScreen screen(*history().db, sales, period, [](const QString &) { return true; });
    screen.resize(1200, 800);
    screen.show();
    QCoreApplication::processEvents();
    // The loop walks these five texts in turn, and i = 5 starts again at the first. Neighbours
    // differ, so no pass sets the query that is already in place.
    const QStringList typed{QStringLiteral("c"), QStringLiteral("cl"), QStringLiteral("cliente 4"),
                            QStringLiteral("15"), QString()};
    qsizetype i = 0;
    for (auto _ : state) {
        screen.setQuery(typed.at(i++ % typed.size()));
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(screen.shownSales().size());
    }
}
BENCHMARK(searchKeystroke)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    const BenchClock clock;
    // Qt picks its platform plugin while QApplication is constructed, so this has to be set before
    // it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
