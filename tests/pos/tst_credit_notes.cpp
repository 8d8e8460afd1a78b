// Credit notes: a new sale of the units not yet returned, at the price paid, with the
// stock, the current account and the original's marks in one write transaction.
#include "SalesTestFixture.h"

#include "support/ProductSamples.h"

#include <QDir>
#include <QTest>

namespace {

const QString kAnnulled = QStringLiteral("Esta operación ya corresponde a una anulación previa.");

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

} // namespace

class CreditNotesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void creditsTheUnitsNotYetReturned();
    void discountedLineCreditsWhatWasPaid();
    void currentAccountFallsByWhatVouchersLeft();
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
    Sale sale = *f.complete(xReceipt({cartLine(shirt, 4, variant(QStringLiteral("ROJA"), 0))})).sale;
    sale.items[0].returnedQuantity = 1; // one unit went back through an exchange
    sale = f.store(sale);
    QCOMPARE(f.stored(shirt).stock, 7.0);

    const SaleOutcome outcome = f.service().createCreditNote(sale.id, std::nullopt, cashRegisterReasons());
    QVERIFY2(outcome.outcome.succeeded, qPrintable(outcome.outcome.message));
    const Sale note = *saleCollection(f.db()).get(outcome.sale->id);
    QCOMPARE(note.invoiceLetter, std::optional<QString>(QStringLiteral("NC-X")));
    QVERIFY(note.isCreditNote() && !note.isFiscal);
    QCOMPARE(note.total, -300.0);
    QCOMPARE(note.items.size(), 1);
    QCOMPARE(note.items[0].quantity, std::optional<double>(-3));
    QCOMPARE(*note.netAmount + *note.vatAmount + *note.exemptAmount, -300.0);
    QVERIFY(note.syncId != sale.syncId);

    const Product back = f.stored(shirt);
    QCOMPARE(back.variants->at(0).stock, 9.0);
    QCOMPARE(back.stock, 10.0);
    const StockMovement movement = filterStockMovementsByProductId(stockMovementCollection(f.db()).query(), shirt.id)
                                       .all()
                                       .last();
    QCOMPARE(movement.quantityChange, 3.0);
    QCOMPARE(movement.description, QStringLiteral("Anulación de venta"));
    QCOMPARE(movement.originSaleSyncId, note.syncId);
    QCOMPARE(movement.variantSku, std::optional<QString>(QStringLiteral("ROJA")));

    const Sale original = *saleCollection(f.db()).get(sale.id);
    QVERIFY(original.isReturned && !original.isSynced);
    QCOMPARE(original.items[0].returnedQuantity, 4.0);
    QCOMPARE(original.total, sale.total);
    QCOMPARE(f.changes().last(), (QList<qint64>{note.id, sale.id}));
}

void CreditNotesTest::discountedLineCreditsWhatWasPaid()
{
    SalesTestFixture f;
    SaleRequest request = xReceipt({cartLine(f.product(QStringLiteral("Yerba"), 1000, 5), 1),
                                    cartLine(f.product(QStringLiteral("Sal"), 500, 5, 0), 1)});
    request.total = 1350;
    const Sale sale = *f.complete(request).sale;
    const Sale note = *f.service().createCreditNote(sale.id, std::nullopt, annulmentReasons()).sale;
    QCOMPARE(note.total, -1350.0);
    QCOMPARE(note.items[0].subtotal, std::optional<double>(-900));
    QCOMPARE(note.items[1].subtotal, std::optional<double>(-450));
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

    const Sale note = *f.service().createCreditNote(sale.id, std::nullopt, annulmentReasons()).sale;
    QCOMPARE(note.total, -1000.0);
    QCOMPARE(note.appliedVouchersAmount, std::optional<double>(300));
    QCOMPARE(note.paymentMethod, currentAccountMethod());
    QCOMPARE(note.clientId, std::optional<qint64>(client.id));
    QCOMPARE(f.stored(client).balance, 0.0);
}

void CreditNotesTest::refusals_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("a second note") << "second" << kAnnulled;
    QTest::newRow("a credit note itself") << "note" << kAnnulled;
    QTest::newRow("an unknown id") << "unknown" << "Comprobante no encontrado.";
    QTest::newRow("without pos.refund") << "permission" << "Tu usuario no tiene permiso para emitir devoluciones.";
}

void CreditNotesTest::refusals()
{
    QFETCH(QString, which);
    QFETCH(QString, refusal);
    SalesTestFixture f;
    const Product yerba = f.product(QStringLiteral("Yerba"), 100, 5);
    const Sale sale = *f.complete(xReceipt({cartLine(yerba, 1)})).sale;
    const Sale note = *f.service().createCreditNote(sale.id, std::nullopt, annulmentReasons()).sale;
    qint64 target = sale.id;
    if (which == QLatin1String("note"))
        target = note.id;
    else if (which == QLatin1String("unknown"))
        target = 999;
    else if (which == QLatin1String("permission"))
        f.granted().remove(QStringLiteral("pos.refund"));
    const int changes = f.changes().size();

    const SaleOutcome outcome = f.service().createCreditNote(target, std::nullopt, annulmentReasons());
    QVERIFY(!outcome.outcome.succeeded);
    QCOMPARE(outcome.outcome.message, refusal);
    QCOMPARE(f.service().prepareCreditNote(target).outcome.message, refusal);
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

    const CreditNoteDraft draft = f.service().prepareCreditNote(sale.id);
    QVERIFY(draft.outcome.succeeded);
    QCOMPARE(draft.note->total, -1310.0);
    QCOMPARE(draft.vatBuckets.size(), 2);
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
    f.refuseSales();
    const SaleOutcome failed = f.service().createCreditNote(sale.id, noteB(), annulmentReasons());
    QVERIFY(!failed.outcome.succeeded);
    QVERIFY2(failed.outcome.message.contains(QLatin1String("0002-00000017 (CAE 75000000000099)")),
             qPrintable(failed.outcome.message));
    QCOMPARE(f.all<Sale>().size(), 1);

    f.allowSales();
    f.build();
    QTRY_COMPARE(f.all<Sale>().size(), 2);
    QCOMPARE(f.stored(yerba).stock, 5.0);
    QVERIFY(QDir(f.pendingFolder()).isEmpty());
    f.build();
    QCoreApplication::processEvents();
    QCOMPARE(f.all<Sale>().size(), 2);
    QCOMPARE(f.changes().size(), 2);
}

QTEST_GUILESS_MAIN(CreditNotesTest)
#include "tst_credit_notes.moc"
