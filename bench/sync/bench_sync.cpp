// Record sync against the fake server on 127.0.0.1: pushing 10,000 pending records of every
// kind, pulling 10,000 rows (with the process's peak memory), the longest time the event loop
// waited during either, and the pending counts over 200,000 synced sales.
#include "support/FakeCloudSync.h"
#include "support/TempHome.h"

#include "data/ClientQueries.h"
#include "data/CollectionRegistry.h"
#include "data/LogisticsProviderQueries.h"
#include "data/PaymentRecordQueries.h"
#include "data/ProductQueries.h"
#include "data/QuoteQueries.h"
#include "data/SaleQueries.h"
#include "data/StockMovementQueries.h"
#include "data/SupplierQueries.h"
#include "data/TaxonomyItemQueries.h"
#include "data/VoucherQueries.h"
#include "sync/pull/PullChain.h"
#include "sync/SyncClient.h"
#include "sync/pull/SyncPull.h"
#include "sync/push/SyncPush.h"
#include "sync/SyncService.h"
#include "support/BenchClock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <QUuid>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// fillPending divides this by its ten kinds of record, so it should stay a multiple of ten.
constexpr int kRecords = 10000;
constexpr int kSyncedSales = 200000;

QString newId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// The longest wait of a 1 ms timer while work runs: how long the event loop was kept away.
class LoopWatch
{
public:
    // restart returns the milliseconds since the previous timeout and begins the next gap in the
    // same call. An idle loop gives about 1; work that holds the thread for 40 ms gives about 40
    // at the next timeout. The timer needs a running event loop on this thread.
    LoopWatch()
    {
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout,
                         [this] { m_longest = std::max(m_longest, m_since.restart()); });
        m_since.start();
        m_timer.start();
    }
    // A gap counts once the timeout that ends it has run.
    qint64 longestMs() const { return m_longest; }

private:
    QTimer m_timer;
    QElapsedTimer m_since;
    qint64 m_longest = 0;
};

// VmHWM is the kernel's high-water mark of resident memory, in kB, for the whole life of the
// process. A line with 204800 kB gives 200. The result is 0 where the file or the line does not
// exist.
double peakMemoryMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

// One simulated shop computer with a home and a database of its own, so that two of them can stand
// for the writing and the receiving side. The home is declared before the database: it must exist
// when the path is asked for, and it is destroyed after the database.
struct Computer
{
    TempHome home;
    std::unique_ptr<Database> db;
    Computer()
    {
        db = Database::open(home.documentsFile(QStringLiteral("pos_bench.sqlite")));
        ensureRegisteredCollections(*db);
    }
    // Hands out a plain pointer to the database, so this object has to outlive the client and the
    // work started with it.
    SyncClient client(FakeCloudSync &cloud)
    {
        return SyncClient{db.get(), cloud.serverUrl() + QStringLiteral("/api"),
                          QStringLiteral("WIN-BENC-H000-0001"), cloud.accountKey(),
                          SyncTimeLimits{}};
    }
};

// About 10,000 pending records spread over the kinds: catalogue, partners, sales with lines
// and movements, documents and logistics.
void fillPending(Database &db)
{
    // 1,000 turns, each putting ten records of different kinds, make 10,000. Sale and quote lines
    // travel inside their record and are not counted.
    constexpr int each = kRecords / 10;
    db.write([&](WriteTxn &txn) {
        for (int i = 0; i < each; ++i) {
            TaxonomyItem category = initTaxonomyItem();
            category.type = QStringLiteral("category");
            category.name = QStringLiteral("Categoría %1").arg(i);
            category.normalized = category.name.toLower();
            category.companyId = companyIdValue();
            taxonomyItemCollection(db).put(txn, category);

            Supplier supplier = initSupplier();
            supplier.name = QStringLiteral("Proveedor %1").arg(i);
            supplier.documentNumber = QStringLiteral("30%1").arg(i, 9, 10, QLatin1Char('0'));
            supplierCollection(db).put(txn, supplier);

            Product product = initProduct();
            product.barcode = QStringLiteral("779%1").arg(i, 7, 10, QLatin1Char('0'));
            product.name = QStringLiteral("Producto %1").arg(i);
            product.price = 100;
            product.stock = 5;
            product.companyId = companyIdValue();
            // The product refers to its category and supplier by name, while the records further
            // down refer to products and clients by id.
            product.categories = QStringList{category.name};
            product.supplierName = supplier.name;
            // Product and client are put before the payment, sale, movement and quote that copy
            // their ids; keep that order when adding kinds.
            productCollection(db).put(txn, product);

            Client client = initClient();
            client.documentNumber = QStringLiteral("20%1").arg(i, 9, 10, QLatin1Char('0'));
            client.name = QStringLiteral("Cliente %1").arg(i);
            client.accountType = QStringLiteral("Consumidor Final");
            client.defaultInvoiceType = QStringLiteral("Ticket Interno");
            clientCollection(db).put(txn, client);

            PaymentRecord payment = initPaymentRecord();
            payment.amount = 10;
            payment.clientId = client.id;
            payment.date = DateTime::now();
            paymentRecordCollection(db).put(txn, payment);

            Sale sale = initSale();
            sale.date = DateTime::now();
            sale.total = 200;
            sale.paymentMethod = QStringLiteral("Efectivo");
            sale.clientId = client.id;
            SaleItem line = initSaleItem();
            line.syncId = newId();
            line.productId = product.id;
            line.quantity = 2;
            line.unitPrice = 100;
            line.subtotal = 200;
            sale.items = {line};
            saleCollection(db).put(txn, sale);

            StockMovement movement = initStockMovement();
            movement.productId = product.id;
            movement.productName = product.name;
            // Agrees with the sale above: two units leave a stock of 5 at 3.
            movement.quantityChange = -2;
            movement.resultingStock = 3;
            movement.description = QStringLiteral("Venta");
            movement.date = DateTime::now();
            stockMovementCollection(db).put(txn, movement);

            Voucher voucher = initVoucher();
            voucher.code = QStringLiteral("VCH-%1").arg(i, 8, 10, QLatin1Char('0'));
            voucher.amount = 50;
            voucher.remainingAmount = 50;
            voucher.issueDate = DateTime::now();
            voucher.expiryDate = DateTime::now();
            voucherCollection(db).put(txn, voucher);

            Quote quote = initQuote();
            quote.date = DateTime::now();
            quote.total = 100;
            QuoteItem item = initQuoteItem();
            item.productId = product.id;
            item.quantity = 1;
            item.unitPrice = 100;
            item.subtotal = 100;
            quote.items = {item};
            quoteCollection(db).put(txn, quote);

            LogisticsProvider driver = initLogisticsProvider();
            driver.name = QStringLiteral("Chofer %1").arg(i);
            driver.type = QStringLiteral("Interno");
            logisticsProviderCollection(db).put(txn, driver);
        }
    });
}

void pushTenThousand(benchmark::State &state)
{
    qint64 longest = 0;
    for (auto _ : state) {
        // A fresh computer and server are built for each iteration, because a push uses up the
        // pending records. Pausing keeps that setup out of the time.
        state.PauseTiming();
        Computer computer;
        FakeCloudSync cloud;
        fillPending(*computer.db);
        state.ResumeTiming();
        // Created after the filling, which blocks the thread and would otherwise count as the
        // longest gap.
        LoopWatch watch;
        int requests = 0;
        // One push need not empty the queue, so it repeats until nothing is pending; that is the
        // loop's sole way out. The count runs before each push and once more at the end, all
        // within the timed part.
        while (!countPendingRecords(*computer.db).isEmpty()) {
            QCoro::waitFor(pushChanges(computer.client(cloud)));
            ++requests;
        }
        longest = std::max(longest, watch.longestMs());
        state.counters["requests"] = requests;
    }
    state.counters["longest_stretch_ms"] = double(longest);
}

void pullTenThousand(benchmark::State &state)
{
    qint64 longest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The writer fills the server through ordinary pushes, untimed, so the rows pulled later
        // have the form a real push gives them.
        Computer writer;
        FakeCloudSync cloud;
        fillPending(*writer.db);
        while (!countPendingRecords(*writer.db).isEmpty())
            QCoro::waitFor(pushChanges(writer.client(cloud)));
        // A second computer with an empty database, so the pulled rows are new to it.
        Computer reader;
        state.ResumeTiming();
        LoopWatch watch;
        PullChain chain;
        // A date long before the 2026 dates the bench clock gives the records, so that none of
        // them counts as already seen.
        chain.lastSync = QStringLiteral("2000-01-01T00:00:00.000");
        PullReport report;
        const PullResult result = QCoro::waitFor(pullChanges(reader.client(cloud), chain, report));
        longest = std::max(longest, watch.longestMs());
        qint64 rows = 0;
        // The counts come as pairs, and their second members are added up into one row figure.
        for (const auto &entry : result.counts)
            rows += entry.second;
        state.counters["rows"] = double(rows);
    }
    state.counters["longest_stretch_ms"] = double(longest);
    // The peak also covers the writer's filling and pushing, which ran in this same process, and
    // any benchmark run before this one.
    state.counters["peak_memory_mb"] = peakMemoryMb();
}

// The sales are stored once, before the loop, so the time is that of counting alone. All of them
// are marked synced, which makes this the case of a long history with nothing new to send.
void pendingCountsOverSyncedSales(benchmark::State &state)
{
    Computer computer;
    computer.db->write([&](WriteTxn &txn) {
        for (int i = 0; i < kSyncedSales; ++i) {
            Sale sale = initSale();
            sale.date = DateTime::now();
            sale.total = 100;
            sale.paymentMethod = QStringLiteral("Efectivo");
            sale.syncId = newId();
            sale.isSynced = true;
            saleCollection(*computer.db).put(txn, sale);
        }
    });
    for (auto _ : state)
        benchmark::DoNotOptimize(countPendingRecords(*computer.db));
}

} // namespace

// A pass needs its own costly setup, so it runs once per repetition, and three repetitions show
// the spread. The pending count below leaves the number of iterations to the library.
BENCHMARK(pushTenThousand)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(pullTenThousand)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(pendingCountsOverSyncedSales)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    const BenchClock clock;
    // Timers and waitFor need the application object, so it exists before any benchmark runs.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
