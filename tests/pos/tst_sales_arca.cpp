// Electronic invoices of the sales service through the real ARCA client, against the local
// fake ARCA, signing with the real openssl.
#include "SalesTestFixture.h"

#include "support/FakeArcaSetup.h"

#include "pos/ArcaInvoiceAuthorizer.h"

#include "data/Money.h"
#include "app/SettingsStore.h"

#include <QTest>

class SalesArcaTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY2(fakeArcaPki().isValid(), qPrintable(fakeArcaPki().error())); }
    void invoiceIsAuthorisedWithTheSaleAmounts();
    void pointOfSaleOfArcasRetryIsKept();
    void writeFailureAfterTheCaeIsStoredOnceByTheNextService();
};

void SalesArcaTest::invoiceIsAuthorisedWithTheSaleAmounts()
{
    FakeArcaSetup arca;
    arca.arca().setLastNumber(1, 1, 41);
    ArcaInvoiceAuthorizer authorizer;
    SalesTestFixture f(&authorizer);
    SaleRequest request = invoice({cartLine(f.product(QStringLiteral("Vino"), 500, 5, 21), 1),
                                   cartLine(f.product(QStringLiteral("Pan"), 300, 5, 10.5), 1),
                                   cartLine(f.product(QStringLiteral("Leche"), 200, 5, 0), 1)},
                                  QStringLiteral("Factura A"));
    request.settings = FakeArcaSetup::profile();
    request.client = f.client(QStringLiteral("Carla"), 0, QStringLiteral("30-71234567-1"));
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
    f.refuseSales();
    const SaleOutcome failed = f.complete(request);
    QVERIFY(!failed.outcome.succeeded);
    QCOMPARE(arca.caeRequests(), 1);
    QVERIFY2(failed.outcome.message.contains(QLatin1String("Factura B 0001-00000001 (CAE ")),
             qPrintable(failed.outcome.message));
    QVERIFY(f.all<Sale>().isEmpty());

    f.allowSales();
    f.build();
    QTRY_COMPARE(f.all<Sale>().size(), 1);
    QCOMPARE(f.all<Sale>()[0].invoiceNumber, std::optional<qint64>(1));
    QCOMPARE(f.stored(vino).stock, 4.0);
    f.build();
    const SaleOutcome again = f.complete(request);
    QVERIFY(again.outcome.succeeded);
    QCOMPARE(f.all<Sale>().size(), 1);
    QCOMPARE(arca.caeRequests(), 1);
    QCOMPARE(f.changes().size(), 1);
}

QTEST_GUILESS_MAIN(SalesArcaTest)
#include "tst_sales_arca.moc"
