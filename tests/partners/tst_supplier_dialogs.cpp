#include "SupplierFixture.h"

#include "support/FixedClock.h"
#include "support/PdfReader.h"
#include "support/RecordingClipboard.h"
#include "support/RecordingShareSink.h"
#include "support/WidgetDriver.h"

#include "partners/screens/suppliers/DuePurchasesDialog.h"
#include "partners/screens/suppliers/RestockOrderDialog.h"
#include "partners/screens/suppliers/SupplierHistoryDialog.h"
#include "partners/screens/suppliers/SupplierPaymentDialog.h"
#include "partners/suppliers/RestockOrder.h"
#include "partners/suppliers/SupplierStatement.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <QCoroTask>

namespace {

// The afternoon hour matters: a purchase due on this same date at midnight is already past at
// 15:30.
const DateTime kNow = DateTime::fromLocal(2026, 3, 5, 15, 30);

// Builds a purchase without items or a due date; tests that need those set them afterwards. With
// no invoice number the screens and the statement show "S/N".
PurchaseOrder order(const Supplier &supplier, DateTime date, double total, const QString &method,
                    std::optional<QString> invoice = std::nullopt)
{
    PurchaseOrder o;
    o.date = date;
    o.supplierId = supplier.id;
    o.supplierName = supplier.name;
    o.paymentMethod = method;
    o.total = total;
    o.invoiceNumber = invoice;
    return o;
}

// Leaves paymentMethod at its default. The note is what the statement prints as the concept of the
// payment.
SupplierPayment payment(const Supplier &supplier, DateTime date, double amount,
                        std::optional<QString> note)
{
    SupplierPayment p;
    p.supplierId = supplier.id;
    p.date = date;
    p.amount = amount;
    p.note = note;
    return p;
}

} // namespace

// Qt Test runs the private slots in order, and a slot whose name ends in _data supplies the rows
// for the slot of the same name. The test slot then runs once per row.
class TestSupplierDialogs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // An empty refusal marks a row that must be accepted; then paid is the stored amount. A
    // refused row leaves paid at 0, and the test does not reach it.
    void paymentAmounts_data()
    {
        QTest::addColumn<double>("balance");
        QTest::addColumn<QString>("typed"); // "-": as pre-filled
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<double>("paid");

        QTest::newRow("decimal comma") << 2000.0 << "1500,50"
                                       << "Transferencia"
                                       << "" << 1500.5;
        // Leaving the field untouched pays the full balance: 300.25 is stored and the debt ends at
        // 0.
        QTest::newRow("pre-filled balance settles") << 300.25 << "-"
                                                    << ""
                                                    << "" << 300.25;
        // 500 is a valid number but more than the 300 owed, so it gets its own message, with the
        // balance written to two decimals.
        QTest::newRow("above the debt") << 300.0 << "500"
                                        << ""
                                        << "El monto supera el saldo pendiente ($300.00)." << 0.0;
        QTest::newRow("empty") << 300.0 << ""
                               << ""
                               << "Ingrese un importe válido" << 0.0;
        QTest::newRow("not a number") << 300.0 << "abc"
                                      << ""
                                      << "Ingrese un importe válido" << 0.0;
        QTest::newRow("zero") << 300.0 << "0"
                              << ""
                              << "Ingrese un importe válido" << 0.0;
        // Not to be confused with the lone "-" that means the field is left alone: "-20" really is
        // typed.
        QTest::newRow("negative") << 300.0 << "-20"
                                  << ""
                                  << "Ingrese un importe válido" << 0.0;
    }

    void paymentAmounts()
    {
        QFETCH(double, balance);
        QFETCH(QString, typed);
        QFETCH(QString, note);
        QFETCH(QString, refusal);
        QFETCH(double, paid);
        SupplierFixture f;
        const Supplier s = f.storeSupplier(QStringLiteral("Molinos"), balance);
        // Declared after the fixture, so it is destroyed first and does not outlive the stores it
        // works on.
        SupplierPaymentDialog dialog(s, nullptr);
        // Shown because the check on the error label uses isVisible(), which is false for children
        // of a hidden window.
        dialog.show();
        WidgetDriver driver(&dialog);
        if (typed != QLatin1String("-"))
            driver.retype(QStringLiteral("paymentAmount"), typed);
        // An empty note in the table is typed as three spaces, so the same rows also check that a
        // blank note is stored as no note at all.
        driver.retype(QStringLiteral("paymentNote"), note.isEmpty() ? QStringLiteral("   ") : note);
        QCOMPARE(dialog.submit(), refusal.isEmpty());
        auto *error = driver.find<QLabel>(QStringLiteral("paymentError"));
        // A hidden label counts as no message, whatever text it still holds, so accepted rows
        // compare equal to the empty refusal.
        QCOMPARE(error->isVisible() ? error->text() : QString(), refusal);
        if (!refusal.isEmpty()) {
            // A refused amount must leave nothing behind, not even a payment of 0.
            QVERIFY(f.payments().isEmpty());
            return;
        }
        const SupplierPayment stored = f.payments().first();
        QCOMPARE(stored.amount, paid);
        QCOMPARE(stored.note, note.isEmpty() ? std::nullopt : std::optional<QString>(note));
        // The payment also lowers the stored debt: 2000 - 1500.50 leaves 499.50 in the first row.
        QCOMPARE(f.supplier(s.id)->balance, balance - paid);
    }

    void paymentMethodAndASingleSubmit_data()
    {
        QTest::addColumn<QString>("method"); // empty: left on its default
        QTest::newRow("default") << QString();
        QTest::newRow("transfer") << "Transferencia";
        QTest::newRow("credit card") << "Tarjeta de Crédito";
    }

    void paymentMethodAndASingleSubmit()
    {
        QFETCH(QString, method);
        SupplierFixture f;
        const Supplier s = f.storeSupplier(QStringLiteral("Molinos"), 1000);
        SupplierPaymentDialog dialog(s, nullptr);
        dialog.show();
        WidgetDriver driver(&dialog);
        auto *methods = driver.find<QComboBox>(QStringLiteral("paymentMethod"));
        QCOMPARE(methods->currentText(), QStringLiteral("Efectivo"));
        QCOMPARE(methods->count(), 5);
        if (!method.isEmpty())
            methods->setCurrentText(method);
        driver.retype(QStringLiteral("paymentAmount"), QStringLiteral("100"));
        QVERIFY(dialog.submit());
        QVERIFY(!driver.find<QPushButton>(QStringLiteral("paymentSubmit"))->isEnabled());
        // Called directly, past the disabled button, so submit() itself has to refuse the second
        // time. Otherwise the supplier would be charged twice, ending at 800 instead of 900.
        QVERIFY(!dialog.submit());
        QCOMPARE(f.payments().size(), 1);
        QCOMPARE(f.payments().first().paymentMethod,
                 method.isEmpty() ? QStringLiteral("Efectivo") : method);
        QCOMPARE(f.supplier(s.id)->balance, 900.0);
    }

    void historyShowsPurchasesAndPayments()
    {
        SupplierFixture f;
        const Supplier s = f.storeSupplier(QStringLiteral("Molinos"), 100);
        {
            // Opened before anything is stored, and closed with this block, to check the two
            // placeholder texts.
            SupplierHistoryDialog empty(s, nullptr);
            QCOMPARE(empty.findChild<QLabel *>(QStringLiteral("historyPurchasesEmpty"))->text(),
                     QStringLiteral("No hay facturas/remitos cargados de este proveedor."));
            QCOMPARE(empty.findChild<QLabel *>(QStringLiteral("historyPaymentsEmpty"))->text(),
                     QStringLiteral("No hay pagos registrados a este proveedor."));
        }
        PurchaseOrder bought = order(s, DateTime::fromLocal(2026, 3, 1, 9, 5), 1000,
                                     QStringLiteral("Contado"));
        // Ten units at 100 match the order total of 1000, and the item appears as "10x Yerba"
        // under its purchase.
        bought.items = {line(1, QStringLiteral("Yerba"), 100, 10)};
        f.shell().profile().store(bought);
        f.shell().profile().store(
            payment(s, DateTime::fromLocal(2026, 3, 2, 10, 0), 250, std::nullopt));
        // The records were stored through the profile after the first dialog had already read this
        // supplier's lists. Both lists are invalidated so that the second dialog reads them again.
        f.suppliers().purchases().invalidate(s.id);
        f.suppliers().payments().invalidate(s.id);
        SupplierHistoryDialog dialog(s, nullptr);
        QCOMPARE(dialog.tabs()->tabText(0), QStringLiteral("Facturas / Remitos"));
        auto *purchases = dialog.findChild<QTreeWidget *>(QStringLiteral("historyPurchases"));
        QCOMPARE(purchases->topLevelItem(0)->text(0),
                 QStringLiteral("Remito: S/N - 01/03/2026 09:05\nPago: Contado"));
        // The purchase is a top-level entry and its items are children, so the lines are read one
        // level down.
        QCOMPARE(purchases->topLevelItem(0)->child(0)->text(0), QStringLiteral("10x Yerba"));
        auto *payments = dialog.findChild<QListWidget *>(QStringLiteral("historyPayments"));
        // With no note, the entry has just the amount and the date.
        QCOMPARE(payments->item(0)->text(), QStringLiteral("Pago de $250.00\n02/03/2026 10:00"));
    }

    void duePurchasesMarkTheOverdue()
    {
        SupplierFixture f;
        const Supplier s = f.storeSupplier(QStringLiteral("Molinos"), 100);
        PurchaseOrder today = order(s, kNow, 50, kCurrentAccount);
        // Midnight at the start of the day of kNow, hence already overdue at 15:30.
        today.dueDate = DateTime::fromLocal(2026, 3, 5);
        PurchaseOrder soon = order(s, kNow, 70, kCurrentAccount, QStringLiteral("B-7"));
        soon.dueDate = DateTime::fromLocal(2026, 3, 9);
        DuePurchasesDialog dialog({today, soon}, kNow, nullptr);
        auto *list = dialog.findChild<QListWidget *>(QStringLiteral("duePurchasesList"));
        QCOMPARE(list->item(0)->text(),
                 QStringLiteral("Molinos - Remito: S/N\nVence: 05/03/2026 (¡VENCIDA!)\n$50.00"));
        // The space before the line break is part of the text: it stands where the overdue mark
        // would follow.
        QCOMPARE(list->item(1)->text(),
                 QStringLiteral("Molinos - Remito: B-7\nVence: 09/03/2026 \n$70.00"));
        // With no purchases the dialog must hold the placeholder label instead.
        DuePurchasesDialog empty({}, kNow, nullptr);
        QVERIFY(empty.findChild<QLabel *>(QStringLiteral("duePurchasesEmpty")));
    }

    // The first, second and fourth rows fit twice the minimum less the stock: 2 x 10 - 4 = 16, 2 x
    // 10 - 10 = 10 and 2 x 1.5 - 0.2 = 2.80. With minimum and stock both 0 that would be 0, and 5
    // is expected instead. Whole quantities are written without decimals, others with two.
    void restockSuggestions_data()
    {
        QTest::addColumn<double>("minStock");
        QTest::addColumn<double>("stock");
        QTest::addColumn<QString>("text");
        QTest::newRow("below") << 10.0 << 4.0 << "16";
        QTest::newRow("at the minimum") << 10.0 << 10.0 << "10";
        QTest::newRow("nothing to suggest") << 0.0 << 0.0 << "5";
        QTest::newRow("fractional") << 1.5 << 0.2 << "2.80";
    }

    void restockSuggestions()
    {
        QFETCH(double, minStock);
        QFETCH(double, stock);
        QFETCH(QString, text);
        Product p = initProduct();
        p.minStock = minStock;
        p.stock = stock;
        QCOMPARE(restockQuantityText(suggestedRestockQuantity(p)), text);
    }

    // Follows two products through the step buttons to the copied text. Harina starts at 2 x 10 -
    // 4 = 16 and Sal at 2 x 1 - 0.5 = 1.5, and one click changes a quantity by 1.
    void restockDialogStepsAndCopies()
    {
        SupplierFixture f;
        // Created before the dialog copies anything, so that it receives the text.
        RecordingClipboard clipboard;
        const Product harina = f.storeProduct(QStringLiteral("Harina 000"), QStringLiteral("H0"), 4,
                                              [](Product &p) {
                                                  p.minStock = 10;
                                                  p.unitOfMeasure = QStringLiteral("Kg");
                                                  p.supplierName = QStringLiteral("Molinos Norte");
                                              });
        const Product sal = f.storeProduct(QStringLiteral("Sal"), QStringLiteral("S1"), 0.5,
                                           [](Product &p) {
                                               p.minStock = 1;
                                               p.unitOfMeasure = QStringLiteral("Unidad");
                                               p.supplierName = QStringLiteral("Molinos Norte");
                                           });
        RestockOrderDialog dialog(QStringLiteral("Molinos Norte"), {harina, sal}, nullptr);
        // The buttons have the same object names in both rows, so the row is found by product id
        // first and the button is looked up inside it.
        QWidget *salRow = dialog.findChild<QWidget *>(QStringLiteral("restockRow%1").arg(sal.id));
        auto *salMinus = salRow->findChild<QToolButton *>(QStringLiteral("restockMinus"));
        QVERIFY(salMinus->isEnabled()); // 1.5
        salMinus->click();
        QCOMPARE(salRow->findChild<QLabel *>(QStringLiteral("restockQuantity"))->text(),
                 QStringLiteral("0.50 Unidad"));
        // Another step down from 0.50 would go below zero, so the button has to be disabled now.
        QVERIFY(!salMinus->isEnabled());
        QWidget *harinaRow =
            dialog.findChild<QWidget *>(QStringLiteral("restockRow%1").arg(harina.id));
        // Two steps up take Harina from 16 to 18, the figure expected in the copied order.
        harinaRow->findChild<QToolButton *>(QStringLiteral("restockPlus"))->click();
        harinaRow->findChild<QToolButton *>(QStringLiteral("restockPlus"))->click();
        dialog.copyOrder();
        // The whole text is compared, including the rule of 35 dashes, the product order given to
        // the dialog and the final line break.
        QCOMPARE(clipboard.copied(),
                 QStringList{QStringLiteral("PEDIDO DE REPOSICIÓN: Molinos Norte\n")
                             + QString(35, QLatin1Char('-'))
                             + QStringLiteral("\n• Harina 000: 18 Kg\n• Sal: 0.50 Unidad\n")});
        // Copying also closes the dialog as accepted.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));

        RestockOrderDialog none(QStringLiteral("Molinos Norte"), {}, nullptr);
        QVERIFY(none.findChild<QLabel *>(QStringLiteral("restockEmpty")));
        // With nothing to order the copy button is not even created, so the lookup must return
        // null.
        QVERIFY(!none.findChild<QPushButton *>(QStringLiteral("restockCopy")));
    }

    // Purchases and payments are passed as separate lists, out of date order, and must come back
    // merged by date: 1 March purchase, 2 March payment, 3 March purchase, 4 March payment.
    void statementRowsAndConcepts()
    {
        Supplier s = initSupplier();
        s.id = 3;
        const QList<StatementRow> rows = statementRows(
            {order(s, DateTime::fromLocal(2026, 3, 3), 1000, kCurrentAccount,
                   QStringLiteral("A-1")),
             order(s, DateTime::fromLocal(2026, 3, 1), 400, QStringLiteral("Contado"))},
            {payment(s, DateTime::fromLocal(2026, 3, 2), 250, QStringLiteral("Transferencia")),
             payment(s, DateTime::fromLocal(2026, 3, 4), 50, QString())});
        QCOMPARE(rows.size(), 4);
        QCOMPARE(rows[0].conceptText, QStringLiteral("Factura/Remito: S/N (Contado)"));
        // The 400 purchase was paid as "Contado", so it is listed but adds nothing to the debt.
        // The current account purchase in row 2 does count, with 1000.
        QCOMPARE(rows[0].debit, 0.0);
        QCOMPARE(rows[1].conceptText, QStringLiteral("Recibo de Pago - Transferencia"));
        QCOMPARE(rows[1].credit, 250.0);
        QCOMPARE(rows[2].debit, 1000.0);
        // The note is present but empty, so the separator stays with nothing after it.
        QCOMPARE(rows[3].conceptText, QStringLiteral("Recibo de Pago - "));
    }

    // An empty statement still fills one page, and forty rows must run over to a second. The last
    // name holds characters that would act as a path if they reached the file name unchanged.
    void statementPdf_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("pages");
        QTest::newRow("no movements") << "Distribuidora del Sur" << 0 << 1;
        QTest::newRow("forty rows") << "Molinos" << 40 << 2;
        QTest::newRow("name with a path") << "../Prov/Norte" << 1 << 1;
    }

    void statementPdf()
    {
        QFETCH(QString, name);
        QFETCH(int, rows);
        QFETCH(int, pages);
        Supplier s = initSupplier();
        s.name = name;
        s.documentNumber = QStringLiteral("30-71234567-8");
        // The total printed in the PDF has to come from this balance; the movements, 1000 apiece,
        // do not add up to it.
        s.balance = 1234.5;
        QList<StatementRow> movements;
        for (int i = 0; i < rows; ++i)
            movements.append({DateTime::fromLocal(2026, 3, 5),
                              QStringLiteral("Factura/Remito: %1 (Cuenta Corriente)").arg(i), 1000,
                              0});
        const PdfFile file = supplierStatementPdf(s, movements, kNow);
        // The name ends in the statement's moment in milliseconds, taken from the kNow passed in
        // rather than from the running clock.
        QVERIFY(file.name.endsWith(
            QStringLiteral("_%1.pdf").arg(kNow.toLocalQDateTime().toMSecsSinceEpoch())));
        // The supplier's name becomes part of the file name, so a slash must not split it into
        // folders, nor may the result start with a dot.
        QVERIFY(!file.name.contains(QLatin1Char('/')));
        QVERIFY(!file.name.startsWith(QLatin1Char('.')));
        if (name == QLatin1String("Distribuidora del Sur"))
            QVERIFY(file.name.startsWith(QStringLiteral("EstadoCuenta_Distribuidora_del_Sur_")));
        PdfReader pdf(file.bytes);
        QCOMPARE(pdf.pageCount(), pages);
        // Title, date and column heading are looked for on each page, so a second page has to
        // repeat them. The page count was compared first, which keeps the index in range.
        for (int page = 0; page < pages; ++page) {
            const QString text = pdf.text(page);
            QVERIFY(text.contains(QStringLiteral("ESTADO DE CUENTA CORRIENTE")));
            QVERIFY(text.contains(QStringLiteral("Fecha: 5/3/2026")));
            QVERIFY(text.contains(QStringLiteral("Compras (Debe)")));
        }
        const QString all = pdf.allText();
        QVERIFY(all.contains(QStringLiteral("SALDO TOTAL PENDIENTE: $1234.50")));
        if (rows > 0) {
            QVERIFY(all.contains(QStringLiteral("05/03/2026")));
            QVERIFY(all.contains(QStringLiteral("$1000.00")));
        }
    }

    // Covers the route from stored records to the shared file: exportSupplierStatement gets just
    // the supplier, so it has to load the purchase and the payment itself.
    void statementIsSharedFromTheStoredRecords()
    {
        SupplierFixture f;
        FixedClock clock(kNow);
        RecordingShareSink sink;
        const Supplier s = f.storeSupplier(QStringLiteral("Molinos"), 750);
        f.shell().profile().store(order(s, DateTime::fromLocal(2026, 3, 1), 1000, kCurrentAccount));
        f.shell().profile().store(
            payment(s, DateTime::fromLocal(2026, 3, 2), 250, QStringLiteral("Transferencia")));
        // Waits for the coroutine to finish, since the sink has nothing to read until the file has
        // been shared.
        QCoro::waitFor(exportSupplierStatement(s));
        QCOMPARE(sink.files().size(), 1);
        const QString text = PdfReader(sink.files().first().bytes).allText();
        QVERIFY(text.contains(QStringLiteral("Recibo de Pago - Transferencia")));
        QVERIFY(text.contains(QStringLiteral("$250.00")));
    }
};

QTEST_MAIN(TestSupplierDialogs)
#include "tst_supplier_dialogs.moc"
