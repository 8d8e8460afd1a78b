// The daily cash session: its repair, opening, counted close, drawer movements, the rights
// they need, and the holders that follow it.
#include "TreasuryFixture.h"

#include "support/RecordingInvoiceAuthorizer.h"

#include "pos/sales/SalesService.h"
#include "treasury/TreasuryAmounts.h"

#include "data/OperatingExpenseQueries.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

// Runs the action and returns the text of the MessageError it throws, or a null string if it
// throws nothing, so a comparison with an expected message also fails when the call was accepted.
// Exceptions that are not caught here travel on to the caller.
QString refusalOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const MessageError &e) {
        return e.message();
    }
    return {};
}

} // namespace

// Each test, and each data row of a test, gets its own fixture, so no session, sale or expense
// carries over. The fixture's clock stands at 15:00 until a test moves it, which is why times
// written by the service are compared with at(15, 0). Rows stored through the fixture prepare a
// situation directly; calls through cash() exercise the rules.
class TestCashSession : public QObject
{
    Q_OBJECT

private:
    // Built anew by init() and dropped by cleanup(). Tests that need a cashier replace it
    // themselves, so references taken from it must not outlive that change.
    std::unique_ptr<TreasuryFixture> m_f;

    CashSessionService &cash() { return m_f->cash(); }
    // Reads the row again from the database, so a test sees what was stored and not what the
    // service holds in memory. The result is dereferenced unchecked: the id must exist.
    CashRegister stored(qint64 id) { return *cashRegisterCollection(m_f->db()).get(id); }

private Q_SLOTS:
    void init() { m_f = std::make_unique<TreasuryFixture>(); }
    void cleanup() { m_f.reset(); }

    void loadsThenKeepsTheLatestOfSeveralOpenSessions();
    void aSecondOpeningIsRefused();
    void openingRefusesInvalidFloats_data();
    void openingRefusesInvalidFloats();
    void closeStoresTheCountAndItsDifference_data();
    void closeStoresTheCountAndItsDifference();
    void closeKeepsTheShiftsFigures();
    void closeStoresNothingWhenTheFiguresChanged();
    void closeStoresNothingWhenTheTotalsFail();
    void closingAClosedCashIsRefused();
    void drawerMovementsAreCashFromTheDrawer();
    void cashierOpensButNeitherClosesNorMovesMoney();
    void totalsFollowTheSession();
    void shiftSalesListTheOpenShiftsLiveSales();
    void closedShiftsAreListedLatestOpenedFirst();
    void closedShiftsNeedCashManagement();
    void holdersFollowTheirWriters();
};

// Three rows are open at once, opened at 7:00, 8:00 and 9:00. Loading must keep the 9:00 one and
// close the other two, without overwriting closing data a row already has.
void TestCashSession::loadsThenKeepsTheLatestOfSeveralOpenSessions()
{
    const CashRegister earlier = m_f->session(TreasuryFixture::at(8, 0), 100);
    const CashRegister latest = m_f->session(TreasuryFixture::at(9, 0), 200);
    // An inconsistent row: its status says OPEN, yet it names who closed it and when. The repair
    // should correct only the status and leave Marta and 14:00 in place.
    CashRegister marked = initCashRegister();
    marked.openedAt = TreasuryFixture::at(7, 0);
    marked.openedBy = QStringLiteral("Caja");
    marked.initialAmount = 0;
    marked.status = QStringLiteral("OPEN");
    marked.closedBy = QStringLiteral("Marta");
    marked.closedAt = TreasuryFixture::at(14, 0);
    marked = m_f->store(marked);

    // A second service is built once the rows exist, because the repair is part of its first load.
    // That load runs from the event loop: the phase is still Loading after construction, and the
    // spy is attached before wait() lets events run.
    CashSessionService fresh(m_f->db(), m_f->shell());
    QCOMPARE(fresh.phase(), CashSessionService::Phase::Loading);
    QSignalSpy changed(&fresh, &StateHolderBase::changed);
    QVERIFY(changed.wait());
    QCOMPARE(fresh.phase(), CashSessionService::Phase::Ready);
    QCOMPARE(fresh.session()->id, latest.id);

    QCOMPARE(stored(latest.id).status, QStringLiteral("OPEN"));
    const CashRegister repaired = stored(earlier.id);
    QCOMPARE(repaired.status, QStringLiteral("CLOSED"));
    // With no closing data of its own, the 8:00 row is signed by the system and dated with the
    // clock's current time, 15:00.
    QCOMPARE(repaired.closedBy, QStringLiteral("Sistema"));
    QCOMPARE(repaired.closedAt, TreasuryFixture::at(15, 0));
    // Nobody counted this drawer, so the three amounts stay null. A zero would read as a count
    // that was made.
    QVERIFY(!repaired.finalExpectedAmount && !repaired.finalRealAmount && !repaired.difference);
    const CashRegister kept = stored(marked.id);
    QCOMPARE(kept.status, QStringLiteral("CLOSED"));
    QCOMPARE(kept.closedBy, QStringLiteral("Marta"));
    QCOMPARE(kept.closedAt, TreasuryFixture::at(14, 0));
}

// The refusal must leave no trace: no second row, no write of any kind, and the first session's
// name, notes and float unchanged.
void TestCashSession::aSecondOpeningIsRefused()
{
    cash().openCashSession(QStringLiteral("Cajero POS"), 1000, QStringLiteral("Turno Mañana"));
    // Taken after the valid opening, so that any difference later can come only from the refused
    // one.
    const qint64 changes = m_f->totalChanges();
    QCOMPARE(refusalOf([&] { cash().openCashSession(QStringLiteral("Otra"), 50); }),
             QStringLiteral("Ya hay una caja abierta."));
    QCOMPARE(m_f->totalChanges(), changes);
    QCOMPARE(m_f->sessions().size(), 1);
    QCOMPARE(cash().session()->openedBy, QStringLiteral("Cajero POS"));
    QCOMPARE(cash().session()->notes, QStringLiteral("Turno Mañana"));
    QCOMPARE(cash().session()->initialAmount, 1000.0);
}

// Not a number needs its own row because every ordered comparison with it is false: a check such
// as "amount < 0" alone would let it through. Zero is not listed, since a session may open with an
// empty drawer.
void TestCashSession::openingRefusesInvalidFloats_data()
{
    QTest::addColumn<double>("amount");
    QTest::newRow("negative") << -3.0;
    QTest::newRow("not a number") << std::nan("");
    QTest::newRow("infinite") << HUGE_VAL;
}

void TestCashSession::openingRefusesInvalidFloats()
{
    QFETCH(double, amount);
    QCOMPARE(refusalOf([&] { cash().openCashSession(QStringLiteral("Caja"), amount); }),
             kInvalidAmountMessage);
    // The amount is checked before anything is stored, so not even a partial session remains.
    QVERIFY(m_f->sessions().isEmpty());
}

// The difference is counted minus expected: 900 - 1000 = -100 is missing cash, and 1000.35 -
// 1000.3 = 0.05 is a surplus. The amounts with cents are there because binary doubles cannot hold
// them exactly, and sums or subtractions left unrounded could store a tiny false difference.
void TestCashSession::closeStoresTheCountAndItsDifference_data()
{
    QTest::addColumn<double>("counted");
    QTest::addColumn<double>("difference");
    QTest::newRow("missing cash") << 900.0 << -100.0;
    QTest::newRow("exact") << 1000.0 << 0.0;
    QTest::newRow("exact after sums in cents") << 1000.3 << 0.0;
    QTest::newRow("surplus") << 1000.35 << 0.05;
}

void TestCashSession::closeStoresTheCountAndItsDifference()
{
    QFETCH(double, counted);
    QFETCH(double, difference);
    cash().openCashSession(QStringLiteral("Caja"), 1000, QStringLiteral("Turno Mañana"));
    // Only the two rows above 1000 get sales. They raise the expected cash to 1000 + 0.1 + 0.2 =
    // 1000.3; the other rows expect just the float of 1000.
    if (counted > 1000) {
        m_f->sale(TreasuryFixture::at(15, 0), 0.1);
        m_f->sale(TreasuryFixture::at(15, 0), 0.2);
    }
    // The close is given the expected cash its caller saw, and it must agree with the total the
    // service works out itself. Otherwise nothing is closed and the checks below fail.
    const double expected = counted > 1000 ? 1000.3 : 1000;
    // Moving the clock after the opening and the sales separates the closing time from the 15:00
    // used until here.
    m_f->clock().set(TreasuryFixture::at(18, 0));
    const CashCloseResult result
        = cash().closeCashSession(QStringLiteral("Dueña"), QString(), counted, expected);
    QVERIFY(result.closed);
    QCOMPARE(result.expectedCash, expected);
    QVERIFY(!cash().session());
    const CashRegister closed = m_f->sessions().first();
    QCOMPARE(closed.status, QStringLiteral("CLOSED"));
    QCOMPARE(closed.closedBy, QStringLiteral("Dueña"));
    QCOMPARE(closed.closedAt, TreasuryFixture::at(18, 0));
    QCOMPARE(closed.finalExpectedAmount, expected);
    QCOMPARE(closed.finalRealAmount, counted);
    QCOMPARE(closed.difference, difference);
    // Negative zero compares equal to zero, so the comparison above cannot tell them apart. The
    // sign bit may be set only where cash is missing; an exact count must store a plain zero.
    QVERIFY(!std::signbit(*closed.difference) || difference < 0);
    // The closing notes replace the opening ones, an empty text too.
    QCOMPARE(closed.notes, QString());
}

// The closed row keeps a copy of the shift's figures. The card sale of 300 appears among them but
// does not enter the drawer: 1000 + 200 in cash - 100 withdrawn = 1100 expected.
void TestCashSession::closeKeepsTheShiftsFigures()
{
    cash().openCashSession(QStringLiteral("Caja"), 1000);
    m_f->sale(TreasuryFixture::at(15, 0), 200);
    m_f->sale(TreasuryFixture::at(15, 0), 300, QStringLiteral("Tarjeta Débito"));
    cash().recordDrawerMovement(QStringLiteral("Retiro Personal"), QStringLiteral("Retiro socio"),
                                true, QStringLiteral("Caja"), 100);
    QVERIFY(cash().closeCashSession(QStringLiteral("Caja"), QString(), 1100, 1100).closed);
    const CashRegister closed = m_f->sessions().first();
    QStringList kept;
    for (const CashShiftFigure &figure : closed.closingFigures.value())
        kept << figure.key + QLatin1Char('=') + QString::number(figure.amount);
    // The lists are compared item by item, so the keys, their order and the figures that are zero
    // all form part of what is stored.
    QCOMPARE(kept,
             (QStringList{"Efectivo=200", "Cobro Deudas=0", "Tarjeta Débito=300",
                          "Tarjeta Crédito=0", "Transferencia=0", "Cheques=0", "Cta. Corriente=0",
                          "Gastos Caja=0", "Retiros Caja=100", "Pagos Proveedores=0"}));
}

// Covers a sale that comes in between the moment the expected cash was shown and the close. The
// caller still believes in 1000, while the drawer should now hold 1000 + 200 = 1200.
void TestCashSession::closeStoresNothingWhenTheFiguresChanged()
{
    cash().openCashSession(QStringLiteral("Caja"), 1000);
    m_f->sale(TreasuryFixture::at(15, 0), 200);
    const qint64 changes = m_f->totalChanges();
    // A stale figure is not an exception but a result with closed false. It carries the new
    // expected cash, so that the caller can show it and ask again.
    const CashCloseResult result
        = cash().closeCashSession(QStringLiteral("Caja"), QString(), 1000, 1000);
    QVERIFY(!result.closed);
    QCOMPARE(result.expectedCash, 1200.0);
    QCOMPARE(m_f->totalChanges(), changes);
    QCOMPARE(m_f->sessions().first().status, QStringLiteral("OPEN"));
    QVERIFY(cash().session());
}

void TestCashSession::closeStoresNothingWhenTheTotalsFail()
{
    cash().openCashSession(QStringLiteral("Caja"), 1000);
    // The shift's totals read the expenses, so without this table the close fails while working
    // them out. The error must reach the caller and the session must stay open, with no closing
    // time.
    m_f->db().exec(QStringLiteral("DROP TABLE \"OperatingExpense\""));
    QVERIFY_THROWS_EXCEPTION(
        DatabaseError, cash().closeCashSession(QStringLiteral("Caja"), QString(), 1000, 1000));
    QCOMPARE(m_f->sessions().first().status, QStringLiteral("OPEN"));
    QVERIFY(!m_f->sessions().first().closedAt);
}

// No session was opened here. Unlike a stale expected figure, this is reported by throwing, and no
// row is created to be closed.
void TestCashSession::closingAClosedCashIsRefused()
{
    QCOMPARE(refusalOf([&] { cash().closeCashSession(QStringLiteral("Caja"), QString(), 0, 0); }),
             QStringLiteral("La caja ya estaba cerrada."));
    QVERIFY(m_f->sessions().isEmpty());
}

// No session is open in this test, and the movements are accepted all the same. The boolean
// argument tells a withdrawal (true) from an expense (false) and decides the wording of the notes;
// both are stored as cash paid from the register.
void TestCashSession::drawerMovementsAreCashFromTheDrawer()
{
    const OperatingExpense withdrawal = cash().recordDrawerMovement(
        QStringLiteral("Retiro Personal"), QStringLiteral("Retiro socio"), true,
        QStringLiteral("Caja"), 500);
    const OperatingExpense expense = cash().recordDrawerMovement(
        QStringLiteral("Fletes / Logística"), QStringLiteral("Pago de flete"), false,
        QStringLiteral("Caja"), 80, QStringLiteral("B-0001"));
    const OperatingExpense stored = *operatingExpenseCollection(m_f->db()).get(withdrawal.id);
    QCOMPARE(stored.category, QStringLiteral("Retiro Personal"));
    QCOMPARE(stored.description, QStringLiteral("Retiro socio"));
    QCOMPARE(stored.amount, 500.0);
    QCOMPARE(stored.date, TreasuryFixture::at(15, 0));
    QCOMPARE(stored.paymentMethod, QStringLiteral("Efectivo"));
    QVERIFY(stored.paidFromCashRegister);
    QCOMPARE(stored.notes, QStringLiteral("Retiro de efectivo de gaveta (Caja)"));
    // The withdrawal was recorded without a receipt number, which is stored as null.
    QVERIFY(!stored.receiptNumber);
    const OperatingExpense paid = *operatingExpenseCollection(m_f->db()).get(expense.id);
    QCOMPARE(paid.notes, QStringLiteral("Gasto operativo pagado con efectivo de gaveta (Caja)"));
    QCOMPARE(paid.receiptNumber, QStringLiteral("B-0001"));

    // Zero is refused for a movement, although it is a valid opening float.
    QCOMPARE(refusalOf([&] {
                 cash().recordDrawerMovement(QStringLiteral("Varios"), QStringLiteral("x"), false,
                                             QStringLiteral("Caja"), 0);
             }),
             kInvalidAmountMessage);
    // The first deletion finds the row and returns true. Repeating it returns false without
    // throwing, and the freight expense is the one row left.
    QVERIFY(cash().deleteDrawerMovement(withdrawal.id));
    QVERIFY(!cash().deleteDrawerMovement(withdrawal.id));
    QCOMPARE(operatingExpenseCollection(m_f->db()).count(), 1);
}

void TestCashSession::cashierOpensButNeitherClosesNorMovesMoney()
{
    m_f.reset(); // its clock and shell state go before the cashier's come
    m_f = std::make_unique<TreasuryFixture>(true);
    // Stored through the fixture, which does not ask for the right, so that the deletion below
    // aims at an expense that exists.
    const OperatingExpense earlier
        = m_f->expense(TreasuryFixture::at(9, 0), 50, QStringLiteral("Varios"));
    cash().openCashSession(QStringLiteral("Cajero POS"), 0);
    QVERIFY(cash().session());
    const qint64 changes = m_f->totalChanges();
    // With a float of 0 and no sales, counting 0 against an expected 0 would be a valid close.
    // Only the missing right can be the reason for the refusal.
    QCOMPARE(refusalOf([&] { cash().closeCashSession(QStringLiteral("Caja"), QString(), 0, 0); }),
             kCashPermissionRefusal);
    QCOMPARE(refusalOf([&] {
                 cash().recordDrawerMovement(QStringLiteral("Retiro Personal"), QString(), true,
                                             QStringLiteral("Caja"), 10);
             }),
             kCashPermissionRefusal);
    QCOMPARE(refusalOf([&] { cash().deleteDrawerMovement(earlier.id); }), kCashPermissionRefusal);
    QCOMPARE(m_f->totalChanges(), changes);
}

// While a session is open the totals hold two more entries than while the cash is closed, 14
// against 12. The holder must announce both changes without being asked to refresh.
void TestCashSession::totalsFollowTheSession()
{
    ShiftTotals &totals = m_f->treasury().shiftTotals();
    m_f->sale(TreasuryFixture::at(9, 0), 300);
    QCOMPARE(totals.value().entries.size(), 12);
    QSignalSpy changed(&totals, &StateHolderBase::changed);
    cash().openCashSession(QStringLiteral("Caja"), 100);
    QVERIFY(!changed.isEmpty());
    QCOMPARE(totals.value().entries.size(), 14);
    // The sale at 9:00 came before the opening at 15:00 and still counts for this shift: 100 of
    // float + 300 = 400.
    QCOMPARE(totals.value().amount(kShiftExpectedCash), 400.0);
    changed.clear();
    QVERIFY(cash().closeCashSession(QStringLiteral("Caja"), QString(), 400, 400).closed);
    QVERIFY(!changed.isEmpty());
    QCOMPARE(totals.value().entries.size(), 12);
    // The 300 now belongs to the closed shift, so the cash counted from here on starts again at
    // zero.
    QCOMPARE(totals.value().amount(kShiftCash), 0.0);
}

void TestCashSession::shiftSalesListTheOpenShiftsLiveSales()
{
    m_f->sale(TreasuryFixture::at(9, 0), 100);
    // Makes the holder read again after the sale was stored. The list must still be empty, because
    // without an open session there is no shift to list.
    m_f->treasury().shiftSales().invalidate();
    QVERIFY(m_f->treasury().shiftSales().value().isEmpty());
    cash().openCashSession(QStringLiteral("Caja"), 0);
    const Sale later = m_f->sale(TreasuryFixture::at(15, 0), 200);
    // Same time and payment method as the live sale, so the deletion mark is what keeps it out of
    // the list.
    Sale deleted = initSale();
    deleted.date = TreasuryFixture::at(15, 0);
    deleted.total = 1;
    deleted.paymentMethod = QStringLiteral("Efectivo");
    deleted.isDeleted = true;
    m_f->store(deleted);
    // The sales were stored straight through the fixture, so the views are refreshed by hand
    // before they are read.
    refreshCashViews(m_f->treasury());
    const QList<Sale> sales = m_f->treasury().shiftSales().value();
    // Two of the three sales remain, the latest first: the 15:00 one, then the 9:00 one made
    // before the opening but taken into the shift.
    QCOMPARE(sales.size(), 2);
    QCOMPARE(sales.first().id, later.id);
    QCOMPARE(sales.last().total, 100.0);
}

// The order is by opening time, so the shift opened yesterday comes last even though it closed
// today. The 12:00 session is still open and is left out.
void TestCashSession::closedShiftsAreListedLatestOpenedFirst()
{
    m_f->session(TreasuryFixture::yesterday(8, 0), 0, QStringLiteral("CLOSED"),
                 TreasuryFixture::at(9, 0));
    m_f->session(TreasuryFixture::at(10, 0), 0, QStringLiteral("CLOSED"),
                 TreasuryFixture::at(11, 0));
    m_f->session(TreasuryFixture::at(12, 0), 0);
    const QList<CashRegister> closed = m_f->treasury().closedShifts().value();
    QCOMPARE(closed.size(), 2);
    QCOMPARE(closed.first().openedAt, TreasuryFixture::at(10, 0));
    QCOMPARE(closed.last().openedAt, TreasuryFixture::yesterday(8, 0));
}

void TestCashSession::closedShiftsNeedCashManagement()
{
    m_f.reset();
    m_f = std::make_unique<TreasuryFixture>(true);
    m_f->session(TreasuryFixture::yesterday(8, 0), 5000, QStringLiteral("CLOSED"),
                 TreasuryFixture::at(9, 0));
    // The cashier reads no closed session, from the service nor through the holder.
    QCOMPARE(refusalOf([&] { cash().closedSessions(); }), kClosedShiftsRefusal);
    // The holder raises the refusal as a DatabaseError carrying the same text as the service's
    // message. Reading a value without any exception must fail the test.
    try {
        m_f->treasury().closedShifts().value();
        QFAIL("the closed sessions were read without \"cash.manage\"");
    } catch (const DatabaseError &e) {
        QCOMPARE(e.message(), kClosedShiftsRefusal);
    }
    // The owner logging in on the same computer reads them.
    User owner = initUser();
    owner.name = QStringLiteral("Dueña");
    owner.role = QStringLiteral("ADMIN");
    owner.isActive = true;
    loginAs(m_f->shell(), m_f->store(owner));
    // This is the same holder that has just refused the cashier, so its failure must not be kept
    // once the user changes.
    QCOMPARE(m_f->treasury().closedShifts().value().size(), 1);
    QCOMPARE(m_f->treasury().closedShifts().value().first().initialAmount, 5000.0);
    // And logging out hides them again.
    logout(m_f->shell());
    QCOMPARE(refusalOf([&] { cash().closedSessions(); }), kClosedShiftsRefusal);
}

// Runs every writer in turn against one TreasuryState and checks exactly which holders announce a
// change. A holder that stays silent would show old figures, and one told for nothing would read
// again needlessly; both fail the case.
void TestCashSession::holdersFollowTheirWriters()
{
    RecordingInvoiceAuthorizer arca;
    QTemporaryDir pending;
    // Declared before the state, which keeps a pointer to it, so that it is destroyed after the
    // state. The same order holds for the authorizer and the folder it is given.
    SalesService sales(
        m_f->db(), [](const QString &) { return true; }, [] { return std::optional<User>(); }, arca,
        nullptr, pending.path());
    TreasuryState state(m_f->shell(), &sales);
    // Letting this work finish now keeps its signals from being counted against the first case.
    QCoreApplication::processEvents(); // the session's first check and the pending receipts
    FinanceRepository &finance = state.financeRepository();
    const Supplier supplier = m_f->store([] {
        Supplier s = initSupplier();
        s.name = QStringLiteral("Distribuidora");
        s.documentNumber = QStringLiteral("30-1");
        s.balance = 100;
        return s;
    }());
    const Client client = m_f->store([] {
        Client c = initClient();
        c.name = QStringLiteral("Cliente");
        c.documentNumber = QStringLiteral("20-1");
        c.balance = 100;
        return c;
    }());
    // The names are the ones used in the cases' expected lists; the position links each holder to
    // its spy in the loop below.
    const QList<QPair<QString, StateHolderBase *>> holders{
        {QStringLiteral("totals"), &state.shiftTotals()},
        {QStringLiteral("sales"), &state.shiftSales()},
        {QStringLiteral("closed"), &state.closedShifts()},
        {QStringLiteral("expenses"), &state.expenses()},
        {QStringLiteral("coupons"), &state.cardTransactions()},
        {QStringLiteral("cheques"), &state.cheques()},
        {QStringLiteral("suppliers"), &state.supplierDebts()},
        {QStringLiteral("clients"), &state.clientDebts()},
        {QStringLiteral("orders"), &state.duePurchaseOrders()},
    };
    // These records live outside the table and are captured by reference, because later cases act
    // on the id of what an earlier case saved.
    OperatingExpense expense = initOperatingExpense();
    expense.amount = 10;
    expense.category = QStringLiteral("Varios");
    expense.description = QStringLiteral("Varios");
    expense.date = TreasuryFixture::at(15, 0);
    expense.paymentMethod = QStringLiteral("Efectivo");
    CardTransaction coupon = initCardTransaction();
    coupon.cardBrand = QStringLiteral("Visa");
    coupon.cardType = QStringLiteral("Débito");
    coupon.grossAmount = 10;
    coupon.netAmount = 10;
    coupon.transactionDate = coupon.estimatedSettlementDate = TreasuryFixture::at(15, 0);
    CheckRecord cheque;
    cheque.amount = 10;
    cheque.bank = QStringLiteral("Banco Nación");
    cheque.checkNumber = QStringLiteral("0001");
    cheque.issuerName = QStringLiteral("Juana");
    cheque.issueDate = cheque.paymentDate = TreasuryFixture::at(15, 0);
    // Set by "drawer movement" and used by the next two deleting cases. The first removes the row;
    // the second finds nothing to remove and must tell nobody.
    qint64 movementId = 0;
    // The order matters: the cases share one database and build on each other, from opening the
    // cash to closing it. The list in each is complete, and an empty one means that no holder may
    // announce anything. "sale committed" only emits the signal, without storing a sale, so it
    // checks the connection alone.
    const struct
    {
        const char *writer;
        std::function<void()> write;
        QStringList told;
    } cases[] = {
        {"cash opened",
         [&] { state.cashSession().openCashSession(QStringLiteral("Caja"), 0); },
         {QStringLiteral("totals"), QStringLiteral("sales"), QStringLiteral("closed")}},
        {"sale committed",
         [&] { Q_EMIT sales.salesChanged({1}); },
         {QStringLiteral("totals"), QStringLiteral("sales"), QStringLiteral("coupons"),
          QStringLiteral("cheques"), QStringLiteral("clients")}},
        {"drawer movement",
         [&] {
             movementId = state.cashSession()
                              .recordDrawerMovement(QStringLiteral("Retiro Personal"),
                                                    QStringLiteral("Retiro Personal"), true,
                                                    QStringLiteral("Caja"), 5)
                              .id;
         },
         {QStringLiteral("totals"), QStringLiteral("expenses")}},
        {"movement deleted",
         [&] { state.cashSession().deleteDrawerMovement(movementId); },
         {QStringLiteral("totals"), QStringLiteral("expenses")}},
        {"missing movement", [&] { state.cashSession().deleteDrawerMovement(movementId); }, {}},
        {"expense saved",
         [&] { finance.saveExpense(expense); },
         {QStringLiteral("totals"), QStringLiteral("expenses")}},
        {"expense deleted",
         [&] { finance.deleteExpense(expense.id); },
         {QStringLiteral("totals"), QStringLiteral("expenses")}},
        {"coupon saved", [&] { finance.saveCardTransaction(coupon); }, {QStringLiteral("coupons")}},
        {"coupon settled",
         [&] { finance.settleCardTransaction(coupon.id); },
         {QStringLiteral("coupons")}},
        {"cheque saved", [&] { finance.saveCheque(cheque); }, {QStringLiteral("cheques")}},
        {"cheque deposited",
         [&] { finance.changeChequeStatus(cheque.id, CheckStatus::Deposited); },
         {QStringLiteral("cheques")}},
        {"missing cheque", [&] { finance.deleteCheque(cheque.id + 1); }, {}},
        {"supplier paid",
         [&] { finance.paySupplierAccount(supplier.id, 40); },
         {QStringLiteral("totals"), QStringLiteral("suppliers")}},
        {"client paid",
         [&] { finance.collectClientAccount(client.id, 40); },
         {QStringLiteral("totals"), QStringLiteral("clients")}},
        {"overpayment refused",
         [&] {
             // The client owed 100 and has paid 40, so collecting 100 exceeds the remaining 60.
             // The refusal must not announce a change.
             QVERIFY_THROWS_EXCEPTION(MessageError, finance.collectClientAccount(client.id, 100));
         },
         {}},
        {"cash closed",
         [&] {
             // Zero is the right expected cash here: the movement and the expense were deleted,
             // and the 40 collected offsets the 40 paid to the supplier. A failed check leaves
             // only this lambda, not the test function.
             QVERIFY(state.cashSession()
                         .closeCashSession(QStringLiteral("Caja"), QString(), 0, 0)
                         .closed);
         },
         {QStringLiteral("totals"), QStringLiteral("sales"), QStringLiteral("closed")}},
    };
    for (const auto &c : cases) {
        // New spies for each case, so signals from earlier writers are not counted again.
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (const auto &holder : holders)
            spies.push_back(std::make_unique<QSignalSpy>(holder.second, &StateHolderBase::changed));
        // No events are processed between the write and the check, so the holders have to announce
        // the change during the call itself.
        c.write();
        QStringList told;
        for (qsizetype i = 0; i < holders.size(); ++i) {
            if (!spies[i]->isEmpty())
                told << holders[i].first;
        }
        // Both lists are sorted because the cases need not name the holders in the order of the
        // table above; only the set matters.
        std::sort(told.begin(), told.end());
        QStringList expected = c.told;
        std::sort(expected.begin(), expected.end());
        // On failure the message gives the writer and the holders that were really told. The test
        // stops there, which suits cases that depend on the earlier ones.
        QVERIFY2(told == expected, qPrintable(QString::fromLatin1(c.writer) + QStringLiteral(": ")
                                              + told.join(QLatin1Char(','))));
    }
}

// Creates a QCoreApplication, which is enough for the event loop the tests wait on. The moc output
// is included after it because the Q_OBJECT class is defined in this source and not in a header.
QTEST_GUILESS_MAIN(TestCashSession)
#include "tst_cash_session.moc"
