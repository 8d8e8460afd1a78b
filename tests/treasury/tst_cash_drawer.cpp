// The point of sale's drawer: the badge, the sheet, the withdrawal and expense dialog, the
// opening dialog and the cash permission notice, driven offscreen.
#include "support/DialogDriver.h"
#include "TreasuryFixture.h"

#include "treasury/screens/cash/CashDrawerBadge.h"
#include "treasury/screens/cash/CashPermissionNotice.h"
#include "treasury/screens/cash/DrawerMovementDialog.h"
#include "treasury/screens/cash/DrawerSheet.h"
#include "treasury/screens/cash/OpenCashDialog.h"
#include "treasury/screens/cash/PosCashHooks.h"

#include "data/OperatingExpenseQueries.h"
#include "ui/SnackBar.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

using TextPairs = QList<QPair<QString, QString>>;

namespace {

// Finds a descendant by object name and type. A missing widget ends the whole test program through
// qFatal, so callers use the pointer without a check, also inside dialog callbacks.
template<typename W = QWidget>
W *child(QWidget *parent, const char *name)
{
    W *found = parent->findChild<W *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no widget %s", name);
    return found;
}

// Sends a real mouse press and release, so a disabled button does not react, just as for the user.
void click(QWidget *parent, const char *name)
{
    QTest::mouseClick(child<QPushButton>(parent, name), Qt::LeftButton);
}

// The sheet's lines as the user reads them: label and amount.
TextPairs sheetLines(DrawerSheet *sheet)
{
    // Labels and amounts are found by two separate searches and paired by position. This holds as
    // long as each line of the sheet adds one of both, in the same order.
    const QList<QLabel *> labels = sheet->findChildren<QLabel *>(QStringLiteral("drawerLineLabel"));
    const QList<QLabel *> amounts
        = sheet->findChildren<QLabel *>(QStringLiteral("drawerLineAmount"));
    TextPairs lines;
    for (qsizetype i = 0; i < labels.size(); ++i)
        lines.append({labels[i]->text(), amounts[i]->text()});
    return lines;
}

// Makes drawer figures by hand, without a database. The expected cash is taken as given and not
// worked out from the entries, so a test has to pass numbers that agree when that matters.
DrawerFigures figures(double initial, double expected, const QList<ShiftTotalsEntry> &entries)
{
    DrawerFigures f;
    CashRegister session = initCashRegister();
    session.openedBy = QStringLiteral("Cajero POS");
    session.initialAmount = initial;
    f.session = session;
    f.totals = ShiftTotalsMap{entries};
    f.expectedCash = expected;
    // Cash sales are read back from the totals map, so they match the kShiftCash entry by
    // construction.
    f.cashSales = f.totals->amount(kShiftCash);
    return f;
}

} // namespace

// Each test gets its own database and parent window. Modal dialogs are answered by callbacks
// registered with onNextDialog before the call that opens them, as that call returns once the
// dialog is closed. Dialogs built directly in a test are shown without blocking, which lets the
// test look at them after a refused confirm.
class TestCashDrawer : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TreasuryFixture> m_f;
    std::unique_ptr<QWidget> m_screen;

    // Goes through the cash service, so the session it opens is the one cash().session() returns,
    // unlike a row stored with the fixture's session().
    void openCash(double initial)
    {
        m_f->cash().openCashSession(QStringLiteral("Cajero POS"), initial);
    }
    // Reads the open session for the name of who opened it, so openCash() must have run before.
    // The available amount is the caller's figure and is not checked against the drawer.
    std::unique_ptr<DrawerMovementDialog> movementDialog(double available)
    {
        return std::make_unique<DrawerMovementDialog>(m_f->cash(), available, posDrawerWording(),
                                                      m_f->cash().session()->openedBy, m_screen.get());
    }
    // Withdrawals and expenses are both stored as operating expenses, so this one query returns
    // either kind.
    QList<OperatingExpense> movements()
    {
        return operatingExpenseCollection(m_f->db()).query().all();
    }

private Q_SLOTS:
    // Runs before each test function and before each data row, so rows do not see one another's
    // sessions or movements.
    void init()
    {
        m_f = std::make_unique<TreasuryFixture>();
        m_screen = std::make_unique<QWidget>();
        m_screen->resize(1000, 700);
        m_screen->show();
    }
    void cleanup()
    {
        // The window goes first: widgets parented to it hold references to the services in the
        // fixture and must be gone before those are.
        m_screen.reset();
        m_f.reset();
    }

    void badgeFollowsTheSession();
    void badgeOfAClosedCashOpensIt();
    void sheetShowsOnlyLinesAboveZero();
    void sheetOfCreditNotesOnlyShowsNoSign();
    void warningWhenAboveTheDrawer_data();
    void warningWhenAboveTheDrawer();
    void choicesAreKeptAcrossASwitch();
    void expenseNeedsADescription();
    void withdrawalTakesItsReasonAsDescription();
    void refusedSaveKeepsTheDialogOpen();
    void openingReadsTheTypedFloat();
    void openingRefusesWhatIsNotAnAmount();
    void cancelledOpeningAnswersFalse();
    void failedOpeningIsToldInTheDialog();
    void cashierMeetsThePermissionNotice();
    void hooksGiveTheBadgeAndTheOpening();
};

// Takes the badge through its states: unknown, closed, open with figures, and unknown again.
void TestCashDrawer::badgeFollowsTheSession()
{
    CashDrawerBadge badge(m_f->treasury(), m_f->shell(), m_screen.get());
    // The status has not been read yet, so the badge stays hidden and does not claim a closed
    // drawer. It appears once the event loop has run, which is why the next check polls.
    QVERIFY(badge.isHidden());
    QTRY_VERIFY(!badge.isHidden());
    QCOMPARE(badge.text(), QStringLiteral("Caja Cerrada"));
    QCOMPARE(badge.toolTip(), QStringLiteral("Click para abrir caja"));

    openCash(1000);
    m_f->sale(TreasuryFixture::at(15, 0), 200.5);
    // The sale was stored behind the state's back, so the views must be told to read again. The
    // drawer then holds 1000 + 200.50 = 1200.50.
    refreshCashViews(m_f->treasury());
    QCOMPARE(badge.text(), QStringLiteral("Gaveta: $1200.50"));
    QCOMPARE(badge.toolTip(),
             QStringLiteral("Fondo: $1000.00 | Ventas Ef.: $200.50 | Gaveta: $1200.50 (Click para "
                            "ver detalle)"));

    // Without its table the next status check cannot succeed. The badge must then hide and not go
    // on showing the last known amount.
    m_f->db().exec(QStringLiteral("DROP TABLE \"CashRegister\""));
    m_f->cash().checkCurrentStatus();
    QVERIFY(badge.isHidden());
}

void TestCashDrawer::badgeOfAClosedCashOpensIt()
{
    // Reads the status up front, so the badge knows that the cash is closed when it is clicked,
    // with no wait for the event loop.
    m_f->cash().checkCurrentStatus();
    CashDrawerBadge badge(m_f->treasury(), m_f->shell(), m_screen.get());
    onNextDialog<OpenCashDialog>([](OpenCashDialog *dialog) {
        child<QLineEdit>(dialog, "openCashAmount")->setText(QStringLiteral("500"));
        click(dialog, "openCashConfirm");
    });
    QTest::mouseClick(&badge, Qt::LeftButton);
    // The click returns after the dialog is done, so the session and the new badge text can be
    // checked at once.
    QVERIFY(m_f->cash().session());
    QCOMPARE(badge.text(), QStringLiteral("Gaveta: $500.00"));
}

// Covers which lines appear and how they are signed, with one sparse and one full set of totals.
void TestCashDrawer::sheetShowsOnlyLinesAboveZero()
{
    // The numbers agree: 1000 + 200 - 50 = 1150. The two zero entries get no line, and neither
    // does 0.001, which would read as $0.00.
    const DrawerFigures shown = figures(1000, 1150,
                                        {{kShiftCash, 200},
                                         {kShiftDebtCollections, 0},
                                         {kShiftDrawerExpenses, 50},
                                         {kShiftDrawerWithdrawals, 0},
                                         {kShiftSupplierPayments, 0.001}});
    DrawerSheet sheet(shown, false, m_screen.get());
    QCOMPARE(child<QLabel>(&sheet, "drawerSheetTitle")->text(),
             QStringLiteral("Gaveta de Efectivo - Cajero POS"));
    QCOMPARE(child<QLabel>(&sheet, "drawerSheetExpected")->text(), QStringLiteral("$1150.00"));
    // Money coming in carries a plus sign; the opening float and the money going out carry none.
    const TextPairs expected{
        {QStringLiteral("Fondo Inicial de Caja"), QStringLiteral("$1000.00")},
        {QStringLiteral("Ventas en Efectivo del Turno"), QStringLiteral("+$200.00")},
        {QStringLiteral("Gastos Operativos Pagados"), QStringLiteral("$50.00")},
    };
    QCOMPARE(sheetLines(&sheet), expected);
    // The sheet's second argument decides whether the manage button can be pressed: false here,
    // true for the full sheet below.
    QVERIFY(!child<QPushButton>(&sheet, "drawerSheetManage")->isEnabled());

    // Float and cash sales are both zero and still get a line. With the four amounts of 30, 1, 2
    // and 3 that makes six.
    const DrawerFigures all = figures(0, 0,
                                      {{kShiftCash, 0},
                                       {kShiftDebtCollections, 30},
                                       {kShiftDrawerExpenses, 1},
                                       {kShiftDrawerWithdrawals, 2},
                                       {kShiftSupplierPayments, 3}});
    DrawerSheet full(all, true, m_screen.get());
    QCOMPARE(sheetLines(&full).size(), 6);
    QCOMPARE(sheetLines(&full).at(1).second, QStringLiteral("+$0.00"));
    QCOMPARE(
        sheetLines(&full).at(2),
        qMakePair(QStringLiteral("Cobranzas Cta. Cte. (Efectivo)"), QStringLiteral("+$30.00")));
    QVERIFY(child<QPushButton>(&full, "drawerSheetManage")->isEnabled());
}

void TestCashDrawer::sheetOfCreditNotesOnlyShowsNoSign()
{
    // Credit notes can outweigh the sales of a shift. The line then shows the bare amount,
    // $250.00, with neither plus nor minus; index 1 is the line after the opening float.
    DrawerSheet sheet(figures(100, 0, {{kShiftCash, -250}}), false, m_screen.get());
    QCOMPARE(sheetLines(&sheet).at(1),
             qMakePair(QStringLiteral("Ventas en Efectivo del Turno"), QStringLiteral("$250.00")));
}

// The "stored" column is read just for rows that warn, so the others leave it at zero.
void TestCashDrawer::warningWhenAboveTheDrawer_data()
{
    QTest::addColumn<double>("available");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<bool>("warned");
    QTest::addColumn<double>("stored");
    QTest::newRow("above the drawer") << 300.0 << "500" << true << 500.0;
    // Exactly the available amount is no excess: the warning needs more than 300.
    QTest::newRow("all of it") << 300.0 << "300,00" << false << 0.0;
    // With nothing in the drawer no warning is shown, although 500 is above zero.
    QTest::newRow("empty drawer") << 0.0 << "500" << false << 0.0;
    // Points group thousands and the comma marks decimals, so this reads as 5000 and not as 5. The
    // next row has a group of two digits, which makes it no number, and text that is no number
    // brings no warning.
    QTest::newRow("grouped thousands above") << 300.0 << "5.000,00" << true << 5000.0;
    QTest::newRow("not a number") << 300.0 << "5.00,00" << false << 0.0;
}

void TestCashDrawer::warningWhenAboveTheDrawer()
{
    QFETCH(double, available);
    QFETCH(QString, amount);
    QFETCH(bool, warned);
    QFETCH(double, stored);
    // The session opens with the same amount the dialog is told, so the label and the service
    // agree.
    openCash(available);
    auto dialog = movementDialog(available);
    dialog->show();
    QCOMPARE(child<QLabel>(dialog.get(), "drawerAvailable")->text(),
             QStringLiteral("Disponible en gaveta: $") + QString::number(available, 'f', 2));
    // Types key by key into the shown dialog, as the warning has to follow the text while it is
    // being typed, before any confirm.
    QTest::keyClicks(child<QLineEdit>(dialog.get(), "drawerAmount"), amount);
    QLabel *warning = child<QLabel>(dialog.get(), "drawerAmountWarning");
    QCOMPARE(warning->isVisible(), warned);
    // The warning informs and does not block: 500 out of a drawer with 300 is accepted and stored
    // in full. Both rows that warn have 300 available, so the text below can name that amount.
    if (warned) {
        QCOMPARE(
            warning->text(),
            QStringLiteral("⚠️ Atención: supera el efectivo disponible en gaveta ($300.00)."));
        click(dialog.get(), "drawerMovementConfirm");
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(movements().first().amount, stored);
    }
}

// Withdrawal and expense each have their own list, and switching between them hides one without
// resetting it.
void TestCashDrawer::choicesAreKeptAcrossASwitch()
{
    openCash(0);
    auto dialog = movementDialog(0);
    dialog->show();
    auto *reason = child<QComboBox>(dialog.get(), "drawerReason");
    auto *category = child<QComboBox>(dialog.get(), "drawerCategory");
    QCOMPARE(reason->currentText(), QStringLiteral("Retiro de Recaudación / Dueño"));
    QCOMPARE(reason->count(), 5);
    // Picks something other than the first entry; with the default choice a reset on switching
    // would go unnoticed.
    reason->setCurrentText(QStringLiteral("Retiro Personal"));
    click(dialog.get(), "drawerModeExpense");
    QVERIFY(!dialog->isWithdrawal());
    // Visibility is tested on the shown dialog, since a child of a hidden window never counts as
    // visible.
    QVERIFY(category->isVisible() && !reason->isVisible());
    QCOMPARE(category->currentText(), QStringLiteral("Fletes / Logística"));
    QCOMPARE(category->count(), 7);
    QCOMPARE(child<QLabel>(dialog.get(), "drawerMovementTitle")->text(),
             QStringLiteral("Pagar Gasto con Dinero de Caja"));
    QCOMPARE(child<QPushButton>(dialog.get(), "drawerMovementConfirm")->text(),
             QStringLiteral("Pagar Gasto"));
    // The category gets a choice of its own as well, so the way back proves that both lists keep
    // theirs.
    category->setCurrentText(QStringLiteral("Alquiler"));
    click(dialog.get(), "drawerModeWithdrawal");
    QVERIFY(dialog->isWithdrawal());
    QCOMPARE(reason->currentText(), QStringLiteral("Retiro Personal"));
    QCOMPARE(category->currentText(), QStringLiteral("Alquiler"));
    QCOMPARE(child<QPushButton>(dialog.get(), "drawerMovementConfirm")->text(),
             QStringLiteral("Confirmar Retiro"));
}

void TestCashDrawer::expenseNeedsADescription()
{
    openCash(1000);
    auto dialog = movementDialog(1000);
    dialog->show();
    click(dialog.get(), "drawerModeExpense");
    // The decimal comma is read as such: "120,50" becomes 120.5 and is shown as $120.50 in the
    // message.
    QTest::keyClicks(child<QLineEdit>(dialog.get(), "drawerAmount"), QStringLiteral("120,50"));
    // Blanks alone count as no description. The amount is valid, so the refusal can come from the
    // description only.
    child<QLineEdit>(dialog.get(), "drawerDescription")->setText(QStringLiteral("   "));
    click(dialog.get(), "drawerMovementConfirm");
    QVERIFY(dialog->isVisible());
    QLabel *error = child<QLabel>(dialog.get(), "drawerDescriptionError");
    QVERIFY(error->isVisible());
    QCOMPARE(error->text(), QStringLiteral("Requerido"));
    // A refused confirm must not leave a row behind; the same dialog is then corrected and
    // confirmed again.
    QVERIFY(movements().isEmpty());

    child<QLineEdit>(dialog.get(), "drawerDescription")->setText(QStringLiteral(" Pago de flete "));
    click(dialog.get(), "drawerMovementConfirm");
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(dialog->successMessage(),
             QStringLiteral("¡Gasto de $120.50 pagado con dinero de caja!"));
    // The category was never touched, so the first of the list is stored. The description loses
    // its outer blanks, and the note names who opened the session, not the logged-in user.
    const OperatingExpense stored = movements().first();
    QCOMPARE(stored.category, QStringLiteral("Fletes / Logística"));
    QCOMPARE(stored.description, QStringLiteral("Pago de flete"));
    QCOMPARE(stored.amount, 120.5);
    QCOMPARE(stored.notes,
             QStringLiteral("Gasto operativo pagado con efectivo de gaveta (Cajero POS)"));
}

void TestCashDrawer::withdrawalTakesItsReasonAsDescription()
{
    openCash(1000);
    // Registered first, because the call below runs the dialog and returns after it has closed.
    onNextDialog<DrawerMovementDialog>([](DrawerMovementDialog *dialog) {
        child<QComboBox>(dialog, "drawerReason")->setCurrentText(QStringLiteral("Retiro Personal"));
        QTest::keyClicks(child<QLineEdit>(dialog, "drawerAmount"), QStringLiteral("400"));
        click(dialog, "drawerMovementConfirm");
    });
    QVERIFY(runDrawerMovementDialog(m_screen.get(), m_f->treasury(), *m_f->cash().session(), 1000));
    // A withdrawal has no need of a typed description: the chosen reason fills both the category
    // and the description.
    const OperatingExpense stored = movements().first();
    QCOMPARE(stored.category, QStringLiteral("Retiro Personal"));
    QCOMPARE(stored.description, QStringLiteral("Retiro Personal"));
    // 1000 less the 400 withdrawn. The totals are right without a refresh by the test, so the call
    // itself has brought them up to date.
    QCOMPARE(m_f->treasury().shiftTotals().value().amount(kShiftExpectedCash), 600.0);
    // The message is looked up on the parent window, since the dialog is already closed when it is
    // shown.
    SnackBar *snack = currentSnackBar(m_screen.get());
    QVERIFY(snack);
    QCOMPARE(snack->text(), QStringLiteral("¡Retiro de $400.00 descontado de la gaveta!"));
    QCOMPARE(snack->kind(), SnackKind::Success);
}

void TestCashDrawer::refusedSaveKeepsTheDialogOpen()
{
    openCash(1000);
    auto dialog = movementDialog(1000);
    dialog->show();
    auto *amount = child<QLineEdit>(dialog.get(), "drawerAmount");
    // Text, zero and a negative number get the same answer: an amount has to be greater than zero.
    for (const QString &typed :
         {QStringLiteral("abc"), QStringLiteral("0"), QStringLiteral("-3")}) {
        amount->setText(typed);
        click(dialog.get(), "drawerMovementConfirm");
        QVERIFY(dialog->isVisible());
        QCOMPARE(child<QLabel>(dialog.get(), "drawerAmountError")->text(),
                 QStringLiteral("Ingrese un importe mayor a $0"));
    }
    // A cashier who lost "cash.manage" meanwhile: the service refuses, the dialog says so.
    m_f->shell().currentUser().set(std::nullopt);
    // Ten is a valid amount, so what is refused now is the user and not the input. The reason is
    // shown in the failure label, apart from the amount's own error.
    amount->setText(QStringLiteral("10"));
    click(dialog.get(), "drawerMovementConfirm");
    QVERIFY(dialog->isVisible());
    QCOMPARE(child<QLabel>(dialog.get(), "drawerMovementFailure")->text(),
             QStringLiteral("No se pudo registrar el movimiento: ") + kCashPermissionRefusal);
    // The typed amount survives the refusal, so the user can try again without entering it anew.
    QCOMPARE(amount->text(), QStringLiteral("10"));
    QVERIFY(movements().isEmpty());
}

// Follows one opening from the typed text to the stored row and the shift's totals.
void TestCashDrawer::openingReadsTheTypedFloat()
{
    onNextDialog<OpenCashDialog>([](OpenCashDialog *dialog) {
        // The decimal comma gives 1500.5, and the notes are stored without their outer blanks.
        child<QLineEdit>(dialog, "openCashAmount")->setText(QStringLiteral("1500,50"));
        child<QLineEdit>(dialog, "openCashNotes")->setText(QStringLiteral("  Turno Tarde "));
        click(dialog, "openCashConfirm");
    });
    QVERIFY(showOpenCashDialog(m_screen.get(), m_f->treasury()));
    const CashRegister opened = m_f->sessions().first();
    QCOMPARE(opened.initialAmount, 1500.5);
    // The dialog opens the cash in the name "Cajero POS", although the logged-in user is "Dueña".
    QCOMPARE(opened.openedBy, QStringLiteral("Cajero POS"));
    QCOMPARE(opened.notes, QStringLiteral("Turno Tarde"));
    // With no sales yet, the expected cash is just the opening float.
    QCOMPARE(m_f->treasury().shiftTotals().value().amount(kShiftExpectedCash), 1500.5);
}

void TestCashDrawer::openingRefusesWhatIsNotAnAmount()
{
    OpenCashDialog dialog(m_f->cash(), m_screen.get());
    dialog.show();
    auto *amount = child<QLineEdit>(&dialog, "openCashAmount");
    // "1.500.50" fails on its last group of two digits. "nan" and "inf" are listed because
    // ordinary number parsing accepts them, and neither can be a float in a drawer.
    for (const QString &typed :
         {QStringLiteral("1.500.50"), QStringLiteral("abc"), QStringLiteral("-3"),
          QStringLiteral("nan"), QStringLiteral("inf")}) {
        amount->setText(typed);
        click(&dialog, "openCashConfirm");
        QVERIFY(dialog.isVisible());
        QCOMPARE(child<QLabel>(&dialog, "openCashError")->text(),
                 QStringLiteral("Ingrese un importe válido"));
        // The rejected text stays in the field to be corrected.
        QCOMPARE(amount->text(), typed);
    }
    QVERIFY(m_f->sessions().isEmpty());
    // An empty field is not an error: it opens the cash with 0. Empty notes are stored as absent
    // and not as an empty text.
    amount->clear();
    click(&dialog, "openCashConfirm");
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(m_f->sessions().first().initialAmount, 0.0);
    QVERIFY(!m_f->sessions().first().notes);
}

// Cancel and closing the window both answer false, and neither opens a session.
void TestCashDrawer::cancelledOpeningAnswersFalse()
{
    onNextDialog<OpenCashDialog>([](OpenCashDialog *dialog) {
        child<QLineEdit>(dialog, "openCashAmount")->setText(QStringLiteral("800"));
        click(dialog, "openCashCancel");
    });
    QVERIFY(!showOpenCashDialog(m_screen.get(), m_f->treasury()));
    QVERIFY(m_f->sessions().isEmpty());
    onNextDialog<OpenCashDialog>([](OpenCashDialog *dialog) {
        // What an opening left cancelled typed is not kept.
        QCOMPARE(child<QLineEdit>(dialog, "openCashAmount")->text(), QString());
        // Closing without pressing a button has to count as a cancel too.
        dialog->close();
    });
    QVERIFY(!showOpenCashDialog(m_screen.get(), m_f->treasury()));
}

void TestCashDrawer::failedOpeningIsToldInTheDialog()
{
    // The dialog is built while the cash is still closed; the session opened below makes its
    // confirm come too late.
    OpenCashDialog dialog(m_f->cash(), m_screen.get());
    dialog.show();
    openCash(100); // another till opened it meanwhile
    // The empty amount would be accepted as 0, so the error shown is the service's refusal of a
    // second open session.
    click(&dialog, "openCashConfirm");
    QVERIFY(dialog.isVisible());
    QCOMPARE(child<QLabel>(&dialog, "openCashError")->text(),
             QStringLiteral("No se pudo abrir la caja: Ya hay una caja abierta."));
}

// Checks both sides of the permission: an administrator passes, a cashier is told why not and
// nothing is recorded.
void TestCashDrawer::cashierMeetsThePermissionNotice()
{
    QVERIFY(requireCashPermission(m_screen.get(), m_f->shell()));
    // Swaps the administrator's fixture for a cashier's in the middle of the test, window first as
    // in cleanup().
    m_screen.reset();
    m_f.reset();
    m_f = std::make_unique<TreasuryFixture>(true);
    m_screen = std::make_unique<QWidget>();
    m_screen->show();
    // Without a parent window the check still answers false; no callback is waiting for a dialog
    // here.
    QVERIFY(!requireCashPermission(nullptr, m_f->shell()));

    openCash(1000);
    bool noticeShown = false;
    // The callbacks are nested because the notice opens on top of the sheet: the inner one must be
    // registered before the sheet's button is pressed, as that press returns after the notice is
    // closed.
    onNextDialog<DrawerSheet>([&noticeShown](DrawerSheet *sheet) {
        onNextDialog<CashPermissionNotice>([&noticeShown](CashPermissionNotice *notice) {
            noticeShown = true;
            QCOMPARE(notice->windowTitle(), QStringLiteral("Permiso requerido"));
            QCOMPARE(child<QLabel>(notice, "cashPermissionText")->text(),
                     QStringLiteral(
                         "Tu usuario no tiene el permiso \"Abrir, cerrar y retirar fondos\".\n\n"
                         "Solicitale a un administrador que te lo asigne."));
            click(notice, "cashPermissionOk");
        });
        click(sheet, "drawerSheetMovement");
    });
    openDrawerSheet(m_screen.get(), m_f->treasury(), m_f->shell(), {});
    // The flag proves that the notice really ran; its checks sit in a callback that would
    // otherwise be skipped in silence.
    QVERIFY(noticeShown);
    // Neither the sheet nor the notice may be left open, and no movement dialog may have followed
    // them.
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(movements().isEmpty());
}

// The hooks are the point of sale's way into the cash: one makes the badge, the other opens the
// cash, and the callback leads to the cash screen.
void TestCashDrawer::hooksGiveTheBadgeAndTheOpening()
{
    m_f->cash().checkCurrentStatus();
    int cashScreens = 0;
    // The callback counts its calls through a reference, so the end of the test can tell that the
    // manage button reached it exactly once.
    const PosCashHooks hooks = posCashHooks([&] { ++cashScreens; });
    auto *badge = qobject_cast<CashDrawerBadge *>(hooks.drawerBadge(m_screen.get()));
    QVERIFY(badge);
    QCOMPARE(badge->parent(), m_screen.get());
    // Confirmed with the amount left empty, so the cash opens at 0 and the badge reads $0.00.
    onNextDialog<OpenCashDialog>([](OpenCashDialog *dialog) { click(dialog, "openCashConfirm"); });
    QVERIFY(hooks.openCash(m_screen.get()));
    QCOMPARE(badge->text(), QStringLiteral("Gaveta: $0.00"));
    onNextDialog<DrawerSheet>([](DrawerSheet *sheet) { click(sheet, "drawerSheetManage"); });
    QTest::mouseClick(badge, Qt::LeftButton);
    QCOMPARE(cashScreens, 1);
}

// Supplies main() with a QApplication. The class is declared in a .cpp file, so its moc output has
// to be included after it.
QTEST_MAIN(TestCashDrawer)
#include "tst_cash_drawer.moc"
