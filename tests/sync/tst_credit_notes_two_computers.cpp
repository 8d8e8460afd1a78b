// Returns and credit notes made through the point of sale's own services on one computer of
// the shop, then synced: each balance, voucher and stock ends the same on both computers.

#include "ShopServices.h"
#include "support/SyncSamples.h"

#include "app/TextFormat.h"
#include "data/VoucherStorage.h"
#include "pos/returns/ExchangeService.h"
#include "sync/SyncLog.h"

#include <QTest>

using namespace samples;

namespace {

// Sells, returns and annuls through the point of sale's services on two computers that sync
// through one cloud, and checks that both end with the same balance, stock and vouchers. A Counter
// wraps one computer's services and reads its database anew at each question. A test first stocks
// the shop with openShop, acts on one or both counters, calls syncBoth and compares with
// expectOnBoth. The last test cuts the cloud off, so that both computers annul the same sale
// without knowing of each other.
const QString kDocument = QStringLiteral("20333333334");
const QString kBarcode = QStringLiteral("779500");

// One computer's point of sale: its shop services and exchange service, every key granted.
struct Counter
{
    explicit Counter(SyncComputer &computer)
        : computer(computer),
          shop(computer),
          exchanges(computer.db(), [](const QString &) { return true; })
    {
    }

    // Read from the database at each call, so the balance is the current one. The client has to
    // exist, which openShop sees to, because the result is dereferenced unchecked.
    Client client()
    {
        Query<Client> query = Collection<Client>(computer.db()).query();
        query.where(QueryCondition::equal(QStringLiteral("documentNumber"), kDocument));
        return *query.first();
    }
    Product product()
    {
        Query<Product> query = Collection<Product>(computer.db()).query();
        query.where(QueryCondition::equal(QStringLiteral("barcode"), kBarcode));
        return *query.first();
    }
    // This computer's own row of the sale. Sales are matched by syncId, since the row id belongs
    // to one database.
    Sale sale(const QString &syncId) { return *computer.bySyncId<Sale>(syncId); }

    // Units of the product sold to the client, on account unless told otherwise, part paid
    // with the voucher when one is given.
    Sale sell(double units, const QString &method = currentAccountMethod(),
              const std::optional<Voucher> &voucher = std::nullopt)
    {
        CartLine line;
        line.product = product();
        line.quantity = units;
        line.unitPrice = line.product.price;
        SaleRequest request;
        request.syncId = newSyncId();
        request.lines = {line};
        // The whole price of the cart, before any voucher. With 4 units at 250 and a voucher of
        // 250, the total is 1000, the voucher pays 250 and 750 goes on account.
        request.total = cartSubtotal(request.lines);
        request.client = client();
        request.paymentMethod = method;
        request.receiptKind = QStringLiteral("Comprobante X (Uso Interno)");
        request.settings = initBusinessProfile();
        if (voucher) {
            request.appliedVoucherCodes = {voucher->code};
            request.vouchersAmount = voucher->remainingAmount;
        }
        const SaleOutcome outcome = QCoro::waitFor(shop.sales().completeSale(request));
        // The function has to return a Sale, so QVERIFY cannot be used here; a sale that fails
        // ends the run with its message.
        if (!outcome.sale)
            qFatal("%s", qPrintable(outcome.outcome.message));
        return *outcome.sale;
    }
    SaleOutcome annul(const Sale &sale)
    {
        // The sale passed in may have been made on the other computer, so its id is looked up here
        // by syncId.
        return shop.sales().createCreditNote(this->sale(*sale.syncId).id, std::nullopt,
                                             annulmentReasons());
    }
    ReturnResult giveBack(const Sale &sale, double units)
    {
        return exchanges.returnUnits(this->sale(*sale.syncId).id, {{0, units}});
    }

    double balance() { return client().balance; }
    double stock() { return product().stock; }
    // The rest of the client's vouchers that can still be spent.
    double vouchersLeft()
    {
        double left = 0;
        for (const Voucher &voucher : computer.all<Voucher>()) {
            if (voucher.clientId == client().id && !voucher.isUsed)
                left += voucher.remainingAmount;
        }
        return left;
    }

    // Only a reference: the TwoComputers that owns the computer has to outlive the counter.
    SyncComputer &computer;
    ShopServices shop;
    ExchangeService exchanges;
};

} // namespace

class CreditNotesTwoComputersTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TwoComputers> shop;
    std::unique_ptr<Counter> atA;
    std::unique_ptr<Counter> atB;

    void syncBoth() { shop->syncBoth(); }

    // Both computers hold the client and the product at that price, 10 in stock.
    void openShop(double price)
    {
        shop->a.store(client(kDocument));
        Product made = product(kBarcode, 10);
        made.price = price;
        // Stored on A alone; B receives the client and the product through the sync that follows.
        shop->a.store(made);
        syncBoth();
    }

    void expectOnBoth(double balance, double stock, double vouchersLeft)
    {
        for (Counter *counter : {atA.get(), atB.get()}) {
            QCOMPARE(counter->balance(), balance);
            QCOMPARE(counter->stock(), stock);
            QCOMPARE(counter->vouchersLeft(), vouchersLeft);
        }
        // Nothing may be left waiting to be sent either, so equal figures are not just a moment in
        // an unfinished sync.
        QCOMPARE(countPendingRecords(shop->a.db()).size(), 0);
        QCOMPARE(countPendingRecords(shop->b.db()).size(), 0);
    }

private Q_SLOTS:
    void init()
    {
        shop = std::make_unique<TwoComputers>();
        atA = std::make_unique<Counter>(shop->a);
        atB = std::make_unique<Counter>(shop->b);
    }

    void cleanup()
    {
        // The counters hold references into shop, so they go before it.
        atA.reset();
        atB.reset();
        shop.reset();
    }

    void returnsOnAccountReachBothComputers()
    {
        openShop(250);
        const Sale sale = atA->sell(4);
        syncBoth();
        // 4 units at 250 make a debt of 1000 and leave 10 - 4 = 6 in stock.
        expectOnBoth(1000, 6, 0);

        QCOMPARE(atA->giveBack(sale, 1).accountCredit, 250.0);
        syncBoth();
        expectOnBoth(750, 7, 0);

        // B returns a unit of a sale that it knows only through the sync; the debt falls from 750
        // to 500 and the stock rises to 8.
        QCOMPARE(atB->giveBack(sale, 1).accountCredit, 250.0);
        syncBoth();
        expectOnBoth(500, 8, 0);
    }

    void voucherPaidNoteCreditsTheSameOnBoth()
    {
        openShop(250);
        // The client's voucher comes from a unit it gave back.
        const Sale first = atA->sell(1, QStringLiteral("Efectivo"));
        // The sale was paid in cash, so the unit given back yields a voucher of 250 and no account
        // credit. The stock is 10 again.
        const Voucher voucher = *atA->giveBack(first, 1).voucher;
        const Sale sale = atA->sell(4, currentAccountMethod(), voucher);
        syncBoth();
        expectOnBoth(750, 6, 0);

        // The note undoes each part of the payment in kind: the 750 on account is cleared and the
        // 250 paid by voucher comes back as a new voucher.
        const SaleOutcome note = atA->annul(sale);
        QCOMPARE(note.voucher->amount, 250.0);
        syncBoth();
        expectOnBoth(0, 10, 250);
    }

    void sameSaleAnnulledOnBothCountsOnce_data()
    {
        QTest::addColumn<bool>("withVoucher");
        QTest::newRow("on account") << false;
        QTest::newRow("on account, part paid with a voucher") << true;
    }

    void sameSaleAnnulledOnBothCountsOnce()
    {
        QFETCH(bool, withVoucher);
        openShop(500);
        std::optional<Voucher> voucher;
        if (withVoucher) {
            const Sale first = atA->sell(1, QStringLiteral("Efectivo"));
            voucher = atA->giveBack(first, 1).voucher;
        }
        const Sale sale = atA->sell(2, currentAccountMethod(), voucher);
        syncBoth();
        // 2 units at 500 make 1000, of which the voucher, when there is one, pays 500.
        const double owed = withVoucher ? 500 : 1000;
        expectOnBoth(owed, 8, 0);

        // With the cloud down neither computer hears of the other's note, so both annulments are
        // accepted.
        shop->cloud.setDown(true);
        QVERIFY(atA->annul(sale).sale);
        QVERIFY(atB->annul(sale).sale);
        for (Counter *counter : {atA.get(), atB.get()}) {
            QCOMPARE(counter->balance(), 0.0);
            QCOMPARE(counter->stock(), 10.0);
        }
        shop->cloud.setDown(false);
        syncBoth();
        // Had both notes counted, the stock would be 12 and the debt below zero; with a voucher,
        // 1000 would be left to spend instead of 500.
        expectOnBoth(0, 10, withVoucher ? 500 : 0);

        for (Counter *counter : {atA.get(), atB.get()}) {
            const Sale here = counter->sale(*sale.syncId);
            QList<Sale> notes;
            for (const Sale &stored : counter->computer.all<Sale>()) {
                if (stored.creditedSaleSyncId == sale.syncId)
                    notes << stored;
            }
            // Both notes stay on record on each computer, although only one of them has an effect.
            QCOMPARE(notes.size(), 2);
            // The note pulled from the other computer is the later one here.
            const QString warning =
                QStringLiteral(
                    "La venta #%1 (%2) fue anulada en dos computadoras; la nota NC-X #%3 "
                    "no devolvió stock ni saldo.")
                    .arg(here.id)
                    .arg(dateTimeText(here.date))
                    .arg(notes.last().id);
            // The expected text carries this computer's own ids, so it is built anew for each
            // counter and looked for in that computer's log, where other entries may stand beside
            // it.
            const QList<SyncLogEntry> log = readSyncLog(shop->home.preferences(),
                                                        counter->computer.profileId());
            QVERIFY(std::any_of(log.cbegin(), log.cend(), [&](const SyncLogEntry &entry) {
                return entry.isWarning && entry.message == warning;
            }));
        }
    }
};

QTEST_GUILESS_MAIN(CreditNotesTwoComputersTest)
#include "tst_credit_notes_two_computers.moc"
