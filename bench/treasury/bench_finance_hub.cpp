// Finance hub benchmark: "Actualizar Datos" with each tab shown, over 10,000 clients (500
// owing), 2,000 suppliers (1,000 owed), 20,000 expenses, 20,000 card coupons, 5,000 cheques
// and 5,000 due purchase orders. A run is the refresh and the selected tab painted again.
#include "treasury/screens/finance/FinanceHubScreen.h"
#include "treasury/TreasuryState.h"
#include "treasury/finance/FinanceHubState.h"

#include "app/ShellState.h"
#include "data/CardTransactionQueries.h"
#include "data/CheckRecordQueries.h"
#include "data/ClientQueries.h"
#include "data/CollectionRegistry.h"
#include "data/OperatingExpenseQueries.h"
#include "data/PurchaseOrderQueries.h"
#include "data/SupplierQueries.h"
#include "data/UserQueries.h"
#include "support/BenchClock.h"
#include "ui/ChangeCounter.h"

#include <QApplication>
#include <QTabWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Microseconds in one day. The qint64 type makes products such as (i % 400) * kDayUs run in 64
// bits; the constant alone is already past the int range.
constexpr qint64 kDayUs = 86'400'000'000;

// Writes every record in one transaction and derives each value from the loop index, so each
// process measures the same data. The single user stored at the end is the one Hub() takes as
// current user.
void fill(Database &db)
{
    // The same day that main() gives to BenchClock, so negative offsets below fall before the
    // benchmark's day and positive ones after it.
    const DateTime start = DateTime::fromLocal(2026, 6, 10);
    db.write([&](WriteTxn &txn) {
        for (int i = 0; i < 10000; ++i) {
            Client client = initClient();
            client.name = QStringLiteral("Cliente %1").arg(i);
            client.documentNumber = QString::number(20000000 + i);
            client.accountType = QStringLiteral("Consumidor Final");
            client.defaultInvoiceType = QStringLiteral("Ticket");
            client.phone = QStringLiteral("351 555-%1").arg(i);
            // Every twentieth client owes: i = 0 owes 100, i = 20 owes 120, i = 21 nothing.
            client.balance = i % 20 == 0 ? 100 + i : 0;
            clientCollection(db).put(txn, client);
        }
        for (int i = 0; i < 2000; ++i) {
            Supplier supplier = initSupplier();
            supplier.name = QStringLiteral("Proveedor %1").arg(i);
            supplier.documentNumber = QString::number(30000000 + i);
            supplier.balance = i % 2 == 0 ? 1000 + i : 0;
            supplierCollection(db).put(txn, supplier);
        }
        for (int i = 0; i < 20000; ++i) {
            OperatingExpense expense = initOperatingExpense();
            expense.amount = 10 + i % 90;
            expense.category = i % 3 ? QStringLiteral("Varios") : QStringLiteral("Alquiler");
            expense.description = QStringLiteral("Gasto %1").arg(i);
            // The minus applies to the remainder, so the dates run back from the start day: i =
            // 399 is 399 days earlier and i = 400 is the start day again. That puts 50 expenses on
            // each of 400 days.
            expense.date = start.addMicroseconds(-(i % 400) * kDayUs);
            expense.paymentMethod = QStringLiteral("Efectivo");
            operatingExpenseCollection(db).put(txn, expense);

            CardTransaction coupon = initCardTransaction();
            // Multiples of 3 are settled, which gives 6,667 settled coupons and 13,333 pending
            // ones.
            coupon.status = i % 3 == 0 ? QStringLiteral("settled") : QStringLiteral("pending");
            coupon.cardBrand = QStringLiteral("Visa");
            coupon.cardType = i % 2 ? QStringLiteral("Crédito") : QStringLiteral("Débito");
            coupon.grossAmount = 100 + i % 50;
            coupon.commissionAmount = 2;
            coupon.commissionRate = 1.8;
            coupon.netAmount = coupon.grossAmount - 2;
            coupon.installments = i % 6 + 1;
            coupon.transactionDate = start.addMicroseconds(-(i % 60) * kDayUs);
            // 31 and 60 share no factor, so the settlement days are scattered over offsets 0 to 59
            // instead of rising with i: i = 1 gives 31 days, i = 2 gives 2.
            coupon.estimatedSettlementDate = start.addMicroseconds((i * 31 % 60) * kDayUs);
            cardTransactionCollection(db).put(txn, coupon);
        }
        for (int i = 0; i < 5000; ++i) {
            CheckRecord cheque;
            cheque.amount = 1000 + i;
            cheque.bank = QStringLiteral("Galicia");
            cheque.checkNumber = QString::number(100000 + i);
            cheque.issuerName = QStringLiteral("Emisor %1").arg(i);
            cheque.checkType = i % 4 == 0 ? CheckType::Own : CheckType::ThirdParty;
            // The remainder keeps the cast below kCheckStatusMemberCount, so the cheques take the
            // statuses in turn.
            cheque.status = CheckStatus(i % kCheckStatusMemberCount);
            cheque.issueDate = start;
            // Scatters payment dates over a year: i = 1 gives 7919 % 365 = 254 days, i = 2 gives
            // 143.
            cheque.paymentDate = start.addMicroseconds((i * 7919 % 365) * kDayUs);
            if (i % 5 == 0)
                cheque.taxAmount = 12;
            checkRecordCollection(db).put(txn, cheque);

            PurchaseOrder order;
            order.date = start;
            // Runs from 1 to 2,000, which matches the suppliers stored above as long as the new
            // database numbers them from 1.
            order.supplierId = i % 2000 + 1;
            order.supplierName = QStringLiteral("Proveedor");
            order.paymentMethod = QStringLiteral("Cuenta Corriente");
            order.total = 500 + i;
            order.invoiceNumber = QStringLiteral("A-%1").arg(i);
            // i = 1 falls due after 129 days and i = 2 after 58. The product is computed in int
            // and peaks at 523,540,271 here; from i = 20,506 on it would overflow.
            order.dueDate = start.addMicroseconds((i * 104729 % 200) * kDayUs);
            purchaseOrderCollection(db).put(txn, order);
        }
        User admin = initUser();
        admin.name = QStringLiteral("Administrador");
        admin.email = QStringLiteral("admin@negocio.test");
        admin.role = QStringLiteral("ADMIN");
        admin.companyId = companyIdValue();
        userCollection(db).put(txn, admin);
    });
}

// Members stand in the order they depend on each other: each object is built from the ones above
// it, and destruction in reverse order would take the screen down first.
struct Hub
{
    QTemporaryDir dir;
    std::unique_ptr<Database> db;
    std::unique_ptr<ShellState> shell;
    std::unique_ptr<TreasuryState> treasury;
    std::unique_ptr<FinanceHubState> state;
    ChangeCounter changes;
    std::unique_ptr<FinanceHubScreen> screen;

    Hub()
    {
        db = Database::open(dir.filePath(QStringLiteral("pos_bench.sqlite")));
        // The collections must be registered before fill() writes to them.
        ensureRegisteredCollections(*db);
        fill(*db);
        shell = std::make_unique<ShellState>(*db);
        shell->roles().seedDefaultRoles();
        // first() is dereferenced without a test, so fill() must have stored a user by now.
        shell->currentUser().set(*userCollection(*db).query().first());
        treasury = std::make_unique<TreasuryState>(*shell);
        state = std::make_unique<FinanceHubState>(*treasury);
        screen = std::make_unique<FinanceHubScreen>(ShellPageContext{*shell, changes, [](int) {}},
                                                    *state);
        screen->resize(1280, 800);
        screen->show();
        // Handles the pending show and paint events here, so that the first display is not counted
        // in a measured run.
        QApplication::processEvents();
    }
};

// Built on the first call, which comes from a benchmark and so after main() has made the
// QApplication that widgets need. The object is not deleted, so no widget is destroyed at exit
// after the application is gone. All tabs and repetitions share it.
Hub &hub()
{
    static Hub *opened = new Hub;
    return *opened;
}

void BM_RefreshFinanceHub(benchmark::State &state)
{
    Hub &h = hub();
    const auto tab = FinanceHubTab(state.range(0));
    // Switching the tab and handling its events happens before the loop, so only the refresh and
    // repaint are timed.
    h.screen->showTab(tab);
    QApplication::processEvents();
    // Found by object name, which must stay the same as the one set on the screen's tab widget.
    auto *tabs = h.screen->findChild<QTabWidget *>(QStringLiteral("financeTabs"));
    for (auto _ : state) {
        refreshFinanceHub(*h.treasury);
        QApplication::processEvents();
        // repaint() paints at once; update() would only queue the paint, which could then fall
        // outside the measured time.
        tabs->currentWidget()->repaint();
    }
    state.SetLabel(financeHubTabLabel(tab).toStdString());
}
// DenseRange includes its upper end, so each tab index from 0 to the count minus one gets its own
// run. One iteration times 15 repetitions makes each refresh a separate sample, of which only the
// aggregates are printed.
BENCHMARK(BM_RefreshFinanceHub)
    ->DenseRange(0, kFinanceHubTabCount - 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char *argv[])
{
    // Noon of the day the hub is opened on.
    const BenchClock clock(DateTime::fromLocal(2026, 6, 10, 12, 0));
    // Qt reads this variable while QApplication is constructed, so it has to be set first. With it
    // the benchmark runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
