// The treasury's writers: account payments (the one writer of both), cheques, coupons and
// expenses, and the finance hub's lists.
#include "TreasuryFixture.h"

#include "treasury/TreasuryAmounts.h"

#include "app/SyncRequests.h"
#include "app/TypedNumber.h"

#include "data/CardTransactionQueries.h"
#include "data/CheckRecordQueries.h"
#include "data/ClientQueries.h"
#include "data/OperatingExpenseQueries.h"
#include "data/PaymentRecordQueries.h"
#include "data/PurchaseOrderQueries.h"
#include "data/SupplierPaymentQueries.h"
#include "data/SupplierQueries.h"

#include <QSignalSpy>
#include <QTest>
#include <QUuid>

#include <cmath>

using namespace std::chrono_literals;

// Most tests store records through the fixture, act through the repository and then read the
// tables again, so they check what was written and not the objects in memory. Payments must also
// ask for a sync; init installs a runner that notes each run and what the database held at that
// moment.
class TestFinanceRepository : public QObject
{
    Q_OBJECT

private:
    // Made anew by init for each test and each data row, so no test sees the records of another.
    std::unique_ptr<TreasuryFixture> m_f;
    // The reasons of the syncs that really ran, in order. Requests that were merged into one run
    // leave one entry.
    QStringList m_syncs;
    // The supplier balance the sync run saw: what the payment's transaction committed.
    std::optional<double> m_balanceAtSync;

    // Looked up on each call, because the fixture behind it is replaced between tests.
    FinanceRepository &finance() { return m_f->treasury().financeRepository(); }
    // One object for the whole process, which is why cleanup has to undo what init sets on it.
    SyncRequests &sync() { return SyncRequests::instance(); }
    // Stored as already synced, so a test can see that a payment clears the flag. The returned
    // record is the stored one, with the id that later calls need.
    Supplier supplier(double balance, const QString &document = QStringLiteral("30-1"),
                      bool deleted = false)
    {
        Supplier s = initSupplier();
        s.name = QStringLiteral("Distribuidora ") + document;
        s.documentNumber = document;
        s.balance = balance;
        s.isSynced = true;
        s.isDeleted = deleted;
        return m_f->store(s);
    }
    Client client(double balance, const QString &document = QStringLiteral("20-1"))
    {
        Client c = initClient();
        c.name = QStringLiteral("Cliente ") + document;
        c.documentNumber = document;
        c.balance = balance;
        c.isSynced = true;
        return m_f->store(c);
    }
    // The link to supplier 7 is there for chequeStatusChanges, which checks when it is kept and
    // when it is cleared.
    CheckRecord cheque(DateTime paymentDate, double amount = 1000)
    {
        CheckRecord c;
        c.amount = amount;
        c.bank = QStringLiteral("Banco Nación");
        c.checkNumber = QStringLiteral("0001");
        c.issuerName = QStringLiteral("Juana");
        c.issueDate = TreasuryFixture::at(9, 0);
        c.paymentDate = paymentDate;
        c.supplierId = 7;
        return m_f->store(c);
    }
    // Lets a requested sync run (no debounce in these tests).
    void waitForSync() { QTest::qWait(20); }

private Q_SLOTS:
    void init()
    {
        m_f = std::make_unique<TreasuryFixture>();
        m_syncs.clear();
        m_balanceAtSync.reset();
        // With no delay, a requested sync runs as soon as the event loop turns, so the short wait
        // in waitForSync is enough.
        sync().setDebounceInterval(0ms);
        // Reads the supplier when the sync runs, not when it is requested. If the run came before
        // the payment was written, the test would see the old balance of 1000 instead of 600.
        // Tests without suppliers leave the balance unset.
        sync().setRunner([this](const QString &reason) {
            m_syncs << reason;
            const QList<Supplier> suppliers = supplierCollection(m_f->db()).query().all();
            if (!suppliers.isEmpty())
                m_balanceAtSync = suppliers.first().balance;
        });
        sync().start();
    }
    // The runner uses the fixture's database, so syncing is stopped and the runner removed before
    // the fixture is destroyed. The other way round, a late run could reach a null pointer.
    void cleanup()
    {
        sync().stop();
        sync().setRunner({});
        m_f.reset();
    }

    void supplierPaymentLowersTheBalanceThenAsksForASync();
    void clientCollectionStoresASyncedPaymentRecord();
    void failedPaymentKeepsTheBalanceAndAsksNoSync();
    void aPaymentIdIsStoredOnce_data();
    void aPaymentIdIsStoredOnce();
    void paymentAboveTheBalanceIsRefused();
    void balanceIsComparedInCents();
    void invalidPaymentAmountsAreRefused_data();
    void invalidPaymentAmountsAreRefused();
    void missingRecordsAreReported();
    void chequeStatusChanges();
    void settlingTwiceMovesTheSettlementDate();
    void onlyCashExpensesComeFromTheDrawer();
    void debtListsKeepBalancesAboveOneCent();
    void hubListsAreOrdered();
};

void TestFinanceRepository::supplierPaymentLowersTheBalanceThenAsksForASync()
{
    const Supplier owed = supplier(1000);
    // Moves the clock away from its starting time, so the dates below prove that the payment took
    // the present time and not one left from storing the supplier.
    m_f->clock().set(TreasuryFixture::at(16, 0));
    QVERIFY(finance().paySupplierAccount(owed.id, 400, QStringLiteral("Factura 12")));
    const Supplier stored = *supplierCollection(m_f->db()).get(owed.id);
    QCOMPARE(stored.balance, 600.0);
    // The lowered balance has not been sent yet, so the record must be marked as unsynced again.
    QVERIFY(!stored.isSynced);
    QCOMPARE(stored.lastUpdated, TreasuryFixture::at(16, 0));
    const QList<SupplierPayment> payments = supplierPaymentCollection(m_f->db()).query().all();
    QCOMPARE(payments.size(), 1);
    QCOMPARE(payments.first().supplierId, owed.id);
    QCOMPARE(payments.first().amount, 400.0);
    QCOMPARE(payments.first().date, TreasuryFixture::at(16, 0));
    QCOMPARE(payments.first().note, QStringLiteral("Factura 12"));
    // The sync needs the event loop to turn; before this wait m_syncs would still be empty.
    waitForSync();
    QCOMPARE(m_syncs, QStringList{QStringLiteral("pago a proveedor")});
    QCOMPARE(m_balanceAtSync, 600.0);
}

void TestFinanceRepository::clientCollectionStoresASyncedPaymentRecord()
{
    const Client owing = client(500);
    // Two part payments of 200 and 300 clear the debt of 500 exactly, so paying the whole balance
    // is allowed.
    QVERIFY(finance().collectClientAccount(owing.id, 200));
    QVERIFY(finance().collectClientAccount(owing.id, 300));
    const Client stored = *clientCollection(m_f->db()).get(owing.id);
    QCOMPARE(stored.balance, 0.0);
    QVERIFY(!stored.isSynced);
    const QList<PaymentRecord> payments = paymentRecordCollection(m_f->db()).query().all();
    QCOMPARE(payments.size(), 2);
    for (const PaymentRecord &payment : payments) {
        QCOMPARE(payment.clientId, owing.id);
        QVERIFY(!payment.isSynced && !payment.isDeleted);
        QCOMPARE(payment.date, TreasuryFixture::at(15, 0));
        // With no payment id given, the repository makes one up as a random UUID, and each payment
        // must get its own.
        QCOMPARE(QUuid::fromString(*payment.syncId).version(), QUuid::Random);
    }
    QVERIFY(payments.first().syncId != payments.last().syncId);
    waitForSync();
    // Two payments made before the event loop turns lead to one sync, not two.
    QCOMPARE(m_syncs, QStringList{QStringLiteral("pago de cuenta")});
}

// The balance and the payment record must be written together or not at all. Without its table the
// record cannot be stored, so the balance stays at 500, the client stays marked as synced and no
// sync is requested.
void TestFinanceRepository::failedPaymentKeepsTheBalanceAndAsksNoSync()
{
    const Client owing = client(500);
    m_f->db().exec(QStringLiteral("DROP TABLE \"PaymentRecord\""));
    QVERIFY_THROWS_EXCEPTION(DatabaseError, finance().collectClientAccount(owing.id, 200));
    const Client stored = *clientCollection(m_f->db()).get(owing.id);
    QCOMPARE(stored.balance, 500.0);
    QVERIFY(stored.isSynced);
    waitForSync();
    QVERIFY(m_syncs.isEmpty());
}

void TestFinanceRepository::aPaymentIdIsStoredOnce_data()
{
    QTest::addColumn<bool>("clients");
    QTest::newRow("client") << true;
    QTest::newRow("supplier") << false;
}

// The payment id makes a repeated submit harmless: the second call with the same id reports
// success but writes nothing.
void TestFinanceRepository::aPaymentIdIsStoredOnce()
{
    QFETCH(bool, clients);
    const qint64 id = clients ? client(1000).id : supplier(1000).id;
    // Puts both kinds of account behind one call. The supplier version takes a note before the
    // details, which is left empty here.
    const auto pay = [&](const AccountPaymentDetails &details) {
        return clients ? finance().collectClientAccount(id, 300, details)
                       : finance().paySupplierAccount(id, 300, std::nullopt, details);
    };
    const AccountPaymentDetails once{QStringLiteral("Transferencia"), QStringLiteral("pago-1")};
    QVERIFY(pay(once));
    // Comparing this counter before and after shows that the repeat wrote to no table, which is
    // stricter than comparing the balance alone.
    const qint64 changes = m_f->totalChanges();
    QVERIFY(pay(once)); // a second submit of the same dialog
    QCOMPARE(m_f->totalChanges(), changes);
    const double balance = clients ? clientCollection(m_f->db()).get(id)->balance
                                   : supplierCollection(m_f->db()).get(id)->balance;
    // 1000 - 300, taken off once.
    QCOMPARE(balance, 700.0);
    if (clients) {
        const QList<PaymentRecord> payments = paymentRecordCollection(m_f->db()).query().all();
        QCOMPARE(payments.size(), 1);
        QCOMPARE(payments.first().syncId, QStringLiteral("pago-1"));
        QCOMPARE(payments.first().paymentMethod, QStringLiteral("Transferencia"));
    } else {
        const QList<SupplierPayment> payments = supplierPaymentCollection(m_f->db()).query().all();
        QCOMPARE(payments.size(), 1);
        QCOMPARE(payments.first().paymentId, QStringLiteral("pago-1"));
        QCOMPARE(payments.first().paymentMethod, QStringLiteral("Transferencia"));
    }
    waitForSync();
    // The repeated payment is not a second reason to sync.
    QCOMPARE(m_syncs.size(), 1);
    // Another opening of the dialog is another payment.
    QVERIFY(pay({QStringLiteral("Efectivo"), QStringLiteral("pago-2")}));
    const double after = clients ? clientCollection(m_f->db()).get(id)->balance
                                 : supplierCollection(m_f->db()).get(id)->balance;
    QCOMPARE(after, 400.0);
}

void TestFinanceRepository::paymentAboveTheBalanceIsRefused()
{
    const Supplier owed = supplier(1000);
    const Client owing = client(1000);
    const qint64 changes = m_f->totalChanges();
    const QString refusal = QStringLiteral("El monto supera el saldo pendiente ($1000.00).");
    QVERIFY_THROWS_EXCEPTION(MessageError, finance().paySupplierAccount(owed.id, 1500));
    try {
        // One cent too much is already refused. This side is caught by hand because the text of
        // the message, with the balance in it, is checked as well.
        finance().collectClientAccount(owing.id, 1000.01);
        QFAIL("an overpayment was taken");
    } catch (const MessageError &e) {
        QCOMPARE(e.message(), refusal);
    }
    QCOMPARE(m_f->totalChanges(), changes);
    // A balance that is not a number is shown as $0.00 instead of putting "nan" in front of the
    // user.
    QCOMPARE(overpaymentMessage(std::nan("")),
             QStringLiteral("El monto supera el saldo pendiente ($0.00)."));
    waitForSync();
    QVERIFY(m_syncs.isEmpty());
}

// Stored balances can carry fractions of a cent. 1499.996 rounds to 1500.00, so a payment of 1500
// is accepted, and what remains must be exactly 0, not -0.004.
void TestFinanceRepository::balanceIsComparedInCents()
{
    const Supplier owed = supplier(1499.996);
    QVERIFY(finance().paySupplierAccount(owed.id, *parseTypedNumber(QStringLiteral("1500.00"))));
    QCOMPARE(supplierCollection(m_f->db()).get(owed.id)->balance, 0.0);
    // In binary, 0.3 - 0.1 comes out slightly below 0.2. Compared without rounding, the second
    // payment would be refused as too high, or would leave a tiny negative balance.
    const Client owing = client(0.3);
    QVERIFY(finance().collectClientAccount(owing.id, 0.1));
    QVERIFY(finance().collectClientAccount(owing.id, 0.2));
    QCOMPARE(clientCollection(m_f->db()).get(owing.id)->balance, 0.0);
}

// "Not a number" needs a row of its own, since each ordering comparison with it is false and a
// plain test for amount <= 0 would let it pass.
void TestFinanceRepository::invalidPaymentAmountsAreRefused_data()
{
    QTest::addColumn<double>("amount");
    QTest::newRow("zero") << 0.0;
    QTest::newRow("negative") << -5.0;
    QTest::newRow("not a number") << std::nan("");
    QTest::newRow("infinite") << HUGE_VAL;
}

void TestFinanceRepository::invalidPaymentAmountsAreRefused()
{
    QFETCH(double, amount);
    const Supplier owed = supplier(1000);
    const qint64 changes = m_f->totalChanges();
    for (const auto &pay : std::initializer_list<std::function<void()>>{
             [&] { finance().paySupplierAccount(owed.id, amount); },
             [&] { finance().collectClientAccount(owed.id, amount); }}) {
        try {
            pay();
            QFAIL("the amount was taken");
        } catch (const MessageError &e) {
            QCOMPARE(e.message(), kInvalidAmountMessage);
        }
    }
    QCOMPARE(m_f->totalChanges(), changes);
}

// A record that does not exist is an ordinary result, reported as false and not as an exception.
// Such a call must also leave the tables untouched and ask for no sync.
void TestFinanceRepository::missingRecordsAreReported()
{
    const qint64 changes = m_f->totalChanges();
    QVERIFY(!finance().paySupplierAccount(42, 10));
    QVERIFY(!finance().collectClientAccount(42, 10));
    QVERIFY(!finance().settleCardTransaction(42));
    QVERIFY(!finance().changeChequeStatus(42, CheckStatus::Deposited));
    QVERIFY(!finance().deleteCheque(42));
    QVERIFY(!finance().deleteCardTransaction(42));
    QVERIFY(!finance().deleteExpense(42));
    QCOMPARE(m_f->totalChanges(), changes);
    waitForSync();
    QVERIFY(m_syncs.isEmpty());
}

void TestFinanceRepository::chequeStatusChanges()
{
    // The helper stores the cheque, and it is stored a second time with its new status. The count
    // of 0 after the deletion below shows that both stores went to the same row.
    CheckRecord bounced = cheque(TreasuryFixture::at(9, 0));
    bounced.status = CheckStatus::Bounced;
    bounced = m_f->store(bounced);
    m_f->clock().set(TreasuryFixture::at(16, 0));
    // A bounced cheque may go back to the portfolio. The change stamps the time and leaves the
    // supplier link alone.
    QVERIFY(finance().changeChequeStatus(bounced.id, CheckStatus::InPortfolio));
    CheckRecord stored = *checkRecordCollection(m_f->db()).get(bounced.id);
    QCOMPARE(stored.status, CheckStatus::InPortfolio);
    QCOMPARE(stored.statusUpdatedAt, TreasuryFixture::at(16, 0));
    QCOMPARE(stored.supplierId, 7);

    // Handing a cheque over needs the name of who receives it, and a name made of blanks counts as
    // none. The refused change must leave the status as it was.
    QVERIFY_THROWS_EXCEPTION(MessageError,
                             finance().changeChequeStatus(bounced.id,
                                                          CheckStatus::TransferredToSupplier,
                                                          QStringLiteral("  ")));
    QCOMPARE(checkRecordCollection(m_f->db()).get(bounced.id)->status, CheckStatus::InPortfolio);

    // The name is stored without the blanks around it. The old link to supplier 7 is cleared,
    // since the recipient is now given by name and the link could point to somebody else.
    QVERIFY(finance().changeChequeStatus(bounced.id, CheckStatus::TransferredToSupplier,
                                         QStringLiteral(" Distribuidora Sur ")));
    stored = *checkRecordCollection(m_f->db()).get(bounced.id);
    QCOMPARE(stored.status, CheckStatus::TransferredToSupplier);
    QCOMPARE(stored.recipientSupplierName, QStringLiteral("Distribuidora Sur"));
    QVERIFY(!stored.supplierId);
    QVERIFY(finance().deleteCheque(bounced.id));
    QCOMPARE(checkRecordCollection(m_f->db()).count(), 0);
}

// Settling a coupon that is already settled is not refused: it succeeds again, and the later time
// of 17:00 replaces the first one.
void TestFinanceRepository::settlingTwiceMovesTheSettlementDate()
{
    CardTransaction coupon = initCardTransaction();
    coupon.cardBrand = QStringLiteral("Visa");
    coupon.cardType = QStringLiteral("Crédito");
    coupon.grossAmount = 1000;
    coupon.netAmount = 982;
    coupon.transactionDate = TreasuryFixture::at(9, 0);
    coupon.estimatedSettlementDate = TreasuryFixture::at(9, 0);
    finance().saveCardTransaction(coupon);
    QVERIFY(finance().settleCardTransaction(coupon.id));
    m_f->clock().set(TreasuryFixture::at(17, 0));
    QVERIFY(finance().settleCardTransaction(coupon.id));
    const CardTransaction stored = *cardTransactionCollection(m_f->db()).get(coupon.id);
    QCOMPARE(stored.status, QStringLiteral("settled"));
    QCOMPARE(stored.actualSettlementDate, TreasuryFixture::at(17, 0));
}

void TestFinanceRepository::onlyCashExpensesComeFromTheDrawer()
{
    m_f->cash().openCashSession(QStringLiteral("Caja"), 1000);
    OperatingExpense transfer = initOperatingExpense();
    transfer.amount = 300;
    transfer.category = QStringLiteral("Alquiler");
    transfer.description = QStringLiteral("Local");
    transfer.date = TreasuryFixture::at(15, 0);
    transfer.paymentMethod = QStringLiteral("Transferencia");
    // The flag is set on purpose against the payment method. The repository must drop it, because
    // a bank transfer takes no money out of the drawer.
    transfer.paidFromCashRegister = true;
    finance().saveExpense(transfer);
    QVERIFY(!operatingExpenseCollection(m_f->db()).get(transfer.id)->paidFromCashRegister);
    OperatingExpense cash = transfer;
    // The copy carries the id that the first save filled in. Without this reset, the second save
    // would overwrite the transfer instead of adding an expense.
    cash.id = kAutoId;
    cash.paymentMethod = QStringLiteral("Efectivo");
    cash.paidFromCashRegister = true;
    finance().saveExpense(cash);
    QVERIFY(operatingExpenseCollection(m_f->db()).get(cash.id)->paidFromCashRegister);
    // 1000 at opening less the 300 paid in cash. Had the transfer been taken from the drawer as
    // well, this would read 400.
    QCOMPARE(m_f->cash().getActiveSessionSales().amount(kShiftExpectedCash), 700.0);

    OperatingExpense nothing = cash;
    nothing.id = kAutoId;
    nothing.amount = 0;
    QVERIFY_THROWS_EXCEPTION(MessageError, finance().saveExpense(nothing));
    QVERIFY(finance().deleteExpense(cash.id));
    // The transfer is what remains: the expense of 0 was refused and the cash one deleted.
    QCOMPARE(operatingExpenseCollection(m_f->db()).count(), 1);
}

// A balance of 0.01 is left out and 0.02 is kept, so the limit itself is not a debt. A deleted
// supplier with a balance still appears, as the money is still owed, and the largest debt comes
// first.
void TestFinanceRepository::debtListsKeepBalancesAboveOneCent()
{
    supplier(0.01, QStringLiteral("30-1"));
    const Supplier twoCents = supplier(0.02, QStringLiteral("30-2"));
    const Supplier most = supplier(5000, QStringLiteral("30-3"));
    const Supplier deleted = supplier(300, QStringLiteral("30-4"), true);
    QList<qint64> ids;
    for (const Supplier &s : m_f->treasury().supplierDebts().value())
        ids << s.id;
    QCOMPARE(ids, (QList<qint64>{most.id, deleted.id, twoCents.id}));
    client(0.01, QStringLiteral("20-1"));
    const Client owing = client(0.02, QStringLiteral("20-2"));
    QCOMPARE(m_f->treasury().clientDebts().value().size(), 1);
    QCOMPARE(m_f->treasury().clientDebts().value().first().id, owing.id);
}

void TestFinanceRepository::hubListsAreOrdered()
{
    // Stored before the later one, so a list in order of storing would put it first. Cheques and
    // expenses must come newest first.
    cheque(TreasuryFixture::at(9, 0));
    const CheckRecord later = cheque(TreasuryFixture::at(12, 0));
    QCOMPARE(m_f->treasury().cheques().value().first().id, later.id);
    m_f->expense(TreasuryFixture::at(9, 0), 10, QStringLiteral("Varios"));
    const OperatingExpense newest
        = m_f->expense(TreasuryFixture::at(11, 0), 20, QStringLiteral("Varios"));
    QCOMPARE(m_f->treasury().expenses().value().first().id, newest.id);

    // Has no due date, so it must not appear among the due orders, which leaves two of the three.
    // Unlike the lists above, these run from the earliest date to the latest.
    PurchaseOrder undated;
    undated.date = TreasuryFixture::at(8, 0);
    undated.supplierId = 1;
    undated.supplierName = QStringLiteral("Distribuidora");
    undated.total = 100;
    undated.paymentMethod = QStringLiteral("Cuenta Corriente");
    m_f->store(undated);
    PurchaseOrder soon = undated;
    soon.dueDate = TreasuryFixture::at(20, 0);
    soon = m_f->store(soon);
    PurchaseOrder latest = undated;
    latest.dueDate = TreasuryFixture::at(22, 0);
    latest = m_f->store(latest);
    const QList<PurchaseOrder> due = m_f->treasury().duePurchaseOrders().value();
    QCOMPARE(due.size(), 2);
    QCOMPARE(due.first().id, soon.id);
    QCOMPARE(due.last().id, latest.id);

    // Attached after the list was first read, so it counts what the refresh causes and nothing
    // from the initial load. One refresh must give exactly one change.
    QSignalSpy refreshed(&m_f->treasury().cheques(), &StateHolderBase::changed);
    refreshFinanceHub(m_f->treasury());
    QCOMPARE(refreshed.size(), 1);
}

QTEST_GUILESS_MAIN(TestFinanceRepository)
#include "tst_finance_repository.moc"
