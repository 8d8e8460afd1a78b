// The sales service: what completeSale stores in its one write transaction, its refusals,
// the fiscal branch against a recording ARCA, vouchers, one sale per checkout and failures.
#include "support/SalesTestFixture.h"

#include "support/PaymentSamples.h"
#include "support/ProductSamples.h"

#include "app/SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

#include <limits>

using namespace std::chrono_literals;

namespace {

// Reads the stored movements of one product anew on each call, so a test sees what was written and
// not what the service returned.
QList<StockMovement> movementsOf(Database &db, qint64 productId)
{
    return filterStockMovementsByProductId(stockMovementCollection(db).query(), productId).all();
}

} // namespace

// Each test builds its own fixture, so stored rows, recorded ARCA calls, pushes and announcements
// start afresh, and table rows do not influence one another either. Refusal tests look at these
// records as well as at the message, because a sale that fails must also leave nothing behind.
class SalesServiceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void xReceiptStoresEverythingInOneTransaction();
    void refusedWithoutThePermissionOfTheKind_data();
    void refusedWithoutThePermissionOfTheKind();
    void refusesCartsThatCannotBeSold_data();
    void refusesCartsThatCannotBeSold();
    void invoiceAsksArcaAndCarriesItsFields_data();
    void invoiceAsksArcaAndCarriesItsFields();
    void arcaRefusalStoresNothing_data();
    void arcaRefusalStoresNothing();
    void pointOfSaleRetryIsSaved();
    void variantStock();
    void currentAccountNeedsAStoredClient();
    void vouchers_data();
    void vouchers();
    void voucherSpentWhileArcaAnswers();
    void sameCheckoutTwiceStoresOneSale();
    void writeFailureAfterTheCaeIsStoredLater();
    void failedWriteAnnouncesNothing();
    void failingPushesNeverReachTheCaller();
};

void SalesServiceTest::xReceiptStoresEverythingInOneTransaction()
{
    SalesTestFixture f;
    User seller = initUser();
    seller.id = 5;
    seller.name = QStringLiteral("Ana");
    f.logIn(seller);
    // Only this product is linked to the online shops; the other one shows that unlinked goods are
    // sold without a push.
    const Product yerba = f.linkedProduct(QStringLiteral("Yerba"), 1000, 10);
    const Product sal = f.product(QStringLiteral("Sal"), 500, 4, 0);
    const Client client = f.client(QStringLiteral("Carla"), 100);
    const Voucher voucher = f.voucher(QStringLiteral("VCH-1"), 300);

    // The lines come to 2 × 1000 + 500 = 2500. The total of 2300 set next implies the discount of
    // 200 that the sale must record, and the 300 voucher leaves 2000 for the account.
    SaleRequest request = xReceipt({cartLine(yerba, 2), cartLine(sal, 1)});
    request.total = 2300; // 200 off by promotions
    request.appliedPromoNames = {QStringLiteral("Promo")};
    request.appliedVoucherCodes = {voucher.code};
    request.vouchersAmount = 300;
    request.client = client;
    request.paymentMethod = currentAccountMethod();
    request.cardCoupon = couponOf(1000);
    request.cardCoupon->installments = 3;
    const SaleOutcome outcome = f.complete(request);
    QVERIFY2(outcome.outcome.succeeded, qPrintable(outcome.outcome.message));
    QVERIFY(outcome.outcome.message.isEmpty());

    const QList<Sale> sales = f.all<Sale>();
    QCOMPARE(sales.size(), 1);
    const Sale &sale = sales.first();
    QCOMPARE(sale.id, outcome.sale->id);
    // The checkout's own sync id becomes the sale's, which lets a repeated checkout be recognised.
    QCOMPARE(sale.syncId, std::optional<QString>(request.syncId));
    QCOMPARE(sale.invoiceLetter, std::optional<QString>(QStringLiteral("X")));
    QVERIFY(!sale.isFiscal && !sale.isSynced);
    QCOMPARE(sale.total, 2300.0);
    QCOMPARE(sale.totalDiscount, std::optional<double>(200));
    // The split into net, VAT and exempt amounts has to cover the discounted total, not the 2500
    // of the lines. QCOMPARE allows a tiny relative error between doubles, so rounding in the last
    // digits does not fail it.
    QCOMPARE(*sale.netAmount + *sale.vatAmount + *sale.exemptAmount, 2300.0);
    QCOMPARE(sale.sellerId, std::optional<qint64>(5));
    QCOMPARE(sale.sellerName, std::optional<QString>(QStringLiteral("Ana")));
    QCOMPARE(sale.clientId, std::optional<qint64>(client.id));
    QCOMPARE(sale.clientDocument, std::optional<QString>(client.documentNumber));
    QCOMPARE(sale.appliedVouchersAmount, std::optional<double>(300));
    QCOMPARE(sale.appliedVoucherAmounts, std::optional(QList<double>{300}));
    // Taken from the card coupon, although the payment method is the current account.
    QCOMPARE(sale.cardInstallments, std::optional<qint64>(3));
    QCOMPARE(sale.items.size(), 2);
    QCOMPARE(sale.items[0].productName, std::optional<QString>(QStringLiteral("Yerba")));
    // The line keeps its full 2 × 1000; the promotion shows only in the sale's discount.
    QCOMPARE(sale.items[0].subtotal, std::optional<double>(2000));

    QCOMPARE(f.stored(yerba).stock, 8.0);
    QCOMPARE(f.stored(sal).stock, 3.0);
    const QList<StockMovement> moved = movementsOf(f.db(), yerba.id);
    // The movement is signed, so goods leaving are negative, and it carries the sync id of the
    // sale that caused it.
    QCOMPARE(moved.last().quantityChange, -2.0);
    QCOMPARE(moved.last().description, QStringLiteral("Venta"));
    QCOMPARE(moved.last().originSaleSyncId, sale.syncId);
    // The account is charged with what the voucher did not pay: 2300 - 300 = 2000, on top of the
    // 100 already owed.
    QCOMPARE(f.stored(client).balance, 100.0 + 2000);
    QCOMPARE(f.stored(voucher).remainingAmount, 0.0);
    const QList<CardTransaction> coupons = f.all<CardTransaction>();
    QCOMPARE(coupons.size(), 1);
    QCOMPARE(coupons[0].saleId, std::optional<qint64>(sale.id));

    QVERIFY(f.arca().calls().isEmpty());
    // One announcement with the one new id, however many rows the sale touched.
    QCOMPARE(f.changes(), (QList<QList<qint64>>{{sale.id}}));
    QCOMPARE(f.pushes().wooPushes().size(), 1);
    // The shops receive the stock that remains, 8, and not the change of -2.
    QCOMPARE(f.pushes().wooPushes()[0].stock, 8.0);
    QCOMPARE(f.pushes().meliPushes(), (QList<QPair<QString, qint64>>{{QStringLiteral("sync-Yerba"), 8}}));
}

void SalesServiceTest::refusedWithoutThePermissionOfTheKind_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("arcaOn");
    QTest::addColumn<QString>("missing");
    QTest::addColumn<QString>("refusal");
    const QString blank = QStringLiteral("Tu usuario no tiene permiso para emitir comprobantes en blanco.");
    const QString arca = QStringLiteral("Tu usuario no tiene permiso para facturar electrónicamente en ARCA.");
    QTest::newRow("X receipt") << "Comprobante X (Uso Interno)" << true << "billing.blank" << blank;
    // The kind is decided after the settings are applied: asking for Factura B with ARCA off needs
    // the permission for internal receipts, not the one for invoicing.
    QTest::newRow("invoice with ARCA off is an X receipt") << "Factura B" << false << "billing.blank" << blank;
    QTest::newRow("invoice") << "Factura A" << true << "billing.arca" << arca;
    // The general permission is required besides the one of the kind: here the latter is still
    // granted and the sale is refused all the same.
    QTest::newRow("any sale without pos.sale")
        << "Comprobante X (Uso Interno)" << true << "pos.sale"
        << "Tu usuario no tiene permiso para registrar ventas.";
}

void SalesServiceTest::refusedWithoutThePermissionOfTheKind()
{
    QFETCH(QString, kind);
    QFETCH(bool, arcaOn);
    QFETCH(QString, missing);
    QFETCH(QString, refusal);
    SalesTestFixture f;
    // Just one permission is taken away, so the refusal can be traced to it.
    f.granted().remove(missing);
    SaleRequest request = invoice({cartLine(f.product(QStringLiteral("Yerba"), 100, 5), 1)}, kind);
    request.settings.enableArcaBilling = arcaOn;
    const SaleOutcome outcome = f.complete(request);
    QVERIFY(!outcome.outcome.succeeded);
    QCOMPARE(outcome.outcome.message, refusal);
    QVERIFY(f.all<Sale>().isEmpty());
    // The refusal comes before ARCA is asked; otherwise an invoice could be authorised for a sale
    // that is never stored.
    QVERIFY(f.arca().calls().isEmpty());
}

void SalesServiceTest::refusesCartsThatCannotBeSold_data()
{
    QTest::addColumn<QList<double>>("quantities");
    QTest::addColumn<double>("price");
    QTest::addColumn<QString>("refusal");
    const QString quantity = QStringLiteral("La cantidad de \"Yerba\" debe ser mayor que 0.");
    const QString price = QStringLiteral("El precio de \"Yerba\" no es un importe válido.");
    // NaN compares false with everything, so a plain "is it 0 or less" test would let it through,
    // and infinity is greater than 0. Both need rows of their own.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The price column has no effect here, as there is no line to put it on.
    QTest::newRow("no lines") << QList<double>{} << 100.0 << "La venta no tiene artículos.";
    QTest::newRow("a return as a sale") << QList<double>{-3} << 100.0 << quantity;
    QTest::newRow("nothing sold") << QList<double>{0} << 100.0 << quantity;
    QTest::newRow("a quantity that is no number") << QList<double>{nan} << 100.0 << quantity;
    QTest::newRow("an endless quantity") << QList<double>{inf} << 100.0 << quantity;
    // One bad line refuses the whole cart; the good line is not sold by itself.
    QTest::newRow("a good line and a bad one") << QList<double>{1, -1} << 100.0 << quantity;
    QTest::newRow("a negative price") << QList<double>{1} << -100.0 << price;
    QTest::newRow("a price that is no number") << QList<double>{1} << nan << price;
    QTest::newRow("an endless price") << QList<double>{1} << inf << price;
}

void SalesServiceTest::refusesCartsThatCannotBeSold()
{
    QFETCH(QList<double>, quantities);
    QFETCH(double, price);
    QFETCH(QString, refusal);
    SalesTestFixture f;
    const Product yerba = f.product(QStringLiteral("Yerba"), 100, 10);
    QList<CartLine> lines;
    for (double quantity : quantities)
        lines.append(cartLine(yerba, quantity));
    // Only the last line gets the row's price. In the quantity rows that is 100, the product's own
    // price, so the quantity is the sole thing wrong.
    if (!lines.isEmpty())
        lines.last().unitPrice = price;
    SaleRequest request = xReceipt(lines);
    // A finite total in each row keeps a NaN or endless price confined to its line.
    request.total = 0;

    const SaleOutcome outcome = f.complete(request);
    QVERIFY(!outcome.outcome.succeeded);
    QCOMPARE(outcome.outcome.message, refusal);
    QVERIFY(f.all<Sale>().isEmpty());
    QCOMPARE(f.stored(yerba).stock, 10.0);
    QVERIFY(f.all<StockMovement>().isEmpty());
}

void SalesServiceTest::invoiceAsksArcaAndCarriesItsFields_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("document");
    QTest::addColumn<int>("receiptType");
    QTest::addColumn<int>("documentType");
    QTest::addColumn<QString>("letter");
    // The document type follows from the document's digits: eleven make a CUIT (80), eight a DNI
    // (96) once the dots are dropped, and three are too few for either (99).
    QTest::newRow("Factura A to a CUIT") << "Factura A" << "20-12345678-6" << 1 << 80 << "A";
    QTest::newRow("Factura B to a DNI") << "Factura B" << "30.123.456" << 6 << 96 << "B";
    // A kind that is neither A nor B is invoiced as receipt type 11 with the letter C.
    QTest::newRow("other kind with a short document") << "Factura X" << "123" << 11 << 99 << "C";
}

void SalesServiceTest::invoiceAsksArcaAndCarriesItsFields()
{
    QFETCH(QString, kind);
    QFETCH(QString, document);
    QFETCH(int, receiptType);
    QFETCH(int, documentType);
    QFETCH(QString, letter);
    SalesTestFixture f;
    SaleRequest request = invoice({cartLine(f.product(QStringLiteral("Yerba"), 1210, 5), 1),
                                   cartLine(f.product(QStringLiteral("Pan"), 500, 5, 0), 1)},
                                  kind);
    request.client = f.client(QStringLiteral("Carla"), 0, document);
    // The lines add up to 1210 + 500 = 1710, so 100 is off. The discount has to be carried into
    // the VAT buckets, or their sum would not match the total sent.
    request.total = 1610;
    const SaleOutcome outcome = f.complete(request);
    QVERIFY2(outcome.outcome.succeeded, qPrintable(outcome.outcome.message));

    QCOMPARE(f.arca().calls().size(), 1);
    const CaeRequest &sent = f.arca().calls()[0].request;
    QCOMPARE(sent.receiptType, receiptType);
    QCOMPARE(sent.receiverDocumentType, documentType);
    QCOMPARE(sent.receiverVatCondition, std::optional<QString>(QStringLiteral("Responsable Inscripto")));
    QCOMPARE(sent.total, 1610.0);
    // One bucket for each rate in the cart, 21 and 0. The sum below leaves out the VAT of the
    // second bucket because a rate of 0 yields none.
    QCOMPARE(sent.vatBuckets.size(), 2);
    QCOMPARE(sent.vatBuckets[0].rate, 21.0);
    QCOMPARE(sent.vatBuckets[1].rate, 0.0);
    QCOMPARE(sent.vatBuckets[0].base + sent.vatBuckets[0].vat + sent.vatBuckets[1].base, 1610.0);

    // value(0) returns a default-made Sale when the list is empty, where first() would not be
    // allowed.
    const Sale sale = f.all<Sale>().value(0);
    QVERIFY(sale.isFiscal);
    QCOMPARE(sale.invoiceLetter, std::optional<QString>(letter));
    QCOMPARE(sale.invoiceType, std::optional<qint64>(receiptType));
    QCOMPARE(sale.pointOfSale, std::optional<qint64>(1));
    // The number, the CAE, its expiry and the QR address come from ARCA's answer and must reach
    // the stored sale unchanged.
    QCOMPARE(sale.invoiceNumber, std::optional<qint64>(1));
    QCOMPARE(sale.cae, std::optional<QString>(QStringLiteral("75000000000042")));
    QCOMPARE(sale.caeVoidDate->toLocalQDateTime().date(), QDate(2026, 3, 20));
    QCOMPARE(sale.qrDataUrl, std::optional<QString>(QStringLiteral("https://qr.example/fe/qr/?p=abc")));
    // After a successful write no pending copy of the authorised sale may be left, or it could be
    // taken for one still to be stored.
    QVERIFY(QDir(f.pendingFolder()).isEmpty());
}

void SalesServiceTest::arcaRefusalStoresNothing_data()
{
    QTest::addColumn<std::optional<QString>>("error");
    QTest::addColumn<QString>("shown");
    // The value is wrapped by hand because a bare literal would stream as a QString and not fit
    // the optional column.
    QTest::newRow("with its text") << std::optional<QString>("Rechazado por ARCA.") << "Rechazado por ARCA.";
    // An answer without a text still has to give the cashier a message, so a general one takes its
    // place.
    QTest::newRow("without text") << std::optional<QString>() << "Error desconocido al facturar en ARCA.";
}

void SalesServiceTest::arcaRefusalStoresNothing()
{
    QFETCH(std::optional<QString>, error);
    QFETCH(QString, shown);
    SalesTestFixture f;
    f.arca().refuse(error);
    const Product yerba = f.product(QStringLiteral("Yerba"), 100, 5);
    const SaleOutcome outcome = f.complete(invoice({cartLine(yerba, 1)}));
    QVERIFY(!outcome.outcome.succeeded);
    QCOMPARE(outcome.outcome.message, shown);
    // The detailed report stays available from the service after the refusal, separate from the
    // short message.
    QCOMPARE(f.service().lastArcaReport(), QStringLiteral("informe"));
    QVERIFY(f.all<Sale>().isEmpty());
    QCOMPARE(f.stored(yerba).stock, 5.0);
    QVERIFY(f.changes().isEmpty());
}

void SalesServiceTest::pointOfSaleRetryIsSaved()
{
    SalesTestFixture f;
    SettingsStore settings(f.db());
    // Saves point of sale 1 first, so that the 3 read back at the end can only have been written
    // by the sale.
    BusinessProfile profile = settings.loadOrCreateSettings();
    profile.pointOfSale = 1;
    settings.saveSettings(profile);
    // ARCA answers with point of sale 3 although the settings say 1. The sale must carry the
    // number that was really authorised.
    f.arca().authorise(3);
    QSignalSpy changed(&f.service(), &SalesService::settingsChanged);
    const SaleOutcome outcome = f.complete(invoice({cartLine(f.product(QStringLiteral("Yerba"), 100, 5), 1)}));
    QVERIFY(outcome.outcome.succeeded);
    QCOMPARE(outcome.sale->pointOfSale, std::optional<qint64>(3));
    QCOMPARE(settings.loadOrCreateSettings().pointOfSale, std::optional<qint64>(3));
    // Announced once, so that holders of the old settings can reload them.
    QCOMPARE(changed.size(), 1);
}

void SalesServiceTest::variantStock()
{
    SalesTestFixture f;
    // Three cases in one sale: a known variant, a variant the product does not have, and a product
    // with variants sold without choosing one.
    const Product shirt = f.variantProduct(QStringLiteral("Remera"), {variant(QStringLiteral("ROJA"), 3),
                                                                      variant(QStringLiteral("AZUL"), 4)});
    Product plain = f.variantProduct(QStringLiteral("Gorra"), {variant(QStringLiteral("UNICA"), 2)});
    plain.stock = 5; // kept apart from the variants by an older version
    plain = f.store(plain);

    // The stock of 0 in the cart's variants is no limit and is not written back: 2 of AZUL come
    // off the stored 4.
    const SaleOutcome outcome = f.complete(xReceipt({cartLine(shirt, 2, variant(QStringLiteral("AZUL"), 0)),
                                                     cartLine(shirt, 1, variant(QStringLiteral("VERDE"), 0)),
                                                     cartLine(plain, 1)}));
    QVERIFY2(outcome.outcome.succeeded, qPrintable(outcome.outcome.message));
    const Product soldShirt = f.stored(shirt);
    QCOMPARE(soldShirt.variants->at(0).stock, 3.0);
    QCOMPARE(soldShirt.variants->at(1).stock, 2.0);
    // The product's stock becomes the sum of its variants, 3 + 2 = 5. The unknown VERDE is sold,
    // but changes no stock and leaves no movement, so only the one for AZUL is found.
    QCOMPARE(soldShirt.stock, 5.0);
    const QList<StockMovement> shirtMoves = movementsOf(f.db(), shirt.id);
    QCOMPARE(shirtMoves.size(), 1);
    QCOMPARE(shirtMoves[0].variantSku, std::optional<QString>(QStringLiteral("AZUL")));
    QCOMPARE(f.stored(plain).stock, 4.0); // no variant chosen: the product's own stock
    QCOMPARE(f.stored(plain).variants->at(0).stock, 2.0);
}

void SalesServiceTest::currentAccountNeedsAStoredClient()
{
    SalesTestFixture f;
    // The same request is tried with no client, with a client that was never stored and with a
    // deleted one; all three get the same refusal.
    SaleRequest request = xReceipt({cartLine(f.product(QStringLiteral("Yerba"), 100, 5), 1)});
    request.paymentMethod = currentAccountMethod();
    const QString refusal =
        QStringLiteral("Debés seleccionar un cliente registrado para anotar fiado.");
    QCOMPARE(f.complete(request).outcome.message, refusal);
    Client unsaved = initClient();
    unsaved.name = QStringLiteral("Sin guardar");
    request.client = unsaved;
    QCOMPARE(f.complete(request).outcome.message, refusal);
    Client deleted = f.client(QStringLiteral("Borrada"));
    deleted.isDeleted = true;
    request.client = f.store(deleted);
    // The last attempt is an invoice with ARCA on, to show that the client is checked before ARCA
    // is called.
    request.receiptKind = QStringLiteral("Factura B");
    request.settings.enableArcaBilling = true;
    QCOMPARE(f.complete(request).outcome.message, refusal);
    QVERIFY(f.arca().calls().isEmpty());
    QVERIFY(f.all<Sale>().isEmpty());
}

void SalesServiceTest::vouchers_data()
{
    QTest::addColumn<QList<double>>("held");
    QTest::addColumn<QList<bool>>("deleted");
    QTest::addColumn<double>("total");
    QTest::addColumn<double>("amount");
    QTest::addColumn<bool>("onAccount");
    QTest::addColumn<QList<double>>("left");
    QTest::addColumn<double>("balance");
    // Vouchers are spent in the order applied: the first gives its whole 200, the second the
    // missing 400 and keeps 100.
    QTest::newRow("200 + 500 for 600") << QList<double>{200, 500} << QList<bool>{false, false} << 600.0 << 600.0
                                       << false << QList<double>{0, 100} << 0.0;
    // The amount offered exceeds the total. Only 300 is taken, so the other 200 stay on the
    // voucher.
    QTest::newRow("500 on 300 keeps 200") << QList<double>{500} << QList<bool>{false} << 300.0 << 500.0 << false
                                          << QList<double>{200} << 0.0;
    // A deleted voucher refuses the whole sale and keeps its 500.
    QTest::newRow("a deleted one is refused") << QList<double>{500} << QList<bool>{true} << 300.0 << 300.0
                                              << false << QList<double>{500} << 0.0;
    // Only what the voucher leaves unpaid goes on the account: 1000 - 300 = 700.
    QTest::newRow("on account 1000 with 300") << QList<double>{300} << QList<bool>{false} << 1000.0 << 300.0
                                              << true << QList<double>{0} << 700.0;
}

void SalesServiceTest::vouchers()
{
    QFETCH(QList<double>, held);
    QFETCH(QList<bool>, deleted);
    QFETCH(double, total);
    QFETCH(double, amount);
    QFETCH(bool, onAccount);
    QFETCH(QList<double>, left);
    QFETCH(double, balance);
    SalesTestFixture f;
    QList<Voucher> vouchers;
    SaleRequest request = xReceipt({cartLine(f.product(QStringLiteral("Yerba"), total, 5), 1)});
    for (int i = 0; i < held.size(); ++i) {
        Voucher v = f.voucher(QStringLiteral("VCH-%1").arg(i), held[i]);
        // The voucher is created first and stored again with the row's flag, so a deleted one does
        // exist in the database under its code.
        v.isDeleted = deleted[i];
        vouchers << f.store(v);
        request.appliedVoucherCodes << v.code;
    }
    request.vouchersAmount = amount;
    // The client is stored for each row but joins the sale only when it goes on account. In the
    // other rows the balance check at the end proves that nothing was charged.
    const Client client = f.client(QStringLiteral("Carla"));
    if (onAccount) {
        request.client = client;
        request.paymentMethod = currentAccountMethod();
    }
    const SaleOutcome outcome = f.complete(request);
    const bool refused = deleted.contains(true);
    QCOMPARE(outcome.outcome.succeeded, !refused);
    if (refused)
        QVERIFY2(outcome.outcome.message.contains(QLatin1String("eliminado")), qPrintable(outcome.outcome.message));
    else
        QCOMPARE(outcome.sale->appliedVouchersAmount, std::optional<double>(std::min(amount, total)));
    QCOMPARE(f.all<Sale>().size(), refused ? 0 : 1);
    if (!refused) {
        // The sale keeps what each voucher paid, for its receipts.
        QList<double> paid;
        for (int i = 0; i < held.size(); ++i)
            paid << held[i] - left[i];
        QCOMPARE(f.all<Sale>().first().appliedVoucherAmounts, std::optional(paid));
    }
    for (int i = 0; i < vouchers.size(); ++i) {
        QCOMPARE(f.stored(vouchers[i]).remainingAmount, left[i]);
        // A voucher counts as used only once it is empty; one with 200 left can be spent again.
        QCOMPARE(f.stored(vouchers[i]).isUsed, !refused && left[i] == 0);
    }
    QCOMPARE(f.stored(client).balance, balance);
}

void SalesServiceTest::voucherSpentWhileArcaAnswers()
{
    SalesTestFixture f;
    const Product yerba = f.product(QStringLiteral("Yerba"), 1000, 5);
    const Voucher voucher = f.voucher(QStringLiteral("VCH-9"), 300);
    const Client client = f.client(QStringLiteral("Carla"));
    SaleRequest request = invoice({cartLine(yerba, 1)});
    request.appliedVoucherCodes = {voucher.code};
    request.vouchersAmount = 300;
    request.client = client;
    request.paymentMethod = currentAccountMethod();
    SaleRequest spending = xReceipt({cartLine(yerba, 1)});
    spending.appliedVoucherCodes = {voucher.code};
    spending.vouchersAmount = 300;
    // The delay opens the gap in which the second sale can run, after the first has had its
    // voucher accepted and before its own write.
    f.arca().setDelay(20ms);
    // Runs a complete second sale inside the wait. The lambda holds references to locals, which is
    // fine because the first sale is finished before this function returns.
    f.arca().setWhileWaiting([&] { QVERIFY(f.complete(spending).outcome.succeeded); });

    const SaleOutcome outcome = f.complete(request);
    // By now the invoice is authorised, so it is stored although its voucher is gone. The message
    // names the 300 that was not covered, the sale records 0 from vouchers, and the full 1000 goes
    // on the account.
    QVERIFY2(outcome.outcome.succeeded, qPrintable(outcome.outcome.message));
    QVERIFY2(outcome.outcome.message.contains(QLatin1String("$300.00")), qPrintable(outcome.outcome.message));
    QCOMPARE(outcome.sale->appliedVouchersAmount, std::optional<double>(0));
    QCOMPARE(f.stored(client).balance, 1000.0);
    QCOMPARE(f.all<Sale>().size(), 2);

    // The same voucher, but already spent when the sale starts: with nothing authorised yet, the
    // sale is simply refused.
    SaleRequest late = xReceipt({cartLine(yerba, 1)});
    late.appliedVoucherCodes = {voucher.code};
    late.vouchersAmount = 300;
    const SaleOutcome refused = f.complete(late);
    QVERIFY(!refused.outcome.succeeded);
    QVERIFY2(refused.outcome.message.contains(QLatin1String("ya usado")), qPrintable(refused.outcome.message));
    QCOMPARE(f.all<Sale>().size(), 2);
}

void SalesServiceTest::sameCheckoutTwiceStoresOneSale()
{
    SalesTestFixture f;
    SaleRequest request = xReceipt({cartLine(f.product(QStringLiteral("Yerba"), 100, 5), 1)});
    request.paymentMethod = QStringLiteral("Cheque");
    request.cheque = chequeOf(100);
    const SaleOutcome first = f.complete(request);
    // The identical request has the same sync id. It reports success and returns the first sale,
    // with no new sale, cheque or announcement.
    const SaleOutcome second = f.complete(request);
    // Built anew from the same lines, so it is a checkout of its own and makes the second stored
    // sale.
    SaleRequest invoiced = invoice(request.lines);
    f.arca().setDelay(20ms);
    // The coroutine runs at once up to ARCA's delayed answer and is left waiting there, so the
    // next call meets a checkout still in progress.
    QCoro::Task<SaleOutcome> running = f.service().completeSale(invoiced);
    QCOMPARE(f.complete(invoiced).outcome.message, QStringLiteral("Esta venta ya se está registrando."));
    // A task can only be moved. Waiting for it here also makes sure it has finished before the
    // fixture is destroyed.
    QVERIFY(QCoro::waitFor(std::move(running)).outcome.succeeded);
    QCOMPARE(f.arca().calls().size(), 1);
    QVERIFY(first.outcome.succeeded && second.outcome.succeeded);
    QCOMPARE(second.sale->id, first.sale->id);
    QCOMPARE(f.all<Sale>().size(), 2);
    QCOMPARE(f.all<CheckRecord>().size(), 1);
    QCOMPARE(f.all<CheckRecord>()[0].saleId, std::optional<qint64>(first.sale->id));
    // One announcement for the receipt and one for the invoice; neither repeat added any.
    QCOMPARE(f.changes().size(), 2);
}

void SalesServiceTest::writeFailureAfterTheCaeIsStoredLater()
{
    SalesTestFixture f;
    const Product yerba = f.product(QStringLiteral("Yerba"), 100, 5);
    const SaleRequest request = invoice({cartLine(yerba, 1)});
    // From here the write fails, but ARCA still answers, so an invoice exists that the database
    // does not know.
    f.refuseSales();
    const SaleOutcome failed = f.complete(request);
    QVERIFY(!failed.outcome.succeeded);
    // The message gives the invoice's number and CAE, so the cashier knows that it was issued in
    // spite of the failure.
    QVERIFY2(failed.outcome.message.contains(QLatin1String("Factura B 0001-00000001 (CAE 75000000000042)")),
             qPrintable(failed.outcome.message));
    QVERIFY(f.all<Sale>().isEmpty());
    const QFileInfoList pending = QDir(f.pendingFolder()).entryInfoList(QDir::Files);
    // The authorised sale is kept as a single file until it can be stored.
    QCOMPARE(pending.size(), 1);
    const QFile::Permissions permissions = pending[0].permissions();
    QVERIFY(permissions.testFlags(QFile::ReadOwner | QFile::WriteOwner));
    // In Qt's permission flags the low byte holds the bits for group and others, while those of
    // the owner lie above it, so the mask leaves out the owner's read and write.
    QCOMPARE(int(permissions & 0x00FF), 0); // nothing for the group or others

    f.allowSales();
    // Repeating the same request picks up the pending authorisation: the CAE is the earlier one,
    // and ARCA has still been called only once. Asking again would issue a second invoice for one
    // sale.
    const SaleOutcome retried = f.complete(request);
    QVERIFY2(retried.outcome.succeeded, qPrintable(retried.outcome.message));
    QCOMPARE(retried.sale->cae, std::optional<QString>(QStringLiteral("75000000000042")));
    QCOMPARE(f.arca().calls().size(), 1);
    QCOMPARE(f.all<Sale>().size(), 1);
    // Taken off once, 5 - 1, as the failed attempt had not touched the stock.
    QCOMPARE(f.stored(yerba).stock, 4.0);
    QVERIFY(QDir(f.pendingFolder()).isEmpty());
}

void SalesServiceTest::failedWriteAnnouncesNothing()
{
    SalesTestFixture f;
    // A linked product, since an unlinked one would cause no push anyway and the check for none
    // would prove nothing.
    const Product yerba = f.linkedProduct(QStringLiteral("Yerba"), 100, 5);
    f.refuseSales();
    const SaleOutcome outcome = f.complete(xReceipt({cartLine(yerba, 1)}));
    QVERIFY(!outcome.outcome.succeeded);
    QVERIFY2(outcome.outcome.message.startsWith(QLatin1String("No se pudo guardar la venta: ")),
             qPrintable(outcome.outcome.message));
    QVERIFY(f.changes().isEmpty());
    QVERIFY(f.pushes().wooPushes().isEmpty());
    QCOMPARE(f.stored(yerba).stock, 5.0);
    // An X receipt has no authorisation to keep, so a failed write leaves no pending file.
    QVERIFY(QDir(f.pendingFolder()).isEmpty());
}

void SalesServiceTest::failingPushesNeverReachTheCaller()
{
    SalesTestFixture f;
    const Product yerba = f.linkedProduct(QStringLiteral("Yerba"), 100, 5);
    f.pushes().setFailing(true);
    for (int push = 0; push < 2; ++push) {
        // An expected message has to be announced before it appears, and each announcement covers
        // one occurrence. The test also fails if one does not come, so this proves that both
        // failures are logged.
        QTest::ignoreMessage(QtDebugMsg, "Error syncing stock for Yerba to WooCommerce: "
                                         "Failed to update stock on WooCommerce: 500");
    }
    // Two lines of the same product cause a push for each line, not one per product.
    const SaleOutcome outcome = f.complete(xReceipt({cartLine(yerba, 1), cartLine(yerba, 2)}));
    QVERIFY2(outcome.outcome.succeeded, qPrintable(outcome.outcome.message));
    QCOMPARE(f.pushes().wooPushes().size(), 2);
    QCOMPARE(f.pushes().meliPushes().size(), 2);
    // Even the push for the first line carries the final stock, 5 - 1 - 2 = 2, and not the 4 that
    // would remain after that line alone.
    QCOMPARE(f.pushes().meliPushes()[0].second, 2);
}

// No widgets are involved, so a QCoreApplication is enough; its event loop serves the delayed ARCA
// answers.
QTEST_GUILESS_MAIN(SalesServiceTest)
#include "tst_sales_service.moc"
