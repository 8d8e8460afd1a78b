// Treasury benchmark: the totals of one shift (2,000 three-line sales, 200 client payments,
// 100 drawer movements and 50 supplier payments) among 200,000 sales of earlier days, and
// the counted close that computes them again in its write transaction.
#include "treasury/TreasuryState.h"

#include "app/ShellState.h"

#include "data/CashRegisterQueries.h"
#include "data/CollectionRegistry.h"
#include "data/OperatingExpenseQueries.h"
#include "data/PaymentRecordQueries.h"
#include "data/SaleQueries.h"
#include "data/SupplierPaymentQueries.h"
#include "data/UserQueries.h"

#include "support/SampleSales.h"
#include "support/BenchClock.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QUuid>

#include <memory>

namespace {

// The database, the state objects built over it and the id of the one open session. fill() sets
// sessionId and reopen() uses it to find the session again after a close.
struct Shop
{
    QTemporaryDir dir;
    std::unique_ptr<Database> db;
    std::unique_ptr<ShellState> shell;
    std::unique_ptr<TreasuryState> treasury;
    qint64 sessionId = 0;
};

// Stores earlier sales, the session, its movements and one user in a single transaction, then
// builds the state objects, which take their current user from the stored data.
void fill(Shop &shop)
{
    Database &db = *shop.db;
    // Indexed by i % 5. "Efectivo" stands twice, so two sales in five are paid in cash.
    const QStringList methods{QStringLiteral("Efectivo"), QStringLiteral("Tarjeta Débito"),
                              QStringLiteral("Transferencia"), QStringLiteral("Efectivo"),
                              QStringLiteral("Cuenta Corriente")};
    const DateTime shiftStart = DateTime::fromLocal(2026, 6, 10, 8, 0);
    db.write([&](WriteTxn &txn) {
        // 200,000 sales over the 400 days before the shift, 500 a day.
        const DateTime firstDay = DateTime::fromLocal(2025, 5, 6, 8, 0);
        for (int i = 0; i < 200000; ++i) {
            // The remainder picks the day and the quotient the minute: i = 801 is day 1, minute 2.
            // The last day, 399 days after 6 May 2025, is 9 June 2026, so none of these sales
            // reaches the shift that opens on 10 June.
            Sale sale = threeLineSale(
                firstDay.addMicroseconds((i % 400) * kDayUs + (i / 400) * kMinuteUs),
                methods[i % methods.size()]);
            saleCollection(db).put(txn, sale);
        }
        CashRegister session = initCashRegister();
        session.openedAt = shiftStart;
        session.openedBy = QStringLiteral("Caja");
        session.initialAmount = 5000;
        session.status = QStringLiteral("OPEN");
        // put() answers the record's id, kept because the benchmark must reopen this same session
        // later.
        shop.sessionId = cashRegisterCollection(db).put(txn, session);
        for (int i = 0; i < 2000; ++i) {
            // One sale every 18 seconds. The last, i = 1999, falls at 17:59:42, so the shift spans
            // just under ten hours. The LL suffix keeps the product in 64 bits.
            Sale sale = threeLineSale(shiftStart.addMicroseconds(i * 18000000LL),
                                      methods[i % methods.size()]);
            saleCollection(db).put(txn, sale);
        }
        for (int i = 0; i < 200; ++i) {
            PaymentRecord payment = initPaymentRecord();
            payment.amount = 100;
            payment.clientId = 1 + i % 20;
            // One payment every three minutes, the last 597 minutes into the shift, at 17:57.
            payment.date = shiftStart.addMicroseconds(i * 3 * kMinuteUs);
            payment.syncId = QUuid::createUuid().toString(QUuid::WithoutBraces);
            paymentRecordCollection(db).put(txn, payment);
        }
        for (int i = 0; i < 100; ++i) {
            OperatingExpense movement = initOperatingExpense();
            movement.amount = 20;
            // Odd movements are personal withdrawals and even ones sundry expenses, 50 of each,
            // all in cash and five minutes apart.
            movement.category
                = i % 2 ? QStringLiteral("Retiro Personal") : QStringLiteral("Varios");
            movement.description = movement.category;
            movement.date = shiftStart.addMicroseconds(i * 5 * kMinuteUs);
            movement.paymentMethod = QStringLiteral("Efectivo");
            operatingExpenseCollection(db).put(txn, movement);
        }
        for (int i = 0; i < 50; ++i) {
            SupplierPayment payment;
            payment.amount = 30;
            payment.date = shiftStart.addMicroseconds(i * 10 * kMinuteUs);
            payment.supplierId = 1 + i % 5;
            supplierPaymentCollection(db).put(txn, payment);
        }
        User admin = initUser();
        admin.name = QStringLiteral("Administrador");
        admin.email = QStringLiteral("admin@negocio.test");
        admin.role = QStringLiteral("ADMIN");
        admin.companyId = companyIdValue();
        userCollection(db).put(txn, admin);
    });
    shop.shell = std::make_unique<ShellState>(db);
    shop.shell->roles().seedDefaultRoles();
    // The dereference needs a stored user, so this has to follow the write above.
    shop.shell->currentUser().set(*userCollection(db).query().first());
    shop.treasury = std::make_unique<TreasuryState>(*shop.shell);
}

// Opens and fills the database once, on first use; both benchmarks then work on the same shop.
// Registration of the collections comes before fill(), which writes to them.
Shop &shop()
{
    static Shop *opened = [] {
        auto *s = new Shop;
        s->db = Database::open(s->dir.filePath(QStringLiteral("pos_bench.sqlite")));
        ensureRegisteredCollections(*s->db);
        fill(*s);
        return s;
    }();
    return *opened;
}

// Undoes a close so that the next repetition finds an open session again. It edits a copy of the
// stored record and clears only the closing fields, which keeps the opening time and initial
// amount, and so the shift's totals, as they were.
void reopen(Shop &s)
{
    s.db->write([&](WriteTxn &txn) {
        CashRegister session = *cashRegisterCollection(*s.db).get(s.sessionId);
        session.status = QStringLiteral("OPEN");
        session.closedAt.reset();
        session.closedBy.reset();
        session.finalExpectedAmount.reset();
        session.finalRealAmount.reset();
        session.difference.reset();
        cashRegisterCollection(*s.db).put(txn, session);
    });
}

// Measures the totals alone, with nothing written between repetitions.
void BM_ShiftTotals(benchmark::State &state)
{
    CashSessionService &cash = shop().treasury->cashSession();
    for (auto _ : state)
        benchmark::DoNotOptimize(cash.getActiveSessionSales());
    // Computed once more outside the timed loop. The figure is reported so that a change in the
    // data or in the calculation shows up next to the times.
    state.counters["expected_cash"] = cash.getActiveSessionSales().amount(kShiftExpectedCash);
}
BENCHMARK(BM_ShiftTotals)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(31)
    ->ReportAggregatesOnly(true);

void BM_CloseCashSession(benchmark::State &state)
{
    Shop &s = shop();
    CashSessionService &cash = s.treasury->cashSession();
    // Taken once before the loop. It stays valid for later iterations because reopen() adds no
    // sales or payments.
    const double expected = cash.getActiveSessionSales().amount(kShiftExpectedCash);
    for (auto _ : state) {
        if (!cash.closeCashSession(QStringLiteral("Caja"), QString(), expected, expected).closed) {
            // Marks the run as failed. The return is needed as well, since the loop body would
            // otherwise go on and reopen a session that was not closed.
            state.SkipWithError("the close did not store");
            return;
        }
        // The reopening write is preparation for the next close, so the clock is stopped around
        // it.
        state.PauseTiming();
        reopen(s);
        state.ResumeTiming();
    }
}
// A single iteration per repetition gives 31 separate samples; with an odd count the median is one
// of the measured times.
BENCHMARK(BM_CloseCashSession)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(31)
    ->ReportAggregatesOnly(true);

} // namespace

// No widgets are used here, so QCoreApplication is enough. The shop itself is filled later, by the
// first benchmark that asks for it.
int main(int argc, char *argv[])
{
    const BenchClock clock;
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
