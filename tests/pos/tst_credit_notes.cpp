// Credit notes: a new sale of the units not yet returned, at the price paid, with the
// stock, the current account and the original's marks in one write transaction.
#include "support/SalesTestFixture.h"

#include "support/PaymentSamples.h"
#include "support/ProductSamples.h"

#include "pos/returns/ExchangeService.h"

#include <QDir>
#include <QTest>

namespace {

const QString kAnnulled = QStringLiteral("Esta operación ya corresponde a una anulación previa.");

// An authorization for an electronic credit note. Its type 8, point of sale 2 and number 17 are
// expected unchanged on the stored note, and point of sale and number appear in the failure
// message padded to 0002-00000017.
ReceiptAuthorization noteB()
{
    ReceiptAuthorization a;
    a.invoiceType = 8;
    a.pointOfSale = 2;
    a.invoiceNumber = 17;
    a.cae = QStringLiteral("75000000000099");
    a.caeVoidDate = DateTime::fromLocal(2026, 4, 1);
    a.qrDataUrl = QStringLiteral("https://qr.example/nc");
    return a;
}

// What the client holds with the shop: the rest of its vouchers less what it owes.
double heldBy(SalesTestFixture &f, const Client &client)
{
    // A debt counts as negative: after a sale of 1000 with a voucher of 300 used up, the balance
    // is 700 and the client holds -700. Vouchers without this client's id are left out.
    double held = -f.stored(client).balance;
    for (const Voucher &voucher : f.all<Voucher>()) {
        if (voucher.clientId == client.id)
            held += voucher.remainingAmount;
    }
    return held;
}

// A "Cuenta Corriente" sale of the client: four units of 250, 300 of them paid with a voucher.
Sale accountSaleWithVoucher(SalesTestFixture &f, const Client &client, const Product &yerba)
{
    Voucher voucher = f.voucher(QStringLiteral("VCH-3"), 300);
    // The voucher gets its owner before it is stored, so heldBy counts whatever is left of it. The
    // sale then takes 300 from the voucher and puts the other 700 on the account.
    voucher.clientId = client.id;
    return *f.complete(onAccount(xReceipt({cartLine(yerba, 4)}), client, f.store(voucher))).sale;
}

} // namespace

class CreditNotesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void creditsTheUnitsNotYetReturned();
    void discountedLineCreditsWhatWasPaid();
    void currentAccountFallsByWhatVouchersLeft();
    void clientGetsBackWhatItHeld_data();
    void clientGetsBackWhatItHeld();
    void voucherShareOfACashSaleGoesToTheBearer();
    void paidAccountSaleLeavesTheClientsCredit();
    void cardCouponsAndChequesFollowTheAnnulment_data();
    void cardCouponsAndChequesFollowTheAnnulment();
    void refusals_data();
    void refusals();
    void electronicNoteKeepsTheOriginalsFiscalFields();
    void electronicNoteWaitsWhenItsWriteFails();
};

void CreditNotesTest::creditsTheUnitsNotYetReturned()
{
    SalesTestFixture f;
    const Product shirt = f.variantProduct(QStringLiteral("Remera"), {variant(QStringLiteral("ROJA"), 10),
                                                                      variant(QStringLiteral("AZUL"), 1)});
    // Four units leave ROJA and the stock falls from 11 to 7. The variant in the line carries
    // stock 0, which must not overwrite the stored 10.
    Sale sale = *f.complete(xReceipt({cartLine(shirt, 4, variant(QStringLiteral("ROJA"), 0))})).sale;
    // Only the mark on the sale is written; no stock moves. That is why the stock is still 7
    // below, and why the annulment ends at 10 and not 11.
    sale.items[0].returnedQuantity = 1; // one unit went back through an exchange
    sale = f.store(sale);
    QCOMPARE(f.stored(shirt).stock, 7.0);

    const SaleOutcome outcome = f.service().createCreditNote(sale.id, std::nullopt, cashRegisterReasons());
    QVERIFY2(outcome.outcome.succeeded, qPrintable(outcome.outcome.message));
    const Sale note = *saleCollection(f.db()).get(outcome.sale->id);
    QCOMPARE(note.invoiceLetter, std::optional<QString>(QStringLiteral("NC-X")));
    QVERIFY(note.isCreditNote() && !note.isFiscal);
    // Three of the four units are left to credit, at 100 each. Total and quantity are stored as
    // negatives, and the net, VAT and exempt parts have to add up to the same -300.
    QCOMPARE(note.total, -300.0);
    QCOMPARE(note.items.size(), 1);
    QCOMPARE(note.items[0].quantity, std::optional<double>(-3));
    QCOMPARE(*note.netAmount + *note.vatAmount + *note.exemptAmount, -300.0);
    QVERIFY(note.syncId != sale.syncId);

    const Product back = f.stored(shirt);
    // ROJA goes from 6 to 9 with the three units credited. With the untouched AZUL unit the
    // product is back at 10.
    QCOMPARE(back.variants->at(0).stock, 9.0);
    QCOMPARE(back.stock, 10.0);
    const StockMovement movement = filterStockMovementsByProductId(stockMovementCollection(f.db()).query(), shirt.id)
                                       .all()
                                       .last();
    QCOMPARE(movement.quantityChange, 3.0);
    QCOMPARE(movement.description, QStringLiteral("Anulación de venta"));
    // The movement points to the credit note that caused it, not to the original sale.
    QCOMPARE(movement.originSaleSyncId, note.syncId);
    QCOMPARE(movement.variantSku, std::optional<QString>(QStringLiteral("ROJA")));

    // The original keeps its amounts and is only marked: returned, every unit counted as returned
    // (1 + 3 = 4), and not synced, since its record has changed.
    const Sale original = *saleCollection(f.db()).get(sale.id);
    QVERIFY(original.isReturned && !original.isSynced);
    QCOMPARE(original.items[0].returnedQuantity, 4.0);
    QCOMPARE(original.total, sale.total);
    // The note and the original are announced together in one change, the note first.
    QCOMPARE(f.changes().last(), (QList<qint64>{note.id, sale.id}));
}

void CreditNotesTest::discountedLineCreditsWhatWasPaid()
{
    SalesTestFixture f;
    SaleRequest request = xReceipt({cartLine(f.product(QStringLiteral("Yerba"), 1000, 5), 1),
                                    cartLine(f.product(QStringLiteral("Sal"), 500, 5, 0), 1)});
    // The lines add up to 1500 and the customer pays 1350, which is 90 %. The note must credit 900
    // and 450, what was paid for each line and not its list price.
    request.total = 1350;
    const Sale sale = *f.complete(request).sale;
    const Sale note = *f.service().createCreditNote(sale.id, std::nullopt, annulmentReasons()).sale;
    QCOMPARE(note.total, -1350.0);
    QCOMPARE(note.items[0].subtotal, std::optional<double>(-900));
    QCOMPARE(note.items[1].subtotal, std::optional<double>(-450));
    // The tax parts mirror those of the sale with the sign turned, so note and sale cancel out in
    // each part, the exempt one included.
    QCOMPARE(note.netAmount, std::optional<double>(-*sale.netAmount));
    QCOMPARE(note.vatAmount, std::optional<double>(-*sale.vatAmount));
    QCOMPARE(note.exemptAmount, std::optional<double>(-*sale.exemptAmount));
}

void CreditNotesTest::currentAccountFallsByWhatVouchersLeft()
{
    SalesTestFixture f;
    const Client client = f.client(QStringLiteral("Carla"));
    const Voucher voucher = f.voucher(QStringLiteral("VCH-3"), 300);
    SaleRequest request = xReceipt({cartLine(f.product(QStringLiteral("Yerba"), 1000, 5), 1)});
    request.client = client;
    request.paymentMethod = currentAccountMethod();
    request.appliedVoucherCodes = {voucher.code};
    request.vouchersAmount = 300;
    const Sale sale = *f.complete(request).sale;
    QCOMPARE(f.stored(client).balance, 700.0);

    // The note is for the full -1000, but only 700 of the sale went on the account. The balance
    // must fall to 0 and not to -300, as the 300 paid by voucher is kept apart in
    // appliedVouchersAmount.
    const Sale note = *f.service().createCreditNote(sale.id, std::nullopt, annulmentReasons()).sale;
    QCOMPARE(note.total, -1000.0);
    QCOMPARE(note.appliedVouchersAmount, std::optional<double>(300));
    QCOMPARE(note.paymentMethod, currentAccountMethod());
    QCOMPARE(note.clientId, std::optional<qint64>(client.id));
    QCOMPARE(f.stored(client).balance, 0.0);
}

void CreditNotesTest::clientGetsBackWhatItHeld_data()
{
    QTest::addColumn<double>("returnedFirst");
    QTest::addColumn<double>("noteVoucher");
    QTest::newRow("full annulment") << 0.0 << 300.0;
    // One unit of four carries a quarter of the 300 paid by voucher, that is 75. After its return
    // the note has 225 left to give back.
    QTest::newRow("a return, then the annulment") << 1.0 << 225.0;
}

void CreditNotesTest::clientGetsBackWhatItHeld()
{
    QFETCH(double, returnedFirst);
    QFETCH(double, noteVoucher);
    SalesTestFixture f;
    ExchangeService exchanges(f.db(), [](const QString &) { return true; });
    const Client client = f.client(QStringLiteral("Carla"));
    const Product yerba = f.product(QStringLiteral("Yerba"), 250, 10);
    const Sale sale = accountSaleWithVoucher(f, client, yerba);
    QCOMPARE(heldBy(f, client), -700.0);
    // The pair is the line's index in the sale and the units to return. The note that follows
    // covers just the remaining three.
    if (returnedFirst > 0)
        QVERIFY(exchanges.returnUnits(sale.id, {{0, returnedFirst}}).outcome.succeeded);

    const SaleOutcome outcome = f.service().createCreditNote(sale.id, std::nullopt,
                                                             annulmentReasons());
    QVERIFY2(outcome.outcome.succeeded, qPrintable(outcome.outcome.message));
    // From -700 to 300: the client gains the full 1000 and holds again the 300 it had before the
    // sale, whether or not a unit went back first.
    QCOMPARE(heldBy(f, client), 300.0);
    QCOMPARE(f.stored(client).balance, 0.0);
    QVERIFY(outcome.voucher);
    const Voucher given = f.stored(*outcome.voucher);
    QCOMPARE(given.amount, noteVoucher);
    QCOMPARE(given.remainingAmount, noteVoucher);
    QCOMPARE(given.clientId, std::optional<qint64>(client.id));
    // The new voucher names the credit note as its origin, while creditedSaleSyncId on the note
    // leads back to the sale.
    QCOMPARE(given.saleIdOrigin, std::optional<qint64>(outcome.sale->id));
    QVERIFY(given.code.startsWith(QLatin1String("VCH-")) && !given.isSynced);
    QCOMPARE(outcome.sale->appliedVouchersAmount, std::optional<double>(noteVoucher));
    QCOMPARE(outcome.sale->creditedSaleSyncId, sale.syncId);
    QCOMPARE(f.stored(yerba).stock, 10.0);

    // A second call with the note's syncId answers the same voucher and writes no other.
    const SaleOutcome again = f.service().createCreditNote(
        sale.id, std::nullopt, annulmentReasons(), *outcome.sale->syncId);
    // Without the repeated syncId this call would be refused, as the sale is already annulled.
    // With it the call counts as a repeat of the first and gives the same answer, so a caller may
    // try again without paying twice.
    QCOMPARE(again.voucher->code, given.code);
    QCOMPARE(heldBy(f, client), 300.0);
}

void CreditNotesTest::voucherShareOfACashSaleGoesToTheBearer()
{
    SalesTestFixture f;
    const Voucher voucher = f.voucher(QStringLiteral("VCH-7"), 333.33);
    // The request has no client, so the voucher given back belongs to nobody. Only the 333.33 paid
    // by voucher comes back that way, not the whole 1000.
    SaleRequest request = xReceipt({cartLine(f.product(QStringLiteral("Yerba"), 1000, 5), 1)});
    request.appliedVoucherCodes = {voucher.code};
    request.vouchersAmount = 333.33;
    const Sale sale = *f.complete(request).sale;

    const SaleOutcome outcome = f.service().createCreditNote(sale.id, std::nullopt,
                                                             cashRegisterReasons());
    QVERIFY(outcome.voucher);
    QCOMPARE(outcome.voucher->amount, 333.33);
    QVERIFY(!outcome.voucher->clientId);
    QVERIFY(outcome.outcome.message.isEmpty());
    // The voucher used in the sale and the one given back: the old one is not refilled.
    QCOMPARE(f.all<Voucher>().size(), 2);
}

void CreditNotesTest::paidAccountSaleLeavesTheClientsCredit()
{
    SalesTestFixture f;
    const Client client = f.client(QStringLiteral("Carla"));
    const Product yerba = f.product(QStringLiteral("Yerba"), 250, 10);
    SaleRequest request = onAccount(xReceipt({cartLine(yerba, 4)}), client);
    const Sale sale = *f.complete(request).sale;
    // The payment is imitated by setting the stored balance to 0, without a payment record. The
    // sale itself still counts as 1000 on account.
    Client paid = f.stored(client); // the client paid the 1000 at the counter
    paid.balance = 0;
    f.store(paid);

    QVERIFY(f.service().createCreditNote(sale.id, std::nullopt, annulmentReasons()).sale);
    // The account falls by the sale's amount even though nothing is owed: 0 - 1000 = -1000, a
    // credit for the client. No voucher was used in the sale, so none is given back.
    QCOMPARE(f.stored(client).balance, -1000.0);
    QVERIFY(f.all<Voucher>().isEmpty());

    // The next sale on account takes the credit first.
    request.syncId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    request.lines = {cartLine(yerba, 2)};
    request.total = 500;
    QVERIFY(f.complete(request).sale);
    // The credit of 1000 pays the 500 first and leaves -500.
    QCOMPARE(f.stored(client).balance, -500.0);
}

// The rule behind the rows: a pending coupon or a cheque still in the portfolio is annulled, but
// only if no units were returned before. In the other cases the status stays as it was, and a
// notice may say how to give the money back.
void CreditNotesTest::cardCouponsAndChequesFollowTheAnnulment_data()
{
    QTest::addColumn<QString>("paidWith");
    QTest::addColumn<QString>("before"); // the coupon's status or the cheque's
    QTest::addColumn<bool>("returnedFirst");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("notice");
    const QString card = QStringLiteral("la devolución debe hacerla la procesadora de la tarjeta "
                                        "o hacerse por otro medio.");
    const QString other = QStringLiteral("la devolución debe hacerse por otro medio.");
    QTest::newRow("pending coupon") << "coupon"
                                    << "pending" << false << "annulled" << QString();
    QTest::newRow("credited coupon")
        << "coupon"
        << "settled" << false << "settled"
        << QStringLiteral("El cupón de tarjeta ya fue acreditado: ") + card;
    // The same pending coupon as in the first row, but one unit has already gone back. The note
    // then covers only part of the coupon, so it stays pending and the refund has to go another
    // way.
    QTest::newRow("pending coupon of a sale with a return")
        << "coupon"
        << "pending" << true << "pending"
        << QStringLiteral("El cupón de tarjeta sigue vigente porque la venta tenía devoluciones: ")
               + card;
    QTest::newRow("cheque in the portfolio") << "cheque"
                                             << "0" << false << "5" << QString();
    QTest::newRow("deposited cheque")
        << "cheque"
        << "1" << false << "1"
        << QStringLiteral("El cheque ya fue depositado o endosado: ") + other;
    QTest::newRow("endorsed cheque")
        << "cheque"
        << "3" << false << "3"
        << QStringLiteral("El cheque ya fue depositado o endosado: ") + other;
    // A bounced cheque keeps its status too, but with no notice, unlike a deposited or endorsed
    // one.
    QTest::newRow("bounced cheque") << "cheque"
                                    << "4" << false << "4" << QString();
    QTest::newRow("cheque in the portfolio of a sale with a return")
        << "cheque"
        << "0" << true << "0"
        << QStringLiteral("El cheque sigue en cartera porque la venta tenía devoluciones: ")
               + other;
}

void CreditNotesTest::cardCouponsAndChequesFollowTheAnnulment()
{
    QFETCH(QString, paidWith);
    QFETCH(QString, before);
    QFETCH(bool, returnedFirst);
    QFETCH(QString, after);
    QFETCH(QString, notice);
    SalesTestFixture f;
    ExchangeService exchanges(f.db(), [](const QString &) { return true; });
    // Two units of 500, so that returning one still leaves a unit for the credit note.
    SaleRequest request = xReceipt({cartLine(f.product(QStringLiteral("Yerba"), 500, 5), 2)});
    const bool byCard = paidWith == QLatin1String("coupon");
    if (byCard) {
        request.paymentMethod = QStringLiteral("Tarjeta Crédito");
        request.cardCoupon = couponOf(1000, before);
    } else {
        request.paymentMethod = QStringLiteral("Cheque");
        // The table holds the cheque's status as the text of its enum number. Renumbering
        // CheckStatus would quietly change what these rows test.
        request.cheque = chequeOf(1000, CheckStatus(before.toInt()));
    }
    const Sale sale = *f.complete(request).sale;
    if (returnedFirst)
        QVERIFY(exchanges.returnUnits(sale.id, {{0, 1}}).outcome.succeeded);

    const SaleOutcome outcome = f.service().createCreditNote(sale.id, std::nullopt,
                                                             cashRegisterReasons());
    QVERIFY(outcome.sale);
    // The message can be filled although the note was made: here it is a notice to the cashier and
    // not a refusal. It is compared even when empty, so an unexpected notice fails as well.
    QCOMPARE(outcome.outcome.message, notice);
    if (byCard)
        QCOMPARE(f.all<CardTransaction>().first().status, after);
    else
        QCOMPARE(int(f.all<CheckRecord>().first().status), after.toInt());
}

void CreditNotesTest::refusals_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("a second note") << "second" << kAnnulled;
    QTest::newRow("a credit note itself") << "note" << kAnnulled;
    QTest::newRow("an unknown id") << "unknown" << "Comprobante no encontrado.";
    // The sale in this row has already been annulled as well, yet the missing right is what gets
    // reported, so the right is checked before the state of the sale.
    QTest::newRow("without pos.refund") << "permission" << "Tu usuario no tiene permiso para emitir devoluciones.";
}

void CreditNotesTest::refusals()
{
    QFETCH(QString, which);
    QFETCH(QString, refusal);
    SalesTestFixture f;
    const Product yerba = f.product(QStringLiteral("Yerba"), 100, 5);
    const Sale sale = *f.complete(xReceipt({cartLine(yerba, 1)})).sale;
    // Every row starts from a sale already annulled by this note. The row "second" needs no
    // further step, as its target is still the sale.
    const Sale note = *f.service().createCreditNote(sale.id, std::nullopt, annulmentReasons()).sale;
    qint64 target = sale.id;
    if (which == QLatin1String("note"))
        target = note.id;
    else if (which == QLatin1String("unknown"))
        target = 999;
    else if (which == QLatin1String("permission"))
        f.granted().remove(QStringLiteral("pos.refund"));
    // Counted after the setup, so the comparison at the end covers just the refused calls.
    const int changes = f.changes().size();

    const SaleOutcome outcome = f.service().createCreditNote(target, std::nullopt, annulmentReasons());
    QVERIFY(!outcome.outcome.succeeded);
    QCOMPARE(outcome.outcome.message, refusal);
    // The draft must refuse with the same text as the note itself, so that a caller who prepares
    // first learns of the refusal before asking for an authorization.
    QCOMPARE(f.service().prepareCreditNote(target).outcome.message, refusal);
    // The sale and its first note, and no third record. The stock stays at 5: a refused note must
    // not bring the unit back a second time.
    QCOMPARE(f.all<Sale>().size(), 2);
    QCOMPARE(f.stored(yerba).stock, 5.0);
    QCOMPARE(f.changes().size(), changes);
}

void CreditNotesTest::electronicNoteKeepsTheOriginalsFiscalFields()
{
    SalesTestFixture f;
    SaleRequest request = invoice({cartLine(f.product(QStringLiteral("Yerba"), 1210, 5), 1),
                                   cartLine(f.product(QStringLiteral("Pan"), 100, 5, 0), 1)});
    const Sale sale = *f.complete(request).sale;

    // A draft only computes: it leaves the sale unmarked, or createCreditNote would refuse it
    // below. The VAT amounts are positive although the note's total is negative.
    const CreditNoteDraft draft = f.service().prepareCreditNote(sale.id);
    QVERIFY(draft.outcome.succeeded);
    QCOMPARE(draft.note->total, -1310.0);
    QCOMPARE(draft.vatBuckets.size(), 2);
    // 1210 with VAT included splits into 1000 and 210. The product at rate 0 gets a bucket of its
    // own with base 100, in the order of the sale's lines.
    QCOMPARE(draft.vatBuckets[0].base, 1000.0);
    QCOMPARE(draft.vatBuckets[0].vat, 210.0);
    QCOMPARE(draft.vatBuckets[1].base, 100.0);

    const Sale note = *f.service().createCreditNote(sale.id, noteB(), annulmentReasons()).sale;
    QCOMPARE(note.invoiceLetter, std::optional<QString>(QStringLiteral("NC-B")));
    QVERIFY(note.isFiscal);
    QCOMPARE(note.invoiceType, std::optional<qint64>(8));
    QCOMPARE(note.pointOfSale, std::optional<qint64>(2));
    QCOMPARE(note.invoiceNumber, std::optional<qint64>(17));
    QCOMPARE(note.cae, std::optional<QString>(QStringLiteral("75000000000099")));
    QCOMPARE(note.qrDataUrl, std::optional<QString>(QStringLiteral("https://qr.example/nc")));

    // The original remains the document that was issued, with its own letter, number and CAE. The
    // note's fiscal fields must not spill over into it; only the returned mark is new.
    const Sale original = *saleCollection(f.db()).get(sale.id);
    QCOMPARE(original.invoiceLetter, sale.invoiceLetter);
    QCOMPARE(original.invoiceType, sale.invoiceType);
    QCOMPARE(original.invoiceNumber, sale.invoiceNumber);
    QCOMPARE(original.cae, sale.cae);
    QCOMPARE(original.total, sale.total);
    QCOMPARE(original.netAmount, sale.netAmount);
    QVERIFY(original.isReturned);
}

void CreditNotesTest::electronicNoteWaitsWhenItsWriteFails()
{
    SalesTestFixture f;
    const Product yerba = f.product(QStringLiteral("Yerba"), 100, 5);
    const Sale sale = *f.complete(invoice({cartLine(yerba, 1)})).sale;
    // The authorization is already in hand when the write fails. The note exists outside the shop
    // by then, so the message has to name its number and CAE, and the note must not be lost.
    f.refuseSales();
    const SaleOutcome failed = f.service().createCreditNote(sale.id, noteB(), annulmentReasons());
    QVERIFY(!failed.outcome.succeeded);
    QVERIFY2(failed.outcome.message.contains(QLatin1String("0002-00000017 (CAE 75000000000099)")),
             qPrintable(failed.outcome.message));
    QCOMPARE(f.all<Sale>().size(), 1);

    f.allowSales();
    // Building the service again picks up the waiting note and writes it. That happens through the
    // event loop, hence the QTRY_COMPARE.
    f.build();
    QTRY_COMPARE(f.all<Sale>().size(), 2);
    QCOMPARE(f.stored(yerba).stock, 5.0);
    // Once the note is stored its pending entry is gone. Otherwise the next start would find it
    // again.
    QVERIFY(QDir(f.pendingFolder()).isEmpty());
    // Another start must find nothing to do. The events are processed first so that a second
    // write, if one were queued, would show in the counts.
    f.build();
    QCoreApplication::processEvents();
    QCOMPARE(f.all<Sale>().size(), 2);
    // One change for the sale and one for the recovered note; the failed attempt announced
    // nothing.
    QCOMPARE(f.changes().size(), 2);
}

QTEST_GUILESS_MAIN(CreditNotesTest)
#include "tst_credit_notes.moc"
