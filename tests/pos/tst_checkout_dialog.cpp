// Opening the checkout and its dialog on the real sale screen: the cash check, the rights, the
// method panels, vouchers, shipping and the fiscal preview.
#include "CheckoutFixture.h"

#include "pos/screens/checkout/CheckoutExtras.h"

#include "data/VoucherQueries.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QLineEdit>

#include <qcorotimer.h>

using namespace std::chrono_literals;

namespace {

// Picks the day in the date picker the next step opens.
void pickDay(QDate day, QDate *first = nullptr, QDate *last = nullptr)
{
    // Has to be called before the click that opens the picker, which may not return until the
    // picker is closed. The two pointers are copied, so their targets must live until then.
    PosScreenFixture::onDialog([=](QWidget *dialog) {
        auto *calendar = dialog->findChild<QCalendarWidget *>(QStringLiteral("datePickerCalendar"));
        // The range is read while the picker is still open, so a test can check the limits offered
        // as well as the day chosen.
        if (first)
            *first = calendar->minimumDate();
        if (last)
            *last = calendar->maximumDate();
        // The calendar keeps its selection between its minimum and maximum, so the day passed in
        // has to lie in that range.
        calendar->setSelectedDate(day);
        static_cast<QDialog *>(dialog)->accept();
    });
}

} // namespace

// Works mostly on the open dialog without confirming, reading its labels and state() after each
// input. Every test has its own fixture, so vouchers and settings don't carry over.
class CheckoutDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void emptyCartOpensNothing();
    void closedCashAsksUnlessOpenedThere_data();
    void closedCashAsksUnlessOpenedThere();
    void userWithoutBillingRightsIsTold();
    void openingTakesTheClientAndTheKinds();
    void cashPanelShowsTheChange();
    void cardAndChequeRates();
    void exactWritesTheRestAfterVouchers();
    void receivedFollowsTheRestUntilTyped_data();
    void receivedFollowsTheRestUntilTyped();
    void currentAccountNeedsAClient();
    void processingDisablesItsControls();
    void vouchersAreCheckedBeforeApplying_data();
    void vouchersAreCheckedBeforeApplying();
    void vouchersAddUpAndTheSameCodeOnce();
    void secondApplyWhileCheckingAppliesOnce();
    void reminderDateButtonShowsThePickedDay();
    void chequeDateIsPickedInItsRange();
    void fiscalPreviewFollowsTheKind_data();
    void fiscalPreviewFollowsTheKind();
};

// charge() gives null when no checkout opened, which the tests on refused openings use as their
// check.
void CheckoutDialogTest::emptyCartOpensNothing()
{
    CheckoutFixture f;
    QVERIFY(!f.charge());
}

// openedThere is what the cash dialog reports back. answer is the button pressed in the question
// that follows, empty where no question is expected. opens says whether the checkout appears.
void CheckoutDialogTest::closedCashAsksUnlessOpenedThere_data()
{
    QTest::addColumn<bool>("openedThere");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("opens");
    QTest::newRow("opened in its dialog") << true << QString() << true;
    QTest::newRow("continue") << false << "Continuar Cobro" << true;
    QTest::newRow("cancel") << false << "Cancelar" << false;
}

void CheckoutDialogTest::closedCashAsksUnlessOpenedThere()
{
    QFETCH(bool, openedThere);
    QFETCH(QString, answer);
    QFETCH(bool, opens);
    CheckoutFixture f;
    f.closeCash();
    int asked = 0;
    // Stands for the dialog that opens the cash register. It is counted because it must be offered
    // once, whatever the user then decides.
    f.pos.hooks().openCash = [&](QWidget *) {
        ++asked;
        return openedThere;
    };
    f.pos.cart().addToCart(f.samples.yerba);
    f.open();
    QString question;
    // A handler is set only when the question is expected. In the first row the title therefore
    // stays empty, and the checkout must open without asking.
    if (!answer.isEmpty()) {
        PosScreenFixture::onDialog([answer, &question](QWidget *dialog) {
            question = dialog->windowTitle();
            for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
                if (button->text() == answer)
                    button->click();
            }
        });
    }
    // The cash dialog and the question are both dealt with inside this call, so the handlers above
    // must be in place before it.
    CheckoutDialog *dialog = f.charge();
    QCOMPARE(asked, 1);
    // Shows that the question came from the closed cash and not from some other dialog that
    // happened to have a matching button.
    QCOMPARE(question, answer.isEmpty() ? QString() : QStringLiteral("⚠ Caja Cerrada"));
    QCOMPARE(bool(dialog), opens);
}

void CheckoutDialogTest::userWithoutBillingRightsIsTold()
{
    // The set from allKeys() is not enough to issue receipts, unlike the one the fixture uses by
    // default.
    CheckoutFixture f(PosScreenFixture::allKeys());
    f.pos.cart().addToCart(f.samples.yerba);
    f.open();
    QString title;
    QString body;
    // Set before charge(), since the message is modal and has to be closed for that call to go on.
    PosScreenFixture::onDialog([&](QWidget *dialog) {
        title = dialog->windowTitle();
        for (QLabel *label : dialog->findChildren<QLabel *>())
            body += label->text();
        static_cast<QDialog *>(dialog)->accept();
    });
    // The user gets a message and no checkout, although the cart is not empty.
    QVERIFY(!f.charge());
    QCOMPARE(title, QStringLiteral("Facturación no permitida"));
    QVERIFY(body.contains(QStringLiteral("Tu usuario no tiene permisos para emitir facturas ni comprobantes.\n\n"
                                         "Consultá con un administrador")));
}

// The client chosen on the sale screen decides what the checkout starts with: the issuer of a
// cheque, the kinds on offer and the one proposed.
void CheckoutDialogTest::openingTakesTheClientAndTheKinds()
{
    CheckoutFixture f;
    Client carla = initClient();
    carla.name = QStringLiteral("Carla");
    carla.accountType = QStringLiteral("Responsable Inscripto");
    carla.documentNumber = QStringLiteral("30-71234567-1");
    carla = f.shell.profile().store(carla);
    f.pos.cart().addToCart(f.samples.yerba);
    f.open().setSelectedClient(carla);
    CheckoutDialog *dialog = f.charge();
    QVERIFY(dialog);
    QCOMPARE(f.inCheckout<QLineEdit>(QStringLiteral("chequeIssuerField"))->text(), QStringLiteral("Carla"));
    auto *kinds = f.inCheckout<QComboBox>(QStringLiteral("receiptKindList"));
    QCOMPARE(kinds->count(), 4);
    // Both sides are Responsable Inscripto here, so Factura A is proposed; without a client the
    // proposal is Factura B.
    QCOMPARE(kinds->currentText(), QStringLiteral("Factura A"));
    QCOMPARE(f.text(QStringLiteral("checkoutTotal")), QStringLiteral("$1500.00"));
    // The received amount starts as the exact total, so a customer who pays exactly needs no
    // typing.
    QCOMPARE(f.inCheckout<QLineEdit>(QStringLiteral("amountReceivedField"))->text(), QStringLiteral("1500.00"));
    QVERIFY(!dialog->state().syncId.isEmpty());

    // Cancelling closes the checkout and nothing else: the cart keeps its line and the focus
    // returns to the search field, ready for the next scan.
    f.click(QStringLiteral("checkoutCancelButton"));
    QTRY_VERIFY(!f.checkout());
    QCOMPARE(f.screen->focusWidget(), f.searchField());
    QCOMPARE(f.lines().size(), 1);
}

// The total is 1500 throughout. The caption and the amount are checked together, because the
// amount is shown without a sign and the caption alone says which way it goes.
void CheckoutDialogTest::cashPanelShowsTheChange()
{
    CheckoutFixture f;
    f.pos.cart().addToCart(f.samples.yerba);
    QVERIFY(f.charge());
    QVERIFY(f.inCheckout(QStringLiteral("cashPanel"))->isVisible());
    // An empty field counts as paid exactly, so it shows no change and not 1500 missing.
    f.type(QStringLiteral("amountReceivedField"), QString());
    QCOMPARE(f.text(QStringLiteral("changeCaption")), QStringLiteral("✔ Vuelto a entregar:"));
    QCOMPARE(f.text(QStringLiteral("changeAmount")), QStringLiteral("$0.00"));
    // A decimal comma is accepted: 1500,50 less 1500 leaves 0.50.
    f.type(QStringLiteral("amountReceivedField"), QStringLiteral("1500,50"));
    QCOMPARE(f.text(QStringLiteral("changeAmount")), QStringLiteral("$0.50"));
    f.type(QStringLiteral("amountReceivedField"), QStringLiteral("1000"));
    QCOMPARE(f.text(QStringLiteral("changeCaption")), QStringLiteral("✖ Falta recibir:"));
    QCOMPARE(f.text(QStringLiteral("changeAmount")), QStringLiteral("$500.00"));
    // The quick button replaces the typed 1000 and doesn't add to it. 2000 less 1500 gives 500
    // again, the same figure as before, but now as change to hand over.
    f.click(QStringLiteral("quickCash2000"));
    QCOMPARE(f.inCheckout<QLineEdit>(QStringLiteral("amountReceivedField"))->text(), QStringLiteral("2000"));
    QCOMPARE(f.text(QStringLiteral("changeAmount")), QStringLiteral("$500.00"));
    QCOMPARE(f.text(QStringLiteral("changeCaption")), QStringLiteral("✔ Vuelto a entregar:"));
}

// Follows one total of 1500 through the cheque and card panels, where a rate that is no number
// falls back to the default of the method.
void CheckoutDialogTest::cardAndChequeRates()
{
    CheckoutFixture f;
    f.pos.cart().addToCart(f.samples.yerba);
    QVERIFY(f.charge());
    f.chooseMethod(QStringLiteral("Cheque"));
    QVERIFY(f.inCheckout(QStringLiteral("chequePanel"))->isVisible());
    QVERIFY(!f.inCheckout(QStringLiteral("cashPanel"))->isVisible());
    // Text that is no number counts as the default 1.2 percent: 1500 x 0.012 is 18, which leaves
    // 1482.
    f.type(QStringLiteral("chequeTaxRateField"), QStringLiteral("abc"));
    QCOMPARE(f.text(QStringLiteral("chequeTaxLine")), QStringLiteral("Impuesto (-1.2%): $18.00"));
    QCOMPARE(f.text(QStringLiteral("chequeNetLine")), QStringLiteral("Neto a Cobrar: $1482.00"));
    // A valid rate takes over at once: 2 percent of 1500 is 30.
    f.type(QStringLiteral("chequeTaxRateField"), QStringLiteral("2"));
    QCOMPARE(f.text(QStringLiteral("chequeTaxLine")), QStringLiteral("Impuesto (-2.0%): $30.00"));

    f.chooseMethod(QStringLiteral("Tarjeta Crédito"));
    // One field serves credit and debit alike, so the pointer stays good while the method changes
    // and its text shows which default was written.
    auto *rate = f.inCheckout<QLineEdit>(QStringLiteral("cardCommissionRateField"));
    QCOMPARE(rate->text(), QStringLiteral("1.8"));
    QCOMPARE(f.text(QStringLiteral("cardHeading")), QStringLiteral("Liquidación Tarjeta de Crédito"));
    auto *instalments = f.inCheckout<QComboBox>(QStringLiteral("cardInstalmentsList"));
    instalments->setCurrentIndex(2);
    // setCurrentIndex() does not emit activated(), which Qt sends for a choice by the user. It is
    // emitted by hand, or the rate would not follow the new instalment plan.
    Q_EMIT instalments->activated(2);
    QCOMPARE(rate->text(), QStringLiteral("7.2"));
    QCOMPARE(f.text(QStringLiteral("cardSettlementLine")), QStringLiteral("Acreditación estimada: Plan Cuotas"));
    f.chooseMethod(QStringLiteral("Tarjeta Débito"));
    // Changing the card type replaces the 7.2 left by the instalment plan with the default for
    // debit.
    QCOMPARE(rate->text(), QStringLiteral("0.8"));
    QVERIFY(f.inCheckout(QStringLiteral("cardTerminalList"))->isVisible());
    QVERIFY(!instalments->isVisible());
    QCOMPARE(f.text(QStringLiteral("cardSettlementLine")), QStringLiteral("Acreditación estimada: 24/48hs hábiles"));
    // The fallback is that of the current method: 0.8 percent of 1500 is 12, where credit would
    // give 27.
    f.type(QStringLiteral("cardCommissionRateField"), QStringLiteral("xyz"));
    QCOMPARE(f.text(QStringLiteral("cardCommissionLine")), QStringLiteral("Comisión (-0.8%): $12.00"));
    f.chooseMethod(QStringLiteral("Tarjeta Crédito"));
    QCOMPARE(rate->text(), QStringLiteral("1.8"));
    QCOMPARE(instalments->currentText(), QStringLiteral("6 cuota/s"));
    // 1500 less 1.8 percent, which is 27, leaves 1473.
    QCOMPARE(f.text(QStringLiteral("cardNetLine")), QStringLiteral("Neto en Banco: $1473.00"));
}

// Vouchers come off before cash is counted: 1500 less 400 leaves 1100 for the exact button, the
// change and the note on the cash register alike.
void CheckoutDialogTest::exactWritesTheRestAfterVouchers()
{
    CheckoutFixture f;
    f.voucher(QStringLiteral("VOU-1000"), 400);
    f.pos.cart().addToCart(f.samples.yerba);
    QVERIFY(f.charge());
    f.applyVoucher(QStringLiteral("VOU-1000"));
    QCOMPARE(f.text(QStringLiteral("remainingLine")), QStringLiteral("Restante a Pagar: $1100.00"));
    f.click(QStringLiteral("exactButton"));
    QCOMPARE(f.inCheckout<QLineEdit>(QStringLiteral("amountReceivedField"))->text(), QStringLiteral("1100.00"));
    QCOMPARE(f.text(QStringLiteral("changeAmount")), QStringLiteral("$0.00"));
    // The note names the cash that really comes in, not the sale's total, since the voucher part
    // adds nothing to the register.
    QCOMPARE(f.text(QStringLiteral("cashNote")),
             QStringLiteral("💰 Este cobro sumará $1100.00 al efectivo de la Caja Diaria."));
}

// Vouchers of 600 and 400 leave 500 to pay of 1500. An untouched field follows to 500.00. A typed
// 2000 stays and gives 1500 in change; a typed 100 stays and leaves 400 missing.
void CheckoutDialogTest::receivedFollowsTheRestUntilTyped_data()
{
    QTest::addColumn<QString>("typed"); // empty: nothing typed before the vouchers
    QTest::addColumn<QString>("received");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("change");
    QTest::newRow("untouched") << QString() << "500.00"
                               << "✔ Vuelto a entregar:"
                               << "$0.00";
    QTest::newRow("typed before") << "2000"
                                  << "2000"
                                  << "✔ Vuelto a entregar:"
                                  << "$1500.00";
    QTest::newRow("typed short") << "100"
                                 << "100"
                                 << "✖ Falta recibir:"
                                 << "$400.00";
}

void CheckoutDialogTest::receivedFollowsTheRestUntilTyped()
{
    QFETCH(QString, typed);
    QFETCH(QString, received);
    QFETCH(QString, caption);
    QFETCH(QString, change);
    CheckoutFixture f;
    f.voucher(QStringLiteral("VOU-1200"), 600);
    f.voucher(QStringLiteral("VOU-1300"), 400);
    f.pos.cart().addToCart(f.samples.yerba);
    QVERIFY(f.charge());
    // Typed before any voucher is applied, since the rule is about what the user had already
    // entered by then.
    if (!typed.isEmpty())
        f.type(QStringLiteral("amountReceivedField"), typed);
    f.applyVoucher(QStringLiteral("VOU-1200"));
    // After the first voucher 900 is left. The second one must still move the field to 500, which
    // shows that the dialog's own writing does not count as typing by the user.
    if (typed.isEmpty())
        QCOMPARE(f.inCheckout<QLineEdit>(QStringLiteral("amountReceivedField"))->text(),
                 QStringLiteral("900.00"));
    f.applyVoucher(QStringLiteral("VOU-1300"));
    QCOMPARE(f.inCheckout<QLineEdit>(QStringLiteral("amountReceivedField"))->text(), received);
    QCOMPARE(f.text(QStringLiteral("changeCaption")), caption);
    QCOMPARE(f.text(QStringLiteral("changeAmount")), change);
}

// A sale on account has to be charged to someone, so without a client the method can be chosen but
// not confirmed. The block must go away again as soon as another method is picked.
void CheckoutDialogTest::currentAccountNeedsAClient()
{
    CheckoutFixture f;
    f.pos.cart().addToCart(f.samples.yerba);
    QVERIFY(f.charge());
    auto *confirm = f.inCheckout<QPushButton>(QStringLiteral("confirmPaymentButton"));
    QVERIFY(!f.inCheckout(QStringLiteral("accountWarning"))->isVisible());
    f.chooseMethod(QStringLiteral("Cuenta Corriente"));
    QVERIFY(f.inCheckout(QStringLiteral("accountWarning"))->isVisible());
    QVERIFY(!confirm->isEnabled());
    f.chooseMethod(QStringLiteral("Transferencia"));
    QVERIFY(!f.inCheckout(QStringLiteral("accountWarning"))->isVisible());
    QVERIFY(confirm->isEnabled());
    QVERIFY(!f.inCheckout(QStringLiteral("cashPanel"))->isVisible());
}

void CheckoutDialogTest::processingDisablesItsControls()
{
    CheckoutFixture f;
    f.pos.cart().addToCart(f.samples.yerba);
    CheckoutDialog *dialog = f.charge();
    // Set directly, so the state can be looked at calmly without a sale on its way.
    dialog->setProcessing(true);
    // The name is also the failure message, so a broken control can be told from the others in the
    // loop.
    for (const char *name : {"receiptKindList", "paymentMethodList", "shippingRequiredCheck", "cashOnDeliveryCheck",
                             "giftTicketCheck", "checkoutCancelButton", "confirmPaymentButton"})
        QVERIFY2(!f.inCheckout(QString::fromLatin1(name))->isEnabled(), name);
    // These stay usable during processing. isEnabled() is also false when a parent is disabled, so
    // the panels around them must not be switched off as a whole. It doesn't depend on visibility,
    // so controls in hidden panels can be checked too.
    for (const char *name : {"amountReceivedField", "exactButton", "quickCash1000", "applyVoucherButton",
                             "voucherCodeField", "cardBrandList", "chequeDateButton", "reminderDateButton"})
        QVERIFY2(f.inCheckout(QString::fromLatin1(name))->isEnabled(), name);
    // The way back, as after a failed sale: the controls must work again in the same dialog.
    dialog->setProcessing(false);
    QVERIFY(f.inCheckout(QStringLiteral("confirmPaymentButton"))->isEnabled());
    QVERIFY(f.inCheckout(QStringLiteral("paymentMethodList"))->isEnabled());
}

// Every row differs in what makes the voucher unusable. The expiry is given in minutes from now,
// negative for the past.
void CheckoutDialogTest::vouchersAreCheckedBeforeApplying_data()
{
    QTest::addColumn<double>("remaining");
    QTest::addColumn<bool>("used");
    QTest::addColumn<qint64>("expiresInMinutes");
    QTest::addColumn<bool>("deleted");
    QTest::addColumn<QString>("message"); // empty: applied
    // Not marked as used, but with nothing left on it: an empty balance alone counts as consumed.
    QTest::newRow("nothing left") << 0.0 << false << qint64(600) << false << "Este voucher ya fue consumido.";
    // Both reasons apply at once, and being used is the one reported, so it has to be tested
    // before the expiry.
    QTest::newRow("used and expired") << 100.0 << true << qint64(-600) << false << "Este voucher ya fue consumido.";
    // Together with the next row this pins the limit to the moment: one minute past is refused,
    // one hour ahead is accepted.
    QTest::newRow("expired") << 100.0 << false << qint64(-1) << false << "Este voucher está vencido.";
    QTest::newRow("later today") << 100.0 << false << qint64(60) << false << "";
    // A deleted voucher has balance and time left, yet is reported as if it did not exist.
    QTest::newRow("deleted") << 100.0 << false << qint64(600) << true << "Voucher no encontrado o inválido.";
}

void CheckoutDialogTest::vouchersAreCheckedBeforeApplying()
{
    QFETCH(double, remaining);
    QFETCH(bool, used);
    QFETCH(qint64, expiresInMinutes);
    QFETCH(bool, deleted);
    QFETCH(QString, message);
    CheckoutFixture f;
    f.voucher(QStringLiteral("VOU-2000"), remaining, [&](Voucher &v) {
        v.isUsed = used;
        v.isDeleted = deleted;
        // Minutes to microseconds. The 64-bit column type matters here: 600 minutes are already
        // 36,000,000,000 microseconds.
        v.expiryDate = DateTime::now().addMicroseconds(expiresInMinutes * 60 * 1000000);
    });
    f.pos.cart().addToCart(f.samples.yerba);
    CheckoutDialog *dialog = f.charge();
    // Typed with spaces and in lower case on purpose; the lookup has to trim the code and ignore
    // its case.
    f.applyVoucher(QStringLiteral("  vou-2000 "));
    if (message.isEmpty()) {
        // The state keeps the code as stored and not as typed, which is what lets the same voucher
        // be recognised later in another spelling.
        QCOMPARE(dialog->state().appliedVoucherCodes, QStringList{QStringLiteral("VOU-2000")});
        QCOMPARE(dialog->state().voucherAmount, 100.0);
        QCOMPARE(f.inCheckout<QLineEdit>(QStringLiteral("voucherCodeField"))->text(), QString());
        QCOMPARE(f.text(QStringLiteral("voucherCovered")), QStringLiteral("Cubierto por Vouchers: $100.00"));
    } else {
        QCOMPARE(f.snack(dialog), message);
        QVERIFY(dialog->state().appliedVoucherCodes.isEmpty());
        // After a refusal the text stays exactly as typed, so the user can correct it; only a
        // successful voucher clears the field.
        QCOMPARE(f.inCheckout<QLineEdit>(QStringLiteral("voucherCodeField"))->text(), QStringLiteral("  vou-2000 "));
    }
}

// Vouchers may cover more than the total. The covered sum then shows their full value, while the
// rest to pay stops at zero.
void CheckoutDialogTest::vouchersAddUpAndTheSameCodeOnce()
{
    CheckoutFixture f;
    f.voucher(QStringLiteral("VOU-1111"), 1000);
    f.voucher(QStringLiteral("VOU-2222"), 800);
    f.pos.cart().addToCart(f.samples.yerba);
    CheckoutDialog *dialog = f.charge();
    f.applyVoucher(QStringLiteral("VOU-1111"));
    // The same voucher in lower case. Comparing the raw text would let it through and count its
    // 1000 twice.
    f.applyVoucher(QStringLiteral("vou-1111"));
    QCOMPARE(f.snack(dialog), QStringLiteral("Este voucher ya está aplicado."));
    f.applyVoucher(QStringLiteral("VOU-2222"));
    QCOMPARE(dialog->state().appliedVoucherCodes, (QStringList{QStringLiteral("VOU-1111"), QStringLiteral("VOU-2222")}));
    // 1000 and 800 make 1800 against a total of 1500; the rest is shown as 0.00 and not as a
    // negative amount.
    QCOMPARE(f.text(QStringLiteral("remainingLine")), QStringLiteral("Restante a Pagar: $0.00"));
    QCOMPARE(f.text(QStringLiteral("voucherCovered")), QStringLiteral("Cubierto por Vouchers: $1800.00"));
    // The card is charged just for the rest, so with nothing left the commission and the net are
    // zero too.
    f.chooseMethod(QStringLiteral("Tarjeta Crédito"));
    QCOMPARE(f.text(QStringLiteral("cardCommissionLine")), QStringLiteral("Comisión (-1.8%): $0.00"));
    QCOMPARE(f.text(QStringLiteral("cardNetLine")), QStringLiteral("Neto en Banco: $0.00"));
}

// The voucher is looked up asynchronously, so an impatient second click can arrive before the
// first one is answered. It must neither start another lookup nor add the amount again.
void CheckoutDialogTest::secondApplyWhileCheckingAppliesOnce()
{
    CheckoutFixture f;
    f.voucher(QStringLiteral("VOU-3333"), 300);
    Database &db = f.shell.db();
    int reads = 0;
    // Replaced before charge(), which opens the checkout through this hook. The other services
    // stay those of the fixture; just the voucher lookup is made slow and counted.
    f.pos.hooks().openCheckout = [&](PosScreen &screen) {
        CheckoutServices services = f.services();
        // The code is taken by value because the coroutine is suspended before it uses it; a
        // reference could be dangling by then.
        services.vouchers = [&db, &reads](QString code) -> QCoro::Task<std::optional<Voucher>> {
            ++reads;
            // Hands control back to the event loop for 50 ms, which leaves the first lookup open
            // while the second click is made.
            co_await QCoro::sleepFor(50ms);
            co_return filterVouchersByCode(voucherCollection(db).query(), code).first();
        };
        openCheckout(screen, services);
    };
    f.pos.cart().addToCart(f.samples.yerba);
    CheckoutDialog *dialog = f.charge();
    f.type(QStringLiteral("voucherCodeField"), QStringLiteral("VOU-3333"));
    f.click(QStringLiteral("applyVoucherButton"));
    // No waiting between the two clicks, so this one meets a lookup that has not finished.
    f.click(QStringLiteral("applyVoucherButton"));
    QTRY_COMPARE(dialog->state().appliedVoucherCodes.size(), 1);
    // Twice as long as a lookup takes, so a second one would have ended and changed the amount
    // before the checks below.
    QTest::qWait(100);
    QCOMPARE(reads, 1);
    QCOMPARE(dialog->state().voucherAmount, 300.0);
}

// The expected dates are fixed literals, which hold only while the fixture's clock stays on its
// set day.
void CheckoutDialogTest::reminderDateButtonShowsThePickedDay()
{
    CheckoutFixture f;
    f.pos.cart().addToCart(f.samples.yerba);
    CheckoutDialog *dialog = f.charge();
    auto *box = f.inCheckout<QCheckBox>(QStringLiteral("shippingRequiredCheck"));
    QVERIFY(!f.inCheckout(QStringLiteral("shippingBox"))->isVisible());
    box->click();
    QVERIFY(f.inCheckout(QStringLiteral("shippingBox"))->isVisible());
    auto *button = f.inCheckout<QPushButton>(QStringLiteral("reminderDateButton"));
    QCOMPARE(button->text(), QStringLiteral("Programar"));
    QDate first;
    QDate last;
    // Registered before the click below, because the picker runs inside that click and the
    // button's new text is read right after it.
    pickDay(QDate(2027, 1, 5), &first, &last);
    button->click();
    QCOMPARE(button->text(), QStringLiteral("5/1/2027"));
    // A reminder can't be set in the past: the range starts on the fixture's current day and ends
    // a year later.
    QCOMPARE(first, QDate(2026, 12, 31));
    QCOMPARE(last, QDate(2027, 12, 31));
    // The picked day is kept as its local midnight, without a time of day.
    QCOMPARE(dialog->state().deliveryReminderDate, std::optional(DateTime::fromLocal(2027, 1, 5)));
    // Switching shipping off hides its box but keeps the picked date, so a slip on the check box
    // does not lose it.
    box->click();
    QVERIFY(!f.inCheckout(QStringLiteral("shippingBox"))->isVisible());
    QVERIFY(dialog->state().deliveryReminderDate);
}

void CheckoutDialogTest::chequeDateIsPickedInItsRange()
{
    CheckoutFixture f;
    f.pos.cart().addToCart(f.samples.yerba);
    CheckoutDialog *dialog = f.charge();
    f.chooseMethod(QStringLiteral("Cheque"));
    auto *button = f.inCheckout<QPushButton>(QStringLiteral("chequeDateButton"));
    // The proposed due date is 30 days after 31/12/2026, the first day that the reminder's picker
    // allows.
    QCOMPARE(button->text(), QStringLiteral("Vencimiento: 30/1/2027"));
    QDate first;
    QDate last;
    pickDay(QDate(2027, 2, 14), &first, &last);
    button->click();
    // Unlike the reminder, a cheque may carry a past date: the range opens 30 days before
    // 31/12/2026.
    QCOMPARE(first, QDate(2026, 12, 1));
    QCOMPARE(last, QDate(2027, 12, 31));
    QCOMPARE(button->text(), QStringLiteral("Vencimiento: 14/2/2027"));
    QCOMPARE(dialog->state().chequePaymentDate, DateTime::fromLocal(2027, 2, 14));
    // Closing the picker without accepting must keep the date picked before and not go back to the
    // proposed one.
    PosScreenFixture::onDialog([](QWidget *picker) { static_cast<QDialog *>(picker)->reject(); });
    button->click();
    QCOMPARE(button->text(), QStringLiteral("Vencimiento: 14/2/2027"));
}

// The sale is 1000 in every row, with VAT included at 21 percent: 1000 / 1.21 is 826.45, which
// leaves 173.55 of tax.
void CheckoutDialogTest::fiscalPreviewFollowsTheKind_data()
{
    QTest::addColumn<QString>("vat");
    QTest::addColumn<int>("mates"); // of 100 each; 0 with a voucher paying it all
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("amounts");
    const QString ri = QStringLiteral("Responsable Inscripto");
    // Factura A lists net, tax and total. The other invoice kinds show the total first and then
    // the tax contained in it.
    QTest::newRow("A") << ri << 10 << "Factura A" << "Detalle Fiscal — Factura A (IVA Discriminado)"
                       << QStringList{"$ 826.45", "$ 173.55", "$ 1000.00"};
    QTest::newRow("B") << ri << 10 << "Factura B" << "Detalle — Factura B (IVA incluido)"
                       << QStringList{"$ 1000.00", "$ 173.55"};
    QTest::newRow("C, Monotributo") << "Monotributo" << 10 << "Factura C" << "Detalle — Factura C (IVA incluido)"
                                    << QStringList{"$ 1000.00", "$ 173.55"};
    // The minus sign asks for the voucher; the quantity is still 10. The amounts equal those of
    // row B, since a voucher is a way to pay and doesn't change what is invoiced.
    QTest::newRow("vouchers leave it") << ri << -10 << "Factura B" << "Detalle — Factura B (IVA incluido)"
                                       << QStringList{"$ 1000.00", "$ 173.55"};
    // An X receipt shows its notice as the title and no amounts, hence the empty list.
    QTest::newRow("X") << ri << 10 << "Comprobante X (Uso Interno)"
                       << "Comprobante X: uso interno. IVA no discriminado." << QStringList{};
}

void CheckoutDialogTest::fiscalPreviewFollowsTheKind()
{
    QFETCH(QString, vat);
    QFETCH(int, mates);
    QFETCH(QString, kind);
    QFETCH(QString, title);
    QFETCH(QStringList, amounts);
    CheckoutFixture f;
    f.changeSettings([&](BusinessProfile &s) { s.vatCondition = vat; });
    f.voucher(QStringLiteral("VOU-9999"), 5000);
    // abs() turns the -10 of the voucher row back into the quantity to sell.
    f.pos.cart().addToCart(f.samples.mate, {}, false, std::abs(mates));
    QVERIFY(f.charge());
    // 5000 covers the whole 1000, so a preview worked out from the rest to pay would show zeros
    // here.
    if (mates < 0)
        f.applyVoucher(QStringLiteral("VOU-9999"));
    f.chooseKind(kind);
    QCOMPARE(f.text(QStringLiteral("fiscalPreviewTitle")), title);
    QStringList shown;
    // The labels share one object name and come in the order of the dialog's children, so the
    // comparison checks their number and order along with the figures.
    for (QLabel *label : f.inCheckout(QStringLiteral("fiscalDetailPreview"))
                             ->findChildren<QLabel *>(QStringLiteral("fiscalPreviewAmount")))
        shown << label->text();
    QCOMPARE(shown, amounts);
}

// The moc code included below belongs to the class declared in this .cpp file and is needed for it
// to link.
QTEST_MAIN(CheckoutDialogTest)
#include "tst_checkout_dialog.moc"
