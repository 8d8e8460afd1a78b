// The hub's operating expenses: the form, the drawer switch, the filter and the list.

#include "FinanceHubFixture.h"

#include "treasury/screens/finance/ExpenseFormDialog.h"
#include "treasury/screens/finance/ExpensesTab.h"

#include "data/OperatingExpenseQueries.h"
#include "ui/ConfirmDialog.h"
#include "ui/ToggleSwitch.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

// Fills the form with a description and the amount and saves; reports what the form shows.
struct FormRun
{
    // The defaults make a form that saves, so each test changes only the field it is about.
    QString description = QStringLiteral("Luz de junio");
    QString amount = QStringLiteral("100");
    QString method = QStringLiteral("Efectivo");
    QString receipt;
    // Makes the run pick "Transferencia" before the wanted method, to test switching back.
    bool openedOnTransfer = false;
    // What the dialog showed.
    QString amountError;
    // An error text is empty when its label is hidden, as it is after a successful save.
    QString descriptionError;
    QString drawerNote;
    // The switch state and the drawer note are read before saving, and the errors after it.
    bool switchShown = false;
    bool switchOn = false;
    bool closed = false;
};

// Registers the handler first and then clicks the button that opens the form. The handler fills in
// the run through a reference, and callers read the results as soon as this returns.
void runForm(FinanceHubFixture &f, FormRun &run)
{
    onNextDialog<ExpenseFormDialog>([&run](ExpenseFormDialog *dialog) {
        WidgetDriver d(dialog);
        d.input(QStringLiteral("expenseDescription"))->setText(run.description);
        d.input(QStringLiteral("expenseAmount"))->setText(run.amount);
        auto *method = d.find<QComboBox>(QStringLiteral("expenseMethod"));
        if (run.openedOnTransfer)
            method->setCurrentText(QStringLiteral("Transferencia"));
        // Set after the optional "Transferencia", so that such a run goes through a real change of
        // method and the form has to react to it.
        method->setCurrentText(run.method);
        d.input(QStringLiteral("expenseReceipt"))->setText(run.receipt);
        // Must be read before the save: once the dialog closes, Qt reports its child widgets as
        // not visible and the switch would seem hidden.
        run.switchShown = d.find<ToggleSwitch>(QStringLiteral("expenseFromDrawer"))->isVisible();
        run.switchOn = d.find<ToggleSwitch>(QStringLiteral("expenseFromDrawer"))->isChecked();
        run.drawerNote = d.find<QLabel>(QStringLiteral("expenseDrawerNote"))->text();
        d.click(QStringLiteral("expenseSave"));
        // Returns a label's text only while it can be seen, so text left in a hidden label is not
        // taken for an error.
        auto shown = [&d](const QString &name) {
            auto *label = d.find<QLabel>(name);
            return label->isVisible() ? label->text() : QString();
        };
        run.amountError = shown(QStringLiteral("expenseAmountError"));
        run.descriptionError = shown(QStringLiteral("expenseDescriptionError"));
        // An accepted save hides the dialog, while a refused one leaves it open. In that case it
        // is rejected here, after the errors have been read, so that no open form is left behind
        // for the rest of the test.
        run.closed = !dialog->isVisible();
        if (!run.closed)
            dialog->reject();
    });
    f.driver().click(QStringLiteral("addExpenseButton"));
}

} // namespace

// Each test starts from its own fixture. Expenses come in either through the form, when the form's
// behaviour matters, or directly from the fixture followed by a refresh, when only the list or the
// totals do.
class TestFinanceExpenses : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void amountAndDescription_data();
    void amountAndDescription();
    void transferHidesTheSwitch();
    void cashClosedStillOffersTheSwitch();
    void drawerExpenseLowersTheExpectedCash();
    void filterAndHeader();
    void rowWithoutReceipt();
    void deleteAsksFirst();
};

void TestFinanceExpenses::amountAndDescription_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<double>("stored"); // 0: refused
    // Covers two conversions at once: the comma is read as a decimal separator, giving 12.5, and
    // the spaces around the description are trimmed.
    QTest::newRow("decimal comma") << QStringLiteral(" Luz ") << QStringLiteral("12,50") << 12.5;
    QTest::newRow("zero") << QStringLiteral("Luz") << QStringLiteral("0") << 0.0;
    QTest::newRow("negative") << QStringLiteral("Luz") << QStringLiteral("-5") << 0.0;
    QTest::newRow("letters") << QStringLiteral("Luz") << QStringLiteral("doce") << 0.0;
    // The amount is valid here, so the blank description alone causes the refusal.
    QTest::newRow("blank description") << QStringLiteral("   ") << QStringLiteral("12") << 0.0;
}

// The stored column drives every expectation. For "-5" it is 0, so the form must stay open, no
// expense may exist and the amount error must show. For "12,50" the form closes and one expense of
// 12.5 is found.
void TestFinanceExpenses::amountAndDescription()
{
    QFETCH(QString, description);
    QFETCH(QString, amount);
    QFETCH(double, stored);
    FinanceHubFixture f;
    f.open<ExpensesTab>(FinanceHubTab::Expenses);
    FormRun run;
    run.description = description;
    run.amount = amount;
    runForm(f, run);
    const QList<OperatingExpense> expenses = operatingExpenseCollection(f.db()).query().all();
    QCOMPARE(run.closed, stored > 0);
    QCOMPARE(expenses.size(), stored > 0 ? 1 : 0);
    // A blank description is reported on its own field, and the amount error is then expected to
    // be empty.
    const bool blank = description.trimmed().isEmpty();
    QCOMPARE(run.descriptionError, blank ? QStringLiteral("Requerido") : QString());
    QCOMPARE(run.amountError,
             stored > 0 || blank ? QString() : QStringLiteral("Ingrese un importe válido"));
    if (stored > 0) {
        // Taking the first element is valid because the size comparison above ends the test if the
        // list is empty.
        const OperatingExpense &e = expenses.first();
        QCOMPARE(e.amount, stored);
        QCOMPARE(e.description, QStringLiteral("Luz"));
        // The form run sets neither category nor date, so these two checks cover what the form
        // fills in by itself.
        QCOMPARE(e.category, QStringLiteral("Alquiler"));
        QCOMPARE(e.date, TreasuryFixture::at(15, 0));
        // Fields left empty are stored as absent values, not as empty texts.
        QVERIFY(!e.receiptNumber && !e.notes);
    }
}

// A transfer does not touch the drawer: the switch is hidden, the expense is stored as not paid
// from the register and the message leaves out any deduction.
void TestFinanceExpenses::transferHidesTheSwitch()
{
    FinanceHubFixture f;
    f.open<ExpensesTab>(FinanceHubTab::Expenses);
    FormRun transfer;
    transfer.method = QStringLiteral("Transferencia");
    runForm(f, transfer);
    QVERIFY(!transfer.switchShown);
    QCOMPARE(operatingExpenseCollection(f.db()).query().all().value(0).paidFromCashRegister, false);
    QCOMPARE(f.driver().snackText(), QStringLiteral("Gasto registrado exitosamente"));

    // Back to "Efectivo" the switch is on again.
    FormRun back;
    // Choosing "Transferencia" first hides the switch, so this checks that it comes back and that
    // it comes back turned on.
    back.openedOnTransfer = true;
    runForm(f, back);
    QVERIFY(back.switchShown && back.switchOn);
}

// No cash session is opened here. The switch is still offered and on, the note says that the
// register is closed, and the expense is stored as paid from the register all the same.
void TestFinanceExpenses::cashClosedStillOffersTheSwitch()
{
    FinanceHubFixture f;
    f.open<ExpensesTab>(FinanceHubTab::Expenses);
    FormRun run;
    runForm(f, run);
    QVERIFY(run.switchShown && run.switchOn);
    QCOMPARE(run.drawerNote, QStringLiteral("La caja diaria está cerrada actualmente."));
    QCOMPARE(operatingExpenseCollection(f.db()).query().all().value(0).paidFromCashRegister, true);
}

// The session opens with 1000 and a sale adds 500, so 1500 is expected in the drawer. An expense
// of 200 paid from it leaves 1300.
void TestFinanceExpenses::drawerExpenseLowersTheExpectedCash()
{
    FinanceHubFixture f;
    f.session(TreasuryFixture::at(8, 0), 1000);
    f.sale(TreasuryFixture::at(9, 0), 500);
    refreshFinanceHub(f.treasury());
    f.open<ExpensesTab>(FinanceHubTab::Expenses);
    QCOMPARE(f.treasury().shiftTotals().value().amount(kShiftExpectedCash), 1500.0);
    FormRun run;
    run.amount = QStringLiteral("200");
    runForm(f, run);
    // The note was read before saving, so it shows the 1500 available without the 200 being
    // entered.
    QCOMPARE(run.drawerNote,
             QStringLiteral("Disponible en gaveta: $1500.00. Se descontará automáticamente."));
    QCOMPARE(f.driver().snackText(),
             QStringLiteral("Gasto registrado y descontado del efectivo de caja diaria"));
    QCOMPARE(f.driver().snackKind(), SnackKind::Success);
    // The totals are read again without a refresh, so saving the expense has to update them.
    QCOMPARE(f.treasury().shiftTotals().value().amount(kShiftExpectedCash), 1300.0);
}

// The chips filter the list, while the header keeps the total and count of all the expenses: 40 +
// 60 + 5 = 105 over 3 records, whichever chip is chosen.
void TestFinanceExpenses::filterAndHeader()
{
    FinanceHubFixture f;
    // This category and "Logística" have no chip of their own, so their expenses are listed only
    // under "Todas".
    f.expense(TreasuryFixture::at(9, 0), 40, QStringLiteral("Insumos / Limpieza"));
    f.expense(TreasuryFixture::at(10, 0), 60, QStringLiteral("Alquiler"));
    f.expense(TreasuryFixture::at(11, 0), 5, QStringLiteral("Logística"));
    refreshFinanceHub(f.treasury());
    f.open<ExpensesTab>(FinanceHubTab::Expenses);
    QStringList chips;
    // Each chip's object name is built from its category text, so renaming a category also changes
    // the name looked up here.
    for (const QString &category : expenseFilterCategories())
        chips << f.driver().find<QPushButton>(QStringLiteral("expenseFilter_") + category)->text();
    QCOMPARE(chips,
             (QStringList{QStringLiteral("Todas"), QStringLiteral("Alquiler"),
                          QStringLiteral("Servicios (Luz/Gas/Agua)"),
                          QStringLiteral("Sueldos / Honorarios"),
                          QStringLiteral("Fletes / Logística"), QStringLiteral("Mantenimiento"),
                          QStringLiteral("Impuestos / Tasas"), QStringLiteral("Varios")}));
    QCOMPARE(f.cardCount(QStringLiteral("expensesList")), 3);
    // Skips "Todas", which was checked just above. Only "Alquiler" finds a card; "Fletes /
    // Logística" finds none, because the stored "Logística" is not the same category text.
    for (const QString &category : expenseFilterCategories().mid(1)) {
        f.driver().click(QStringLiteral("expenseFilter_") + category);
        QCOMPARE(f.cardCount(QStringLiteral("expensesList")),
                 category == QLatin1String("Alquiler") ? 1 : 0);
        QCOMPARE(f.driver().find<QLabel>(QStringLiteral("expensesHeaderTotal"))->text(),
                 QStringLiteral("$105.00"));
        QCOMPARE(f.driver().find<QLabel>(QStringLiteral("expensesHeaderCount"))->text(),
                 QStringLiteral("3 Registros"));
    }
    // The loop ends on "Varios", which has no expenses, so the empty text is the one for a
    // filtered list.
    QCOMPARE(f.driver().find<QLabel>(QStringLiteral("expensesEmpty"))->text(),
             QStringLiteral("No hay gastos registrados en esta categoría"));
}

// A receipt made only of spaces counts as none, and the "Comp" part is left out of the row. A real
// one is shown without its outer spaces.
void TestFinanceExpenses::rowWithoutReceipt()
{
    FinanceHubFixture f;
    f.open<ExpensesTab>(FinanceHubTab::Expenses);
    FormRun without;
    without.receipt = QStringLiteral("   ");
    runForm(f, without);
    FormRun with;
    with.receipt = QStringLiteral(" B 0001-23 ");
    with.method = QStringLiteral("Tarjeta");
    // Moves the clock on by 60 seconds, so that the second expense is later than the first and is
    // expected at the top of the list.
    f.clock().advanceMicroseconds(60'000'000);
    runForm(f, with);
    QCOMPARE(
        f.cardText(QStringLiteral("expensesList"), 0),
        QStringLiteral(
            "ALQUILER\n10/06/2026\nLuz de junio\nPago: Tarjeta | Comp: B 0001-23\n$100.00\nEliminar Gasto"));
    QCOMPARE(f.cardText(QStringLiteral("expensesList"), 1),
             QStringLiteral(
                 "ALQUILER\n10/06/2026\nLuz de junio\nPago: Efectivo\n$100.00\nEliminar Gasto"));
}

// Deleting goes through a confirmation that names the expense and its amount. The handler is
// registered before the click and accepts the dialog when it appears.
void TestFinanceExpenses::deleteAsksFirst()
{
    FinanceHubFixture f;
    f.expense(TreasuryFixture::at(9, 0), 40.5, QStringLiteral("Varios"));
    refreshFinanceHub(f.treasury());
    f.open<ExpensesTab>(FinanceHubTab::Expenses);
    QString question;
    onNextDialog<ConfirmDialog>([&](ConfirmDialog *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Eliminar Gasto"));
        question = dialog->findChildren<QLabel *>().last()->text();
        dialog->confirmButton()->click();
    });
    f.clickCard(QStringLiteral("expensesList"), 0, QStringLiteral("delete"));
    QCOMPARE(question, QStringLiteral("¿Deseás eliminar el registro \"Varios\" de $40.50?"));
    // Checks the database as well as the header below, which must drop to zero without a refresh.
    QCOMPARE(operatingExpenseCollection(f.db()).query().all().size(), 0);
    QCOMPARE(f.driver().find<QLabel>(QStringLiteral("expensesHeaderCount"))->text(),
             QStringLiteral("0 Registros"));
}

// Supplies main with an application object; the moc include below is needed for the Q_OBJECT class
// declared in this file.
QTEST_MAIN(TestFinanceExpenses)
#include "tst_finance_expenses.moc"
