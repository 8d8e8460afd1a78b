// Paying a client's debt from the profile and the payments tab: what the dialog reads and
// refuses, what a payment changes on screen and in the shift, and the WhatsApp receipt.
#include "PartnersFixture.h"
#include "support/DialogDriver.h"

#include "partners/screens/clients/ClientPayments.h"
#include "partners/screens/clients/ClientPaymentsTab.h"
#include "partners/screens/clients/ClientProfileScreen.h"
#include "support/RecordingClipboard.h"
#include "support/RecordingLinkOpener.h"
#include "support/WidgetDriver.h"
#include "treasury/cash/ShiftTotalsMap.h"

#include "data/CashRegister.h"
#include "data/PaymentRecordQueries.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Drives the payment dialog from a shown client profile and checks the outcome in the stored
// client, the screen's own copy of it, the payment records and the shift totals. The dialog tests
// open the profile, arm a handler for the coming dialog and then click the pay button, either
// through pay() or by hand when they need more than an amount. The link tests skip the dialog:
// they register a payment in the repository, open the profile on the re-read client and send the
// receipt of row 0. Handlers and recorders have to exist before the action they observe.
class ClientPaymentsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function and again for each data row, so no row sees the
    // clients or payments of another.
    void init() { m_f = std::make_unique<PartnersFixture>(); }
    void cleanup()
    {
        // The screens were built on m_f->partners(), so they have to go before the fixture that
        // supplies it.
        PartnersFixture::deleteWindows();
        m_f.reset();
    }

    void typedAmounts_data();
    void typedAmounts();
    void payingEverythingSettlesTheAccount();
    void paymentMethodAndASingleSubmit_data();
    void paymentMethodAndASingleSubmit();
    void receiptMessage();
    void receiptLink_data();
    void receiptLink();
    void linkNotOpenedCopiesTheReceipt();

private:
    // The screen has no parent and the tests here don't delete it; it lives until cleanup().
    ClientProfileScreen *open(const Client &client)
    {
        auto *screen = new ClientProfileScreen(m_f->partners(), client);
        screen->resize(1000, 700);
        screen->show();
        return screen;
    }
    // Pays through the dialog with the typed text; the refusal shown, or empty when the dialog
    // closed with the payment stored.
    QString pay(ClientProfileScreen *screen, const QString &typed)
    {
        // This value survives if the handler never runs, so a click that opened no dialog can't
        // pass for a stored payment, which returns an empty text.
        QString refusal = QStringLiteral("(no dialog)");
        // Armed before the click. The lambda writes to a local by reference and pay() returns that
        // local right after the click, so the dialog has to be handled by the time click() comes
        // back.
        onNextDialog<PayDebtDialog>([&](PayDebtDialog *dialog) {
            dialog->amountField()->setText(typed);
            dialog->submitButton()->click();
            // Visibility after the submit tells the two outcomes apart: a dialog still open
            // refused the amount, a closed one took it.
            refusal = dialog->isVisible() ? dialog->refusal() : QString();
            if (dialog->isVisible())
                dialog->reject();
        });
        // The button is used without a null check, so the client passed in must owe something: the
        // profile has no such button once the balance is zero.
        screen->findChild<QPushButton *>(QStringLiteral("payDebt"))->click();
        return refusal;
    }
    // m_f->client() already stores the row with a debt of 80; the second store() writes the phone
    // onto it. A nullopt phone means the client has none.
    Client withPhone(const std::optional<QString> &phone,
                     const QString &name = QStringLiteral("Ana"))
    {
        Client client = m_f->client(name, QStringLiteral("27-1"), 80);
        client.phone = phone;
        return m_f->store(client);
    }

    std::unique_ptr<PartnersFixture> m_f;
};

// Each row starts from a debt of 100, and "left" is the balance after the attempt: 100 - 1.5 =
// 98.5 and 100 - 40.25 = 59.75. A refused amount leaves the 100 untouched.
void ClientPaymentsTest::typedAmounts_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<double>("left");
    const QString invalid = QStringLiteral("Ingrese un importe válido");
    QTest::newRow("decimal comma") << QStringLiteral("1,5") << QString() << 98.5;
    QTest::newRow("decimal point") << QStringLiteral("40.25") << QString() << 59.75;
    // A dot followed by three digits groups thousands, so this reads as 1234.56. The refusal
    // speaks of the debt and not of a bad amount, which shows the text was understood.
    QTest::newRow("grouped thousands above the debt")
        << QStringLiteral("1.234,56")
        << QStringLiteral("El monto supera el saldo pendiente ($100.00).") << 100.0;
    // Only two digits stand between the dot and the comma, so the dot can't be grouping and the
    // whole text is refused.
    QTest::newRow("broken grouping") << QStringLiteral("1.23,56") << invalid << 100.0;
    QTest::newRow("not a number") << QStringLiteral("abc") << invalid << 100.0;
    QTest::newRow("negative") << QStringLiteral("-3") << invalid << 100.0;
    // Zero is a readable number, yet it gets the same refusal as text that can't be read.
    QTest::newRow("zero") << QStringLiteral("0") << invalid << 100.0;
    QTest::newRow("empty") << QString() << invalid << 100.0;
    QTest::newRow("above the debt")
        << QStringLiteral("150") << QStringLiteral("El monto supera el saldo pendiente ($100.00).")
        << 100.0;
}

void ClientPaymentsTest::typedAmounts()
{
    QFETCH(QString, typed);
    QFETCH(QString, refusal);
    QFETCH(double, left);
    const Client ana = m_f->client(QStringLiteral("Ana"), QStringLiteral("27-1"), 100);
    ClientProfileScreen *screen = open(ana);
    QCOMPARE(pay(screen, typed), refusal);
    // The database row and the client held by the open screen are compared separately, so a
    // payment that is stored but doesn't reach the screen fails here.
    QCOMPARE(m_f->stored(ana.id).balance, left);
    QCOMPARE(screen->client().balance, left);
    // A refusal must leave no payment record behind, and an accepted amount exactly one.
    QCOMPARE(paymentRecordCollection(m_f->db()).count(), refusal.isEmpty() ? 1 : 0);
    if (refusal.isEmpty())
        QCOMPARE(WidgetDriver(screen).snackText(), QStringLiteral("Pago registrado correctamente"));
}

void ClientPaymentsTest::payingEverythingSettlesTheAccount()
{
    // The shift is opened at 9:00, before the payment, so the collected debt has an open shift to
    // be counted in.
    CashRegister session = initCashRegister();
    session.openedAt = PartnersFixture::at(9, 0);
    session.openedBy = QStringLiteral("Dueña");
    session.initialAmount = 0;
    session.status = QStringLiteral("OPEN");
    m_f->store(session);
    const Client ana = m_f->client(QStringLiteral("Ana"), QStringLiteral("27-1"), 100);
    // Stored directly as a record, this payment doesn't lower the balance. It dates from 8:00,
    // before the shift opened, and the shift's collections still read 0 with it in place.
    PaymentRecord old = initPaymentRecord();
    old.clientId = ana.id;
    old.amount = 25;
    old.date = PartnersFixture::at(8, 0);
    m_f->store(old);
    ClientProfileScreen *screen = open(ana);
    // Both figures are read once before paying, so a value kept from this moment would fail the
    // same reads after it.
    QCOMPARE(m_f->treasury().shiftTotals().value().amount(kShiftDebtCollections), 0.0);
    QCOMPARE(m_f->clientList().value().first().balance, 100.0);

    // The payment takes its date from this clock, so it must be set before pay(); the date of row
    // 0 is compared with it below.
    m_f->clock().set(PartnersFixture::at(10, 15));
    QCOMPARE(pay(screen, QStringLiteral("100")), QString());
    auto *status = screen->findChild<QLabel *>(QStringLiteral("accountStatus"));
    QCOMPARE(status->text(), QStringLiteral("Al día"));
    // With nothing owed the button is gone from the screen, not merely disabled.
    QVERIFY(!screen->findChild<QPushButton *>(QStringLiteral("payDebt")));
    QCOMPARE(m_f->clientList().value().first().balance, 0.0);
    QCOMPARE(m_f->treasury().shiftTotals().value().amount(kShiftDebtCollections), 100.0);

    // The newest payment comes first: 100 from 10:15 in row 0, then the 25 from 8:00.
    const ClientPaymentsModel &payments = screen->paymentsTab()->model();
    QCOMPARE(payments.rowCount(), 2);
    QCOMPARE(payments.paymentAt(0).amount, 100.0);
    QCOMPARE(payments.paymentAt(0).date, PartnersFixture::at(10, 15));
    QCOMPARE(payments.paymentAt(1).amount, 25.0);
    // Every card shows the balance now, not the one after its payment.
    QCOMPARE(payments.balance(), 0.0);
}

void ClientPaymentsTest::paymentMethodAndASingleSubmit_data()
{
    QTest::addColumn<QString>("method"); // empty: left on its default
    QTest::newRow("default") << QString();
    QTest::newRow("debit card") << "Tarjeta de Débito";
    QTest::newRow("cheque") << "Cheque";
}

void ClientPaymentsTest::paymentMethodAndASingleSubmit()
{
    QFETCH(QString, method);
    const Client ana = m_f->client(QStringLiteral("Ana"), QStringLiteral("27-1"), 100);
    ClientProfileScreen *screen = open(ana);
    // Starts false, so the check after the click also fails when no dialog appeared.
    bool disabledAfterSubmit = false;
    // A failed QCOMPARE in here returns from the lambda only; the test function goes on to its own
    // checks.
    onNextDialog<PayDebtDialog>([&](PayDebtDialog *dialog) {
        auto *methods = dialog->findChild<QComboBox *>(QStringLiteral("paymentMethod"));
        QCOMPARE(methods->currentText(), QStringLiteral("Efectivo"));
        QCOMPARE(methods->count(), 5);
        if (!method.isEmpty())
            methods->setCurrentText(method);
        dialog->amountField()->setText(QStringLiteral("30"));
        dialog->submitButton()->click();
        disabledAfterSubmit = !dialog->submitButton()->isEnabled();
        // A second submit before the dialog is gone, by the button and by Enter.
        dialog->submitButton()->click();
        // click() does nothing on a disabled button, so this signal is what tests the dialog's own
        // guard: Enter doesn't pass through the button.
        Q_EMIT dialog->amountField()->returnPressed();
    });
    screen->findChild<QPushButton *>(QStringLiteral("payDebt"))->click();
    QVERIFY(disabledAfterSubmit);
    const QList<PaymentRecord> payments = paymentRecordCollection(m_f->db()).query().all();
    QCOMPARE(payments.size(), 1);
    QCOMPARE(payments.first().paymentMethod,
             method.isEmpty() ? QStringLiteral("Efectivo") : method);
    // One payment of 30 leaves 70; a second one stored would have left 40.
    QCOMPARE(m_f->stored(ana.id).balance, 70.0);
}

// Calls the formatter alone, with no screen. The balance printed is the client's current 80, with
// the 20 of this payment not taken off again, and day, month and hour are padded to two digits.
void ClientPaymentsTest::receiptMessage()
{
    Client ana = m_f->client(QStringLiteral("Ana Núñez"), QStringLiteral("27-1"), 80);
    PaymentRecord old = initPaymentRecord();
    old.amount = 20;
    old.date = DateTime::fromLocal(2026, 5, 3, 9, 7);
    QCOMPARE(paymentReceiptMessage(ana, old, QStringLiteral("Almacén Don Pepe")),
             QStringLiteral("Hola *Ana Núñez* 👋\n"
                            "\n"
                            "Confirmamos la recepción de tu pago:\n"
                            "💰 *Monto abonado:* $20.00\n"
                            "📅 *Fecha:* 03/05/2026 09:07\n"
                            "📊 *Saldo actual:* $80.00\n"
                            "\n"
                            "¡Muchas gracias por tu pago! 🤝\n"
                            "*Almacén Don Pepe*"));
}

void ClientPaymentsTest::receiptLink_data()
{
    QTest::addColumn<std::optional<QString>>("phone");
    QTest::addColumn<QByteArray>("start");
    // Only the digits of the phone go into the link. The space in the expected text just splits
    // the digits for reading, and the test removes it before comparing.
    QTest::newRow("phone with signs keeps its digits")
        << std::optional<QString>(QStringLiteral("(011) 15-2233 4455"))
        << QByteArray("https://wa.me/011152233 4455");
    // Without a number the link goes straight to the text, and so it does for a phone that holds
    // no digits.
    QTest::newRow("no phone") << std::optional<QString>() << QByteArray("https://wa.me/?text=");
    QTest::newRow("a phone without digits")
        << std::optional<QString>(QStringLiteral("sin teléfono"))
        << QByteArray("https://wa.me/?text=");
}

void ClientPaymentsTest::receiptLink()
{
    QFETCH(std::optional<QString>, phone);
    QFETCH(QByteArray, start);
    start.replace(' ', "");
    const Client ana = withPhone(phone, QStringLiteral("Ñandú"));
    QVERIFY(m_f->repository().registerClientPayment(ana.id, 30));
    // Read again after the payment, because ana still carries 80 while the stored balance is now
    // 50.
    ClientProfileScreen *screen = open(m_f->stored(ana.id));
    // Nothing hands the opener to the screen: it takes effect by being alive, so it has to be
    // created before sendReceipt().
    RecordingLinkOpener opener;
    screen->paymentsTab()->sendReceipt(0);
    QCOMPARE(opener.opened().size(), 1);
    const QByteArray link = opener.opened().first().toEncoded();
    // The rows with no usable phone already end in "?text="; for the phone row that part is added
    // here.
    QVERIFY2(link.startsWith(start + (start.endsWith('=') ? "" : "?text=")), link.constData());
    // "ñ" and the emoji travel as UTF-8 escapes, and the text reads back whole.
    QVERIFY(link.contains("Hola%20%2A%C3%91and%C3%BA%2A%20%F0%9F%91%8B"));
    // The 6 skips "?text=" itself, so only the encoded message is decoded.
    const QString text = QUrl::fromPercentEncoding(link.mid(link.indexOf("?text=") + 6));
    QCOMPARE(text,
             paymentReceiptMessage(screen->client(), screen->paymentsTab()->model().paymentAt(0),
                                   screen->settingsInUse().businessName));
    QCOMPARE(WidgetDriver(screen).snackText(), QStringLiteral("Abriendo WhatsApp..."));
}

// When the link can't be opened, the receipt must end up on the clipboard and the snack must say
// so. Only the greeting is compared, since receiptMessage() covers the full wording.
void ClientPaymentsTest::linkNotOpenedCopiesTheReceipt()
{
    const Client ana = withPhone(QStringLiteral("11 2233 4455"));
    QVERIFY(m_f->repository().registerClientPayment(ana.id, 30));
    ClientProfileScreen *screen = open(m_f->stored(ana.id));
    RecordingLinkOpener opener;
    opener.setOpens(false);
    RecordingClipboard clipboard;
    screen->paymentsTab()->sendReceipt(0);
    QCOMPARE(clipboard.copied().size(), 1);
    QVERIFY(clipboard.copied().first().startsWith(QStringLiteral("Hola *Ana* 👋\n")));
    QCOMPARE(
        WidgetDriver(screen).snackText(),
        QStringLiteral("No se pudo abrir WhatsApp: el mensaje quedó copiado al portapapeles."));
}

// Supplies main() for this test alone. The .moc include after it is needed because the Q_OBJECT
// class is defined in a .cpp file.
QTEST_MAIN(ClientPaymentsTest)
#include "tst_client_payments.moc"
