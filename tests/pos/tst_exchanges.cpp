/*
 * Runs real sales through the sales fixture, returns units of them with ExchangeService, and
 * checks what the database, the live product list and the callbacks hold afterwards. A return
 * names the sale by id and gives pairs of line index and units, so a test that needs a special
 * sale edits it and stores it before asking. The credit goes to the client's account, to a new
 * voucher or to both, depending on how the sale was paid. Two tests also drive SaleExchangeDialog,
 * whose success window is modal and has to be answered from a timer queued before the click.
 */
#include "support/SalesTestFixture.h"

#include "catalog/LiveProducts.h"
#include "data/BalanceAdjustmentStorage.h"
#include "pos/returns/ExchangeService.h"
#include "pos/screens/returns/SaleExchangeDialog.h"

#include "support/ProductSamples.h"
#include "support/RecordingPrintSink.h"
#include "support/ShellStateFixture.h"
#include "support/WidgetDriver.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QTest>

namespace {

// The sales fixture with an exchange service over its database and permissions, which
// re-reads the products it moved in a live list.
struct ExchangeFixture : SalesTestFixture
{
    // Comes before the service because the service's last callback refreshes it; both work on the
    // same database.
    LiveProducts live{db()};
    // The callbacks capture this and look at the fixture when they are called, so a key added to
    // or removed from granted() counts from the next return on, without building the service
    // again.
    ExchangeService exchanges{db(), [this](const QString &key) { return granted().contains(key); },
                              [this](const QList<qint64> &ids) { told.append(ids); },
                              [this](const QList<qint64> &ids) { live.refreshProducts(ids); }};
    // One inner list per call of the callback, so {{sale.id}} means a single call that named a
    // single sale.
    QList<QList<qint64>> told;

    // The product's stock and its variants' as the live list holds them.
    QList<double> liveStocks(const Product &product)
    {
        // The product's own stock comes first, then its variants in their order: {3, 3, 0} is a
        // total of 3 made of 3 and 0. A product that is not in the list gives an empty list, which
        // fails a comparison instead of passing as stock 0.
        for (const Product &p : live.value()) {
            if (p.id != product.id)
                continue;
            QList<double> stocks{p.stock};
            for (const ProductVariant &v : p.variants.value_or(QList<ProductVariant>()))
                stocks << v.stock;
            return stocks;
        }
        return {};
    }

    // Reads the sale again from the database, since the copies the tests hold do not follow a
    // return. The result is dereferenced unchecked, so the id must be that of a stored sale.
    Sale storedSale(qint64 id) { return *saleCollection(db()).get(id); }
};

} // namespace

// Each slot builds its own fixture on the stack, so no sale, voucher or permission carries over
// from one test to the next.
class ExchangesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void returnsWhatWasPaidForAVoucher();
    void refusesMoreThanIsLeftAcrossScreens();
    void fullReturnMarksTheSaleReturned();
    void variantLineGoesBackToItsVariant();
    void lineWithoutProductChangesNoStock();
    void currentAccountFirstLowersTheBalance();
    void voucherPaidPartComesBackAsAVoucher();
    void failedWriteStoresNothingAndRetryReturnsOnce();
    void refusedWithoutRefundKeyOrForACreditNote();
    void screenStepsWithinWhatIsLeftAndPrintsTheVoucher();
};

void ExchangesTest::returnsWhatWasPaidForAVoucher()
{
    // Four units at 25 make a line of 100 and take the stock from 10 to 6.
    ExchangeFixture f;
    const Product yerba = f.product(QStringLiteral("Yerba"), 25, 10);
    Sale sale = *f.complete(xReceipt({cartLine(yerba, 4)})).sale;
    // The line was paid less than its price: 100 less a 20 discount.
    sale.items[0].discountAmount = 20;
    // returnUnits receives only the id, so the discount has to be in the database before the call
    // to have an effect.
    f.store(sale);
    QCOMPARE(f.liveStocks(yerba), QList<double>{6});

    const ReturnResult result = f.exchanges.returnUnits(sale.id, {{0, 1}});
    QVERIFY2(result.outcome.succeeded, qPrintable(result.outcome.message));
    // The credit follows what was paid: (100 - 20) / 4 = 20 a unit, not the price of 25.
    QCOMPARE(result.credit, 20.0);
    QVERIFY(result.voucher);
    const Voucher voucher = f.all<Voucher>().first();
    QCOMPARE(voucher.amount, 20.0);
    QCOMPARE(voucher.remainingAmount, 20.0);
    QVERIFY(QRegularExpression(QStringLiteral("^VCH-[0-9A-F]{8}$")).match(voucher.code).hasMatch());
    // Exactly 30 days in microseconds. The LL suffix keeps the product in 64 bits, as
    // 2,592,000,000,000 does not fit a 32-bit int. Comparing the difference leaves the time of the
    // run out of it.
    QCOMPARE(voucher.expiryDate.microsecondsSinceEpoch()
                 - voucher.issueDate.microsecondsSinceEpoch(),
             30LL * 24 * 3600 * 1000000);
    QCOMPARE(voucher.saleIdOrigin, std::optional<qint64>(sale.id));
    QCOMPARE(f.stored(yerba).stock, 7.0);
    QCOMPARE(f.liveStocks(yerba), QList<double>{7});
    const Sale after = f.storedSale(sale.id);
    QCOMPARE(after.items[0].returnedQuantity, 1.0);
    // One of four units is back, so the sale is partly returned and not yet returned. It must also
    // lose its synced mark, because the stored row has changed.
    QVERIFY(after.hasPartialReturn);
    QVERIFY(!after.isReturned);
    QVERIFY(!after.isSynced);
    QCOMPARE(f.told, (QList<QList<qint64>>{{sale.id}}));
}

void ExchangesTest::refusesMoreThanIsLeftAcrossScreens()
{
    ExchangeFixture f;
    Sale sale =
        *f.complete(xReceipt({cartLine(f.product(QStringLiteral("Mate"), 10, 10), 3)})).sale;
    // One of the three units is already back, which leaves two.
    sale.items[0].returnedQuantity = 1;
    f.store(sale);
    // Three is no more than was sold but exceeds the two left, so the limit is the quantity less
    // what was returned before.
    QVERIFY(!f.exchanges.returnUnits(sale.id, {{0, 3}}).outcome.succeeded);
    // Two screens opened on the same sale: the second one's choice no longer fits.
    QVERIFY(f.exchanges.returnUnits(sale.id, {{0, 2}}).outcome.succeeded);
    const ReturnResult second = f.exchanges.returnUnits(sale.id, {{0, 2}});
    QVERIFY(!second.outcome.succeeded);
    // 1 + 2 = 3: the refused calls added nothing, and the one voucher belongs to the accepted
    // return.
    QCOMPARE(f.storedSale(sale.id).items[0].returnedQuantity, 3.0);
    QCOMPARE(f.all<Voucher>().size(), 1);
}

void ExchangesTest::fullReturnMarksTheSaleReturned()
{
    ExchangeFixture f;
    const Sale sale =
        *f.complete(xReceipt({cartLine(f.product(QStringLiteral("Mate"), 10, 10), 2),
                              cartLine(f.product(QStringLiteral("Termo"), 50, 3), 1)}))
             .sale;
    // Both lines go in one call and give one credit: 2 x 10 + 1 x 50 = 70. With no unit left on
    // either line the sale counts as returned, and a further unit is refused.
    QVERIFY(f.exchanges.returnUnits(sale.id, {{0, 2}, {1, 1}}).outcome.succeeded);
    QVERIFY(f.storedSale(sale.id).isReturned);
    QCOMPARE(f.all<Voucher>().first().amount, 70.0);
    QVERIFY(!f.exchanges.returnUnits(sale.id, {{0, 1}}).outcome.succeeded);
}

void ExchangesTest::variantLineGoesBackToItsVariant()
{
    ExchangeFixture f;
    // The product's own stock is the sum of its variants, 3 + 2 = 5, and has to stay so after the
    // sale and after the return.
    const Product shirt =
        f.variantProduct(QStringLiteral("Remera"),
                         {variant(QStringLiteral("ROJA"), 3), variant(QStringLiteral("AZUL"), 2)});
    // Sells both units of the second variant, which leaves 0 there and 3 in the product as a
    // whole.
    const Sale sale = *f.complete(xReceipt({cartLine(shirt, 2, shirt.variants->at(1))})).sale;
    QCOMPARE(f.stored(shirt).variants->at(1).stock, 0.0);
    QCOMPARE(f.liveStocks(shirt), (QList<double>{3, 3, 0}));
    QVERIFY(f.exchanges.returnUnits(sale.id, {{0, 1}}).outcome.succeeded);
    const Product after = f.stored(shirt);
    // The first variant must not move: the unit goes to the variant the line names, and the total
    // follows with 3 + 1 = 4.
    QCOMPARE(after.variants->at(0).stock, 3.0);
    QCOMPARE(after.variants->at(1).stock, 1.0);
    QCOMPARE(after.stock, 4.0);
    // The screens' one live list shows it without a reload.
    QCOMPARE(f.liveStocks(shirt), (QList<double>{4, 3, 1}));
}

void ExchangesTest::lineWithoutProductChangesNoStock()
{
    ExchangeFixture f;
    const Product mate = f.product(QStringLiteral("Mate"), 10, 10);
    Sale sale = *f.complete(xReceipt({cartLine(mate, 2)})).sale;
    // The line keeps its price and quantity but no longer points to a product, so there is no
    // stock to put the unit back into.
    sale.items[0].productId.reset();
    f.store(sale);
    // Counted after the sale, so that movements written by the sale itself are part of the
    // baseline.
    const qsizetype movements = f.all<StockMovement>().size();
    QVERIFY(f.exchanges.returnUnits(sale.id, {{0, 1}}).outcome.succeeded);
    QCOMPARE(f.all<StockMovement>().size(), movements);
    // Still 10 - 2 = 8, although the line records the returned unit and the return succeeds.
    QCOMPARE(f.stored(mate).stock, 8.0);
    QCOMPARE(f.storedSale(sale.id).items[0].returnedQuantity, 1.0);
}

void ExchangesTest::currentAccountFirstLowersTheBalance()
{
    ExchangeFixture f;
    const Client client = f.client(QStringLiteral("Carla"));
    // Two units at 100, all on account, so the client owes 200 before the first return.
    SaleRequest request = xReceipt({cartLine(f.product(QStringLiteral("Yerba"), 100, 5), 2)});
    request.client = client;
    request.paymentMethod = currentAccountMethod();
    const Sale sale = *f.complete(request).sale;
    QCOMPARE(f.stored(client).balance, 200.0);

    // Unpaid: the balance falls and no voucher is made.
    ReturnResult unpaid = f.exchanges.returnUnits(sale.id, {{0, 1}});
    QCOMPARE(unpaid.accountCredit, 100.0);
    QVERIFY(!unpaid.voucher);
    QCOMPARE(f.stored(client).balance, 100.0);
    QVERIFY(f.all<Voucher>().isEmpty());

    // Paid off: the balance goes below 0, the client's credit, and still no voucher.
    Client paid = f.stored(client);
    // Sets the debt to 0 directly. The sale keeps its payment method, and that is what sends the
    // second credit to the account as well: 0 - 100 = -100.
    paid.balance = 0;
    f.store(paid);
    ReturnResult settled = f.exchanges.returnUnits(sale.id, {{0, 1}});
    QCOMPARE(settled.accountCredit, 100.0);
    QVERIFY(!settled.voucher);
    QCOMPARE(f.stored(client).balance, -100.0);
    // Each change travels as its own adjustment.
    QList<double> adjustments;
    // Exactly two entries are expected, one per return; neither the sale nor the balance stored by
    // hand above adds one.
    for (const BalanceAdjustment &adjustment : f.all<BalanceAdjustment>()) {
        QCOMPARE(adjustment.clientId, std::optional<qint64>(client.id));
        adjustments << adjustment.amount;
    }
    QCOMPARE(adjustments, (QList<double>{-100, -100}));
}

void ExchangesTest::voucherPaidPartComesBackAsAVoucher()
{
    ExchangeFixture f;
    const Client client = f.client(QStringLiteral("Carla"));
    const Voucher voucher = f.voucher(QStringLiteral("VCH-3"), 300);
    // Four units at 250 make 1000. The voucher covers 300 and the account the other 700, so 70% of
    // each credit belongs to the account.
    const Sale sale =
        *f.complete(onAccount(xReceipt({cartLine(f.product(QStringLiteral("Yerba"), 250, 5), 4)}),
                              client, voucher))
             .sale;

    // One unit is worth 250: 250 x 700 / 1000 = 175 lowers the balance from 700 to 525, and the
    // remaining 75 becomes a voucher for the same client.
    const ReturnResult result = f.exchanges.returnUnits(sale.id, {{0, 1}});
    QCOMPARE(result.credit, 250.0);
    QCOMPARE(result.accountCredit, 175.0);
    QVERIFY(result.voucher);
    QCOMPARE(result.voucher->amount, 75.0);
    QCOMPARE(result.voucher->clientId, std::optional<qint64>(client.id));
    QCOMPARE(f.stored(client).balance, 525.0);

    // The screen's success names both.
    SaleExchangeDialog dialog(nullptr, f.exchanges, f.storedSale(sale.id));
    WidgetDriver driver(&dialog);
    driver.click(QStringLiteral("plus_0"));
    QStringList shown;
    // The click on generateVoucher does not come back while the modal success window is open. The
    // timer has to be queued before it, so that it fires inside that window's event loop, reads
    // the labels and closes it.
    QTimer::singleShot(0, [&shown] {
        QWidget *success = QApplication::activeModalWidget();
        QVERIFY(success && success->objectName() == QStringLiteral("returnSuccess"));
        // A label that is not found is left out, so the shorter list fails the comparison below.
        for (const char *name : {"refundHeading", "refundLine0", "voucherIssued", "voucherAmount"})
            if (auto *label = success->findChild<QLabel *>(QLatin1String(name)))
                shown << label->text();
        QTest::mouseClick(success->findChild<QPushButton *>(QStringLiteral("closeButton")),
                          Qt::LeftButton);
    });
    driver.click(QStringLiteral("generateVoucher"));
    QCOMPARE(shown,
             (QStringList{QStringLiteral("Devolución Exitosa"),
                          QStringLiteral("Se descontó $175.00 de la cuenta corriente del cliente."),
                          QStringLiteral("Se ha generado un Voucher a favor del cliente."),
                          QStringLiteral("Monto: $75.00")}));
    // The second unit is split like the first: 525 - 175 = 350.
    QCOMPARE(f.stored(client).balance, 350.0);
}

void ExchangesTest::failedWriteStoresNothingAndRetryReturnsOnce()
{
    ExchangeFixture f;
    const Product mate = f.product(QStringLiteral("Mate"), 10, 10);
    const Sale sale = *f.complete(xReceipt({cartLine(mate, 3)})).sale;
    // SQLite now rejects each insert into Voucher while the other tables still accept writes.
    // Stock or returned units written without the voucher would therefore show up in the checks
    // that follow.
    f.db().exec(QStringLiteral("CREATE TRIGGER refuse_vouchers BEFORE INSERT ON \"Voucher\" "
                               "BEGIN SELECT RAISE(ABORT, 'disco lleno'); END"));
    // A failed write leaves as an exception, unlike a refused return, which comes back as an
    // outcome.
    QVERIFY_THROWS_EXCEPTION(DatabaseError, f.exchanges.returnUnits(sale.id, {{0, 2}}));
    // Still 10 - 3 = 7 after the sale. The callback must stay silent too, as there is no stored
    // change to tell about.
    QCOMPARE(f.stored(mate).stock, 7.0);
    QCOMPARE(f.storedSale(sale.id).items[0].returnedQuantity, 0.0);
    QVERIFY(f.told.isEmpty());
    f.db().exec(QStringLiteral("DROP TRIGGER refuse_vouchers"));
    // The same request goes through once writes work again, and counts once: 7 + 2 = 9 units and a
    // single voucher.
    QVERIFY(f.exchanges.returnUnits(sale.id, {{0, 2}}).outcome.succeeded);
    QCOMPARE(f.stored(mate).stock, 9.0);
    QCOMPARE(f.all<Voucher>().size(), 1);
}

void ExchangesTest::refusedWithoutRefundKeyOrForACreditNote()
{
    ExchangeFixture f;
    const Sale sale =
        *f.complete(xReceipt({cartLine(f.product(QStringLiteral("Mate"), 10, 10), 3)})).sale;
    f.granted().remove(QStringLiteral("pos.refund"));
    QCOMPARE(f.exchanges.returnUnits(sale.id, {{0, 1}}).outcome.message,
             QStringLiteral("Tu usuario no tiene permiso para emitir devoluciones."));
    // The key is given back first, so that the two refusals below come from the state of the
    // receipts and not from the permission.
    f.granted().insert(QStringLiteral("pos.refund"));
    const Sale note = *f.service().createCreditNote(sale.id, std::nullopt, annulmentReasons()).sale;
    // Neither side can be returned: the credit note is no sale to give back, and the sale it
    // annuls has already been reversed.
    QVERIFY(!f.exchanges.returnUnits(note.id, {{0, 1}}).outcome.succeeded);
    QVERIFY(!f.exchanges.returnUnits(sale.id, {{0, 1}}).outcome.succeeded);
    QVERIFY(f.all<Voucher>().isEmpty());
}

void ExchangesTest::screenStepsWithinWhatIsLeftAndPrintsTheVoucher()
{
    ShellStateFixture shell;
    RecordingPrintSink printer;
    // Grants every key and passes no callbacks, since this test looks at the screen and the
    // printed file.
    ExchangeService service(shell.db(), [](const QString &) { return true; });
    Sale sale = initSale();
    sale.total = 130;
    sale.paymentMethod = QStringLiteral("Efectivo");
    sale.date = DateTime::now();
    // Four units for 100 with one already back: three can still be chosen, at 25 each.
    SaleItem partly = initSaleItem();
    partly.productName = QStringLiteral("Yerba");
    partly.quantity = 4;
    partly.subtotal = 100;
    partly.returnedQuantity = 1;
    // Its only unit is back, so the screen shows a label for this line that marks it as fully
    // returned.
    SaleItem done = initSaleItem();
    done.productName = QStringLiteral("Termo");
    done.quantity = 1;
    done.subtotal = 30;
    done.returnedQuantity = 1;
    sale.items = {partly, done};
    // Takes over the stored copy, because the service finds the sale by its id.
    sale = shell.profile().store(sale);

    SaleExchangeDialog dialog(nullptr, service, sale);
    WidgetDriver driver(&dialog);
    // Nothing is chosen yet, so there is nothing to make a voucher of.
    QVERIFY(!driver.find<QPushButton>(QStringLiteral("generateVoucher"))->isEnabled());
    QVERIFY(driver.find<QLabel>(QStringLiteral("fullyReturned_1")));
    // Stepping down from 0 stays at 0.
    driver.click(QStringLiteral("minus_0"));
    QCOMPARE(driver.find<QLabel>(QStringLiteral("units_0"))->text(), QStringLiteral("0"));
    // Four clicks against three units left: the count stops at 3.
    for (int i = 0; i < 4; ++i)
        driver.click(QStringLiteral("plus_0"));
    QCOMPARE(driver.find<QLabel>(QStringLiteral("units_0"))->text(), QStringLiteral("3"));
    // From 3 down to 1 unit, so the amount is 100 / 4 = 25.
    driver.click(QStringLiteral("minus_0"));
    driver.click(QStringLiteral("minus_0"));
    QCOMPARE(driver.find<QLabel>(QStringLiteral("returnAmount"))->text(), QStringLiteral("$25.00"));

    // Filled while the success window is open and needed after it has closed, to check the name of
    // the printed file.
    QString code;
    QTimer::singleShot(0, [&code] {
        QWidget *success = QApplication::activeModalWidget();
        QVERIFY(success && success->objectName() == QStringLiteral("returnSuccess"));
        code = success->findChild<QLabel *>(QStringLiteral("voucherCode"))->text();
        QCOMPARE(success->findChild<QLabel *>(QStringLiteral("voucherAmount"))->text(),
                 QStringLiteral("Monto: $25.00"));
        QTest::mouseClick(success->findChild<QPushButton *>(QStringLiteral("printVoucher")),
                          Qt::LeftButton);
        QTest::mouseClick(success->findChild<QPushButton *>(QStringLiteral("closeButton")),
                          Qt::LeftButton);
    });
    driver.click(QStringLiteral("generateVoucher"));
    // The dialog is never run with exec() here; its result shows that closing the success window
    // accepted it.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The file may arrive after the click has returned, so this waits for it instead of checking
    // once.
    QTRY_COMPARE(printer.files().size(), 1);
    QCOMPARE(printer.files().first().name,
             QStringLiteral("Voucher_") + code + QStringLiteral(".pdf"));
}

// The dialogs are widgets and need a full QApplication, which this macro creates.
QTEST_MAIN(ExchangesTest)
#include "tst_exchanges.moc"
