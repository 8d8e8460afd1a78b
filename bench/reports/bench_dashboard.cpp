// The dashboard over a year of 200,000 sales, an open shift of 500 sales and 20 delivery
// reminders: from its creation to the first painted frame that holds the shift's figure, the
// reminders and the shortcut tiles.
#include "dashboard/screens/DashboardScreen.h"
#include "dashboard/DeliveryReminders.h"

#include "app/ShellState.h"
#include "data/CashRegisterQueries.h"
#include "data/CollectionRegistry.h"
#include "data/PreferenceStore.h"
#include "data/SaleQueries.h"
#include "data/storage/TableSchema.h"
#include "support/BenchClock.h"

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QUuid>

#include <benchmark/benchmark.h>

namespace {

// Includes the shift's sales: 199,500 come before the shift and 500 fall within it.
constexpr int kSales = 200000;
constexpr int kShiftSales = 500;
constexpr int kReminders = 20;
// In microseconds, the unit addMicroseconds takes.
constexpr qint64 kMinute = 60LL * 1000000;

// Three lines of 121 add up to the total of 363, on products 1 to 3.
Sale benchSale(DateTime at)
{
    Sale sale = initSale();
    sale.date = at;
    sale.total = 363;
    sale.paymentMethod = QStringLiteral("Efectivo");
    sale.invoiceLetter = QStringLiteral("B");
    sale.syncId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    for (int line = 0; line < 3; ++line) {
        SaleItem item = initSaleItem();
        item.productId = 1 + line;
        item.productName = QStringLiteral("Producto");
        item.quantity = 1;
        item.subtotal = 121;
        item.vatRate = 21;
        sale.items.append(item);
    }
    return sale;
}

struct ShiftDatabase
{
    ShiftDatabase()
    {
        db = Database::open(dir.filePath(QStringLiteral("dashboard_bench.sqlite")));
        const DateTime now = DateTime::now();
        // One minute per shift sale, so the shift opened 500 minutes before now.
        const DateTime shiftStart = now.addMicroseconds(-kShiftSales * kMinute);
        const DateTime first = shiftStart.addMicroseconds(-365LL * 86400 * 1000000);
        // About 158 seconds between sales. The division rounds down, so the last sale of the year
        // still falls before the shift opens.
        const qint64 step = 365LL * 86400 * 1000000 / (kSales - kShiftSales);
        ensureRegisteredCollections(*db);
        db->write([&](WriteTxn &txn) {
            CashRegister shift = initCashRegister();
            shift.openedAt = shiftStart;
            shift.openedBy = QStringLiteral("Caja");
            shift.initialAmount = 1000;
            shift.status = QStringLiteral("OPEN");
            cashRegisterCollection(*db).put(txn, shift);
            for (int i = 0; i < kSales; ++i) {
                const bool inShift = i >= kSales - kShiftSales;
                // The last 500 sales belong to the shift. The first of them, i = 199,500, comes
                // one microsecond after the opening, and so strictly later than it; the last comes
                // about a minute before now.
                Sale sale = benchSale(
                    inShift ? shiftStart.addMicroseconds((i - kSales + kShiftSales) * kMinute + 1)
                            : first.addMicroseconds(step * i));
                // Every 10,000th sale gets a reminder, from 10 hours ago (i = 0) to 9 hours ahead
                // (i = 190,000). That makes exactly 20, which the benchmark checks, so kSales must
                // stay at least 10,000 times kReminders.
                if (i % 10000 == 0 && i / 10000 < kReminders)
                    sale.deliveryReminderDate =
                        now.addMicroseconds((i / 10000 - 10) * 60 * kMinute);
                saleCollection(*db).put(txn, sale);
            }
        });
    }

    QTemporaryDir dir;
    std::unique_ptr<Database> db;
};

void BM_DashboardFirstFrame(benchmark::State &state)
{
    // Static, so the database is filled once, ahead of the timed loop, even if the function is
    // entered again.
    static ShiftDatabase data;
    ShellState shell(*data.db);
    ShellState::setInstance(&shell);
    QTemporaryDir home;
    PreferenceStore preferences(home.filePath(QStringLiteral("prefs.sqlite")));
    TodaySalesState today(*data.db, shell.currentUser(), [](const QString &) { return true; });
    for (auto _ : state) {
        // This state outlives the passes, so it is invalidated to keep one pass from reusing the
        // figure of the pass before. The reminders and the screen are created anew each time.
        today.invalidate();
        PendingReminders reminders(*data.db);
        DashboardScreen screen({today, reminders, preferences, {}});
        screen.resize(1280, 900);
        screen.show();
        auto *total = screen.findChild<QLabel *>(QStringLiteral("dashboardSalesTotal"));
        // The shortcuts and the total may arrive in either order, so events are handled until both
        // are there.
        while (screen.isLoadingShortcuts() || total->text().isEmpty())
            QCoreApplication::processEvents();
        // Renders the screen into a pixmap, which puts the painting inside the measured time.
        const QPixmap frame = screen.grab();
        benchmark::DoNotOptimize(frame.cacheKey());
        // Guards against timing a dashboard that came up quickly but incomplete: a zero total, a
        // wrong number of reminders or a missing tile turns the run into an error.
        if (total->text() == QStringLiteral("$0.00") || reminders.value().size() != kReminders
            || !screen.findChild<QWidget *>(QStringLiteral("shortcut_pos")))
            state.SkipWithError("the dashboard misses the figure, the reminders or the tiles");
    }
    // The shell is a local, so the global pointer to it is cleared before it goes out of scope.
    ShellState::setInstance(nullptr);
}
// The count is fixed at 20 passes, so the library does not choose one from the elapsed time.
BENCHMARK(BM_DashboardFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char **argv)
{
    const BenchClock clock;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
