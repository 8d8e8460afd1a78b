// The counter after "CONFIRMAR Y COBRAR": a 20-line X receipt in cash, with 100,000 products
// loaded, from the click to the empty cart with the search focused (the sale's write, the
// re-read of the sold products and the reset screen). The same as a Factura B that ARCA
// authorises at once, whose pending file is written before the request (checked), with the
// request and with the answer (both fsynced) and removed after the commit; and that file's
// work alone, for a 20-line sale.
#include "pos/promotions/ActivePromotions.h"
#include "pos/cart/PosState.h"
#include "pos/sales/AfterSalePushes.h"
#include "pos/sales/InvoiceAuthorizer.h"
#include "pos/sales/PendingReceiptJournal.h"
#include "pos/sales/SalesService.h"
#include "pos/screens/cart/PosScreen.h"
#include "pos/screens/cart/ProductSearchPane.h"
#include "pos/screens/checkout/CheckoutDialog.h"
#include "pos/screens/checkout/CheckoutOpening.h"

#include "app/ShellState.h"
#include "catalog/LiveProducts.h"
#include "data/BusinessProfileQueries.h"
#include "data/CashRegisterQueries.h"
#include "data/CollectionRegistry.h"
#include "data/ProductQueries.h"
#include "data/UserQueries.h"
#include "support/BenchClock.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

constexpr int kProducts = 100000;
constexpr int kReceiptLines = 20;

// An ARCA that authorises every request at once, kept in the journal as the client does.
class InstantArca final : public InvoiceAuthorizer
{
public:
    // Contains no co_await, so the task never waits for anything; what remains of the cost is the
    // journal's two writes.
    QCoro::Task<InvoiceAuthorization> requestCae(BusinessProfile issuer, CaeRequest request,
                                                 CaeJournal &journal) override
    {
        SentCaeRequest sent;
        sent.fields.pointOfSale = issuer.pointOfSale.value_or(1);
        sent.fields.receiptType = request.receiptType;
        // Numbers rise by one with each request, also when the journal then refuses it.
        sent.fields.number = ++m_number;
        sent.fields.amounts.total = request.total;
        InvoiceAuthorization answer;
        // A returned text is a refusal: the request could not be kept, so no authorisation is
        // given and the text goes back as the error.
        if (const std::optional<QString> refusal = journal.keepRequest(sent)) {
            answer.result.error = refusal;
            co_return answer;
        }
        // Filled by position, so the values must follow the order of the result's members.
        answer.result = {true,
                         QStringLiteral("75000000000042"),
                         DateTime::now().toLocalQDateTime().date().addDays(10),
                         m_number,
                         sent.fields.pointOfSale,
                         QStringLiteral("https://qr.example/?p=a"),
                         {}};
        answer.pointOfSale = sent.fields.pointOfSale;
        // Written before the task completes, so the caller gets the answer only after the journal
        // has been handed it.
        journal.keepAuthorisation(sent, answer.result);
        co_return answer;
    }
    QCoro::Task<UnansweredResolution> resolveUnanswered(BusinessProfile, SentCaeRequest,
                                                        CaeJournal &) override
    {
        co_return {};
    }
    bool awaitsAnswer(const SentCaeRequest &) const override { return false; }
    QString lastArcaReport() const override { return {}; }

private:
    qint64 m_number = 0;
};

// The pushes to the web store and the marketplace, which no product here is linked to.
class NoPushes final : public AfterSalePushes
{
};

Product product(int i)
{
    Product p = initProduct();
    p.name = QStringLiteral("Producto %1").arg(i);
    p.barcode = QStringLiteral("779%1").arg(i, 7, 10, QLatin1Char('0'));
    p.companyId = companyIdValue();
    p.price = 100 + i % 900;
    // Far more than the benchmark's 30 sales in one database take, so stock never decides the
    // outcome.
    p.stock = 1'000'000;
    p.vatRate = 21;
    return p;
}

void confirmAReceipt(benchmark::State &state, const QString &receiptKind)
{
    QTemporaryDir dir;
    std::unique_ptr<Database> db = Database::open(dir.filePath(QStringLiteral("pos_bench.sqlite")));
    ensureRegisteredCollections(*db);
    db->write([&](WriteTxn &txn) {
        for (int i = 0; i < kProducts; ++i) {
            Product p = product(i);
            productCollection(*db).put(txn, p);
        }
        CashRegister cash = initCashRegister();
        cash.status = QStringLiteral("OPEN");
        cash.openedAt = DateTime::now();
        cash.initialAmount = 0;
        cashRegisterCollection(*db).put(txn, cash);
    });
    User admin = initUser();
    admin.name = QStringLiteral("Admin");
    admin.role = QStringLiteral("ADMIN");
    admin.companyId = companyIdValue();
    db->write([&](WriteTxn &txn) { userCollection(*db).put(txn, admin); });
    // Stored for both receipt kinds, so the X receipt runs under the same billing settings as the
    // Factura B.
    BusinessProfile settings = initBusinessProfile();
    settings.businessName = QStringLiteral("Mi Negocio");
    settings.taxId = QStringLiteral("20-12345678-6");
    settings.vatCondition = QStringLiteral("Responsable Inscripto");
    settings.enableArcaBilling = true;
    settings.pointOfSale = 1;
    db->write([&](WriteTxn &txn) { businessProfileCollection(*db).put(txn, settings); });

    ShellState shell(*db);
    // The global pointer refers to a local object, so it is cleared at the end of this function,
    // before the shell is destroyed.
    ShellState::setInstance(&shell);
    shell.currentUser().set(admin);
    ActivePromotions promotions(*db);
    LiveProducts live(*db);
    PosState pos(*db, shell.currentUser(), promotions);
    InstantArca arca;
    NoPushes pushes;
    // The callbacks ask the shell at each call instead of keeping a copy of the user or the
    // permissions, so the shell must outlive the service. The pending files go to a folder inside
    // the temporary directory.
    SalesService sales(*db, [&](const QString &key) { return shell.permissions().hasPermission(key); },
                       [&] { return shell.currentUser().value(); }, arca, &pushes, dir.filePath(QStringLiteral("p")));
    // The hooks have to be installed before the loop calls openCheckout through them.
    installCheckout(pos.hooks(), {&shell, &sales, &live, storedVoucherLookup(*db)});
    PosScreen screen(shell, pos, live);
    screen.resize(1100, 700);
    screen.show();
    // Called for its effect of loading the list, which held() then gives without a copy.
    live.value();
    QLineEdit *search = screen.findChild<QLineEdit *>(QStringLiteral("productSearchField"));
    const QList<Product> &products = *live.held();

    int sale = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Twenty different products, so the cart gets 20 separate lines: the first sale takes 0,
        // 4999, 9998 and so on up to 94981, the next starts at 20. The 30 sales share no product.
        for (int i = 0; i < kReceiptLines; ++i)
            pos.cart().addToCart(products[(sale * kReceiptLines + i * 4999) % kProducts]);
        ++sale;
        // The lookup below counts on this call returning with the dialog already created under the
        // screen.
        pos.hooks().openCheckout(screen);
        auto *dialog = screen.findChild<CheckoutDialog *>();
        // The text must equal an entry of the list; in a list that cannot be edited, any other
        // text leaves the selection as it was.
        dialog->findChild<QComboBox *>(QStringLiteral("receiptKindList"))
            ->setCurrentText(receiptKind);
        auto *confirm = dialog->findChild<QPushButton *>(QStringLiteral("confirmPaymentButton"));
        state.ResumeTiming();
        confirm->click();
        // Both conditions count: an empty cart alone does not yet mean that the cashier can type
        // the next product.
        while (!pos.cart().lines().isEmpty() || screen.focusWidget() != search)
            QCoreApplication::processEvents();
        state.PauseTiming();
        QCoreApplication::processEvents();
        // Deletions asked for with deleteLater can stay pending after processEvents. Delivering
        // them here, outside the measured time, keeps an old dialog from being found by the next
        // sale's findChild.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    // The sales update products in the live list but must not drop any, so the run is marked as
    // failed if the count has changed.
    if (live.held()->size() != kProducts)
        state.SkipWithError("the live products lost some");
    ShellState::setInstance(nullptr);
}
void confirmAnXReceipt(benchmark::State &state)
{
    confirmAReceipt(state, QStringLiteral("Comprobante X (Uso Interno)"));
}
BENCHMARK(confirmAnXReceipt)->Unit(benchmark::kMillisecond)->Iterations(30)->Repetitions(3)->ReportAggregatesOnly(true);

void confirmAFacturaB(benchmark::State &state)
{
    confirmAReceipt(state, QStringLiteral("Factura B"));
}

void keepAFacturaBOnDisk(benchmark::State &state)
{
    QTemporaryDir dir;
    std::unique_ptr<Database> db = Database::open(dir.filePath(QStringLiteral("pos_bench.sqlite")));
    // Works on its own folder in a temporary directory. No products or collections are set up,
    // because no sale is committed here.
    const PendingSaleWrites files(*db, dir.filePath(QStringLiteral("pendientes")));
    PreparedSale prepared;
    prepared.sale = initSale();
    prepared.sale.date = DateTime::now();
    prepared.sale.invoiceLetter = QStringLiteral("B");
    prepared.sale.invoiceType = 6;
    for (int i = 0; i < kReceiptLines; ++i) {
        SaleItem item = initSaleItem();
        item.productId = i + 1;
        item.productName = product(i).name;
        item.quantity = 1;
        // Each line is 100 net plus 21 of VAT at 21%, so 20 lines total 2,420.
        item.unitPrice = item.subtotal = 121;
        item.vatRate = 21;
        item.netAmount = 100;
        item.vatAmount = 21;
        prepared.sale.items.append(item);
    }
    prepared.sale.total = 121.0 * kReceiptLines;
    SentCaeRequest sent;
    sent.fields.receiptType = 6;
    sent.fields.amounts.total = prepared.sale.total;
    const CaeResult answer{
        true, QStringLiteral("75000000000042"), QDate::currentDate(), 1, 1, QString(), {}};
    qint64 sale = 0;
    for (auto _ : state) {
        // A new id for every round gives each sale its own pending record, and the removal below
        // uses the same id.
        prepared.sale.syncId = QStringLiteral("venta-%1").arg(++sale);
        sent.fields.number = sale;
        PendingReceiptJournal journal(files, PendingReceipt{prepared, prepared.sale.total, {}});
        // The results read in opposite ways: keep and keepRequest give something only on failure,
        // while keepAuthorisation gives true on success. The first failure skips the writes after
        // it.
        if (journal.keep() || journal.keepRequest(sent) || !journal.keepAuthorisation(sent, answer))
            state.SkipWithError("the pending file was not written");
        files.remove(*prepared.sale.syncId);
    }
}
BENCHMARK(keepAFacturaBOnDisk)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(100)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(confirmAFacturaB)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    const BenchClock clock;
    // Set before the application object, which reads it. Widgets need a QApplication, not just a
    // QGuiApplication.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
