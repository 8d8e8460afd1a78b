// Electronic invoices of the sales service through the real ARCA client, against the local
// fake ARCA, signing with the real openssl.
#include "support/SalesTestFixture.h"

#include "support/FakeArcaSetup.h"
#include "support/FileSizeLimit.h"

#include "pos/sales/ArcaInvoiceAuthorizer.h"

#include "app/SettingsStore.h"
#include "data/Money.h"

#include <QDir>
#include <QProcess>
#include <QTest>

using namespace std::chrono_literals;

Q_DECLARE_METATYPE(FakeCaeScript::Outcome)

namespace {

// The pending receipts' files in the folder.
QStringList pendingFiles(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.json")}, QDir::Files);
}

} // namespace

// The tests share one concern: an authorised receipt must be neither lost nor asked for twice,
// whatever fails between the request to ARCA and the write of the sale.
class SalesArcaTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY2(fakeArcaPki().isValid(), qPrintable(fakeArcaPki().error())); }
    void invoiceIsAuthorisedWithTheSaleAmounts();
    void pointOfSaleOfArcasRetryIsKept();
    void writeFailureAfterTheCaeIsStoredOnceByTheNextService();
    void killedBeforeTheAnswer_data();
    void killedBeforeTheAnswer();
    void pendingFileThatCannotBeWrittenStopsTheInvoice_data();
    void pendingFileThatCannotBeWrittenStopsTheInvoice();
};

void SalesArcaTest::invoiceIsAuthorisedWithTheSaleAmounts()
{
    FakeArcaSetup arca;
    // The next number is the last one plus 1, so the sale must get 42 and not start at 1.
    arca.arca().setLastNumber(1, 1, 41);
    ArcaInvoiceAuthorizer authorizer;
    SalesTestFixture f(&authorizer);
    SaleRequest request = invoice({cartLine(f.product(QStringLiteral("Vino"), 500, 5, 21), 1),
                                   cartLine(f.product(QStringLiteral("Pan"), 300, 5, 10.5), 1),
                                   cartLine(f.product(QStringLiteral("Leche"), 200, 5, 0), 1)},
                                  QStringLiteral("Factura A"));
    request.settings = FakeArcaSetup::profile();
    request.client = f.client(QStringLiteral("Carla"), 0, QStringLiteral("30-71234567-1"));
    // The lines add up to 1000, so a total of 850 means a discount of 150 spread over three VAT
    // rates.
    request.total = 850;
    const SaleOutcome outcome = f.complete(request);
    QVERIFY2(outcome.outcome.succeeded, qPrintable(outcome.outcome.message));
    const Sale sale = *outcome.sale;
    QCOMPARE(sale.invoiceNumber, std::optional<qint64>(42));
    QCOMPARE(sale.invoiceLetter, std::optional<QString>(QStringLiteral("A")));
    QCOMPARE(sale.cae.value_or(QString()).size(), 14);
    QVERIFY(sale.qrDataUrl.value_or(QString()).startsWith(QLatin1String("https://qr.example/fe/qr/?p=")));

    QCOMPARE(arca.caeRequests(), 1);
    QCOMPARE(arca.lastSent(QStringLiteral("ImpTotal")), QStringLiteral("850.00"));
    // Compared with the sale's own amounts, because the printed receipt and ARCA's copy must agree
    // to the cent: 582.01 net, 97.99 VAT and 170.00 exempt.
    QCOMPARE(arca.lastSent(QStringLiteral("ImpNeto")), formatFixed(*sale.netAmount));
    QCOMPARE(arca.lastSent(QStringLiteral("ImpIVA")), formatFixed(*sale.vatAmount));
    QCOMPARE(arca.lastSent(QStringLiteral("ImpOpEx")), formatFixed(*sale.exemptAmount));
    QCOMPARE(arca.lastSent(QStringLiteral("DocNro")), QStringLiteral("30712345671"));
}

void SalesArcaTest::pointOfSaleOfArcasRetryIsKept()
{
    FakeArcaSetup arca;
    FakePointOfSale onlyActive;
    onlyActive.number = 3;
    // With 3 as the one active point of sale, the number 1 of the profile can't be used. The sale
    // and the saved settings must both take over the 3, or the next sale would start from the
    // wrong one again.
    arca.arca().setPointsOfSale({onlyActive});
    ArcaInvoiceAuthorizer authorizer;
    SalesTestFixture f(&authorizer);
    SettingsStore settings(f.db());
    settings.saveSettings(FakeArcaSetup::profile());
    SaleRequest request = invoice({cartLine(f.product(QStringLiteral("Vino"), 121, 5), 1)});
    request.settings = FakeArcaSetup::profile();
    const SaleOutcome outcome = f.complete(request);
    QVERIFY2(outcome.outcome.succeeded, qPrintable(outcome.outcome.message));
    QCOMPARE(outcome.sale->pointOfSale, std::optional<qint64>(3));
    QCOMPARE(settings.loadOrCreateSettings().pointOfSale, std::optional<qint64>(3));
}

void SalesArcaTest::writeFailureAfterTheCaeIsStoredOnceByTheNextService()
{
    FakeArcaSetup arca;
    ArcaInvoiceAuthorizer authorizer;
    SalesTestFixture f(&authorizer);
    const Product vino = f.product(QStringLiteral("Vino"), 121, 5);
    SaleRequest request = invoice({cartLine(vino, 1)});
    request.settings = FakeArcaSetup::profile();
    // Refused before the checkout: ARCA authorises the invoice and then the sale can't be stored.
    f.refuseSales();
    const SaleOutcome failed = f.complete(request);
    QVERIFY(!failed.outcome.succeeded);
    QCOMPARE(arca.caeRequests(), 1);
    QVERIFY2(failed.outcome.message.contains(QLatin1String("Factura B 0001-00000001 (CAE ")),
             qPrintable(failed.outcome.message));
    QVERIFY(f.all<Sale>().isEmpty());

    f.allowSales();
    // The new service recovers the receipt by itself, with no retry from the cashier. That work
    // runs in the event loop, hence the waiting comparison below.
    f.build();
    QTRY_COMPARE(f.all<Sale>().size(), 1);
    QCOMPARE(f.all<Sale>()[0].invoiceNumber, std::optional<qint64>(1));
    QCOMPARE(f.stored(vino).stock, 4.0);
    f.build();
    // The same request again, on yet another service. It must succeed by finding the stored sale,
    // with no second record, CAE request or change notice.
    const SaleOutcome again = f.complete(request);
    QVERIFY(again.outcome.succeeded);
    QCOMPARE(f.all<Sale>().size(), 1);
    QCOMPARE(arca.caeRequests(), 1);
    QCOMPARE(f.changes().size(), 1);
}

void SalesArcaTest::killedBeforeTheAnswer_data()
{
    QTest::addColumn<bool>("authorised"); // whether ARCA got the request and authorised it
    QTest::addColumn<QString>("notice");
    // The %1 is filled in by the test, since the CAE is known only after the fake has granted it.
    QTest::newRow("ARCA authorised it")
        << true
        << QStringLiteral("Se recuperó la Factura B 0001-00000001 (CAE %1), autorizada por "
                          "ARCA antes de que el programa se cerrara. Si la venta no se "
                          "concretó, anulala con una nota de crédito.");
    QTest::newRow("ARCA never got it")
        << false
        << QStringLiteral("La Factura B de $121.00 no llegó a autorizarse: la venta no "
                          "se registró.");
}

// The same crash can leave two truths behind: ARCA holds the receipt or it never did. The
// restarted program must find out which, then store the sale or drop it, and tell the user.
void SalesArcaTest::killedBeforeTheAnswer()
{
    QFETCH(bool, authorised);
    QFETCH(QString, notice);
    FakeArcaSetup arca;
    // Both scripts leave the program without an answer. They differ in whether the fake registers
    // the receipt first.
    if (authorised)
        arca.arca().scriptCae(FakeCaeScript::with(FakeCaeScript::Outcome::AuthoriseAndHang));
    else
        arca.arca().scriptWsfe(QStringLiteral("FECAESolicitar"), ScriptedAnswer::hang());
    ArcaInvoiceAuthorizer authorizer;
    SalesTestFixture f(&authorizer);
    // Saved in the database because the child process opens the same file, and so does the service
    // built after the crash.
    SettingsStore(f.db()).saveSettings(FakeArcaSetup::profile());
    const Product vino = f.product(QStringLiteral("Vino"), 121, 5);

    // The cashier's program, killed while ARCA holds its request.
    QProcess checkout;
    checkout.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The child gets the same database, pending folder, ticket folder, addresses and keys as this
    // process, so what it leaves behind is what the rebuilt service finds.
    checkout.start(QStringLiteral(ARCA_CHECKOUT_CHILD),
                   {f.db().path(), f.pendingFolder(), arca.ticketFolder(),
                    arca.arca().wsaaUrl().toString(), arca.arca().wsfeUrl().toString(),
                    fakeArcaPki().certificate(), fakeArcaPki().privateKey(),
                    QString::number(vino.id)});
    // Killing it earlier could hit the child before it had sent anything. The count shows that the
    // request has arrived.
    QTRY_COMPARE_WITH_TIMEOUT(arca.caeRequests(), 1, 60000);
    // A kill gives the child no chance to tidy up, so its pending file stays as it was.
    checkout.kill();
    QVERIFY(checkout.waitForFinished());
    QCOMPARE(arca.arca().authorisedCount(), authorised ? 1 : 0);
    QVERIFY(f.all<Sale>().isEmpty());

    // The program started again.
    // A request not held by ARCA may still be on its way for the time-out, and its moment of
    // sending, like ARCA's present, is known to a second (the Date header).
    arca.settings().transferTimeout = 500ms;
    // Four seconds cover the half-second time-out and the one-second precision of both clocks.
    // Only then can a missing receipt be taken as never authorised.
    if (!authorised)
        QTest::qWait(4000);
    f.build();
    QTRY_COMPARE_WITH_TIMEOUT(f.notices().size(), 1, 20000);
    const QList<Sale> sales = f.all<Sale>();
    QCOMPARE(sales.size(), authorised ? 1 : 0);
    if (authorised) {
        QCOMPARE(sales[0].invoiceNumber, std::optional<qint64>(1));
        QCOMPARE(sales[0].invoiceLetter, std::optional<QString>(QStringLiteral("B")));
        QCOMPARE(f.stored(vino).stock, 4.0);
        notice = notice.arg(sales[0].cae.value_or(QString()));
    }
    QCOMPARE(f.notices()[0].first, notice);
    QCOMPARE(f.notices()[0].second, authorised);
    // Recovery looks the receipt up and does not ask for a new authorisation, so the child's
    // request remains the only one.
    QCOMPARE(arca.caeRequests(), 1);
    // The pending file goes in both cases; otherwise the notice would come back at the next start.
    QVERIFY(pendingFiles(f.pendingFolder()).isEmpty());
}

void SalesArcaTest::pendingFileThatCannotBeWrittenStopsTheInvoice_data()
{
    QTest::addColumn<bool>("folderIsAFile");
    QTest::addColumn<int>("sizeLimit"); // bytes a file may grow to, 0 for no limit
    QTest::newRow("pending folder cannot be made") << true << 0;
    // A write cut short, as on a full disk.
    QTest::newRow("files limited to 512 bytes") << false << 512;
}

void SalesArcaTest::pendingFileThatCannotBeWrittenStopsTheInvoice()
{
    QFETCH(bool, folderIsAFile);
    QFETCH(int, sizeLimit);
    FakeArcaSetup arca;
    ArcaInvoiceAuthorizer authorizer;
    SalesTestFixture f(&authorizer);
    const Product vino = f.product(QStringLiteral("Vino"), 121, 5);
    SaleRequest first = invoice({cartLine(vino, 1)});
    first.settings = FakeArcaSetup::profile();
    // A first invoice goes through normally, which gives the counts below their base of 1 and
    // shows that the later refusal comes from the blocked file.
    QVERIFY(f.complete(first).outcome.succeeded);

    if (folderIsAFile) {
        // An ordinary file takes the folder's name, so the folder can neither be used nor created
        // again.
        QVERIFY(QDir(f.pendingFolder()).removeRecursively());
        QFile blocker(f.pendingFolder());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    SaleRequest second = invoice({cartLine(vino, 1)});
    second.settings = FakeArcaSetup::profile();
    SaleOutcome refused;
    {
        // The limit is held in its own scope so that it covers the checkout and nothing after it.
        // Left empty, it changes nothing for the row that blocks the folder.
        std::optional<FileSizeLimit> limit;
        if (sizeLimit > 0)
            limit.emplace(sizeLimit);
        refused = f.complete(second);
    }
    QVERIFY(!refused.outcome.succeeded);
    const QString message = refused.outcome.message;
    // The text in brackets is the cause of the failed write, which differs between the rows, so
    // only the start and the end are compared.
    QVERIFY2(message.startsWith(QLatin1String(
                 "No se puede facturar: no se pudo guardar el respaldo local del comprobante (")),
             qPrintable(message));
    QVERIFY2(message.endsWith(QLatin1String(").")), qPrintable(message));
    // Without a pending file a crash could lose an authorised receipt, so the invoice must stop
    // before ARCA is asked. Requests, sales and stock stay where the first invoice left them.
    QCOMPARE(arca.caeRequests(), 1);
    QCOMPARE(arca.arca().authorisedCount(), 1);
    QCOMPARE(f.all<Sale>().size(), 1);
    QCOMPARE(f.stored(vino).stock, 4.0);
}

QTEST_GUILESS_MAIN(SalesArcaTest)
#include "tst_sales_arca.moc"
