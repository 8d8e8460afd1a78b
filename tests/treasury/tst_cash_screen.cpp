// The cash register screen driven offscreen: the closed-cash panel and the opening, the open
// shift's figures and header, the close, the quick queries and the closed sessions.
#include "CashScreenFixture.h"

#include "treasury/screens/CashModule.h"
#include "treasury/screens/cash/CashMovementDialog.h"
#include "treasury/screens/cash/CashRegisterScreen.h"
#include "treasury/screens/cash/CloseCashFlow.h"
#include "treasury/screens/cash/ClosedShiftsTab.h"
#include "treasury/screens/cash/CurrentShiftPanel.h"
#include "treasury/screens/cash/DrawerMovementDialog.h"
#include "treasury/screens/cash/DrawerSheet.h"
#include "treasury/screens/cash/ShiftQueryDialogs.h"
#include "treasury/screens/cash/SummaryTile.h"

#include "app/ShellJobs.h"
#include "app/TypedNumber.h"
#include "catalog/CatalogState.h"
#include "data/CardTransactionQueries.h"
#include "data/CheckRecordQueries.h"
#include "data/Money.h"
#include "data/OperatingExpenseQueries.h"
#include "data/RecordConventions.h"
#include "pos/cart/PosState.h"
#include "pos/promotions/ActivePromotions.h"
#include "shell/ShellPages.h"
#include "ui/ChangeCounter.h"
#include "ui/ConfirmDialog.h"
#include "ui/SnackBar.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

namespace {

// Looks up a descendant at any depth by its object name. A missing name, or a widget that is not a
// W, aborts the whole run through qFatal, so callers use the result without a null check.
template<typename W = QWidget>
W *child(const QWidget *parent, const QString &name)
{
    W *found = parent->findChild<W *>(name);
    if (!found)
        qFatal("no widget %s", qPrintable(name));
    return found;
}

// Sends a real press and release through the event system, so a disabled button does not react.
// The name must belong to a QPushButton; for another kind of button, child() aborts.
void click(const QWidget *parent, const QString &name)
{
    QTest::mouseClick(child<QPushButton>(parent, name), Qt::LeftButton);
}

// A closed shift's figures as "label=amount".
QStringList figureTexts(const ClosedShiftTexts &texts)
{
    // Keeps the order of the figures, so comparing the resulting list checks their sequence as
    // well as their labels and amounts.
    QStringList shown;
    for (const auto &[label, amount] : texts.figures)
        shown << label + QLatin1Char('=') + amount;
    return shown;
}

QString tileAmount(const QWidget *screen, const QString &tile)
{
    return child<SummaryTile>(screen, tile)->amountText();
}

} // namespace

// Drives the cash register screen and its dialogs by object name, then checks both what they show
// and what was stored. Each test builds its own CashScreenFixture, so records do not pass from one
// to the next. Tests that start with a dialog-opening action register a handler with onNextDialog
// first, because the handler has to run while that action is still waiting. The two tests that
// call registerCashModule also work on process-wide registries and instances, which they clear
// again at the end.
class CashScreenTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void closedPanelTellsOfEarlierSales();
    void openingTakesTheFloatAndClearsIt_data();
    void openingTakesTheFloatAndClearsIt();
    void openingRefusesWhatIsNotAnAmount();
    void openShiftShowsItsFigures();
    void headerButtonsWrapWhenNarrow();
    void closeConfirmation_data();
    void closeConfirmation();
    void closeRefusesWhatIsNotAnAmount();
    void closeAsksAgainWhenTheFiguresChanged();
    void closedSessionShowsInCajasAnteriores();
    void cajasAnterioresNeedCashManagement();
    void quickQueriesListTheShift();
    void registerMovementKeepsTheReceiptAcrossTheKind();
    void registerMovementWithoutUserNotesTheOpener();
    void moduleRegistersThePageAndThePosHooks();
    void annulmentPutsTheStockBackInTheLiveList();
};

void CashScreenTest::closedPanelTellsOfEarlierSales()
{
    CashScreenFixture f;
    {
        // The inner block destroys this first screen before any sale is stored, so the second
        // screen further down starts from scratch. The short wait lets the event loop run work
        // queued by the constructor before the label is read.
        CashRegisterScreen screen(f.treasury(), f.shell());
        QTest::qWait(1);
        // The screen is never shown here, so isVisible() would be false for every child.
        // isHidden() reads the label's own hidden flag, which does tell the two cases apart.
        QVERIFY(child<QLabel>(&screen, QStringLiteral("earlierSalesNotice"))->isHidden());
    }
    f.sale(f.at(11, 0), 300);
    f.sale(f.at(12, 0), 200, QStringLiteral("Transferencia"));
    // The first screen may already have caused the shift totals to be worked out without these
    // sales. Invalidating them makes the second screen start from the records as they now stand.
    f.treasury().shiftTotals().invalidate();
    CashRegisterScreen screen(f.treasury(), f.shell());
    QTest::qWait(1);
    QLabel *notice = child<QLabel>(&screen, QStringLiteral("earlierSalesNotice"));
    QVERIFY(!notice->isHidden());
    QCOMPARE(notice->text(), QStringLiteral("Hay $300.00 en ventas previas de hoy (en efectivo: $300.00). Al abrir la "
                                            "caja se vincularán automáticamente a este turno."));
}

// The rows pin how a typed point is read. In "10.000" three digits follow it, so it groups
// thousands and gives 10000; in "4500.00" two digits follow, so it is the decimal mark and gives
// 4500. A comma marks decimals, so "10.000,50" gives 10000.5.
void CashScreenTest::openingTakesTheFloatAndClearsIt_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("stored");
    QTest::newRow("decimal comma") << "1500,50" << 1500.5;
    QTest::newRow("thousands point") << "10.000" << 10000.0;
    QTest::newRow("thousands and decimals") << "10.000,50" << 10000.5;
    QTest::newRow("decimal point") << "4500.00" << 4500.0;
}

void CashScreenTest::openingTakesTheFloatAndClearsIt()
{
    QFETCH(QString, typed);
    QFETCH(double, stored);
    CashScreenFixture f;
    CashRegisterScreen screen(f.treasury(), f.shell());
    QTest::qWait(1);
    QLineEdit *amount = child<QLineEdit>(&screen, QStringLiteral("openCashAmount"));
    QLabel *taken = child<QLabel>(&screen, QStringLiteral("openCashAmountTaken"));
    // isVisibleTo(&screen) asks whether the label would appear if the screen were shown, which
    // works although the screen itself stays hidden. The label must be absent until something has
    // been typed.
    QVERIFY(!taken->isVisibleTo(&screen));
    QTest::keyClicks(amount, typed);
    QVERIFY(taken->isVisibleTo(&screen));
    // The preview must state the same amount the opening later stores. For "1500,50" both the
    // label and initialAmount stand for 1500.5, so the cashier sees how the text was understood
    // before confirming it.
    QCOMPARE(taken->text(), QStringLiteral("Se tomará ") + moneyText(stored));
    click(&screen, QStringLiteral("openCashButton"));
    QVERIFY(f.cash().session());
    QCOMPARE(f.cash().session()->initialAmount, stored);
    QCOMPARE(f.cash().session()->openedBy, QStringLiteral("Dueña"));
    QVERIFY(amount->text().isEmpty());
    // The float must not turn up as the counted amount of the close: after opening, both the
    // opening field and the counting field are empty.
    QVERIFY(child<QLineEdit>(&screen, QStringLiteral("closeCounted"))->text().isEmpty());
    QVERIFY(screen.shiftPanel()->isVisibleTo(&screen));
}

// "1.500.50" has two points but ends in a group of two digits, so it fits neither the thousands
// nor the decimal reading. The preview label rejects it while it is typed, and the button then
// shows its own error and leaves no session open.
void CashScreenTest::openingRefusesWhatIsNotAnAmount()
{
    CashScreenFixture f;
    CashRegisterScreen screen(f.treasury(), f.shell());
    QTest::qWait(1);
    QTest::keyClicks(child<QLineEdit>(&screen, QStringLiteral("openCashAmount")),
                     QStringLiteral("1.500.50"));
    QCOMPARE(child<QLabel>(&screen, QStringLiteral("openCashAmountTaken"))->text(),
             notANumberMessage(QStringLiteral("1.500.50")));
    click(&screen, QStringLiteral("openCashButton"));
    QVERIFY(!f.cash().session());
    QCOMPARE(child<QLabel>(&screen, QStringLiteral("openCashError"))->text(), QStringLiteral("Ingrese un importe válido"));
}

void CashScreenTest::openShiftShowsItsFigures()
{
    CashScreenFixture f;
    f.openCash(1000);
    f.shiftSale(500);
    f.shiftSale(200, QStringLiteral("Tarjeta Débito"));
    // The category is what puts this expense under withdrawals; the test sets nothing else to mark
    // it as one.
    f.expense(f.at(11, 0), 50, QStringLiteral("Retiro de Recaudación / Dueño"));
    CashRegisterScreen screen(f.treasury(), f.shell());
    QTest::qWait(1);
    QCOMPARE(child<QLabel>(&screen, QStringLiteral("shiftOpenedBy"))->text(), QStringLiteral("Caja abierta por Caja"));
    QCOMPARE(child<QLabel>(&screen, QStringLiteral("shiftOpenedAt"))->text(),
             QStringLiteral("Hora de apertura: 10/6/2026 09:00"));
    // Total sales are 500 in cash plus 200 by debit, 700. The drawer expects only what moved in
    // cash: 1000 float + 500 cash sales - 50 withdrawn = 1450. The debit sale raises the total but
    // not the expected cash.
    QCOMPARE(tileAmount(&screen, QStringLiteral("tileFloat")), QStringLiteral("$1000.00"));
    QCOMPARE(tileAmount(&screen, QStringLiteral("tileTotalSales")), QStringLiteral("$700.00"));
    QCOMPARE(tileAmount(&screen, QStringLiteral("tileCash")), QStringLiteral("$500.00"));
    QCOMPARE(tileAmount(&screen, QStringLiteral("tileDebit")), QStringLiteral("$200.00"));
    QCOMPARE(tileAmount(&screen, QStringLiteral("tileWithdrawals")), QStringLiteral("$50.00"));
    QCOMPARE(tileAmount(&screen, QStringLiteral("tileExpectedCash")), QStringLiteral("$1450.00"));
    QCOMPARE(child<QLabel>(&screen, QStringLiteral("closeExpectedNotice"))->text(),
             QStringLiteral(
                 "Efectivo esperado en gaveta: $1450.00\n(Fondo Inicial + Ventas Efectivo + Cobro "
                 "Deudas - Gastos Caja - Retiros - Pagos Prov.)"));
}

void CashScreenTest::headerButtonsWrapWhenNarrow()
{
    CashScreenFixture f;
    f.openCash();
    CashRegisterScreen screen(f.treasury(), f.shell());
    screen.resize(900, 700);
    // The layout assigns real positions only once the screen is shown, so this test shows it and
    // lets events run before reading any geometry.
    screen.show();
    QTest::qWait(20);
    QWidget *buttons = child<QWidget>(&screen, QStringLiteral("shiftHeaderButtons"));
    QLabel *openedBy = child<QLabel>(&screen, QStringLiteral("shiftOpenedBy"));
    // At 900 pixels the buttons share the row with the opener's name and stand to its right; the
    // 20 pixels allow for differences in vertical alignment. geometry() is relative to the parent
    // widget, so these comparisons make sense only while the labels and the buttons share a
    // parent.
    QVERIFY(buttons->geometry().top() < openedBy->geometry().bottom() + 20);
    QVERIFY(buttons->geometry().left() > openedBy->geometry().left());
    screen.resize(420, 700);
    QTest::qWait(20);
    // At 420 pixels the buttons must drop below the opening time, the lower of the two labels.
    // QTRY_VERIFY keeps polling because the new layout may need more than one pass of the event
    // loop.
    QTRY_VERIFY(buttons->geometry().top() > child<QLabel>(&screen, QStringLiteral("shiftOpenedAt"))->geometry().bottom());
}

// The session under test expects 1000 + 500 = 1500, and the difference is counted minus expected.
// So 1400 gives -100 and reads "Faltante", while 1500,50 gives 0.50. Zero and a surplus share one
// wording.
void CashScreenTest::closeConfirmation_data()
{
    QTest::addColumn<QString>("counted");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("difference");
    QTest::newRow("exact") << "1500" << 1500.0 << "Diferencia: $0.00 (Sobrante / Exacto)";
    QTest::newRow("100 short") << "1400" << 1400.0 << "Diferencia: -$100.00 (Faltante)";
    QTest::newRow("decimal comma") << "1500,50" << 1500.5 << "Diferencia: $0.50 (Sobrante / Exacto)";
}

void CashScreenTest::closeConfirmation()
{
    QFETCH(QString, counted);
    QFETCH(double, stored);
    QFETCH(QString, difference);
    CashScreenFixture f;
    const CashRegister session = f.openCash(1000);
    f.shiftSale(500);
    QStringList texts;
    // Must be registered before closeCash, which returns its outcome only after the dialog has
    // been answered. The texts are copied out here because the dialog need not outlive the call.
    onNextDialog<ConfirmDialog>([&](ConfirmDialog *dialog) {
        for (const QLabel *label : dialog->findChildren<QLabel *>())
            texts << label->text();
        dialog->confirmButton()->click();
    });
    QWidget screen;
    QCOMPARE(closeCash(&screen, f.context(), counted, QString()), CloseCashOutcome::Closed);
    QVERIFY(texts.join(QString()).contains(difference));
    QVERIFY(texts.join(QString()).contains(QStringLiteral("Dinero esperado en gaveta: $1500.00")));
    // Reads the record back from the database, since the session copy taken at the opening still
    // holds the values from before the close.
    const CashRegister closed = *cashRegisterCollection(f.db()).get(session.id);
    QCOMPARE(closed.status, QStringLiteral("CLOSED"));
    QCOMPARE(closed.finalRealAmount, std::optional(stored));
    QCOMPARE(closed.closedBy, std::optional(QStringLiteral("Dueña")));
    // value_or accepts both an unset note and an empty one, so the test does not fix which of the
    // two an empty comment is stored as.
    QCOMPARE(closed.notes.value_or(QString()), QString());
    logout(f.shell());
    // With nobody logged in, userName returns the fallback passed to it. During the close above
    // the logged-in user's name was used instead, hence "Dueña" in closedBy.
    QCOMPARE(f.context().userName(QStringLiteral("Cajero")), QStringLiteral("Cajero"));
}

void CashScreenTest::closeRefusesWhatIsNotAnAmount()
{
    CashScreenFixture f;
    f.openCash(1000);
    CashRegisterScreen screen(f.treasury(), f.shell());
    QTest::qWait(1);
    click(&screen, QStringLiteral("closeCashButton")); // empty: nothing happens
    QVERIFY(!currentSnackBar(&screen));
    // The field lets letters in, so the refusal has to come from the close itself: it shows a
    // snack bar and leaves the session open.
    QTest::keyClicks(child<QLineEdit>(&screen, QStringLiteral("closeCounted")), QStringLiteral("abc"));
    click(&screen, QStringLiteral("closeCashButton"));
    QCOMPARE(currentSnackBar(&screen)->text(), QStringLiteral("Ingrese un importe válido"));
    QVERIFY(f.cash().session());
}

// The figures confirmed must be those stored. When a sale changes the expected cash while the
// confirmation is open, confirming must ask again with the new figures: 1000 first, then 1000 +
// 250 = 1250.
void CashScreenTest::closeAsksAgainWhenTheFiguresChanged()
{
    CashScreenFixture f;
    f.openCash(1000);
    CashRegisterScreen screen(f.treasury(), f.shell());
    QTest::qWait(1);
    QTest::keyClicks(child<QLineEdit>(&screen, QStringLiteral("closeCounted")), QStringLiteral("1000"));
    QStringList shown;
    onNextDialog<ConfirmDialog>([&](ConfirmDialog *first) {
        for (const QLabel *label : first->findChildren<QLabel *>())
            shown << label->text();
        f.shiftSale(250); // a sale arrives while the cashier reads the figures
        // Registered before the first dialog is confirmed, since that confirmation is what leads
        // to the second one. Registered any later, nothing would answer the second dialog.
        onNextDialog<ConfirmDialog>([&](ConfirmDialog *second) {
            for (const QLabel *label : second->findChildren<QLabel *>())
                shown << label->text();
            second->confirmButton()->click();
        });
        first->confirmButton()->click();
    });
    click(&screen, QStringLiteral("closeCashButton"));
    const QString all = shown.join(QLatin1Char('|'));
    QVERIFY2(all.contains(QStringLiteral("Dinero esperado en gaveta: $1000.00")), qPrintable(all));
    QVERIFY2(all.contains(QStringLiteral("Dinero esperado en gaveta: $1250.00")), qPrintable(all));
    QVERIFY(!f.cash().session());
    const CashRegister closed = f.sessions().first();
    QCOMPARE(closed.finalExpectedAmount, std::optional(1250.0));
    // The counted 1000 is set against the refreshed expectation: 1000 - 1250 = -250. With the
    // figures of the first dialog the difference would have been 0.
    QCOMPARE(closed.difference, std::optional(-250.0));
    QVERIFY(child<QLineEdit>(&screen, QStringLiteral("closeCounted"))->text().isEmpty());
    QVERIFY(child<QWidget>(&screen, QStringLiteral("openCashPanel"))->isVisibleTo(&screen));
}

void CashScreenTest::closedSessionShowsInCajasAnteriores()
{
    CashScreenFixture f;
    CashRegister uncounted = f.session(f.yesterday(8, 5), 300, QStringLiteral("CLOSED"), f.yesterday(20, 0));
    // This session has no counted or expected amount, and both are shown as $0.00 instead of being
    // left blank.
    const ClosedShiftTexts plain = closedShiftTexts(uncounted);
    QCOMPARE(plain.title, QStringLiteral("Caja del 09/06/2026"));
    QCOMPARE(plain.subtitle, QStringLiteral("Cajero: Caja"));
    QCOMPARE(plain.counted, QStringLiteral("$0.00"));
    QCOMPARE(plain.expected, QStringLiteral("$0.00"));
    QVERIFY(plain.notes.isEmpty());
    QCOMPARE(plain.opened, QStringLiteral("09/06/2026 08:05"));
    QCOMPARE(plain.closed, QStringLiteral("09/06/2026 20:00"));
    // A session closed before its figures were kept shows none.
    QVERIFY(plain.figures.isEmpty());

    uncounted.finalRealAmount = 1400;
    uncounted.finalExpectedAmount = 1500;
    uncounted.difference = -100;
    uncounted.notes = QStringLiteral("Faltan $100");
    const ClosedShiftTexts counted = closedShiftTexts(f.store(uncounted));
    QCOMPARE(counted.counted, QStringLiteral("$1400.00"));
    QCOMPARE(counted.difference, QStringLiteral("-$100.00"));
    QCOMPARE(counted.differenceSign, -1);
    // The figures kept at the close, those that moved, income first.
    uncounted.closingFigures = QList<CashShiftFigure>{{QStringLiteral("Efectivo"), 200},
                                                      {QStringLiteral("Tarjeta Débito"), 0},
                                                      {QStringLiteral("Retiros Caja"), 100},
                                                      {QStringLiteral("Transferencia"), 0.004},
                                                      {QStringLiteral("Tarjeta Crédito"), 350.5}};
    // Zero figures are dropped, and so is 0.004, which is less than a cent. The withdrawal is
    // stored as a positive 100 but shown as -100, and it moves behind the credit card figure
    // although it was stored ahead of it. The stored names are also turned into display labels,
    // such as "Efectivo" into "Ventas Efectivo".
    QCOMPARE(figureTexts(closedShiftTexts(f.store(uncounted))),
             (QStringList{QStringLiteral("Ventas Efectivo=$200.00"),
                          QStringLiteral("Tarjetas Crédito=$350.50"),
                          QStringLiteral("Retiros de Efectivo=-$100.00")}));

    // A close from the screen reaches the second tab.
    f.openCash(1000);
    CashRegisterScreen screen(f.treasury(), f.shell());
    screen.show();
    screen.tabs()->setCurrentIndex(1);
    // Only the session stored as closed is listed; the one just opened is not counted until it has
    // been closed.
    QCOMPARE(screen.closedShifts()->model()->rowCount(), 1);
    onNextDialog<ConfirmDialog>([](ConfirmDialog *dialog) { dialog->confirmButton()->click(); });
    screen.tabs()->setCurrentIndex(0);
    QTest::keyClicks(child<QLineEdit>(&screen, QStringLiteral("closeCounted")), QStringLiteral("1000"));
    click(&screen, QStringLiteral("closeCashButton"));
    screen.tabs()->setCurrentIndex(1);
    QCOMPARE(screen.closedShifts()->model()->rowCount(), 2);
    // The newest close comes first: row 0 shows the 1000 just counted, not the 1400 of the day
    // before.
    QCOMPARE(closedShiftTexts(screen.closedShifts()->model()->shiftAt(0)).counted, QStringLiteral("$1000.00"));
    QVERIFY(!screen.closedShifts()->model()->isExpanded(0));
    screen.closedShifts()->model()->toggle(0);
    QVERIFY(screen.closedShifts()->model()->isExpanded(0));
}

void CashScreenTest::cajasAnterioresNeedCashManagement()
{
    CashScreenFixture f;
    // Takes a copy of the user, because the login further down replaces the current one and the
    // owner is needed again afterwards.
    const User owner = *f.shell().currentUser().value();
    CashRegisterScreen screen(f.treasury(), f.shell());
    screen.show();
    screen.tabs()->setCurrentIndex(1);
    // A cashier without "cash.manage" is not offered the closed sessions.
    f.logInWithout({QStringLiteral("cash.manage")});
    // Losing the permission must also move the screen off the tab it was showing, or the closed
    // sessions would stay in view behind a hidden tab header.
    QVERIFY(!screen.tabs()->isTabVisible(1));
    QCOMPARE(screen.tabs()->currentIndex(), 0);
    // The owner logging in again on the same screen gets the tab back.
    loginAs(f.shell(), owner);
    QVERIFY(screen.tabs()->isTabVisible(1));
}

void CashScreenTest::quickQueriesListTheShift()
{
    CashScreenFixture f;
    const CashRegister session = f.openCash(1000);
    // The window starts at the opening: an expense at that very moment is the shift's.
    f.expense(session.openedAt, 80, QStringLiteral("Fletes / Logística"));
    // Falls inside the shift but was paid by transfer and not from the register, so the drawer
    // movements leave it out and only the 80 remains.
    f.expense(f.at(12, 0), 40, QStringLiteral("Alquiler"), QStringLiteral("Transferencia"), false);
    const QList<OperatingExpense> movements = shiftDrawerMovements(f.treasury(), session);
    QCOMPARE(movements.size(), 1);
    QCOMPARE(movements.first().amount, 80.0);

    CardTransaction atOpening = initCardTransaction();
    atOpening.cardBrand = QStringLiteral("Visa");
    atOpening.cardType = QStringLiteral("Débito");
    atOpening.grossAmount = 100;
    atOpening.netAmount = 97;
    atOpening.transactionDate = session.openedAt;
    atOpening.estimatedSettlementDate = f.at(18, 0);
    f.store(atOpening);
    CardTransaction later = atOpening;
    later.id = kAutoId;
    later.transactionDate = f.at(10, 0);
    f.store(later);
    CheckRecord own;
    own.amount = 5000;
    own.bank = QStringLiteral("Banco Sur");
    own.checkNumber = QStringLiteral("123");
    own.checkType = CheckType::Own;
    own.issueDate = f.at(11, 0);
    own.issuerName = QStringLiteral("Nosotros");
    own.paymentDate = f.at(11, 0);
    f.store(own);

    QWidget screen;
    QString couponsTitle;
    // Rejecting the dialog lets the call that opened it return. The title is read first because it
    // carries the count that is checked afterwards.
    onNextDialog<QDialog>([&](QDialog *dialog) {
        couponsTitle = dialog->windowTitle();
        dialog->reject();
    });
    openShiftCardCoupons(&screen, f.treasury(), session.openedAt);
    QCOMPARE(couponsTitle, QStringLiteral("Cupones de Tarjeta del Turno (1)"));
    QString chequesTitle;
    onNextDialog<QDialog>([&](QDialog *dialog) {
        chequesTitle = dialog->windowTitle();
        dialog->reject();
    });
    openShiftCheques(&screen, f.treasury(), session.openedAt);
    QCOMPARE(chequesTitle, QStringLiteral("Cheques Ingresados Hoy (1)"));

    // The list's total equals the drawer figure, and deleting gives the money back.
    QString total;
    // The total is read before the deletion, while the 80 is still listed. The confirmation
    // handler has to be in place before the delete button is clicked, since the click brings up
    // that second dialog.
    onNextDialog<QDialog>([&](QDialog *dialog) {
        total = child<QLabel>(dialog, QStringLiteral("movementsTotal"))->text();
        onNextDialog<ConfirmDialog>([](ConfirmDialog *confirm) { confirm->confirmButton()->click(); });
        // Each delete button carries the id of its movement in its object name. It is looked up as
        // a QAbstractButton, so the click() helper, which asks for a QPushButton, is not used.
        QTest::mouseClick(child<QAbstractButton>(dialog, QStringLiteral("movementDelete_%1").arg(movements.first().id)),
                          Qt::LeftButton);
    });
    openShiftDrawerMovements(&screen, f.context(), session, {});
    QCOMPARE(total, QStringLiteral("-$80.00"));
    QCOMPARE(f.treasury().shiftTotals().value().amount(kShiftDrawerExpenses), 0.0);
    // The rent paid by transfer is the one expense left, so the deletion removed just the chosen
    // record.
    QCOMPARE(operatingExpenseCollection(f.db()).count(), 1);
    QCOMPARE(currentSnackBar(&screen)->text(), QStringLiteral("Egreso eliminado. Dinero reintegrado a gaveta."));
}

void CashScreenTest::registerMovementKeepsTheReceiptAcrossTheKind()
{
    CashScreenFixture f;
    f.openCash(1000);
    CashRegisterScreen screen(f.treasury(), f.shell());
    QTest::qWait(1);
    QString error, expenseTitle, withdrawalTitle;
    // Starts at -1 so that the later comparison with 0 also fails if the dialog handler never ran.
    int storedAfterRefusal = -1;
    // Results are gathered in variables and checked after the dialog, because a failing QCOMPARE
    // inside the lambda would return only from the lambda and the test would carry on. The refused
    // "abc" must leave the dialog open, as the remaining steps use the same one.
    onNextDialog<DrawerMovementDialog>([&](DrawerMovementDialog *dialog) {
        auto *amount = child<QLineEdit>(dialog, QStringLiteral("drawerAmount"));
        QTest::keyClicks(amount, QStringLiteral("abc"));
        child<QPushButton>(dialog, QStringLiteral("drawerMovementConfirm"))->click();
        error = child<QLabel>(dialog, QStringLiteral("drawerAmountError"))->text();
        storedAfterRefusal = int(operatingExpenseCollection(f.db()).count());
        amount->clear();
        QTest::keyClicks(amount, QStringLiteral("250,75"));
        // The receipt number is typed in expense mode and the movement is then confirmed as a
        // withdrawal. Switching the kind must keep what was typed, and the spaces around it are
        // trimmed when it is stored.
        child<QPushButton>(dialog, QStringLiteral("drawerModeExpense"))->click();
        expenseTitle = dialog->windowTitle();
        QTest::keyClicks(child<QLineEdit>(dialog, QStringLiteral("drawerReceiptNumber")),
                         QStringLiteral(" Factura B 0001-00004523 "));
        child<QPushButton>(dialog, QStringLiteral("drawerModeWithdrawal"))->click();
        withdrawalTitle = dialog->windowTitle();
        child<QPushButton>(dialog, QStringLiteral("drawerMovementConfirm"))->click();
    });
    click(&screen, QStringLiteral("shiftMovementButton"));
    QCOMPARE(error, notANumberMessage(QStringLiteral("abc")));
    QCOMPARE(storedAfterRefusal, 0);
    QCOMPARE(expenseTitle, QStringLiteral("Registrar Gasto de Caja"));
    QCOMPARE(withdrawalTitle, QStringLiteral("Registrar Retiro de Efectivo"));

    const QList<OperatingExpense> stored = shiftDrawerMovements(f.treasury(), *f.cash().session());
    QCOMPARE(stored.size(), 1);
    const OperatingExpense &movement = stored.first();
    QCOMPARE(movement.amount, 250.75);
    QCOMPARE(movement.category, QStringLiteral("Retiro de Recaudación / Dueño"));
    // No description was typed, so the category is stored in its place.
    QCOMPARE(movement.description, movement.category);
    QCOMPARE(movement.receiptNumber, std::optional<QString>(QStringLiteral("Factura B 0001-00004523")));
    QCOMPARE(movement.paymentMethod, QStringLiteral("Efectivo"));
    QVERIFY(movement.paidFromCashRegister);
    QCOMPARE(movement.notes, QStringLiteral("Retiro de efectivo de gaveta (Dueña)"));
    QCOMPARE(f.treasury().shiftTotals().value().amount(kShiftDrawerWithdrawals), 250.75);
    QCOMPARE(currentSnackBar(&screen)->text(),
             QStringLiteral("¡Retiro de $250.75 registrado y descontado de la gaveta!"));
}

void CashScreenTest::registerMovementWithoutUserNotesTheOpener()
{
    CashScreenFixture f;
    const CashRegister session = f.openCash(1000);
    const User owner = *f.shell().currentUser().value();
    // The dialog takes the user of the moment it opens; nobody is logged in then.
    logout(f.shell());
    // The name passed in is worked out while nobody is logged in, so it falls back to the opener,
    // "Caja". The owner logs in only after the dialog exists, and the stored note must still name
    // "Caja".
    DrawerMovementDialog dialog(f.cash(), 1000, cashScreenDrawerWording(), f.context().userName(session.openedBy));
    loginAs(f.shell(), owner);
    QTest::keyClicks(child<QLineEdit>(&dialog, QStringLiteral("drawerAmount")), QStringLiteral("80"));
    child<QPushButton>(&dialog, QStringLiteral("drawerModeExpense"))->click();
    QTest::keyClicks(child<QLineEdit>(&dialog, QStringLiteral("drawerDescription")), QStringLiteral("Flete"));
    child<QPushButton>(&dialog, QStringLiteral("drawerMovementConfirm"))->click();
    // The dialog is never executed modally; its widgets are driven directly, so result() is what
    // shows that confirming accepted it.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const OperatingExpense stored = shiftDrawerMovements(f.treasury(), session).first();
    QCOMPARE(stored.category, QStringLiteral("Fletes / Logística"));
    // A receipt field left blank is stored as no value, not as an empty string.
    QCOMPARE(stored.receiptNumber, std::nullopt);
    QCOMPARE(stored.notes, QStringLiteral("Gasto operativo pagado con efectivo de gaveta (Caja)"));
    QCOMPARE(dialog.successMessage(), QStringLiteral("¡Gasto de $80.00 pagado con dinero de caja exitosamente!"));
}

void CashScreenTest::moduleRegistersThePageAndThePosHooks()
{
    CashScreenFixture f;
    // The registries are shared by the whole process, so they are emptied first to ensure that the
    // page and hooks found below come from registerCashModule, and emptied again at the end.
    ShellPageRegistry::instance().clear();
    ShellJobRegistry::instance().clear();
    registerCashModule();
    const ShellPage *page = ShellPageRegistry::instance().find(CashModule);
    QVERIFY(page);
    QCOMPARE(page->title, QStringLiteral("Caja Diaria"));
    QCOMPARE(page->viewKey, QStringLiteral("cash.view"));
    ChangeCounter changes;
    std::unique_ptr<QWidget> screen(page->create({f.shell(), changes, {}}, nullptr));
    QVERIFY(qobject_cast<CashRegisterScreen *>(screen.get()));

    ActivePromotions promotions(f.db());
    PosState pos(f.db(), f.shell().currentUser(), promotions);
    // Must come before the start hooks run: they take no argument, so they need the shared
    // instance to find the PosState whose hooks they fill in.
    PosState::setInstance(&pos);
    for (const ShellJobRegistry::Hook &hook : ShellJobRegistry::instance().hooks())
        hook.onStart();
    QVERIFY(pos.hooks().createDrawerBadge);
    QVERIFY(pos.hooks().openCash);
    // The drawer sheet's "Gestión de Caja" opens the cash register screen as a page.
    f.openCash();
    QWidget window;
    QWidget *badge = pos.hooks().createDrawerBadge(&window);
    onNextDialog<DrawerSheet>([](DrawerSheet *sheet) { click(sheet, QStringLiteral("drawerSheetManage")); });
    QTest::mouseClick(qobject_cast<QAbstractButton *>(badge), Qt::LeftButton);
    // The page is looked up under the window that holds the badge, and it still exists after the
    // click has returned.
    auto *cashPage = window.findChild<QDialog *>(QStringLiteral("cashRegisterPage"));
    QVERIFY(cashPage);
    QVERIFY(cashPage->findChild<CashRegisterScreen *>());
    // pos is a local variable, so the shared pointer is reset before it goes out of scope.
    PosState::setInstance(nullptr);
    ShellPageRegistry::instance().clear();
    ShellJobRegistry::instance().clear();
}

void CashScreenTest::annulmentPutsTheStockBackInTheLiveList()
{
    CashScreenFixture f;
    ShellPageRegistry::instance().clear();
    ShellJobRegistry::instance().clear();
    registerCashModule();
    SalesService::setInstance(&f.sales());
    CatalogState catalog(f.shell());
    CatalogState::setInstance(&catalog);
    Product yerba = initProduct();
    yerba.name = QStringLiteral("Yerba");
    yerba.barcode = QStringLiteral("779");
    yerba.companyId = companyIdValue();
    yerba.stock = 7;
    yerba = f.store(yerba);
    // The sale covers three units and is tied to the product only after it was stored, so the
    // stock of 7 stands for what is left after selling. Annulling it must therefore give 7 + 3 =
    // 10.
    Sale sale = f.shiftSale(300, QStringLiteral("Efectivo"), false, {3});
    sale.items[0].productId = yerba.id;
    sale = f.store(sale);
    // Reads the stock from the live list instead of the database. A product missing from the list
    // gives -1, which can match neither expected value.
    const auto liveStock = [&catalog, &yerba] {
        for (const Product &p : catalog.liveProducts().value())
            if (p.id == yerba.id)
                return p.stock;
        return -1.0;
    };
    QCOMPARE(liveStock(), 7.0);

    // waitFor runs the event loop until the coroutine has finished, so the note exists and can be
    // checked on the next line.
    const Sale note =
        QCoro::waitFor(ShiftReceiptActions::instance().createInternalCreditNote(sale.id)).note;
    QVERIFY(note.isCreditNote());
    QCOMPARE(liveStock(), 10.0);

    // Both instances point to objects owned by this test, the catalog and the fixture's sales
    // service, so they are reset before those are destroyed.
    CatalogState::setInstance(nullptr);
    SalesService::setInstance(nullptr);
    ShellPageRegistry::instance().clear();
    ShellJobRegistry::instance().clear();
}

// Generates main() with an application object and runs the private slots as tests. The moc include
// after it is needed because the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_MAIN(CashScreenTest)
#include "tst_cash_screen.moc"
