// Backup and restore benchmark: a profile database with 200,000 sales is copied as the
// "Generar Backup" button copies it, then checked and copied as a restore does. Prints each
// duration and the longest stretch without a return to the event loop.
#include "sync/backup/RestoreFileCheck.h"
#include "sync/backup/SteppedDatabaseCopy.h"

#include "data/CollectionRegistry.h"
#include "data/SaleQueries.h"
#include "data/storage/PartialFile.h"
#include "support/BenchClock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <QCoroTask>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

constexpr int kSales = 200000;

// One transaction holds all the sales, so the filling pays for a single commit. The dates lie one
// minute apart and span almost 139 days.
void fillSales(Database &db)
{
    const DateTime start = DateTime::fromLocal(2024, 1, 1, 9);
    db.write([&](WriteTxn &txn) {
        Collection<Sale> sales = saleCollection(db);
        for (int i = 0; i < kSales; ++i) {
            Sale sale = initSale();
            // Widened to 64 bits before multiplying: in a 32-bit int the product would overflow
            // from i = 36 on.
            sale.date = sale.lastUpdated = start.addMicroseconds(qint64(i) * 60000000);
            sale.total = 1500 + i % 700;
            sale.paymentMethod = QStringLiteral("Efectivo");
            sale.clientName = QStringLiteral("Consumidor Final");
            for (int line = 0; line < 3; ++line) {
                SaleItem item = initSaleItem();
                item.productName = QStringLiteral("Producto de prueba %1").arg((i + line) % 5000);
                item.quantity = 1 + line;
                item.unitPrice = 500;
                item.subtotal = 500.0 * (1 + line);
                sale.items.append(item);
            }
            sales.put(txn, sale);
        }
    });
}

struct Figures
{
    double seconds = 0;
    double longestStretchMs = 0;
};

// Runs the work in the event loop while a zero timer measures the longest gap between its
// turns: what the window would wait for.
Figures measure(const std::function<QCoro::Task<void>()> &work)
{
    QElapsedTimer total;
    QElapsedTimer sinceTurn;
    double longest = 0;
    QTimer turns;
    turns.setInterval(0);
    // A zero interval timer fires whenever the event loop gets round to it, so the time between
    // two timeouts is how long the loop was kept busy. Nanoseconds over 1e6 give milliseconds.
    QObject::connect(&turns, &QTimer::timeout, [&] {
        longest = std::max(longest, sinceTurn.nsecsElapsed() / 1e6);
        sinceTurn.restart();
    });
    total.start();
    sinceTurn.start();
    turns.start();
    // waitFor spins the event loop until the task ends, which is what lets the timer fire between
    // the steps of the work.
    QCoro::waitFor(work());
    turns.stop();
    // The stretch from the last timeout to the end of the work has no timeout to close it, so it
    // is measured here. With a last turn at 900 ms and an end at 940 ms, it adds a candidate of 40
    // ms.
    longest = std::max(longest, sinceTurn.nsecsElapsed() / 1e6);
    return {total.nsecsElapsed() / 1e9, longest};
}

void print(const char *what, const Figures &figures)
{
    std::printf("%-34s %7.2f s   longest stretch %6.1f ms\n", what, figures.seconds,
                figures.longestStretchMs);
}

} // namespace

int main(int argc, char *argv[])
{
    const BenchClock clock;
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString profile = dir.filePath(QStringLiteral("pos_bench.sqlite"));
    std::unique_ptr<Database> db = Database::open(profile);
    ensureRegisteredCollections(*db);
    std::printf("filling %d sales…\n", kSales);
    fillSales(*db);
    std::printf("profile database: %.1f MB\n", QFileInfo(profile).size() / 1e6);

    const QString target = dir.filePath(QStringLiteral("backup.sqlite"));
    // The coroutine reaches target and db through the lambda's references, which stay valid
    // because measure waits for the task before returning. The two restore measures read the file
    // this one leaves at target, so it has to run first.
    print("backup (stepped copy + rename)", measure([&]() -> QCoro::Task<void> {
              const auto partial = std::make_unique<PartialFile>(target);
              co_await copyDatabaseInSteps(db->handle(), partial->path());
              // Committed after the copy has finished, so a half-written copy does not take the
              // target's name.
              partial->commit();
          }));
    print("restore check (worker thread)", measure([&]() -> QCoro::Task<void> {
              const QString problem = co_await restoreFileProblem(target);
              // An empty string means the file passed. A refusal is printed, and the run goes on
              // to the copy.
              if (!problem.isEmpty())
                  std::printf("unexpected refusal: %s\n", qPrintable(problem));
          }));
    print("restore copy (read-only source)", measure([&]() -> QCoro::Task<void> {
              const auto partial =
                  std::make_unique<PartialFile>(dir.filePath(QStringLiteral("restored.sqlite")));
              co_await copyDatabaseFileInSteps(target, partial->path());
              partial->commit();
          }));
    // Opening, creating collections and closing are timed as one block. They run as plain calls
    // without a return to the event loop, so the whole duration is one stretch.
    QElapsedTimer schemaStep;
    schemaStep.start();
    std::unique_ptr<Database> restored =
        Database::open(dir.filePath(QStringLiteral("restored.sqlite")));
    ensureRegisteredCollections(*restored);
    restored->close();
    std::printf("%-34s %7.1f ms on the interface thread\n", "restore schema step on the copy",
                schemaStep.nsecsElapsed() / 1e6);
    return 0;
}
