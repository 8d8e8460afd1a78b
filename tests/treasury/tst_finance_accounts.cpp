// The hub's current accounts: the clients who owe and the suppliers owed, their payments,
// the search and the WhatsApp reminder.

#include "FinanceHubFixture.h"

#include "support/RecordingClipboard.h"
#include "support/RecordingLinkOpener.h"

#include "treasury/screens/finance/AccountPaymentDialog.h"
#include "treasury/screens/finance/AccountsTabs.h"
#include "treasury/screens/finance/DebtReminder.h"

#include "data/PaymentRecordQueries.h"
#include "data/SupplierPaymentQueries.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

// Each test builds its own FinanceHubFixture, writes partners straight to its database, refreshes
// the hub so the cards show them, and then finds widgets by object name. Outcomes are read twice
// where it matters: from the visible cards, labels and notices, and from the stored collections. A
// slot with a _data twin runs once for each row of that table. Dialog handlers must be registered
// with onNextDialog before the click that opens the dialog, and they pass what they saw to the
// checks after the click through captured locals.
class TestFinanceAccounts : public QObject
{
    Q_OBJECT

    // "Ana" or "Luz SA", owing 1000, on the hub's tab of clients or of suppliers.
    static qint64 showOwingPartner(FinanceHubFixture &f, bool clients)
    {
        // Clients and suppliers live in separate collections, so the returned id means something
        // only together with the same flag. The id is taken inside each branch because the two
        // records are different types.
        const qint64 id = clients ? f.client(QStringLiteral("Ana"), 1000).id
                                  : f.supplier(QStringLiteral("Luz SA"), 1000).id;
        // The partner was stored behind the hub's back; without this refresh the callers could not
        // rely on card 0 being there to click.
        refreshFinanceHub(f.treasury());
        f.hub().showTab(clients ? FinanceHubTab::ClientAccounts : FinanceHubTab::Payables);
        return id;
    }

private Q_SLOTS:
    void debtorsAboveOneCent_data();
    void debtorsAboveOneCent();
    void softDeletedPartnersListedAndPayable();
    void payment_data();
    void payment();
    void paymentMethodAndASingleSubmit_data();
    void paymentMethodAndASingleSubmit();
    void paymentOfAVanishedPartner();
    void paymentFailureKeepsTheDialog();
    void failingListShowsTheError();
    void avatarsAndDocumentLines();
    void search_data();
    void search();
    void totalsIgnoreTheSearch();
    void compactLayout_data();
    void compactLayout();
    void reminderTexts();
    void reminderLink_data();
    void reminderLink();
    void reminderFallsBackToTheClipboard();
};

// Both rows run the same body, which derives the tab, the widget names and the captions from this
// flag, so the two lists are held to one rule.
void TestFinanceAccounts::debtorsAboveOneCent_data()
{
    QTest::addColumn<bool>("clients");
    QTest::newRow("clients") << true;
    QTest::newRow("suppliers") << false;
}

// Stores the four balances out of order, so that the order of the cards must come from the list
// itself and not from the order of insertion.
void TestFinanceAccounts::debtorsAboveOneCent()
{
    QFETCH(bool, clients);
    FinanceHubFixture f;
    for (double balance : {0.01, 0.02, 0.0, 250.0}) {
        // The balance goes into the name, which keeps the four partners distinct, for example
        // "Cliente 0.01" and "Cliente 250".
        if (clients)
            f.client(QStringLiteral("Cliente %1").arg(balance), balance);
        else
            f.supplier(QStringLiteral("Proveedor %1").arg(balance), balance);
    }
    refreshFinanceHub(f.treasury());
    const QString list = clients ? QStringLiteral("clientDebtsList")
                                 : QStringLiteral("supplierDebtsList");
    f.hub().showTab(clients ? FinanceHubTab::ClientAccounts : FinanceHubTab::Payables);
    // Largest first; 0.01 and 0 are not owed.
    QCOMPARE(f.cardCount(list), 2);
    // Both amounts print with two decimals and without grouping; 0.02 is the smallest of the
    // balances here that still counts as a debt.
    QVERIFY(f.cardText(list, 0).contains(QStringLiteral("$250.00")));
    QVERIFY(f.cardText(list, 1).contains(QStringLiteral("$0.02")));
    const QString header = clients ? QStringLiteral("clientDebtsHeader")
                                   : QStringLiteral("supplierDebtsHeader");
    // 250 + 0.02 gives $250.02. If the partner with 0.01 were left out of the cards but still
    // summed, this would read $250.03.
    QCOMPARE(f.driver().find<QLabel>(header + QStringLiteral("Total"))->text(),
             QStringLiteral("$250.02"));
    QCOMPARE(f.driver().find<QLabel>(header + QStringLiteral("Count"))->text(),
             clients ? QStringLiteral("2 Clientes Deudores")
                     : QStringLiteral("2 Proveedores con Saldo"));
}

// A deleted supplier who is still owed money must keep a card and accept a payment, otherwise the
// debt could not be settled from the hub.
void TestFinanceAccounts::softDeletedPartnersListedAndPayable()
{
    FinanceHubFixture f;
    const Supplier supplier = f.supplier(QStringLiteral("Borrado SA"), 800, {}, true);
    refreshFinanceHub(f.treasury());
    f.hub().showTab(FinanceHubTab::Payables);
    QCOMPARE(f.cardCount(QStringLiteral("supplierDebtsList")), 1);
    // The dialog opens with the full balance already in the amount field. Nothing is typed here,
    // so the payment that follows is exactly that text read back as a number.
    onNextDialog<AccountPaymentDialog>([&](AccountPaymentDialog *dialog) {
        QCOMPARE(dialog->findChild<QLineEdit *>(QStringLiteral("paymentAmount"))->text(),
                 QStringLiteral("800.00"));
        dialog->findChild<QPushButton *>(QStringLiteral("paymentConfirm"))->click();
    });
    f.clickCard(QStringLiteral("supplierDebtsList"), 0, QStringLiteral("pay"));
    // The pre-filled amount settles the whole balance.
    QCOMPARE(supplierCollection(f.db()).get(supplier.id)->balance, 0.0);
    // After paying 800 of 800 the balance is 0, which is below the limit for being listed, so the
    // card goes and the empty text takes its place.
    QCOMPARE(f.cardCount(QStringLiteral("supplierDebtsList")), 0);
    QVERIFY(f.driver().find<QLabel>(QStringLiteral("supplierDebtsEmpty"))->isVisible());
}

// Every row starts from a balance of 1000 and is run for a client and for a supplier. A refused
// row expects the balance to stay at 1000.
void TestFinanceAccounts::payment_data()
{
    QTest::addColumn<bool>("clients");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal"); // empty: paid
    QTest::addColumn<double>("balanceAfter");
    const QString invalid = QStringLiteral("Ingrese un importe válido");
    const QString over = QStringLiteral("El monto supera el saldo pendiente ($1000.00).");
    for (bool clients : {true, false}) {
        const char *who = clients ? "client " : "supplier ";
        // addRow takes a printf format, so the blank at the end of the prefix gives names such as
        // "client decimal comma". The comma is the decimal sign: 300,5 is 300.5, and 1000 - 300.5
        // leaves 699.5.
        QTest::addRow("%sdecimal comma", who)
            << clients << QStringLiteral("300,5") << QString() << 699.5;
        // The dot groups thousands, so this is 1300.50 and exceeds the balance. Read as 1.30 it
        // would have been accepted, which is why the row expects the over-balance text.
        QTest::addRow("%sgrouping read as thousands", who)
            << clients << QStringLiteral("1.300,50") << over << 1000.0;
        // A group of two digits after the dot is malformed. It is refused as invalid and not read
        // as 130.50, which would fit within the balance and be paid by mistake.
        QTest::addRow("%sbroken grouping", who)
            << clients << QStringLiteral("1.30,50") << invalid << 1000.0;
        QTest::addRow("%sempty", who) << clients << QString() << invalid << 1000.0;
        // Zero and negative amounts are below any balance, so the limit alone would let them
        // through; they need the check for a valid amount.
        QTest::addRow("%szero", who) << clients << QStringLiteral("0") << invalid << 1000.0;
        QTest::addRow("%snegative", who) << clients << QStringLiteral("-5") << invalid << 1000.0;
        QTest::addRow("%sabove the balance", who)
            << clients << QStringLiteral("1500") << over << 1000.0;
    }
}

// Types an amount into the dialog of the only partner and confirms. The handler notes whether the
// dialog stayed open and what it said, and the checks afterwards compare that with the database.
void TestFinanceAccounts::payment()
{
    QFETCH(bool, clients);
    QFETCH(QString, typed);
    QFETCH(QString, refusal);
    QFETCH(double, balanceAfter);
    FinanceHubFixture f;
    const qint64 id = showOwingPartner(f, clients);
    // These are filled in the handler and checked after the click, because a failing QCOMPARE
    // inside the lambda returns only from the lambda and the rest of the test would go on.
    bool stayedOpen = false;
    QString shownRefusal;
    onNextDialog<AccountPaymentDialog>([&](AccountPaymentDialog *dialog) {
        QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("paymentBalance"))->text(),
                 clients ? QStringLiteral("Saldo Deudor Total: $1000.00")
                         : QStringLiteral("Saldo a Pagar: $1000.00"));
        dialog->findChild<QLineEdit *>(QStringLiteral("paymentAmount"))->setText(typed);
        // The blanks around the note are there to show that it is trimmed before it is stored.
        dialog->findChild<QLineEdit *>(QStringLiteral("paymentNote"))
            ->setText(QStringLiteral("  Transferencia  "));
        dialog->findChild<QPushButton *>(QStringLiteral("paymentConfirm"))->click();
        stayedOpen = dialog->isVisible();
        // A refusal may appear in either label, so the visible one supplies the text. With both
        // hidden the string stays null, which compares equal to the empty refusal of a paid row.
        for (const QString &name :
             {QStringLiteral("paymentAmountError"), QStringLiteral("paymentFailure")})
            if (auto *label = dialog->findChild<QLabel *>(name); label->isVisible())
                shownRefusal = label->text();
        // A refused payment leaves the dialog open, so the test has to close it before it can go
        // on to the checks.
        if (stayedOpen)
            dialog->reject();
    });
    f.clickCard(clients ? QStringLiteral("clientDebtsList") : QStringLiteral("supplierDebtsList"),
                0, clients ? QStringLiteral("collect") : QStringLiteral("pay"));
    // The dialog may stay open only when there is a refusal to show, and must close when the
    // payment goes through.
    QCOMPARE(stayedOpen, !refusal.isEmpty());
    QCOMPARE(shownRefusal, refusal);
    const double balance = clients ? clientCollection(f.db()).get(id)->balance
                                   : supplierCollection(f.db()).get(id)->balance;
    QCOMPARE(balance, balanceAfter);
    const qsizetype payments = clients ? paymentRecordCollection(f.db()).query().all().size()
                                       : supplierPaymentCollection(f.db()).query().all().size();
    // A refusal must leave no trace: neither a changed balance nor a payment record.
    QCOMPARE(payments, refusal.isEmpty() ? 1 : 0);
    // The literals 300.50 and 699.50 below hold because "300,5" is the only accepted amount in the
    // table. Another accepted row would need them derived from its own values.
    if (refusal.isEmpty()) {
        // The notice shows the amount paid, not the balance; only the supplier keeps the note.
        QCOMPARE(f.driver().snackText(),
                 (clients ? QStringLiteral("Cobro de $") : QStringLiteral("Pago de $"))
                     + QStringLiteral("300.50 registrado para ")
                     + (clients ? QStringLiteral("Ana") : QStringLiteral("Luz SA")));
        QCOMPARE(f.driver().snackKind(), SnackKind::Success);
        if (!clients)
            QCOMPARE(supplierPaymentCollection(f.db()).query().all().first().note,
                     QStringLiteral("Transferencia"));
        const QString list = clients ? QStringLiteral("clientDebtsList")
                                     : QStringLiteral("supplierDebtsList");
        // The test does not refresh the hub after the payment, so the new balance on the card
        // shows that the payment itself brings the list up to date.
        QVERIFY(f.cardText(list, 0).contains(QStringLiteral("$699.50")));
    }
}

// An empty method leaves the combo box untouched, so those rows check that the default is what
// gets stored.
void TestFinanceAccounts::paymentMethodAndASingleSubmit_data()
{
    QTest::addColumn<bool>("clients");
    QTest::addColumn<QString>("method"); // empty: left on its default
    QTest::newRow("client, default") << true << QString();
    QTest::newRow("client, transfer") << true << "Transferencia";
    QTest::newRow("supplier, default") << false << QString();
    QTest::newRow("supplier, cheque") << false << "Cheque";
}

// Submits the same dialog three times in a row and expects one payment. From 1000, one payment of
// 100 leaves 900; a second one would leave 800 and a second record.
void TestFinanceAccounts::paymentMethodAndASingleSubmit()
{
    QFETCH(bool, clients);
    QFETCH(QString, method);
    FinanceHubFixture f;
    const qint64 id = showOwingPartner(f, clients);
    QStringList offered;
    bool disabledAfterSubmit = false;
    onNextDialog<AccountPaymentDialog>([&](AccountPaymentDialog *dialog) {
        auto *methods = dialog->findChild<QComboBox *>(QStringLiteral("paymentMethod"));
        // The entries are collected here and compared after the click, in order, so adding or
        // moving a payment method means changing the expected list too.
        for (int i = 0; i < methods->count(); ++i)
            offered << methods->itemText(i);
        QCOMPARE(methods->currentText(), QStringLiteral("Efectivo"));
        // On a combo box that is not editable, setCurrentText selects the matching entry and does
        // nothing if there is none; a misspelt method would then show up as a stored "Efectivo".
        if (!method.isEmpty())
            methods->setCurrentText(method);
        auto *amount = dialog->findChild<QLineEdit *>(QStringLiteral("paymentAmount"));
        amount->setText(QStringLiteral("100"));
        auto *confirm = dialog->findChild<QPushButton *>(QStringLiteral("paymentConfirm"));
        confirm->click();
        // The state is read straight after the first click, while the dialog still exists.
        disabledAfterSubmit = !confirm->isEnabled();
        // A second submit before the dialog is gone, by the button and by Enter.
        confirm->click();
        // click() does nothing on a disabled button, but emitting the signal reaches whatever is
        // connected to it. This is the path that a disabled button alone does not stop.
        Q_EMIT amount->returnPressed();
    });
    f.clickCard(clients ? QStringLiteral("clientDebtsList") : QStringLiteral("supplierDebtsList"),
                0, clients ? QStringLiteral("collect") : QStringLiteral("pay"));
    QCOMPARE(offered,
             (QStringList{QStringLiteral("Efectivo"), QStringLiteral("Transferencia"),
                          QStringLiteral("Tarjeta de Débito"), QStringLiteral("Tarjeta de Crédito"),
                          QStringLiteral("Cheque")}));
    QVERIFY(disabledAfterSubmit);
    const QString stored = method.isEmpty() ? QStringLiteral("Efectivo") : method;
    if (clients) {
        const QList<PaymentRecord> payments = paymentRecordCollection(f.db()).query().all();
        QCOMPARE(payments.size(), 1);
        QCOMPARE(payments.first().paymentMethod, stored);
        QCOMPARE(clientCollection(f.db()).get(id)->balance, 900.0);
    } else {
        const QList<SupplierPayment> payments = supplierPaymentCollection(f.db()).query().all();
        QCOMPARE(payments.size(), 1);
        QCOMPARE(payments.first().paymentMethod, stored);
        QCOMPARE(supplierCollection(f.db()).get(id)->balance, 900.0);
    }
}

// The client disappears while the payment dialog is open, so the submit has to find out for itself
// that there is nobody left to credit.
void TestFinanceAccounts::paymentOfAVanishedPartner()
{
    FinanceHubFixture f;
    const Client client = f.client(QStringLiteral("Ana"), 1000);
    refreshFinanceHub(f.treasury());
    f.hub().showTab(FinanceHubTab::ClientAccounts);
    onNextDialog<AccountPaymentDialog>([&](AccountPaymentDialog *dialog) {
        // The removal sits inside the handler because the card must exist to be clicked; removing
        // the client before that would leave no dialog to open.
        f.db().write([&](WriteTxn &txn) { clientCollection(f.db()).remove(txn, client.id); });
        dialog->findChild<QPushButton *>(QStringLiteral("paymentConfirm"))->click();
    });
    f.clickCard(QStringLiteral("clientDebtsList"), 0, QStringLiteral("collect"));
    QCOMPARE(f.driver().snackText(), QStringLiteral("El cliente ya no existe."));
    QCOMPARE(f.driver().snackKind(), SnackKind::Error);
    // No payment may be recorded for a client who is gone, and the list must drop the stale card,
    // again without a refresh from the test.
    QCOMPARE(paymentRecordCollection(f.db()).query().all().size(), 0);
    QCOMPARE(f.cardCount(QStringLiteral("clientDebtsList")), 0);
}

// Builds the dialog directly, with a submit function that throws, so no hub or database is needed.
// The dialog must catch the exception, stay open and show the reason, so that the user can try
// again.
void TestFinanceAccounts::paymentFailureKeepsTheDialog()
{
    // The wording is passed in so that one dialog can serve both kinds of partner. The sixth text,
    // "registrar el pago", completes the failure sentence after "No se pudo".
    static const AccountPaymentWording wording{QStringLiteral("Pago a Proveedor: "),
                                               QStringLiteral("Saldo a Pagar: $"),
                                               QStringLiteral("Monto"),
                                               QStringLiteral("Nota"),
                                               QStringLiteral("Registrar Pago"),
                                               QStringLiteral("registrar el pago"),
                                               Qt::darkMagenta};
    AccountPaymentDialog dialog(
        wording, QStringLiteral("Luz"), 100,
        [](double, const std::optional<QString> &, const AccountPaymentDetails &) -> bool {
            // The "Exception: " prefix belongs to the thrown text and must not reach the user;
            // only "disco lleno" is expected in the label.
            throw std::runtime_error("Exception: disco lleno");
        });
    // Shown without a modal loop, so control comes straight back and the test can press the button
    // itself.
    dialog.show();
    dialog.findChild<QPushButton *>(QStringLiteral("paymentConfirm"))->click();
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("paymentFailure"))->text(),
             QStringLiteral("No se pudo registrar el pago: disco lleno"));
}

// One tab whose query fails must show its own error page and leave the rest of the hub usable.
void TestFinanceAccounts::failingListShowsTheError()
{
    FinanceHubFixture f;
    f.client(QStringLiteral("Ana"), 100);
    // The table goes after the client is stored and before the refresh, so it is the hub's own
    // read that fails and not the setup.
    f.db().exec(QStringLiteral("DROP TABLE \"Client\""));
    refreshFinanceHub(f.treasury());
    f.hub().showTab(FinanceHubTab::ClientAccounts);
    auto *error = f.driver().find<QLabel>(QStringLiteral("clientDebtsTabPageError"));
    QVERIFY(error->isVisible());
    // Only the prefix is compared, since the rest of the text comes from the database error.
    QVERIFY(error->text().startsWith(QStringLiteral("Error: ")));
    // The other tabs go on working.
    f.hub().showTab(FinanceHubTab::Payables);
    QVERIFY(f.driver().find<QLabel>(QStringLiteral("supplierDebtsEmpty"))->isVisible());
}

// Checks the text of whole cards. A card's first line is its avatar letter: the capital of the
// name, or P for a nameless supplier and C for a nameless client.
void TestFinanceAccounts::avatarsAndDocumentLines()
{
    FinanceHubFixture f;
    f.supplier(QString(), 500, QStringLiteral("30-71234567-9"));
    // The balances fix the order, as the larger debt comes first: the nameless client with 400 is
    // card 0 and "beto" with 300 is card 1.
    f.client(QString(), 400);
    f.client(QStringLiteral("beto"), 300, QStringLiteral("11 4444-5555"));
    refreshFinanceHub(f.treasury());
    f.hub().showTab(FinanceHubTab::Payables);
    const QString supplier = f.cardText(QStringLiteral("supplierDebtsList"), 0);
    QVERIFY(supplier.startsWith(QStringLiteral("P\n")));
    QVERIFY(supplier.contains(QStringLiteral("CUIT / Doc: 30-71234567-9")));
    QVERIFY(supplier.contains(QStringLiteral("SALDO A PAGAR:\n$500.00\nRegistrar Pago")));
    f.hub().showTab(FinanceHubTab::ClientAccounts);
    const QString nameless = f.cardText(QStringLiteral("clientDebtsList"), 0);
    QVERIFY(nameless.startsWith(QStringLiteral("C\n")));
    // Without a phone there is no "WhatsApp" button.
    QVERIFY(!nameless.contains(QStringLiteral("WhatsApp")));
    // Comparing from the start of the card pins the order of all its lines, including "Cobrar"
    // before "WhatsApp", which is the order of the wide layout.
    QVERIFY(f.cardText(QStringLiteral("clientDebtsList"), 1)
                .startsWith(QStringLiteral(
                    "B\nbeto\n📞 Tel: 11 4444-5555\nSALDO DEUDOR:\n$300.00\nCobrar\nWhatsApp")));
}

// The rows are matched against the name "maría gómez" and the phone "(15)11 4444-5555". Case is
// ignored, accented letters included, and a match may start and end inside a word.
void TestFinanceAccounts::search_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<bool>("found");
    QTest::newRow("capitals") << QStringLiteral("MARÍA") << true;
    QTest::newRow("part of the name") << QStringLiteral("ía gó") << true;
    QTest::newRow("digits as stored") << QStringLiteral("4444") << true;
    // The phone is compared as it was typed, punctuation included. Since "11 4444" holds a space,
    // "114444" is not found; the next two rows show the same for a bracket and a hyphen.
    QTest::newRow("across a space") << QStringLiteral("114444") << false;
    QTest::newRow("across a bracket") << QStringLiteral("1511") << false;
    QTest::newRow("across a hyphen") << QStringLiteral("44445555") << false;
    // An empty search matches, so that an untouched field hides nobody.
    QTest::newRow("empty") << QString() << true;
}

// Calls the matching function directly, without a hub, so each row tests the rule alone.
void TestFinanceAccounts::search()
{
    QFETCH(QString, search);
    Client client = initClient();
    client.name = QStringLiteral("maría gómez");
    client.phone = QStringLiteral("(15)11 4444-5555");
    // QTEST reads the expected value from the named column, so the result must have that column's
    // type, bool.
    QTEST(matchesClientDebtSearch(client, search), "found");
}

// The header sums up all debtors, 100 + 50 = 150, while the search narrows only the cards below
// it.
void TestFinanceAccounts::totalsIgnoreTheSearch()
{
    FinanceHubFixture f;
    f.client(QStringLiteral("Ana"), 100);
    f.client(QStringLiteral("Beto"), 50);
    refreshFinanceHub(f.treasury());
    f.hub().showTab(FinanceHubTab::ClientAccounts);
    f.driver().type(QStringLiteral("clientDebtSearch"), QStringLiteral("BET"));
    QCOMPARE(f.cardCount(QStringLiteral("clientDebtsList")), 1);
    QCOMPARE(f.driver().find<QLabel>(QStringLiteral("clientDebtsHeaderTotal"))->text(),
             QStringLiteral("$150.00"));
    QCOMPARE(f.driver().find<QLabel>(QStringLiteral("clientDebtsHeaderCount"))->text(),
             QStringLiteral("2 Clientes Deudores"));
    // type() adds to what is already in the field, so the search is now "BETx" and matches nobody.
    // The check after the refresh relies on that.
    f.driver().type(QStringLiteral("clientDebtSearch"), QStringLiteral("x"));
    QVERIFY(f.driver().find<QLabel>(QStringLiteral("clientDebtsEmpty"))->isVisible());
    // The search stays through a refresh.
    refreshFinanceHub(f.treasury());
    QCOMPARE(f.driver().input(QStringLiteral("clientDebtSearch"))->text(), QStringLiteral("BETx"));
    QCOMPARE(f.cardCount(QStringLiteral("clientDebtsList")), 0);
}

// The wide layout needs at least 900 by 550. The first row is exactly on both limits, and each of
// the others falls one pixel short in one dimension only, so either one alone must switch to the
// compact captions.
void TestFinanceAccounts::compactLayout_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QString>("clientCaption");
    QTest::addColumn<QString>("supplierCaption");
    QTest::newRow("wide") << QSize(900, 550) << QStringLiteral("SALDO DEUDOR:")
                          << QStringLiteral("SALDO A PAGAR:");
    QTest::newRow("899 wide") << QSize(899, 700) << QStringLiteral("A COBRAR:")
                              << QStringLiteral("A PAGAR:");
    QTest::newRow("549 high") << QSize(1200, 549) << QStringLiteral("A COBRAR:")
                              << QStringLiteral("A PAGAR:");
}

void TestFinanceAccounts::compactLayout()
{
    QFETCH(QSize, window);
    FinanceHubFixture f;
    // The phone is needed here: without it the card has no "WhatsApp" button and the order of the
    // buttons could not be checked.
    f.client(QStringLiteral("Ana"), 100, QStringLiteral("351 555"));
    f.supplier(QStringLiteral("Luz"), 100, QStringLiteral("20-1"));
    refreshFinanceHub(f.treasury());
    f.hub().resize(window);
    // Lets the events that follow the resize be handled before any card is read.
    QCoreApplication::processEvents();
    f.hub().showTab(FinanceHubTab::Payables);
    QFETCH(QString, supplierCaption);
    QVERIFY(f.cardText(QStringLiteral("supplierDebtsList"), 0).contains(supplierCaption));
    f.hub().showTab(FinanceHubTab::ClientAccounts);
    QFETCH(QString, clientCaption);
    const QString card = f.cardText(QStringLiteral("clientDebtsList"), 0);
    // Prints the whole card on failure, since a bare contains() would not tell which layout was
    // shown.
    QVERIFY2(card.contains(clientCaption), qPrintable(card));
    // The compact card puts "WhatsApp" before "Cobrar".
    QCOMPARE(card.endsWith(QStringLiteral("WhatsApp\nCobrar")),
             clientCaption == QStringLiteral("A COBRAR:"));
}

// The message prints 99.5 as $99.50. The phone is reduced to its digits, so "+54 (351) 555-12 34"
// becomes 543515551234, and a client without a phone gives an empty string.
void TestFinanceAccounts::reminderTexts()
{
    Client client = initClient();
    client.name = QStringLiteral("Ana");
    client.balance = 99.5;
    client.phone = QStringLiteral("+54 (351) 555-12 34");
    QCOMPARE(
        debtReminderMessage(client),
        QStringLiteral(
            "Hola Ana! Le escribimos de nuestro comercio para recordarle que mantiene un saldo "
            "pendiente de $99.50. Quedamos a su disposición para coordinar el pago. Muchas gracias!"));
    DebtReminderDialog dialog(client);
    QCOMPARE(dialog.phone(), QStringLiteral("543515551234"));
    client.phone.reset();
    QCOMPARE(DebtReminderDialog(client).phone(), QString());
}

// The text is percent-encoded as UTF-8: "ñ" becomes %C3%B1 and a blank %20. "&" must become %26,
// or it would end the text parameter and cut the message short.
void TestFinanceAccounts::reminderLink_data()
{
    QTest::addColumn<QString>("phone");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("link");
    QTest::newRow("digits and encoding")
        << QStringLiteral("54 9 351-555") << QStringLiteral("Año & más? sí")
        << QStringLiteral("https://wa.me/549351555?text=A%C3%B1o%20%26%20m%C3%A1s%3F%20s%C3%AD");
    // Without a number the link is still opened, with nothing between the slash and the query.
    QTest::newRow("no phone") << QString() << QStringLiteral("Hola")
                              << QStringLiteral("https://wa.me/?text=Hola");
}

// The row's phone and message replace what the dialog filled in from the client, so the link shows
// that the edited fields are used and not the stored ones.
void TestFinanceAccounts::reminderLink()
{
    QFETCH(QString, phone);
    QFETCH(QString, message);
    FinanceHubFixture f;
    // Neither recorder is handed to the hub; both work by being alive, so they must exist before
    // the card is clicked.
    RecordingLinkOpener opener;
    RecordingClipboard clipboard;
    f.client(QStringLiteral("Ana"), 99.5, QStringLiteral("(0351) 15-555"));
    refreshFinanceHub(f.treasury());
    f.hub().showTab(FinanceHubTab::ClientAccounts);
    bool closed = false;
    onNextDialog<DebtReminderDialog>([&](DebtReminderDialog *dialog) {
        dialog->findChild<QLineEdit *>(QStringLiteral("whatsAppPhone"))->setText(phone);
        dialog->findChild<QPlainTextEdit *>(QStringLiteral("whatsAppMessage"))
            ->setPlainText(message);
        dialog->findChild<QPushButton *>(QStringLiteral("whatsAppOpen"))->click();
        closed = !dialog->isVisible();
    });
    f.clickCard(QStringLiteral("clientDebtsList"), 0, QStringLiteral("whatsapp"));
    QVERIFY(closed);
    QCOMPARE(opener.opened().size(), 1);
    // toEncoded() keeps the percent escapes exactly as they are sent, and they are plain ASCII, so
    // the Latin-1 conversion loses nothing.
    QTEST(QString::fromLatin1(opener.opened().first().toEncoded()), "link");
    // The clipboard is only the fallback; once a link has opened it must be left alone.
    QVERIFY(clipboard.copied().isEmpty());
}

// When the link cannot be opened, the message goes to the clipboard and a notice says so.
void TestFinanceAccounts::reminderFallsBackToTheClipboard()
{
    FinanceHubFixture f;
    RecordingLinkOpener opener;
    opener.setOpens(false);
    RecordingClipboard clipboard;
    f.client(QStringLiteral("Ana"), 99.5, QStringLiteral("(0351) 15-555"));
    refreshFinanceHub(f.treasury());
    f.hub().showTab(FinanceHubTab::ClientAccounts);
    QString message;
    onNextDialog<DebtReminderDialog>([&](DebtReminderDialog *dialog) {
        // Only the punctuation is removed from "(0351) 15-555": the leading zero stays and no
        // country code is added.
        QCOMPARE(dialog->phone(), QStringLiteral("035115555"));
        // The message is taken while the dialog is alive, for comparison with the clipboard after
        // it has closed.
        message = dialog->message();
        dialog->findChild<QPushButton *>(QStringLiteral("whatsAppOpen"))->click();
    });
    f.clickCard(QStringLiteral("clientDebtsList"), 0, QStringLiteral("whatsapp"));
    QCOMPARE(opener.opened().size(), 1);
    // The clipboard must hold the plain message once, not the encoded link that failed to open.
    QCOMPARE(clipboard.copied(), QStringList{message});
    QVERIFY(message.contains(QStringLiteral("$99.50")));
    QCOMPARE(f.driver().snackText(), QStringLiteral("Copiado al portapapeles"));
}

// QTEST_MAIN supplies the application object that widgets need. The .moc include below is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestFinanceAccounts)
#include "tst_finance_accounts.moc"
