// The shift's receipts on the cash screen: the list and its chips, the detail's actions, the
// annulment, the invoicing of an X receipt and the editing of a receipt.
#include "CashScreenFixture.h"

#include "treasury/screens/cash/CashRegisterScreen.h"
#include "treasury/screens/cash/CurrentShiftPanel.h"
#include "treasury/screens/cash/ShiftReceiptsList.h"
#include "treasury/screens/cash/ShiftReceiptsModel.h"
#include "treasury/screens/cash/SummaryTile.h"
#include "treasury/screens/receipts/EditReceiptDialog.h"
#include "treasury/screens/receipts/InvoiceReceiptDialog.h"
#include "treasury/screens/receipts/KeptChoiceBox.h"
#include "treasury/screens/receipts/ReceiptDetailDialog.h"
#include "treasury/screens/receipts/SaleAnnulment.h"

#include "data/BusinessProfileQueries.h"
#include "data/CardTransactionQueries.h"
#include "data/CheckRecordQueries.h"
#include "pos/screens/returns/RefundSuccessDialog.h"
#include "support/PaymentSamples.h"
#include "ui/SnackBar.h"
#include "ui/Theme.h"
#include "ui/ThemeStyle.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

namespace {

// Same contract as a plain findChild, except that a missing widget ends the program with its name,
// so callers never get null.
template<typename W = QWidget>
W *child(const QWidget *parent, const QString &name)
{
    W *found = parent->findChild<W *>(name);
    if (!found)
        qFatal("no widget %s", qPrintable(name));
    return found;
}

// A button that was never created and one that was hidden both count as not offered. It asks
// isHidden() and not isVisible(), because several tests look at dialogs that are never shown,
// where no child is visible.
bool offers(const QWidget *dialog, const QString &button)
{
    const auto *found = dialog->findChild<QPushButton *>(button);
    return found && !found->isHidden();
}

// A profile with ARCA billing switched on. The VAT condition is the parameter because it decides
// which invoice letter the dialog starts with. It carries the fixed profile id, so storing it
// makes it the business's profile.
BusinessProfile arcaProfile(const QString &vatCondition = QStringLiteral("Responsable Inscripto"))
{
    BusinessProfile profile = initBusinessProfile();
    profile.id = kBusinessProfileId;
    profile.enableArcaBilling = true;
    profile.vatCondition = vatCondition;
    return profile;
}

} // namespace

// There is no init(): each test builds its own fixture on the stack, declared before the screens
// and dialogs so that it outlives them. The fixture's actions object records what the screens ask
// for and can be made to fail, which lets tests check both the request and the reaction to an
// error.
class CashReceiptsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void chipsCountTheWholeShift();
    void detailActions_data();
    void detailActions();
    void detailActionsShowTheirWholeTexts();
    void aReturnedSaleIsNotAnnulledInvoicedOrEdited();
    void cancellingAnAnnulmentChangesNothing();
    void annulmentMakesOneCreditNote();
    void annulledCardOrChequeSaleTellsWhatStays_data();
    void annulledCardOrChequeSaleTellsWhatStays();
    void failedAnnulmentKeepsTheDialog();
    void annulmentNeedsTheRefundPermission();
    void invoiceLetterRules();
    void invoiceChecksTheCuitOfLetterA_data();
    void invoiceChecksTheCuitOfLetterA();
    void invoiceClientPicker();
    void arcaErrorKeepsTheInvoiceDialog();
    void invoiceNotices();
    void invoicingShowsTheReceipt();
    void editingKeepsAMethodOutsideTheList();
    void editingTheMethodMovesTheFigures();
    void editingRefusals_data();
    void editingRefusals();
};

// The number on a chip belongs to the shift, while the list below follows the chosen chip.
void CashReceiptsTest::chipsCountTheWholeShift()
{
    CashScreenFixture f;
    f.openCash();
    const Sale note = f.shiftSale(-100);
    CashRegisterScreen screen(f.treasury(), f.shell());
    // Lets the event loop run once, so the screen can finish loading before its list is read.
    QTest::qWait(1);
    ShiftReceiptsList *list = screen.shiftPanel()->receipts();
    QCOMPARE(child<QPushButton>(list, QStringLiteral("receiptChipTODOS"))->text(), QStringLiteral("Todos (1)"));
    QCOMPARE(child<QPushButton>(list, QStringLiteral("receiptChipX"))->text(), QStringLiteral("Comprobantes X (0)"));
    QCOMPARE(child<QPushButton>(list, QStringLiteral("receiptChipFISCAL"))->text(), QStringLiteral("Facturas ARCA (0)"));
    QCOMPARE(child<QPushButton>(list, QStringLiteral("receiptChipREFUND"))->text(),
             QStringLiteral("Anulaciones / NC (1)"));
    QTest::mouseClick(child<QPushButton>(list, QStringLiteral("receiptChipX")), Qt::LeftButton);
    // The X filter matches nothing, so the list has no rows and shows the message for a filter
    // without results.
    QCOMPARE(list->model()->rowCount(), 0);
    QCOMPARE(child<QLabel>(list, QStringLiteral("receiptsMessage"))->text(),
             QStringLiteral("No se encontraron comprobantes con el filtro aplicado."));
    // The counts stay those of the shift.
    QCOMPARE(child<QPushButton>(list, QStringLiteral("receiptChipREFUND"))->text(),
             QStringLiteral("Anulaciones / NC (1)"));
    QVERIFY(child<QPushButton>(list, QStringLiteral("receiptChipX"))->isChecked());
    // The model still holds the whole shift behind the filter; rowCount() is what the filter
    // leaves, sales() is not.
    QCOMPARE(list->model()->sales().first().id, note.id);
}

// Crosses three kinds of receipt with two permissions, 3 x 2 x 2 = 12 rows, and works out the
// expected buttons for each.
void CashReceiptsTest::detailActions_data()
{
    QTest::addColumn<int>("kind"); // 0 X, 1 invoice, 2 annulment
    QTest::addColumn<bool>("billing");
    QTest::addColumn<bool>("refund");
    QTest::addColumn<bool>("boxInvoice");
    QTest::addColumn<bool>("invoice");
    QTest::addColumn<bool>("edit");
    QTest::addColumn<bool>("annul");
    QTest::addColumn<bool>("cardInvoice");
    for (int kind = 0; kind < 3; ++kind) {
        for (const bool billing : {true, false}) {
            for (const bool refund : {true, false}) {
                const QString name = QStringList{QStringLiteral("X"), QStringLiteral("invoice"),
                                                 QStringLiteral("annulment")}[kind]
                    + (billing ? QStringLiteral(" +arca") : QStringLiteral(" -arca"))
                    + (refund ? QStringLiteral(" +refund") : QStringLiteral(" -refund"));
                // The box inviting to invoice appears for each X receipt, the invoice button also
                // needs the billing permission. An annulment can be neither edited nor annulled,
                // and annulling needs the refund permission. For "invoice -arca +refund" this
                // gives edit and annul, and no invoicing.
                QTest::newRow(qPrintable(name)) << kind << billing << refund << (kind == 0) << (kind == 0 && billing)
                                                << (kind != 2) << (kind != 2 && refund) << (kind == 0 && billing);
            }
        }
    }
}

// Measures laid-out buttons, so the dialog has to be themed, shown and exposed before the loop.
void CashReceiptsTest::detailActionsShowTheirWholeTexts()
{
    // Five actions in a 600-wide dialog, dressed as the program dresses them: they wrap
    // instead of cutting "Facturar en ARCA".
    applyTheme(themeForPreset(QStringLiteral("Claro")));
    CashScreenFixture f;
    // An X receipt seen with full permissions offers the most buttons, which makes it the tightest
    // case for the width.
    const Sale sale = f.shiftSale(100, QStringLiteral("Efectivo"), false, {1});
    QWidget window;
    window.resize(700, 700);
    window.show();
    ReceiptDetailDialog dialog(f.context(), sale, initBusinessProfile(), &window);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    for (const QString &name : {QStringLiteral("detailInvoice"), QStringLiteral("detailEdit"),
                                QStringLiteral("detailPrint"), QStringLiteral("detailAnnul"),
                                QStringLiteral("detailClose")}) {
        const QPushButton *button = child<QPushButton>(&dialog, name);
        // A button narrower than its size hint would cut its text.
        QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(name));
        // A button's geometry is relative to its parent, so it is moved into the dialog's
        // coordinates before asking whether it lies wholly inside.
        QVERIFY2(dialog.rect().contains(button->geometry().translated(
                     button->parentWidget()->mapTo(&dialog, QPoint()))),
                 qPrintable(name));
    }
    // The theme's style sheet belongs to the whole application and would otherwise carry over into
    // the tests that follow.
    qApp->setStyleSheet(QString());
}

// Checks one row of the table in three places: the dialog's buttons, the receipt dialog it opens
// for printing, and the card in the list.
void CashReceiptsTest::detailActions()
{
    QFETCH(int, kind);
    QFETCH(bool, billing);
    QFETCH(bool, refund);
    QFETCH(bool, boxInvoice);
    QFETCH(bool, invoice);
    QFETCH(bool, edit);
    QFETCH(bool, annul);
    QFETCH(bool, cardInvoice);
    CashScreenFixture f;
    QStringList denied;
    // The permissions to take away are collected first, as one login covers them both; with an
    // empty list the user keeps everything.
    if (!billing)
        denied << QStringLiteral("billing.arca");
    if (!refund)
        denied << QStringLiteral("pos.refund");
    f.logInWithout(denied);
    // The kind is built from two fields: a negative total makes an annulment, the fiscal flag an
    // invoice. The two numbers are line quantities, and 2.5 and 3 must be shown without padding
    // zeros.
    Sale sale = f.shiftSale(kind == 2 ? -100 : 100, QStringLiteral("Efectivo"), kind == 1, {2.5, 3});
    ReceiptDetailDialog dialog(f.context(), sale, initBusinessProfile());
    QCOMPARE(offers(&dialog, QStringLiteral("detailBoxInvoice")), boxInvoice);
    QCOMPARE(offers(&dialog, QStringLiteral("detailInvoice")), invoice);
    QCOMPARE(offers(&dialog, QStringLiteral("detailEdit")), edit);
    QCOMPARE(offers(&dialog, QStringLiteral("detailAnnul")), annul);
    // Printing and closing are offered for each kind and with either permission missing.
    QVERIFY(offers(&dialog, QStringLiteral("detailPrint")));
    QVERIFY(offers(&dialog, QStringLiteral("detailClose")));
    QStringList quantities;
    for (const QLabel *label : dialog.findChildren<QLabel *>(QStringLiteral("detailLineQuantity")))
        quantities << label->text();
    QCOMPARE(quantities, (QStringList{QStringLiteral("2.5"), QStringLiteral("3")}));

    // "Imprimir" hands the receipt dialog an annul action exactly when "Anular" is offered.
    QTest::mouseClick(child<QPushButton>(&dialog, QStringLiteral("detailPrint")), Qt::LeftButton);
    // The recording keeps calls in order, so the last one is what the print button has just asked
    // for.
    QCOMPARE(f.actions().calls.last().action, QStringLiteral("showReceiptDialog"));
    QCOMPARE(f.actions().calls.last().withAnnul, annul);
    // The card: "Facturar ARCA" for an X receipt the user can invoice, "Gestionar" otherwise.
    ShiftReceiptDelegate delegate([&] { return f.context().hasPermission(QStringLiteral("billing.arca")); });
    // The delegate gets the permission as a function it can ask, so card and dialog go by the same
    // user.
    QCOMPARE(delegate.offersInvoice(sale), cardInvoice);
}

// Annuls a sale for real and then checks that each way to act on it again is closed, first in the
// views and then at the credit note itself.
void CashReceiptsTest::aReturnedSaleIsNotAnnulledInvoicedOrEdited()
{
    CashScreenFixture f;
    f.openCash();
    const Sale sale = f.shiftSale(100);
    QWidget screen;
    onNextDialog<CancelSaleDialog>([](CancelSaleDialog *dialog) {
        QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("cancelSaleConfirm")), Qt::LeftButton);
    });
    annulSaleFromCashRegister(&screen, f.context(), sale);
    // Read again from the database, because the local copy still says that the sale is not
    // returned.
    const Sale returned = f.stored(sale.id);
    QVERIFY(returned.isReturned);
    ReceiptDetailDialog dialog(f.context(), returned, initBusinessProfile());
    QVERIFY(!offers(&dialog, QStringLiteral("detailAnnul")));
    QVERIFY(!offers(&dialog, QStringLiteral("detailEdit")));
    QVERIFY(!offers(&dialog, QStringLiteral("detailInvoice")));
    QVERIFY(!offers(&dialog, QStringLiteral("detailBoxInvoice")));
    // The permission function answers true, so the refusal can come from the returned sale alone.
    ShiftReceiptDelegate delegate([] { return true; });
    QVERIFY(!delegate.offersInvoice(returned));
    // A request that still reaches the credit note is refused, and nothing is written.
    CancelSaleDialog again(f.context(), returned, &screen);
    again.show();
    // Taken just before the press, so the comparison below covers this second attempt and not the
    // first annulment.
    const qint64 changes = f.totalChanges();
    QTest::mouseClick(child<QPushButton>(&again, QStringLiteral("cancelSaleConfirm")), Qt::LeftButton);
    QCOMPARE(currentSnackBar(&again)->text(),
             QStringLiteral("Error: Esta operación ya corresponde a una anulación previa."));
    // The database's count of changes has not moved: the refusal came before any write.
    QCOMPARE(f.totalChanges(), changes);
}

// Backing out has to leave no trace: no request, no write and no message.
void CashReceiptsTest::cancellingAnAnnulmentChangesNothing()
{
    CashScreenFixture f;
    f.openCash();
    const Sale sale = f.shiftSale(100);
    QWidget screen;
    // Counted after the fixture's own rows are in, so what the dialog adds would show as a
    // difference.
    const qint64 changes = f.totalChanges();
    QString reason;
    onNextDialog<CancelSaleDialog>([&](CancelSaleDialog *dialog) {
        // The suggested reason is copied out while the dialog lives and compared after it has
        // closed.
        reason = child<QLineEdit>(dialog, QStringLiteral("cancelSaleReason"))->text();
        QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("cancelSaleCancel")), Qt::LeftButton);
    });
    annulSaleFromCashRegister(&screen, f.context(), sale);
    QCOMPARE(reason, QStringLiteral("Cancelación solicitada en caja"));
    QVERIFY(f.actions().calls.isEmpty());
    QCOMPARE(f.totalChanges(), changes);
    QVERIFY(!currentSnackBar(&screen));
}

// Follows one annulment through the request, the message, the list, the chips and the cash tile.
void CashReceiptsTest::annulmentMakesOneCreditNote()
{
    CashScreenFixture f;
    f.openCash();
    const Sale sale = f.shiftSale(100);
    CashRegisterScreen screen(f.treasury(), f.shell());
    // The list must hold the sale before the annulment starts, so that the growth from one row to
    // two means something.
    QTest::qWait(1);
    ShiftReceiptsList *list = screen.shiftPanel()->receipts();
    QCOMPARE(list->model()->rowCount(), 1);
    onNextDialog<CancelSaleDialog>([](CancelSaleDialog *dialog) {
        // A second press while the first is handled does not annul again.
        QPushButton *confirm = child<QPushButton>(dialog, QStringLiteral("cancelSaleConfirm"));
        QTest::mouseClick(confirm, Qt::LeftButton);
        QTest::mouseClick(confirm, Qt::LeftButton);
    });
    annulSaleFromCashRegister(&screen, f.context(), sale);
    // Two presses, one recorded request: a repeat would put a second entry in this list.
    QCOMPARE(f.actions().actions(), QStringList{QStringLiteral("createInternalCreditNote")});
    QCOMPARE(currentSnackBar(&screen)->text(),
             QStringLiteral("✅ Venta #%1 anulada y stock reintegrado.").arg(sale.id));
    // The cash views were read again: the note is listed as an annulment.
    QCOMPARE(list->model()->rowCount(), 2);
    QCOMPARE(child<QPushButton>(list, QStringLiteral("receiptChipREFUND"))->text(),
             QStringLiteral("Anulaciones / NC (1)"));
    // The sale of 100 and its note of -100 cancel out in the cash tile.
    QCOMPARE(child<SummaryTile>(&screen, QStringLiteral("tileCash"))->amountText(), QStringLiteral("$0.00"));
    // The annulled sale stays listed, marked as such.
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        // Rows are recognised by id and not by position, so the check does not depend on how the
        // list is sorted. The accessible text carries what the card shows as its title.
        const Sale &shown = list->model()->saleAt(row);
        const QString text = list->model()->index(row).data(Qt::AccessibleTextRole).toString();
        QCOMPARE(text, shown.id == sale.id
                           ? QStringLiteral("COMPROBANTE X #%1 (Anulada)").arg(sale.id)
                           : QStringLiteral("ANULACIÓN / NC #%1").arg(shown.id));
    }
}

// An empty notice means that the payment could be undone with the sale and a short message is
// enough. Where the money has already moved on, the user must read what is left to do.
void CashReceiptsTest::annulledCardOrChequeSaleTellsWhatStays_data()
{
    QTest::addColumn<QString>("paidWith");
    QTest::addColumn<bool>("settled");
    QTest::addColumn<QString>("notice");
    QTest::newRow("pending coupon") << "card" << false << QString();
    QTest::newRow("credited coupon")
        << "card" << true
        << "El cupón de tarjeta ya fue acreditado: la devolución debe hacerla la procesadora de la "
           "tarjeta o hacerse por otro medio.";
    QTest::newRow("cheque in the portfolio") << "cheque" << false << QString();
    QTest::newRow("deposited cheque")
        << "cheque" << true
        << "El cheque ya fue depositado o endosado: la devolución debe hacerse por otro medio.";
}

// The same steps serve cards and cheques; what differs is the record tied to the sale and whether
// it is settled.
void CashReceiptsTest::annulledCardOrChequeSaleTellsWhatStays()
{
    QFETCH(QString, paidWith);
    QFETCH(bool, settled);
    QFETCH(QString, notice);
    CashScreenFixture f;
    f.openCash();
    const bool card = paidWith == QLatin1String("card");
    const Sale sale = f.shiftSale(100, card ? QStringLiteral("Tarjeta Crédito")
                                            : QStringLiteral("Cheque"));
    if (card) {
        CardTransaction coupon = couponOf(100, settled ? QStringLiteral("settled")
                                                       : QStringLiteral("pending"));
        // The link through the sale's id is what lets the annulment find the coupon; the cheque is
        // tied in the same way.
        coupon.saleId = sale.id;
        f.store(coupon);
    } else {
        CheckRecord cheque = chequeOf(100,
                                      settled ? CheckStatus::Deposited : CheckStatus::InPortfolio);
        cheque.saleId = sale.id;
        f.store(cheque);
    }
    QWidget screen;
    QString told;
    // The success dialog opens while the annulment is still being handled, so its callback is
    // registered from inside this one, before the confirm. It is registered just when a notice is
    // expected; left waiting, it could catch some later dialog.
    onNextDialog<CancelSaleDialog>([&told, waits = !notice.isEmpty()](CancelSaleDialog *dialog) {
        if (waits)
            onNextDialog<RefundSuccessDialog>([&told](RefundSuccessDialog *success) {
                told = child<QLabel>(success, QStringLiteral("refundLine0"))->text();
                QTest::mouseClick(child<QPushButton>(success, QStringLiteral("closeButton")),
                                  Qt::LeftButton);
            });
        QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("cancelSaleConfirm")),
                          Qt::LeftButton);
    });
    annulSaleFromCashRegister(&screen, f.context(), sale);
    // Without a success dialog the text stays empty, which is also what the table expects for
    // those rows.
    QCOMPARE(told, notice);
    if (notice.isEmpty())
        QCOMPARE(currentSnackBar(&screen)->text(),
                 QStringLiteral("✅ Venta #%1 anulada y stock reintegrado.").arg(sale.id));
    // A pending coupon becomes annulled and a cheque still in the portfolio goes back to the
    // client. A credited coupon or a deposited cheque keeps its status, since annulling the sale
    // does not undo what happened to it.
    if (card)
        QCOMPARE(cardTransactionCollection(f.db()).query().first()->status,
                 settled ? QStringLiteral("settled") : QStringLiteral("annulled"));
    else
        QCOMPARE(checkRecordCollection(f.db()).query().first()->status,
                 settled ? CheckStatus::Deposited : CheckStatus::ReturnedToClient);
}

// An error must leave the user where they were, with the reason in view and the button ready for
// another try.
void CashReceiptsTest::failedAnnulmentKeepsTheDialog()
{
    CashScreenFixture f;
    const Sale sale = f.shiftSale(100);
    // The prefix "Exception: " is meant for programmers; the message shown keeps just what follows
    // it.
    f.actions().failure = QStringLiteral("Exception: disco lleno");
    QWidget screen;
    CancelSaleDialog dialog(f.context(), sale, &screen);
    dialog.show();
    QPushButton *confirm = child<QPushButton>(&dialog, QStringLiteral("cancelSaleConfirm"));
    QTest::mouseClick(confirm, Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    QCOMPARE(currentSnackBar(&dialog)->text(), QStringLiteral("Error: disco lleno"));
    // The button that guards against a second press has to be released again after a failure.
    QVERIFY(confirm->isEnabled());
}

// The permission is checked before the annulment dialog opens, so the next dialog to appear is the
// notice.
void CashReceiptsTest::annulmentNeedsTheRefundPermission()
{
    CashScreenFixture f;
    f.logInWithout({QStringLiteral("pos.refund")});
    const Sale sale = f.shiftSale(100);
    QWidget screen;
    QString text;
    // Registered for a plain QDialog, as the notice is known here by the name of its label and not
    // by a type of its own.
    onNextDialog<QDialog>([&](QDialog *notice) {
        text = child<QLabel>(notice, QStringLiteral("refundPermissionNoticeText"))->text();
        notice->accept();
    });
    annulSaleFromCashRegister(&screen, f.context(), sale);
    QVERIFY(text.startsWith(QStringLiteral("Tu usuario no tiene el permiso \"Emitir devoluciones\".")));
    // The refusal happens before the actions are asked for anything.
    QVERIFY(f.actions().calls.isEmpty());
}

// The business's VAT condition sets the first letter, C for "Monotributo" and B for "Responsable
// Inscripto"; after that the chosen letter sets the client's condition.
void CashReceiptsTest::invoiceLetterRules()
{
    CashScreenFixture f;
    const Sale sale = f.shiftSale(100);
    InvoiceReceiptDialog monotributo(f.context(), sale, arcaProfile(QStringLiteral("Monotributo")), {});
    QCOMPARE(monotributo.letter(), QStringLiteral("C"));
    InvoiceReceiptDialog dialog(f.context(), sale, arcaProfile(), {});
    QCOMPARE(dialog.letter(), QStringLiteral("B"));
    auto *condition = child<KeptChoiceBox>(&dialog, QStringLiteral("invoiceVatCondition"));
    // Letter A is for registered clients, so choosing it changes the condition along with it, and
    // going back to B returns it to final consumer.
    QTest::mouseClick(child<QPushButton>(&dialog, QStringLiteral("invoiceLetterA")), Qt::LeftButton);
    QCOMPARE(condition->value(), QStringLiteral("Responsable Inscripto"));
    QTest::mouseClick(child<QPushButton>(&dialog, QStringLiteral("invoiceLetterB")), Qt::LeftButton);
    QCOMPARE(condition->value(), QStringLiteral("Consumidor Final"));
    // A is chosen again so that M starts from "Responsable Inscripto", the condition it has to end
    // with.
    QTest::mouseClick(child<QPushButton>(&dialog, QStringLiteral("invoiceLetterA")), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(&dialog, QStringLiteral("invoiceLetterM")), Qt::LeftButton);
    QCOMPARE(condition->value(), QStringLiteral("Responsable Inscripto"));
    QCOMPARE(dialog.letter(), QStringLiteral("M"));
}

// The expected arguments are in the order document, name, VAT condition, letter.
void CashReceiptsTest::invoiceChecksTheCuitOfLetterA_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("dashes") << "20-12345678-6" << "Bazar Sur" << true
                            << QStringList{"20123456786", "Bazar Sur", "Responsable Inscripto", "A"};
    // It has eleven digits and is refused all the same: dashes are taken out before the check,
    // blanks are not.
    QTest::newRow("spaces") << "20 12345678 6" << "Bazar Sur" << false << QStringList{};
    // A missing name does not stop the invoice; a general one is sent in its place.
    QTest::newRow("empty name") << "20123456786" << "" << true
                                << QStringList{"20123456786", "Cliente Factura A", "Responsable Inscripto", "A"};
}

// Presses the authorize button with the row's data and looks at what reached the actions.
void CashReceiptsTest::invoiceChecksTheCuitOfLetterA()
{
    QFETCH(QString, document);
    QFETCH(QString, name);
    QFETCH(bool, sent);
    QFETCH(QStringList, arguments);
    CashScreenFixture f;
    const Sale sale = f.shiftSale(100);
    InvoiceReceiptDialog dialog(f.context(), sale, arcaProfile(), {});
    QTest::mouseClick(child<QPushButton>(&dialog, QStringLiteral("invoiceLetterA")), Qt::LeftButton);
    child<QLineEdit>(&dialog, QStringLiteral("invoiceDocument"))->setText(document);
    child<QLineEdit>(&dialog, QStringLiteral("invoiceName"))->setText(name);
    QTest::mouseClick(child<QPushButton>(&dialog, QStringLiteral("invoiceAuthorize")), Qt::LeftButton);
    // An invalid number has to be stopped in the dialog, before a request is made.
    QCOMPARE(f.actions().calls.size(), sent ? 1 : 0);
    if (sent) {
        QCOMPARE(f.actions().calls.first().arguments, arguments);
        QCOMPARE(f.actions().calls.first().saleId, sale.id);
    } else {
        QCOMPARE(
            child<QLabel>(&dialog, QStringLiteral("invoiceError"))->text(),
            QStringLiteral("Para Factura A debés ingresar un CUIT fiscal válido de 11 dígitos."));
    }
}

// Choosing a stored client fills in name, document and VAT condition in one go.
void CashReceiptsTest::invoiceClientPicker()
{
    CashScreenFixture f;
    const Sale sale = f.shiftSale(100);
    {
        InvoiceReceiptDialog dialog(f.context(), sale, arcaProfile(), {});
        // With no clients to offer the picker is not created at all, so the search finds nothing.
        QVERIFY(!dialog.findChild<QComboBox *>(QStringLiteral("invoiceClientPicker")));
    }
    Client client = initClient();
    client.name = QStringLiteral("Ferretería Norte");
    client.documentNumber = QStringLiteral("30711111114");
    client.accountType = QStringLiteral("Monotributo");
    InvoiceReceiptDialog dialog(f.context(), sale, arcaProfile(), {client});
    auto *picker = child<QComboBox>(&dialog, QStringLiteral("invoiceClientPicker"));
    // The client is entry 1, not 0: the picker has one entry ahead of the clients.
    QCOMPARE(picker->itemText(1), QStringLiteral("Ferretería Norte (30711111114)"));
    picker->setCurrentIndex(1);
    // Qt sends activated() when the user picks an entry, not when code sets the index, so the test
    // sends it itself.
    Q_EMIT picker->activated(1);
    QCOMPARE(child<QLineEdit>(&dialog, QStringLiteral("invoiceName"))->text(), client.name);
    QCOMPARE(child<QLineEdit>(&dialog, QStringLiteral("invoiceDocument"))->text(), client.documentNumber);
    QCOMPARE(child<KeptChoiceBox>(&dialog, QStringLiteral("invoiceVatCondition"))->value(),
             QStringLiteral("Monotributo"));
}

// A rejection by ARCA is shown in the dialog, which stays open with its buttons usable again.
void CashReceiptsTest::arcaErrorKeepsTheInvoiceDialog()
{
    CashScreenFixture f;
    const Sale sale = f.shiftSale(100);
    f.actions().failure = QStringLiteral("Exception: ARCA rechazó el comprobante: 10016");
    QWidget screen;
    InvoiceReceiptDialog dialog(f.context(), sale, arcaProfile(), {}, &screen);
    dialog.show();
    QTest::mouseClick(child<QPushButton>(&dialog, QStringLiteral("invoiceAuthorize")), Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    // The "Exception: " prefix is dropped and the service's own text, code included, is kept.
    QCOMPARE(child<QLabel>(&dialog, QStringLiteral("invoiceError"))->text(),
             QStringLiteral("ARCA rechazó el comprobante: 10016"));
    QVERIFY(child<QPushButton>(&dialog, QStringLiteral("invoiceAuthorize"))->isEnabled());
    QVERIFY(child<QPushButton>(&dialog, QStringLiteral("invoiceCancel"))->isEnabled());
    // Nothing was filled in, so this shows the defaults for letter B: an empty document and a
    // final consumer as both name and condition.
    QCOMPARE(f.actions().calls.first().arguments,
             (QStringList{QString(), QStringLiteral("Consumidor Final"), QStringLiteral("Consumidor Final"),
                          QStringLiteral("B")}));
}

// Two obstacles, two notices, told apart by their object names; neither gets as far as a request.
void CashReceiptsTest::invoiceNotices()
{
    CashScreenFixture f;
    const Sale sale = f.shiftSale(100);
    QWidget screen;
    QString title;
    onNextDialog<QDialog>([&](QDialog *notice) {
        title = notice->objectName();
        notice->accept();
    });
    openInvoiceReceiptDialog(&screen, f.context(), sale); // no profile stored
    QCOMPARE(title, QStringLiteral("arcaNotEnabledNotice"));
    // The profile is still missing, so both obstacles now apply. The permission notice comes up,
    // which shows that the permission is checked first.
    f.logInWithout({QStringLiteral("billing.arca")});
    onNextDialog<QDialog>([&](QDialog *notice) {
        title = notice->objectName();
        notice->accept();
    });
    openInvoiceReceiptDialog(&screen, f.context(), sale);
    QCOMPARE(title, QStringLiteral("billingPermissionNotice"));
    QVERIFY(f.actions().calls.isEmpty());
}

// A successful invoicing closes its dialog, shows the receipt and tells the user the number and
// the CAE.
void CashReceiptsTest::invoicingShowsTheReceipt()
{
    CashScreenFixture f;
    // Without a stored profile that allows billing, the call below would end in the notice about
    // ARCA and not in the dialog.
    f.store(arcaProfile());
    const Sale sale = f.shiftSale(100);
    // Answers the request with a fiscal copy of the sale. Nothing is written, so the texts checked
    // below can come from this returned sale alone.
    f.actions().invoice = [&](const RecordingShiftReceiptActions::Call &) {
        Sale invoiced = sale;
        invoiced.isFiscal = true;
        invoiced.invoiceLetter = QStringLiteral("B");
        invoiced.invoiceNumber = 57;
        invoiced.cae = QStringLiteral("75000000000057");
        return invoiced;
    };
    QWidget screen;
    onNextDialog<InvoiceReceiptDialog>([](InvoiceReceiptDialog *dialog) {
        QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("invoiceAuthorize")), Qt::LeftButton);
    });
    openInvoiceReceiptDialog(&screen, f.context(), sale);
    QCOMPARE(f.actions().actions(),
             (QStringList{QStringLiteral("invoiceExistingSale"), QStringLiteral("showReceiptDialog")}));
    // The receipt shown after invoicing comes without an annul action.
    QVERIFY(!f.actions().calls.last().withAnnul);
    QCOMPARE(currentSnackBar(&screen)->text(),
             QStringLiteral("✅ ¡Factura B Nº 57 autorizada con éxito! CAE: 75000000000057"));
}

// A receipt may have been paid with a method that the box does not list, and editing something
// else must not replace it.
void CashReceiptsTest::editingKeepsAMethodOutsideTheList()
{
    CashScreenFixture f;
    const Sale sale = f.shiftSale(100, QStringLiteral("Tienda web"));
    EditReceiptDialog dialog(f.context(), sale);
    // The box has to display one of its entries and falls back to "Efectivo", while it keeps the
    // receipt's real method as its value.
    QCOMPARE(child<QComboBox>(&dialog, QStringLiteral("editReceiptPaymentMethod"))->currentText(),
             QStringLiteral("Efectivo"));
    child<QLineEdit>(&dialog, QStringLiteral("editReceiptName"))->setText(QStringLiteral("  Ana  "));
    QTest::mouseClick(child<QPushButton>(&dialog, QStringLiteral("editReceiptSave")), Qt::LeftButton);
    const Sale stored = f.stored(sale.id);
    // Saved without a choice by the user, so the kept method is written back and not the displayed
    // one.
    QCOMPARE(stored.paymentMethod, QStringLiteral("Tienda web"));
    QCOMPARE(stored.clientName, std::optional(QStringLiteral("Ana")));
    // An edited receipt is left as not synced, so the change still counts as pending.
    QVERIFY(!stored.isSynced);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

// Changing how a sale was paid has to move its amount between the tiles of a screen that is
// already open.
void CashReceiptsTest::editingTheMethodMovesTheFigures()
{
    CashScreenFixture f;
    f.openCash(1000);
    const Sale sale = f.shiftSale(300);
    CashRegisterScreen screen(f.treasury(), f.shell());
    QTest::qWait(1);
    // The float of 1000 plus the cash sale of 300.
    QCOMPARE(child<SummaryTile>(&screen, QStringLiteral("tileExpectedCash"))->amountText(), QStringLiteral("$1300.00"));
    onNextDialog<EditReceiptDialog>([](EditReceiptDialog *dialog) {
        auto *method = child<KeptChoiceBox>(dialog, QStringLiteral("editReceiptPaymentMethod"));
        method->setCurrentIndex(1);
        // Sent by hand, since the box tells a user's choice from an index set in code by this
        // signal; without it the old method would be kept.
        Q_EMIT method->activated(1);
        QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("editReceiptSave")), Qt::LeftButton);
    });
    openEditReceiptDialog(screen.shiftPanel(), f.context(), sale);
    QCOMPARE(f.stored(sale.id).paymentMethod, QStringLiteral("Tarjeta Débito"));
    // The 300 leave the cash tile for the debit tile, and the expected cash falls from 1300 back
    // to the float of 1000.
    QCOMPARE(child<SummaryTile>(&screen, QStringLiteral("tileCash"))->amountText(), QStringLiteral("$0.00"));
    QCOMPARE(child<SummaryTile>(&screen, QStringLiteral("tileDebit"))->amountText(), QStringLiteral("$300.00"));
    QCOMPARE(child<SummaryTile>(&screen, QStringLiteral("tileExpectedCash"))->amountText(), QStringLiteral("$1000.00"));
    // The edit was opened from the shift panel, yet its message is found from the whole screen.
    QCOMPARE(currentSnackBar(&screen)->text(), QStringLiteral("✅ Comprobante modificado correctamente."));
}

// The choice is an index in the method box: 5 is "Cuenta Corriente", 1 the debit card.
void CashReceiptsTest::editingRefusals_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<bool>("fiscal");
    QTest::addColumn<bool>("vanished");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("error");
    // Moving a sale into a client's account is more than a change of label, so the user is sent to
    // annul the receipt and enter the sale again.
    QTest::newRow("to Cuenta Corriente")
        << "Efectivo" << false << false << 5
        << "Para cambiar a o desde Cuenta Corriente, anulá el comprobante y volvé a registrar la venta.";
    // The choice itself is allowed, which leaves the missing sale as the reason for the refusal.
    QTest::newRow("vanished sale") << "Efectivo" << false << true << 1 << "Comprobante no encontrado.";
}

// Each refusal keeps the dialog open and puts its reason after the same opening words.
void CashReceiptsTest::editingRefusals()
{
    QFETCH(QString, method);
    QFETCH(bool, fiscal);
    QFETCH(bool, vanished);
    QFETCH(int, choice);
    QFETCH(QString, error);
    CashScreenFixture f;
    Sale sale = f.shiftSale(100, method, fiscal);
    // Changes the id in the local copy only. The stored sale keeps its own, so the dialog's save
    // looks for a row that does not exist.
    if (vanished)
        sale.id = 999;
    QWidget screen;
    EditReceiptDialog dialog(f.context(), sale, &screen);
    dialog.show();
    auto *box = child<KeptChoiceBox>(&dialog, QStringLiteral("editReceiptPaymentMethod"));
    box->setCurrentIndex(choice);
    // Makes the index count as the user's choice; otherwise the save would keep the old method and
    // the first row would meet no refusal.
    Q_EMIT box->activated(choice);
    QTest::mouseClick(child<QPushButton>(&dialog, QStringLiteral("editReceiptSave")), Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    QCOMPARE(child<QLabel>(&dialog, QStringLiteral("editReceiptError"))->text(),
             QStringLiteral("No se pudo guardar el comprobante: ") + error);
}

// Each test executable has one such line: it supplies main() and runs the private slots in the
// order they are declared, with the _data slots feeding their tests.
QTEST_MAIN(CashReceiptsTest)
#include "tst_cash_receipts.moc"
