// "CONFIRMAR Y COBRAR" on the real checkout dialog: the sale and its cheque or coupon stored
// by the sales service, ARCA's answers through the real client against the fake ARCA, the
// error dialog and its save-as-X, the reset screen and what is printed.
#include "CheckoutFixture.h"

#include "support/FakeArcaSetup.h"

#include "pos/sales/ArcaInvoiceAuthorizer.h"
#include "pos/screens/checkout/CheckoutPanels.h"
#include "pos/screens/checkout/FiscalErrorHook.h"

#include "app/ShellJobs.h"
#include "fiscal/screens/FiscalErrorDialog.h"

#include "app/TypedNumber.h"
#include "data/CardTransactionStorage.h"
#include "data/CheckRecordStorage.h"
#include "data/SaleStorage.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QScopeGuard>

namespace {

// What the error dialog showed, and its buttons.
struct ShownError
{
    // Stays empty until the dialog has been seen, so the tests wait on this field to know that the
    // record is ready.
    QString title;
    // The texts of the dialog's labels, hidden ones included, each followed by a line break. Tests
    // look for a part of it with contains() and don't compare the whole.
    QString text;
    // Holds the buttons a user could see. One that the dialog hides is left out, so a missing
    // entry means it was not offered.
    QStringList buttons;
    bool fiscalDialog = false; // the fiscal module's dialog, not the checkout's plain one
};

// Once a dialog of that name is the active modal one: records it and clicks the button of
// that text (none: leaves it open).
void whenDialog(const QString &objectName, ShownError *shown, const QString &press)
{
    // Polling is armed before the click that leads to the dialog. It therefore works both when the
    // dialog blocks in its own event loop and when it opens later, after an answer has arrived.
    auto *timer = new QTimer;
    timer->setInterval(5);
    // The lambda copies the pointer, not the record, so the ShownError of the test has to live
    // until the dialog has been handled.
    QObject::connect(timer, &QTimer::timeout, [=] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog || dialog->objectName() != objectName)
            return;
        // deleteLater() takes effect only back in the event loop. Without stop() a click that runs
        // a nested loop could let the timer fire again and append the same labels and buttons
        // twice.
        timer->deleteLater();
        timer->stop();
        shown->title = dialog->windowTitle();
        // Both error dialogs answer to the same object name, so the class is what tells them
        // apart.
        shown->fiscalDialog = qobject_cast<FiscalErrorDialog *>(dialog) != nullptr;
        for (QLabel *label : dialog->findChildren<QLabel *>())
            shown->text += label->text() + QLatin1Char('\n');
        for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
            // isVisibleTo() asks whether the button would show along with its dialog, so it does
            // not depend on the dialog itself being on screen already.
            if (button->isVisibleTo(dialog))
                shown->buttons << button->text();
        }
        // A second pass, so that the button list is complete before anything is pressed. The click
        // may close the dialog, hence the return right after it without touching the dialog again.
        for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
            if (button->text() == press && button->isVisibleTo(dialog)) {
                button->click();
                return;
            }
        }
    });
    timer->start();
}

// The fake ARCA as the fixture's issuer: ARCA billing on, its certificate and key.
void useFakeArca(CheckoutFixture &f)
{
    // Starts from the profile that belongs to the fake ARCA and changes just the VAT condition.
    // With that condition and no client chosen, the checkout proposes Factura B, which the tests
    // below rely on.
    BusinessProfile settings = FakeArcaSetup::profile();
    settings.vatCondition = QStringLiteral("Responsable Inscripto");
    f.saveSettings(settings);
}

} // namespace

// Each test builds its own CheckoutFixture, so stored sales, cart and settings don't carry over
// from one to the next. What is process-wide has to be put back by the test that sets it.
class CheckoutConfirmTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A failure in initTestCase() makes Qt Test skip the remaining tests, so a missing certificate
    // is reported once with its reason and not as a row of timeouts.
    void initTestCase() { QVERIFY2(fakeArcaPki().isValid(), qPrintable(fakeArcaPki().error())); }
    void invoicesNeedArcaBilling();
    void xReceiptIsStoredAndTheScreenReset();
    void authorisedInvoiceIsTold();
    void lostAnswerIsRecovered();
    void refusedInvoiceMayBeSavedAsX_data();
    void refusedInvoiceMayBeSavedAsX();
    void otherFailuresAreErrors();
    void shippingAmountThatIsNoNumberStopsTheSale();
    void chequeAndCouponAreStoredWithTheSale();
    void failedChequeWriteStoresNothingAndTheRetryOnce();
    void writeFailureAfterTheCaeStoresThatInvoiceNext();
    void invoiceArcaMayHaveAuthorisedIsNotOfferedAsX();
    void giftTicketAndReceiptFollowTheSale();
};

// With ARCA billing off an invoice kind can still be chosen. The refusal comes on confirming,
// before anything is stored or sent.
void CheckoutConfirmTest::invoicesNeedArcaBilling()
{
    CheckoutFixture f;
    f.changeSettings([](BusinessProfile &s) { s.enableArcaBilling = false; });
    f.pos.cart().addToCart(f.samples.yerba);
    CheckoutDialog *dialog = f.charge();
    f.chooseKind(QStringLiteral("Factura B"));
    f.click(QStringLiteral("confirmPaymentButton"));
    // Read straight after the click without waiting, so the check has to answer within the click
    // itself.
    QCOMPARE(f.snack(dialog),
             QStringLiteral("Para emitir Facturas A, B, C o M debés activar ARCA en los Ajustes."));
    QCOMPARE(currentSnackBar(dialog)->kind(), SnackKind::Error);
    QCOMPARE(f.checkout(), dialog);
    QVERIFY(f.all<Sale>().isEmpty());
    QVERIFY(f.arca.calls().isEmpty());
    // The refusal must not leave the dialog in its processing state, or the user could not choose
    // another kind and confirm again.
    QVERIFY(f.inCheckout(QStringLiteral("confirmPaymentButton"))->isEnabled());
}

// Sets a client, a price list and a cart line that differ from an empty screen, so that the checks
// after the sale can tell a real reset from values that were never changed.
void CheckoutConfirmTest::xReceiptIsStoredAndTheScreenReset()
{
    CheckoutFixture f;
    f.changeSettings([](BusinessProfile &s) { s.enableArcaBilling = false; });
    Client carla = initClient();
    carla.name = QStringLiteral("Carla");
    carla.accountType = QStringLiteral("Consumidor Final");
    carla = f.shell.profile().store(carla);
    f.pos.cart().setPriceList(QStringLiteral("Mayorista"));
    f.pos.cart().addToCart(f.samples.yerba);
    f.open().setSelectedClient(carla);
    f.live.value();
    CheckoutDialog *dialog = f.charge();
    // Taken while the dialog exists, since it closes with the sale. The stored sale must carry
    // this same id.
    const QString syncId = dialog->state().syncId;
    f.chooseKind(xReceiptKind());
    f.type(QStringLiteral("amountReceivedField"), QStringLiteral("5000"));
    f.click(QStringLiteral("confirmPaymentButton"));
    // The sale is stored after the click has returned, and the closing of the dialog is the sign
    // that it is done.
    QTRY_VERIFY(!f.checkout());
    const QList<Sale> sales = f.all<Sale>();
    QCOMPARE(sales.size(), 1);
    QCOMPARE(sales[0].syncId, std::optional(syncId));
    // 1200 is the price from the Mayorista list. The same product costs 1500 at retail, so this
    // also shows that the chosen list reached the stored sale.
    QCOMPARE(sales[0].total, 1200.0);
    QCOMPARE(sales[0].clientName, std::optional(QStringLiteral("Carla")));
    QVERIFY(f.all<CheckRecord>().isEmpty());
    QVERIFY(f.all<CardTransaction>().isEmpty());
    QCOMPARE(f.snack(f.screen.get()),
             QStringLiteral("¡Venta completada con éxito!\nComprobante X interno registrado."));
    QCOMPARE(currentSnackBar(f.screen.get())->kind(), SnackKind::Success);
    QVERIFY(f.lines().isEmpty());
    // Back to retail for the next customer; otherwise the next sale would silently go out at the
    // wholesale price.
    QCOMPARE(f.pos.cart().priceList(), retailPriceList());
    QVERIFY(!f.screen->selectedClient());
    QCOMPARE(f.screen->focusWidget(), f.searchField());
    // Only the sold product is read again, with its new stock.
    QCOMPARE(f.live.held()->at(0).stock, 9.0);
}

// The plain path of an invoice: one request to ARCA, one stored sale, and the number ARCA gave
// shown to the user.
void CheckoutConfirmTest::authorisedInvoiceIsTold()
{
    FakeArcaSetup arca;
    // With 41 as the last number used, the next invoice must be 42. The message checked below can
    // only show it if the number was asked of ARCA and not counted locally from 1.
    arca.arca().setLastNumber(1, 6, 41);
    // Declared before the fixture that is given its address, so it is destroyed after it. The same
    // order is kept in the other tests that use it.
    ArcaInvoiceAuthorizer authorizer;
    CheckoutFixture f(CheckoutFixture::sellerKeys(), &authorizer);
    useFakeArca(f);
    f.pos.cart().addToCart(f.samples.yerba);
    f.charge();
    QCOMPARE(f.inCheckout<QComboBox>(QStringLiteral("receiptKindList"))->currentText(), QStringLiteral("Factura B"));
    f.click(QStringLiteral("confirmPaymentButton"));
    // Checked before the event loop runs again, while the answer is still on its way. The button
    // must already be off by then, or a second click could start a second sale.
    QVERIFY(!f.inCheckout(QStringLiteral("confirmPaymentButton"))->isEnabled());
    QVERIFY(f.inCheckout(QStringLiteral("voucherCodeField"))->isEnabled());
    // The request travels through the real client to the fake server, so it gets 20 seconds in
    // place of the usual 5 of QTRY_VERIFY.
    QTRY_VERIFY_WITH_TIMEOUT(!f.checkout(), 20000);
    QCOMPARE(f.snack(f.screen.get()), QStringLiteral("¡Venta completada con éxito!\nFactura B Nº 42 autorizada."));
    QCOMPARE(f.all<Sale>().size(), 1);
    QCOMPARE(arca.caeRequests(), 1);
}

// A dropped connection after authorisation must end like a normal sale, with no error dialog and
// no action by the user.
void CheckoutConfirmTest::lostAnswerIsRecovered()
{
    FakeArcaSetup arca;
    // The fake authorises the invoice, using up number 1, and then drops the connection without
    // answering.
    arca.arca().scriptCae(FakeCaeScript::with(FakeCaeScript::Outcome::AuthoriseAndDrop));
    ArcaInvoiceAuthorizer authorizer;
    CheckoutFixture f(CheckoutFixture::sellerKeys(), &authorizer);
    useFakeArca(f);
    f.pos.cart().addToCart(f.samples.yerba);
    f.charge();
    f.click(QStringLiteral("confirmPaymentButton"));
    QTRY_VERIFY_WITH_TIMEOUT(!f.checkout(), 20000);
    QCOMPARE(f.snack(f.screen.get()), QStringLiteral("¡Venta completada con éxito!\nFactura B Nº 1 autorizada."));
    const QList<Sale> sales = f.all<Sale>();
    QCOMPARE(sales.size(), 1);
    QCOMPARE(sales[0].invoiceNumber, std::optional<qint64>(1));
    // No second number was used for it.
    QCOMPARE(arca.arca().lastNumber(1, 6), qint64(1));
}

// Two independent switches in four rows: whether the user holds the billing.blank key, and whether
// the start-up hook has installed the fiscal module's dialog.
void CheckoutConfirmTest::refusedInvoiceMayBeSavedAsX_data()
{
    QTest::addColumn<bool>("blank");
    QTest::addColumn<bool>("installed");
    QTest::newRow("with billing.blank") << true << false;
    QTest::newRow("without it") << false << false;
    QTest::newRow("start-up dialog, with billing.blank") << true << true;
    QTest::newRow("start-up dialog, without it") << false << true;
}

void CheckoutConfirmTest::refusedInvoiceMayBeSavedAsX()
{
    QFETCH(bool, blank);
    QFETCH(bool, installed);
    FakeArcaSetup arca;
    // The user must see an explanation in place of ARCA's own wording, which is why the text given
    // here is not the one looked for below.
    arca.arca().scriptCae(FakeCaeScript::refusal(QStringLiteral("R"), {{10015, QStringLiteral("Documento inválido")}}));
    ArcaInvoiceAuthorizer authorizer;
    QStringList keys = CheckoutFixture::sellerKeys();
    // Without this key the same refusal has to leave out the button that saves as X.
    if (!blank)
        keys.removeAll(QStringLiteral("billing.blank"));
    CheckoutFixture f(keys, &authorizer);
    // The start-up registration's session hook installs the fiscal module's dialog.
    PosState::setInstance(&f.pos);
    // The registry and the PosState instance belong to the process, not to the fixture. A guard
    // restores them even when a failed QCOMPARE returns early, and being declared after f it runs
    // before f.pos is destroyed, so no stale pointer is left.
    const auto restore = qScopeGuard([] {
        ShellJobRegistry::instance().clear();
        PosState::setInstance(nullptr);
    });
    if (installed) {
        registerFiscalErrorHook();
        // No shell starts a session in this test, so the registered hooks are run by hand.
        for (const ShellJobRegistry::Hook &hook : ShellJobRegistry::instance().hooks())
            hook.onStart();
    }
    useFakeArca(f);
    f.pos.cart().addToCart(f.samples.yerba);
    CheckoutDialog *dialog = f.charge();
    // Kept to show that the X receipt is the same sale carried on under its id and not a new one.
    const QString syncId = dialog->state().syncId;
    ShownError shown;
    whenDialog(QStringLiteral("fiscalErrorDialog"), &shown,
               blank ? QStringLiteral("Guardar como Comprobante X") : QStringLiteral("Entendido"));
    f.click(QStringLiteral("confirmPaymentButton"));
    QTRY_VERIFY_WITH_TIMEOUT(!shown.title.isEmpty(), 20000);
    QCOMPARE(shown.title, QStringLiteral("No se pudo emitir la factura"));
    QVERIFY2(shown.text.contains(QStringLiteral("ARCA exige identificar al cliente")), qPrintable(shown.text));
    QCOMPARE(shown.buttons.contains(QStringLiteral("Guardar como Comprobante X")), blank);
    QCOMPARE(shown.fiscalDialog, installed);
    // Only the fiscal dialog carries the report of the refused request and its copy.
    QCOMPARE(shown.buttons.contains(QStringLiteral("Copiar diagnóstico")), installed);
    QCOMPARE(shown.text.contains(QStringLiteral("10015")), installed);
    // "Entendido" just closes the message. The checkout stays open with nothing stored, and can be
    // confirmed again.
    if (!blank) {
        QTRY_VERIFY(f.inCheckout(QStringLiteral("confirmPaymentButton"))->isEnabled());
        QCOMPARE(f.checkout(), dialog);
        QVERIFY(f.all<Sale>().isEmpty());
        return;
    }
    // The test presses nothing more: choosing the X receipt in the error dialog is enough to store
    // the sale and close the checkout.
    QTRY_VERIFY(!f.checkout());
    const QList<Sale> sales = f.all<Sale>();
    QCOMPARE(sales.size(), 1);
    QCOMPARE(sales[0].isFiscal, false);
    QCOMPARE(sales[0].syncId, std::optional(syncId));
    QCOMPARE(f.snack(f.screen.get()), QStringLiteral("¡Venta completada con éxito!\nComprobante X interno registrado."));
    // Still the one refused request; an X receipt is internal and does not go to ARCA.
    QCOMPARE(arca.caeRequests(), 1);
}

// A failure of the store, not of ARCA, gets the plain title and no offer of an X receipt. The
// user's choices and the cart must survive it.
void CheckoutConfirmTest::otherFailuresAreErrors()
{
    CheckoutFixture f;
    // The write of the sale fails while everything before it works, so the error comes from the
    // last step of confirming.
    f.refuseInserts(QStringLiteral("Sale"));
    f.pos.cart().addToCart(f.samples.yerba);
    CheckoutDialog *dialog = f.charge();
    f.chooseKind(xReceiptKind());
    f.chooseMethod(QStringLiteral("Transferencia"));
    ShownError shown;
    whenDialog(QStringLiteral("fiscalErrorDialog"), &shown, QStringLiteral("Entendido"));
    f.click(QStringLiteral("confirmPaymentButton"));
    QTRY_VERIFY(!shown.title.isEmpty());
    QCOMPARE(shown.title, QStringLiteral("Error"));
    // The text goes on with the cause after the colon, so just the fixed beginning is compared.
    QVERIFY2(shown.text.contains(QLatin1String("No se pudo guardar la venta: ")), qPrintable(shown.text));
    QVERIFY(!shown.buttons.contains(QStringLiteral("Guardar como Comprobante X")));
    QTRY_VERIFY(f.inCheckout(QStringLiteral("confirmPaymentButton"))->isEnabled());
    QCOMPARE(f.checkout(), dialog);
    // A method other than the initial cash one was chosen so that a dialog rebuilt with its
    // defaults would be noticed.
    QCOMPARE(dialog->state().paymentMethod, QStringLiteral("Transferencia"));
    QCOMPARE(f.lines().size(), 1);
}

void CheckoutConfirmTest::shippingAmountThatIsNoNumberStopsTheSale()
{
    CheckoutFixture f;
    f.pos.cart().addToCart(f.samples.yerba);
    CheckoutDialog *dialog = f.charge();
    f.chooseKind(xReceiptKind());
    f.inCheckout<QCheckBox>(QStringLiteral("shippingRequiredCheck"))->click();
    f.type(QStringLiteral("shippingCostField"), QStringLiteral("abc"));
    f.click(QStringLiteral("confirmPaymentButton"));
    // Compared at once after the click: the amount is parsed before any saving starts.
    QCOMPARE(f.snack(dialog), notANumberMessage(QStringLiteral("abc")));
    QVERIFY(f.all<Sale>().isEmpty());
    // An empty field is not an error but a cost of zero. The same dialog then goes through, which
    // also shows that the refusal left it usable.
    f.type(QStringLiteral("shippingCostField"), QString());
    f.click(QStringLiteral("confirmPaymentButton"));
    QTRY_VERIFY(!f.checkout());
    // The cost is stored as 0 and not left unset, because shipping was asked for.
    QCOMPARE(f.all<Sale>().at(0).shippingCost, std::optional(0.0));
    QCOMPARE(f.all<Sale>().at(0).shippingStatus, std::optional(QStringLiteral("Pendiente")));
}

// Two sales in a row in one fixture, so the second also shows that nothing of the first one's
// cheque leaks into it.
void CheckoutConfirmTest::chequeAndCouponAreStoredWithTheSale()
{
    CheckoutFixture f;
    f.pos.cart().addToCart(f.samples.yerba);
    f.charge();
    f.chooseKind(xReceiptKind());
    f.chooseMethod(QStringLiteral("Cheque"));
    f.type(QStringLiteral("chequeBankField"), QStringLiteral("Nación"));
    f.click(QStringLiteral("confirmPaymentButton"));
    QTRY_VERIFY(!f.checkout());
    const QList<CheckRecord> cheques = f.all<CheckRecord>();
    QCOMPARE(cheques.size(), 1);
    QCOMPARE(cheques[0].saleId, std::optional(f.all<Sale>().at(0).id));
    QCOMPARE(cheques[0].bank, QStringLiteral("Nación"));
    // The face value of the cheque, 1500, is stored; the cheque tax the dialog displays is not
    // taken off it.
    QCOMPARE(cheques[0].amount, 1500.0);

    f.pos.cart().addToCart(f.samples.mate);
    f.charge();
    f.chooseKind(xReceiptKind());
    f.chooseMethod(QStringLiteral("Tarjeta Débito"));
    f.inCheckout<QComboBox>(QStringLiteral("cardTerminalList"))->setCurrentText(QStringLiteral("Mercado Pago"));
    f.click(QStringLiteral("confirmPaymentButton"));
    QTRY_VERIFY(!f.checkout());
    const QList<CardTransaction> coupons = f.all<CardTransaction>();
    QCOMPARE(coupons.size(), 1);
    QCOMPARE(coupons[0].saleId, std::optional(f.all<Sale>().at(1).id));
    QCOMPARE(coupons[0].terminalName, std::optional(QStringLiteral("Mercado Pago")));
    // An exact comparison down to the microsecond, which holds only while the fixture keeps the
    // clock still. One day is 86,400,000,000 microseconds, too much for a 32-bit int, hence the
    // LL.
    QCOMPARE(coupons[0].estimatedSettlementDate, DateTime::now().addMicroseconds(24LL * 3600 * 1000000));
    QCOMPARE(f.all<CheckRecord>().size(), 1);
}

// Sale and cheque are stored together or not at all. A sale left behind by the failed attempt
// would show up as a second one after the retry.
void CheckoutConfirmTest::failedChequeWriteStoresNothingAndTheRetryOnce()
{
    CheckoutFixture f;
    f.refuseInserts(QStringLiteral("CheckRecord"));
    f.pos.cart().addToCart(f.samples.yerba);
    f.charge();
    f.chooseKind(xReceiptKind());
    f.chooseMethod(QStringLiteral("Cheque"));
    ShownError shown;
    whenDialog(QStringLiteral("fiscalErrorDialog"), &shown, QStringLiteral("Entendido"));
    f.click(QStringLiteral("confirmPaymentButton"));
    QTRY_VERIFY(!shown.title.isEmpty());
    QTRY_VERIFY(f.inCheckout(QStringLiteral("confirmPaymentButton"))->isEnabled());
    QVERIFY(f.all<Sale>().isEmpty());
    QVERIFY(f.all<CheckRecord>().isEmpty());
    QCOMPARE(f.shell.profile().store(f.samples.yerba).stock, 10.0);

    // The retry uses the same open dialog, with its method and bank data as they were.
    f.allowInserts(QStringLiteral("CheckRecord"));
    f.click(QStringLiteral("confirmPaymentButton"));
    QTRY_VERIFY(!f.checkout());
    QCOMPARE(f.all<Sale>().size(), 1);
    QCOMPARE(f.all<CheckRecord>().size(), 1);
}

// Here ARCA has granted the invoice and the local write fails. The next confirm must store that
// very invoice and not ask for another one.
void CheckoutConfirmTest::writeFailureAfterTheCaeStoresThatInvoiceNext()
{
    FakeArcaSetup arca;
    ArcaInvoiceAuthorizer authorizer;
    CheckoutFixture f(CheckoutFixture::sellerKeys(), &authorizer);
    useFakeArca(f);
    f.refuseInserts(QStringLiteral("Sale"));
    f.pos.cart().addToCart(f.samples.yerba);
    f.charge();
    ShownError shown;
    whenDialog(QStringLiteral("fiscalErrorDialog"), &shown, QStringLiteral("Entendido"));
    f.click(QStringLiteral("confirmPaymentButton"));
    QTRY_VERIFY_WITH_TIMEOUT(!shown.title.isEmpty(), 20000);
    QCOMPARE(shown.title, QStringLiteral("No se pudo guardar la factura"));
    // The message names the invoice, since it exists at ARCA although no sale is stored yet.
    QVERIFY2(shown.text.contains(QLatin1String("Factura B 0001-00000001")), qPrintable(shown.text));
    // An X receipt would leave the authorised invoice without its sale.
    QVERIFY(!shown.buttons.contains(QStringLiteral("Guardar como Comprobante X")));
    QTRY_VERIFY(f.inCheckout(QStringLiteral("confirmPaymentButton"))->isEnabled());
    QVERIFY(f.all<Sale>().isEmpty());

    f.allowInserts(QStringLiteral("Sale"));
    f.click(QStringLiteral("confirmPaymentButton"));
    QTRY_VERIFY_WITH_TIMEOUT(!f.checkout(), 20000);
    const QList<Sale> sales = f.all<Sale>();
    QCOMPARE(sales.size(), 1);
    QCOMPARE(sales[0].invoiceNumber, std::optional<qint64>(1));
    // Counted over both clicks: the second one reuses the CAE of the first, so the number above is
    // still 1.
    QCOMPARE(arca.caeRequests(), 1);
    QCOMPARE(f.snack(f.screen.get()), QStringLiteral("¡Venta completada con éxito!\nFactura B Nº 1 autorizada."));
}

void CheckoutConfirmTest::invoiceArcaMayHaveAuthorisedIsNotOfferedAsX()
{
    // ARCA got the request and its answer was lost: the invoice may be authorised, and waits
    // on disk until ARCA tells.
    CheckoutFixture f;
    // The fixture's own ARCA plays this part, without a real connection, so the usual waiting time
    // is enough below.
    f.arca.loseAnswers();
    f.pos.cart().addToCart(f.samples.yerba);
    CheckoutDialog *dialog = f.charge();
    ShownError shown;
    whenDialog(QStringLiteral("fiscalErrorDialog"), &shown, QStringLiteral("Entendido"));
    f.click(QStringLiteral("confirmPaymentButton"));
    QTRY_VERIFY(!shown.title.isEmpty());
    QCOMPARE(shown.title, QStringLiteral("No se pudo emitir la factura"));
    QVERIFY2(shown.text.contains(
                 QStringLiteral("Si ARCA llegó a autorizarla, se registrará sin pedir otro CAE")),
             qPrintable(shown.text));
    // Saving as X now could leave one sale with both an internal receipt and an authorised
    // invoice.
    QVERIFY(!shown.buttons.contains(QStringLiteral("Guardar como Comprobante X")));
    QTRY_VERIFY(f.inCheckout(QStringLiteral("confirmPaymentButton"))->isEnabled());
    QCOMPARE(f.checkout(), dialog);
    QVERIFY(f.all<Sale>().isEmpty());
}

void CheckoutConfirmTest::giftTicketAndReceiptFollowTheSale()
{
    CheckoutFixture f;
    f.changeSettings([](BusinessProfile &s) { s.printReceiptAfterSale = true; });
    QList<qint64> receipts;
    // Replaces the showing of the receipt by noting the sale's id, so no window opens and a
    // repeated call would show as a second entry.
    f.pos.hooks().showReceipt = [&](QWidget *, const BusinessProfile &, const Sale &sale) { receipts << sale.id; };
    f.pos.cart().addToCart(f.samples.yerba);
    f.charge();
    f.chooseKind(xReceiptKind());
    f.inCheckout<QCheckBox>(QStringLiteral("giftTicketCheck"))->click();
    f.click(QStringLiteral("confirmPaymentButton"));
    QTRY_VERIFY(!f.checkout());
    const qint64 id = f.all<Sale>().at(0).id;
    // Printing may finish after the checkout has closed, so both results are waited for.
    QTRY_COMPARE(f.printed.files().size(), 1);
    QCOMPARE(f.printed.files()[0].name, QStringLiteral("Ticket_Cambio_%1.pdf").arg(id));
    QTRY_COMPARE(receipts, QList<qint64>{id});
}

// The test class is declared in a .cpp file, so the generated moc code is included right below;
// without it the Q_OBJECT class would not link.
QTEST_MAIN(CheckoutConfirmTest)
#include "tst_checkout_confirm.moc"
