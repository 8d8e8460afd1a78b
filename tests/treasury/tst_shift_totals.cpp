// What a shift adds up: the window, the method of each sale, the drawer's movements and the
// expected cash.
#include "TreasuryFixture.h"

#include "treasury/cash/ShiftTotalsRules.h"
#include "treasury/cash/ShiftWindow.h"

#include "data/Client.h"
#include "data/OperatingExpenseQueries.h"
#include "data/PaymentRecordQueries.h"
#include "data/Supplier.h"
#include "data/SupplierPaymentQueries.h"

#include <QTest>

using Entries = QList<QPair<QString, double>>;
using Times = QList<DateTime>;
using OptionalTime = std::optional<DateTime>;
// addColumn and QFETCH need a registered type; the aliases give these templates one name for the
// macro and the columns.
Q_DECLARE_METATYPE(Times)
Q_DECLARE_METATYPE(OptionalTime)

namespace {

// Flattens the map to pairs so that one QCOMPARE checks keys, amounts, order and the absence of
// extra entries.
Entries entriesOf(const ShiftTotalsMap &totals)
{
    Entries entries;
    for (const ShiftTotalsEntry &entry : totals.entries)
        entries.append({entry.key, entry.amount});
    return entries;
}

} // namespace

// Stores sales, payments, expenses and sessions through the fixture, then compares the figures
// that cash() derives from them. Most slots first store or open a session, since it sets both the
// start of the window and the opening cash; two of them also read the figures with no session
// open. Records dated before the window are mixed in to show that they stay out.
class TestShiftTotals : public QObject
{
    Q_OBJECT

private:
    // Built by init() and dropped by cleanup(), which Qt Test runs around each data row as well,
    // so no row sees the records of another.
    std::unique_ptr<TreasuryFixture> m_f;

    // Called again after a write, it must show the new state; the tests of the zero floor and of
    // cash on delivery depend on that.
    ShiftTotalsMap totals() { return m_f->cash().getActiveSessionSales(); }
    // The vouchers are passed as a positive amount even when the total is negative, as for a
    // credit note.
    Sale saleWithVouchers(DateTime date, double total, double vouchers, const QString &method)
    {
        Sale sale = initSale();
        sale.date = date;
        sale.total = total;
        sale.appliedVouchersAmount = vouchers;
        sale.paymentMethod = method;
        return m_f->store(sale);
    }

private Q_SLOTS:
    void init() { m_f = std::make_unique<TreasuryFixture>(); }
    void cleanup() { m_f.reset(); }

    void methodKeys_data();
    void methodKeys();
    void openingStartsBeforeTodaysFirstSale_data();
    void openingStartsBeforeTodaysFirstSale();
    void windowOfASessionFromYesterdayStartsAtItsOpening();
    void oneShiftBalancesByMethod();
    void expectedCashNeverGoesBelowZero();
    void drawerMovements_data();
    void drawerMovements();
    void accountPaymentsMoveTheDrawerOnlyInCash_data();
    void accountPaymentsMoveTheDrawerOnlyInCash();
    void cashOnDeliveryCountsOnceCollected();
    void unknownMethodIsCashOnlyWithASession();
    void closedCashGivesTheTwelveEntryForm();
};

// With a session, a method that is not recognised falls back to cash. Without one, only cash and
// the empty method get a key and the rest give an empty key, so their sales are added to no
// method.
void TestShiftTotals::methodKeys_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("withSession");
    QTest::addColumn<QString>("withoutSession");

    const QString cash = kShiftCash;
    QTest::newRow("blanks around") << " Efectivo " << cash << cash;
    QTest::newRow("capitals") << "EFECTIVO" << cash << cash;
    QTest::newRow("empty") << "" << cash << cash;
    // The extra "de" is enough to miss the debit card key, so this is treated like an unknown
    // wallet. Account payments follow another rule: there "Tarjeta de Débito" is not cash.
    QTest::newRow("extra word") << "tarjeta de débito" << cash << "";
    QTest::newRow("debit without accent") << "Tarjeta Debito" << kShiftDebitCard << "";
    QTest::newRow("debit") << "Tarjeta Débito" << kShiftDebitCard << "";
    QTest::newRow("credit") << "tarjeta crédito" << kShiftCreditCard << "";
    QTest::newRow("transfer") << "Transferencia bancaria" << kShiftTransfer << "";
    QTest::newRow("cheque") << "Cheque" << kShiftCheques << "";
    QTest::newRow("cheques") << "Cheques" << kShiftCheques << "";
    QTest::newRow("current account") << "Cuenta Corriente" << kShiftCurrentAccount << "";
    QTest::newRow("fiado") << "Fiado" << kShiftCurrentAccount << "";
    QTest::newRow("unknown wallet") << "Billetera QR" << cash << "";
}

void TestShiftTotals::methodKeys()
{
    QFETCH(QString, method);
    QFETCH(QString, withSession);
    QFETCH(QString, withoutSession);
    QCOMPARE(paymentMethodKey(method, true), withSession);
    QCOMPARE(paymentMethodKey(method, false), withoutSession);
}

void TestShiftTotals::openingStartsBeforeTodaysFirstSale_data()
{
    QTest::addColumn<Times>("sales");
    QTest::addColumn<OptionalTime>("closedToday");
    QTest::addColumn<OptionalTime>("deletedSale");
    QTest::addColumn<DateTime>("openedAt");
    QTest::addColumn<double>("counted");

    // Two sales of 100 each, so the counted column tells how many of them fell inside the window.
    const Times morning{TreasuryFixture::at(9, 30), TreasuryFixture::at(11, 0)};
    const OptionalTime closeAtTen(TreasuryFixture::at(10, 0));
    const OptionalTime none;
    // The opening moves back to one second before the first sale: 9:30:00 gives 9:29:59, and both
    // sales count.
    QTest::newRow("sales before the opening")
        << morning << none << none << TreasuryFixture::at(9, 29, 59) << 200.0;
    // Only sales from the close onwards can move the opening. The 9:30 sale belongs to the closed
    // shift, so the first one is at 11:00 and a single 100 counts.
    QTest::newRow("after a close at 10:00")
        << morning << closeAtTen << none << TreasuryFixture::at(10, 59, 59) << 100.0;
    // Yesterday's sale does not pull the opening back, so it stays at 15:00 and nothing is
    // counted.
    QTest::newRow("no sale today") << Times{TreasuryFixture::yesterday(18, 0)} << none << none
                                   << TreasuryFixture::at(15, 0) << 0.0;
    // A sale at the very instant of the close goes to the new shift, which then opens one second
    // before that close.
    QTest::newRow("a sale at the close itself") << Times{TreasuryFixture::at(10, 0)} << closeAtTen
                                                << none << TreasuryFixture::at(9, 59, 59) << 100.0;
    // Were the deleted sale looked at, the opening would be 7:59:59 instead of 9:29:59.
    QTest::newRow("a deleted sale moves nothing")
        << morning << none << OptionalTime(TreasuryFixture::at(8, 0))
        << TreasuryFixture::at(9, 29, 59) << 200.0;
}

void TestShiftTotals::openingStartsBeforeTodaysFirstSale()
{
    QFETCH(Times, sales);
    QFETCH(OptionalTime, closedToday);
    QFETCH(OptionalTime, deletedSale);
    QFETCH(DateTime, openedAt);
    QFETCH(double, counted);
    for (const DateTime &date : sales)
        m_f->sale(date, 100);
    if (deletedSale) {
        // Stored first as a normal sale, then stored again with the flag set.
        Sale deleted = m_f->sale(*deletedSale, 100);
        deleted.isDeleted = true;
        m_f->store(deleted);
    }
    if (closedToday)
        m_f->session(TreasuryFixture::at(7, 0), 0, QStringLiteral("CLOSED"), closedToday);
    // Sales and the earlier close must be stored before this call, because the opening time is
    // worked out from them here.
    m_f->cash().openCashSession(QStringLiteral("Cajero POS"), 0);
    const std::optional<CashRegister> open = m_f->cash().session();
    QVERIFY(open);
    QCOMPARE(open->openedAt, openedAt);
    // The window has to start at the stored opening, otherwise the sale that moved it could drop
    // out of the totals.
    QCOMPARE(m_f->cash().sessionWindowStart(*open), openedAt);
    QCOMPARE(totals().amount(kShiftTotalSales), counted);
}

void TestShiftTotals::windowOfASessionFromYesterdayStartsAtItsOpening()
{
    const DateTime opened = TreasuryFixture::yesterday(20, 0);
    m_f->session(opened, 0);
    // One microsecond before the opening. The four amounts are different powers of ten, so the sum
    // shows exactly which sales were counted: 10 + 100 + 1000 = 1110, without the 1.
    m_f->sale(opened.addMicroseconds(-1), 1);
    m_f->sale(opened, 10);
    m_f->sale(TreasuryFixture::yesterday(21, 0), 100);
    m_f->sale(TreasuryFixture::at(9, 0), 1000);
    // The session was stored directly and not opened through cash(), so the status is checked
    // before session() is dereferenced below.
    m_f->cash().checkCurrentStatus();
    QCOMPARE(m_f->cash().sessionWindowStart(*m_f->cash().session()), opened);
    QCOMPARE(totals().amount(kShiftCash), 1110.0);
}

void TestShiftTotals::oneShiftBalancesByMethod()
{
    m_f->session(TreasuryFixture::at(8, 0), 1000);
    m_f->sale(TreasuryFixture::yesterday(18, 0), 5000); // before the window
    // 0.1 and 0.2 have no exact double. The entries are compared as pairs, without the tolerance
    // QCOMPARE has for plain doubles, so the cash figure must come out as exactly 450.3.
    m_f->sale(TreasuryFixture::at(9, 0), 0.1);
    m_f->sale(TreasuryFixture::at(9, 1), 0.2);
    m_f->sale(TreasuryFixture::at(9, 10), 500, QStringLiteral("Tarjeta Débito"));
    m_f->sale(TreasuryFixture::at(9, 20), 800, QStringLiteral("Tarjeta Crédito"));
    m_f->sale(TreasuryFixture::at(9, 30), 300, QStringLiteral("Transferencia"));
    m_f->sale(TreasuryFixture::at(9, 40), 1200, QStringLiteral("Cheque"));
    m_f->sale(TreasuryFixture::at(9, 50), 400, QStringLiteral("Cuenta Corriente"));
    // Vouchers paid 300 of 1000: the drawer took 700.
    saleWithVouchers(TreasuryFixture::at(10, 0), 1000, 300, QStringLiteral("Efectivo"));
    // A voucher-paid debit sale and its credit note in the same shift net 0 on the method.
    saleWithVouchers(TreasuryFixture::at(10, 10), 600, 200, QStringLiteral("Tarjeta Débito"));
    // The vouchers reduce the size of the amount, not its signed value: 600 − 200 = 400 for the
    // sale and −(600 − 200) = −400 here. Subtracting 200 from −600 would leave −400 on the card.
    saleWithVouchers(TreasuryFixture::at(10, 20), -600, 200, QStringLiteral("Tarjeta Débito"));
    // The credit note of a sale of an earlier shift lowers this one's cash.
    m_f->sale(TreasuryFixture::at(11, 0), -250);
    Sale deleted = initSale();
    deleted.date = TreasuryFixture::at(11, 10);
    deleted.total = 999;
    deleted.paymentMethod = QStringLiteral("Efectivo");
    deleted.isDeleted = true;
    m_f->store(deleted);
    m_f->clientPayment(TreasuryFixture::at(12, 0), 150);
    // Stored with true as its last argument, this 77 stays out of the collections, which remain at
    // 150.
    m_f->clientPayment(TreasuryFixture::at(12, 5), 77, true);
    m_f->supplierPayment(TreasuryFixture::at(12, 10), 100);
    m_f->expense(TreasuryFixture::at(12, 20), 50, QStringLiteral("Fletes / Logística"));
    m_f->expense(TreasuryFixture::at(12, 30), 200, QStringLiteral("Retiro Personal"));
    // Paid by transfer and not flagged as taken from the drawer, so the 999 appears in no figure.
    m_f->expense(TreasuryFixture::at(12, 40), 999, QStringLiteral("Alquiler"),
                 QStringLiteral("Transferencia"), false);

    // Cash is 0.1 + 0.2 + 700 − 250 = 450.3. Total sales uses the full totals, vouchers included:
    // 3200.3 + 1000 + 600 − 600 − 250 = 3950.3. That is 300 more than the six methods together
    // (3650.3), the part of the cash sale paid with vouchers. Outflows is 50 + 200, without the
    // supplier payment, which has its own entry. The order of the entries is part of the check.
    const Entries expected{
        {kShiftCash, 450.3},          {kShiftDebitCard, 500},        {kShiftCreditCard, 800},
        {kShiftTransfer, 300},        {kShiftCheques, 1200},         {kShiftCurrentAccount, 400},
        {kShiftDebtCollections, 150}, {kShiftDrawerExpenses, 50},    {kShiftDrawerWithdrawals, 200},
        {kShiftDrawerOutflows, 250},  {kShiftSupplierPayments, 100}, {kShiftTotalSales, 3950.3},
        {kShiftExpectedCash, 1250.3}, // 1000 + 450.30 + 150 − 50 − 200 − 100
        {kShiftEarlierSales, 0},
    };
    QCOMPARE(entriesOf(totals()), expected);
}

void TestShiftTotals::expectedCashNeverGoesBelowZero()
{
    m_f->session(TreasuryFixture::at(8, 0), 1000);
    m_f->sale(TreasuryFixture::at(9, 0), 200);
    // The stored record is kept because the write below changes a copy of it, not a second
    // withdrawal.
    const OperatingExpense withdrawal = m_f->expense(
        TreasuryFixture::at(10, 0), 500, QStringLiteral("Retiro de Recaudación / Dueño"));
    // 1000 + 200 − 500.
    QCOMPARE(totals().amount(kShiftExpectedCash), 700.0);
    m_f->db().write([&](WriteTxn &txn) {
        OperatingExpense larger = withdrawal;
        larger.amount = 5000;
        operatingExpenseCollection(m_f->db()).put(txn, larger);
    });
    // 1000 + 200 − 5000 would be −3800; the figure stops at 0.
    QCOMPARE(totals().amount(kShiftExpectedCash), 0.0);
}

// The fromDrawer flag alone decides whether the drawer moves, whatever the method; the category
// then decides between expense and withdrawal.
void TestShiftTotals::drawerMovements_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("method");
    QTest::addColumn<bool>("fromDrawer");
    QTest::addColumn<double>("expenses");
    QTest::addColumn<double>("withdrawals");

    QTest::newRow("transfer not flagged") << "Alquiler"
                                          << "Transferencia" << false << 0.0 << 0.0;
    // A flagged transfer still counts, the reverse of the next row, where unflagged cash does not.
    QTest::newRow("transfer flagged") << "Alquiler"
                                      << "Transferencia" << true << 80.0 << 0.0;
    QTest::newRow("cash with the switch off") << "Alquiler"
                                              << "Efectivo" << false << 0.0 << 0.0;
    QTest::newRow("change is an expense") << "Cambio / Sencillo"
                                          << "Efectivo" << true << 80.0 << 0.0;
    QTest::newRow("safe deposit") << "Depósito a Banco / Caja Fuerte"
                                  << "Efectivo" << true << 0.0 << 80.0;
    QTest::newRow("hub withdrawal") << "Retiro de Efectivo / Dueño"
                                    << "Efectivo" << true << 0.0 << 80.0;
    QTest::newRow("hub bank deposit") << "Depósito Bancario / Caja Fuerte"
                                      << "Efectivo" << true << 0.0 << 80.0;
    // The leading blank, the capitals and the trailing word must not hide the withdrawal.
    QTest::newRow("extraction") << " EXTRACCIÓN socio"
                                << "Efectivo" << true << 0.0 << 80.0;
}

void TestShiftTotals::drawerMovements()
{
    QFETCH(QString, category);
    QFETCH(QString, method);
    QFETCH(bool, fromDrawer);
    QFETCH(double, expenses);
    QFETCH(double, withdrawals);
    m_f->session(TreasuryFixture::at(8, 0), 1000);
    m_f->expense(TreasuryFixture::at(9, 0), 80, category, method, fromDrawer);
    // Flagged like a real outflow, so only its time, an hour before the opening, keeps it out;
    // counted, it would exceed the 1000 in the drawer.
    m_f->expense(TreasuryFixture::at(7, 0), 3000, category, method, true); // before the window
    const ShiftTotalsMap figures = totals();
    QCOMPARE(figures.amount(kShiftDrawerExpenses), expenses);
    QCOMPARE(figures.amount(kShiftDrawerWithdrawals), withdrawals);
    QCOMPARE(figures.amount(kShiftDrawerOutflows), expenses + withdrawals);
    // 920 for the flagged rows, whether the 80 is an expense or a withdrawal, and 1000 for the
    // others.
    QCOMPARE(figures.amount(kShiftExpectedCash), 1000 - expenses - withdrawals);
}

void TestShiftTotals::accountPaymentsMoveTheDrawerOnlyInCash_data()
{
    QTest::addColumn<QString>("method"); // empty: a payment stored before payments had one
    QTest::addColumn<bool>("cash");
    QTest::newRow("stored without a method") << QString() << true;
    QTest::newRow("cash") << "Efectivo" << true;
    QTest::newRow("transfer") << "Transferencia" << false;
    QTest::newRow("debit card") << "Tarjeta de Débito" << false;
    QTest::newRow("credit card") << "Tarjeta de Crédito" << false;
    QTest::newRow("cheque") << "Cheque" << false;
}

void TestShiftTotals::accountPaymentsMoveTheDrawerOnlyInCash()
{
    QFETCH(QString, method);
    QFETCH(bool, cash);
    m_f->session(TreasuryFixture::at(8, 0), 1000);
    // A payment without a method is written directly through the fixture. Those with one go
    // through the finance repository, which also shows that it keeps the method it is given.
    if (method.isEmpty()) {
        m_f->clientPayment(TreasuryFixture::at(9, 0), 300);
        m_f->supplierPayment(TreasuryFixture::at(9, 10), 120);
    } else {
        Client client = initClient();
        client.name = QStringLiteral("Ana");
        // Client and supplier both start at 500, above the 300 collected and the 120 paid, so
        // neither row is an overpayment.
        client.balance = 500;
        client = m_f->store(client);
        Supplier supplier = initSupplier();
        supplier.name = QStringLiteral("Luz SA");
        supplier.balance = 500;
        supplier = m_f->store(supplier);
        FinanceRepository &finance = m_f->treasury().financeRepository();
        // No date is passed here, unlike in the fixture calls above; the payment still has to fall
        // in the window that starts at 8:00, or the cash row would find 0.
        QVERIFY(finance.collectClientAccount(client.id, 300, {method, {}}));
        QVERIFY(finance.paySupplierAccount(supplier.id, 120, std::nullopt, {method, {}}));
        // Each row has a new database, so first() is the payment just made. Without this check, a
        // zero below could not be put down to the method.
        QCOMPARE(paymentRecordCollection(m_f->db()).query().first()->paymentMethod, method);
        QCOMPARE(supplierPaymentCollection(m_f->db()).query().first()->paymentMethod, method);
    }
    const ShiftTotalsMap figures = totals();
    QCOMPARE(figures.amount(kShiftDebtCollections), cash ? 300.0 : 0.0);
    QCOMPARE(figures.amount(kShiftSupplierPayments), cash ? 120.0 : 0.0);
    // 1000 + 300 − 120 = 1180 in cash; with another method the drawer keeps its opening 1000.
    QCOMPARE(figures.amount(kShiftExpectedCash), cash ? 1180.0 : 1000.0);
}

void TestShiftTotals::cashOnDeliveryCountsOnceCollected()
{
    m_f->session(TreasuryFixture::at(8, 0), 0);
    Sale delivery = initSale();
    delivery.date = TreasuryFixture::at(9, 0);
    delivery.total = 400;
    delivery.paymentMethod = QStringLiteral("Transferencia");
    delivery.isCashOnDelivery = true;
    delivery.shippingStatus = QStringLiteral("Pendiente");
    // The returned sale is kept so that the later store changes this delivery.
    delivery = m_f->store(delivery);
    // While pending, the delivery is missing from total sales too, not just from its method.
    QCOMPARE(totals().amount(kShiftTotalSales), 0.0);
    QCOMPARE(totals().amount(kShiftTransfer), 0.0);
    // Only the shipping status changes, so that alone makes the sale count; its date already lay
    // in the window.
    delivery.shippingStatus = QStringLiteral("Cobrado");
    m_f->store(delivery);
    QCOMPARE(totals().amount(kShiftTotalSales), 400.0);
    QCOMPARE(totals().amount(kShiftTransfer), 400.0);
}

void TestShiftTotals::unknownMethodIsCashOnlyWithASession()
{
    m_f->sale(TreasuryFixture::at(9, 0), 70, QStringLiteral("Billetera QR"));
    // Without a session this method has an empty key: the 70 is in the total but under no method.
    QCOMPARE(totals().amount(kShiftCash), 0.0);
    QCOMPARE(totals().amount(kShiftTotalSales), 70.0);
    // Opening moves the start to one second before the 9:00 sale, so the same 70 is in the window
    // and now falls back to cash.
    m_f->cash().openCashSession(QStringLiteral("Caja"), 0);
    QCOMPARE(totals().amount(kShiftCash), 70.0);
    QCOMPARE(totals().amount(kShiftTotalSales), 70.0);
}

void TestShiftTotals::closedCashGivesTheTwelveEntryForm()
{
    // No session is open in this test; the figures start at this close, so the 1000 sold at 11:00
    // stays out.
    m_f->session(TreasuryFixture::at(7, 0), 500, QStringLiteral("CLOSED"),
                 TreasuryFixture::at(12, 0));
    m_f->sale(TreasuryFixture::at(11, 0), 1000);
    m_f->sale(TreasuryFixture::at(13, 0), 100);
    m_f->sale(TreasuryFixture::at(13, 30), 50, QStringLiteral("Tarjeta Débito"));
    m_f->clientPayment(TreasuryFixture::at(13, 40), 300);
    m_f->expense(TreasuryFixture::at(13, 50), 20, QStringLiteral("Retiro Personal"));
    // This form has no withdrawals or outflows entry. The debit sale adds its 50 to total sales
    // but leaves its method at 0, as card methods have no key without a session. Expected cash is
    // just the 100 in cash: the opening 500, the 300 collected and the 20 withdrawn are not used.
    // The last entry repeats that 100, while with a session open it was 0 in the test above.
    const Entries expected{
        {kShiftCash, 100},          {kShiftDebitCard, 0},      {kShiftCreditCard, 0},
        {kShiftTransfer, 0},        {kShiftCheques, 0},        {kShiftCurrentAccount, 0},
        {kShiftDebtCollections, 0}, {kShiftDrawerExpenses, 0}, {kShiftSupplierPayments, 0},
        {kShiftTotalSales, 150},    {kShiftExpectedCash, 100}, {kShiftEarlierSales, 100},
    };
    QCOMPARE(entriesOf(totals()), expected);
}

QTEST_GUILESS_MAIN(TestShiftTotals)
#include "tst_shift_totals.moc"
