// Suppliers and purchases: the account statement of 2,000 movements built and rendered to
// PDF bytes; with 100,000 products, a 30-line purchase booked and a search keystroke of the
// purchase entry's product list.
#include "partners/screens/purchases/PurchaseProductsModel.h"
#include "partners/suppliers/SupplierState.h"
#include "partners/suppliers/SupplierStatement.h"

#include "app/ShellState.h"
#include "catalog/CatalogState.h"
#include "data/CollectionRegistry.h"
#include "data/ProductQueries.h"
#include "data/SupplierQueries.h"
#include "data/UserQueries.h"
#include "data/storage/TableSchema.h"
#include "support/BenchClock.h"
#include "treasury/TreasuryState.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Measures supplier work at three levels: a statement made from lists in memory, purchases
// registered through the repository of a real database, and a list model filtered without any
// screen. The same product generator fills both the database and the model. The purchase benchmark
// builds a whole profile before its timed loop, and the later rounds write to a database that
// already holds the earlier purchases.
constexpr int kProducts = 100000;

// Sets no id. The purchases by id refer to product i as i + 1, so the products have to be stored
// in order, into an empty database.
Product product(int i)
{
    Product p = initProduct();
    p.name = QStringLiteral("Producto %1").arg(i);
    p.barcode = QStringLiteral("779%1").arg(i, 7, 10, QLatin1Char('0'));
    p.companyId = companyIdValue();
    p.price = 100 + i % 1000;
    p.costPrice = 60 + i % 500;
    p.stock = i % 50;
    p.syncId = QStringLiteral("sync-%1").arg(i);
    return p;
}

// An opened profile with 100,000 products, one supplier, an administrator logged in and the
// suppliers' state over it.
class Profile
{
public:
    // Every step relies on the one before: the directory gives the database its path, the
    // collections are registered before the first write, the user is stored before being set as
    // the current one, and the suppliers' state takes references to the other three states.
    Profile() : m_db(Database::open(m_dir.filePath(QStringLiteral("pos_bench.sqlite"))))
    {
        ensureRegisteredCollections(*m_db);
        // All the products and the supplier go in within one transaction, not one for each record.
        m_db->write([&](WriteTxn &txn) {
            for (int i = 0; i < kProducts; ++i) {
                Product p = product(i);
                productCollection(*m_db).put(txn, p);
            }
            m_supplier = initSupplier();
            m_supplier.name = QStringLiteral("Molinos Norte");
            m_supplier.documentNumber = QStringLiteral("30-1");
            supplierCollection(*m_db).put(txn, m_supplier);
        });
        m_shell = std::make_unique<ShellState>(*m_db);
        User admin = initUser();
        admin.name = QStringLiteral("Ana");
        admin.role = QStringLiteral("ADMIN");
        admin.companyId = companyIdValue();
        m_db->write([&](WriteTxn &txn) { userCollection(*m_db).put(txn, admin); });
        m_shell->currentUser().set(admin);
        m_catalog = std::make_unique<CatalogState>(*m_shell);
        m_treasury = std::make_unique<TreasuryState>(*m_shell);
        m_suppliers = std::make_unique<SupplierState>(*m_shell, *m_treasury, *m_catalog);
    }

    const Supplier &supplier() const { return m_supplier; }
    SupplierState &suppliers() { return *m_suppliers; }

private:
    // Members are destroyed from last to first: the states before the shell they refer to, the
    // shell before the database, and the database before the directory that holds its file. Keep
    // this order of declaration.
    QTemporaryDir m_dir;
    std::unique_ptr<Database> m_db;
    Supplier m_supplier;
    std::unique_ptr<ShellState> m_shell;
    std::unique_ptr<CatalogState> m_catalog;
    std::unique_ptr<TreasuryState> m_treasury;
    std::unique_ptr<SupplierState> m_suppliers;
};

void statementOf2000Movements(benchmark::State &state)
{
    Supplier supplier = initSupplier();
    supplier.name = QStringLiteral("Molinos Norte");
    supplier.documentNumber = QStringLiteral("30-71234567-8");
    supplier.balance = 125000;
    QList<PurchaseOrder> purchases;
    QList<SupplierPayment> payments;
    const DateTime start = DateTime::fromLocal(2025, 1, 1, 9, 0);
    for (int i = 0; i < 1000; ++i) {
        PurchaseOrder order;
        // One purchase every seven hours, in microseconds. The last falls 6,993 hours after the
        // start, about 2.5 × 10^13 microseconds, which needs the 64-bit arithmetic.
        order.date = start.addMicroseconds(qint64(i) * 3600 * 1000000LL * 7);
        order.invoiceNumber = QStringLiteral("0001-%1").arg(i, 8, 10, QLatin1Char('0'));
        // Every third purchase, from the first on, is "Contado": 334 of the 1,000. The other 666
        // are on account.
        order.paymentMethod = i % 3 ? QStringLiteral("Cuenta Corriente")
                                    : QStringLiteral("Contado");
        order.total = 1000 + i;
        purchases.append(order);
        SupplierPayment payment;
        // One hour after its purchase and six before the next, so by date the purchases and
        // payments alternate.
        payment.date = order.date.addMicroseconds(3600 * 1000000LL);
        payment.amount = 500 + i;
        payment.note = QStringLiteral("Transferencia");
        payments.append(payment);
    }
    for (auto _ : state) {
        // The rows are built inside the loop too, so the time covers both merging the lists and
        // making the PDF.
        const PdfFile file = supplierStatementPdf(supplier, statementRows(purchases, payments),
                                                  DateTime::now());
        benchmark::DoNotOptimize(file.bytes.size());
    }
}
BENCHMARK(statementOf2000Movements)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Lines of catalogue products by id (as the entry screen makes them), or by name only (as an
// invoice may bring them, which reads every live product's name once).
void bookA30LinePurchase(benchmark::State &state, bool byName)
{
    // Built anew for each repetition, outside the timed loop.
    Profile profile;
    int round = 0;
    for (auto _ : state) {
        PurchaseRequest request;
        request.supplier = profile.supplier();
        request.paymentMethod = QStringLiteral("Cuenta Corriente");
        for (int i = 0; i < 30; ++i) {
            PurchaseItem line;
            // The step of 3,331 spreads the lines over the catalogue: round 0 takes 0, 3331, 6662
            // and so on up to 96599, and round 1 starts at 30. In 20 rounds no product comes up
            // twice.
            const int index = (round * 30 + i * 3331) % kProducts;
            if (!byName)
                line.productId = 1 + index;
            // The stored names begin with a capital P, so this text finds its product only when
            // case is ignored.
            line.productName = QStringLiteral("producto %1").arg(index);
            line.costPrice = 80;
            line.quantity = 2;
            line.subtotal = 160;
            request.lines.append(line);
            // Keeps the total in step with the lines: 30 × 160 = 4,800.
            request.total += 160;
        }
        ++round;
        profile.suppliers().repository().registerPurchase(request);
    }
}
// The flag is byName, so the benchmark called byId passes false.
BENCHMARK_CAPTURE(bookA30LinePurchase, byId, false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(bookA30LinePurchase, byName, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

void searchKeystrokeOver100000Products(benchmark::State &state)
{
    QList<Product> products;
    products.reserve(kProducts);
    for (int i = 0; i < kProducts; ++i)
        products.append(product(i));
    PurchaseProductsModel model;
    model.setProducts(products);
    // "p" and "pr" begin every name, "producto 4" begins 11,111 of them and "producto 45" 1,111.
    // 7790004 begins the barcodes of products 4000 to 4999, and the last, empty text removes the
    // filter.
    const QStringList typed{QStringLiteral("p"),          QStringLiteral("pr"),
                            QStringLiteral("producto 4"), QStringLiteral("producto 45"),
                            QStringLiteral("7790004"),    QString()};
    qsizetype i = 0;
    for (auto _ : state) {
        model.setSearchText(typed[i++ % typed.size()]);
        benchmark::DoNotOptimize(model.rowCount());
    }
}
BENCHMARK(searchKeystrokeOver100000Products)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    const BenchClock clock;
    // Qt reads the variable when the application object is created, so it is set first. A platform
    // chosen in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
