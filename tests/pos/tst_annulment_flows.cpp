// The annulments that the sales history and a client's profile start: their questions, the
// credit note they make through the sales service (against the fake ARCA for the electronic
// one), what the screen shows afterwards and the error dialog of a failure.
#include "support/FakeArcaSetup.h"
#include "support/PaymentSamples.h"
#include "support/SalesTestFixture.h"

#include "pos/history/PeriodSalesList.h"
#include "pos/sales/ArcaInvoiceAuthorizer.h"
#include "pos/screens/history/SaleAnnulmentFlow.h"
#include "pos/screens/history/SalesHistoryScreen.h"

#include "app/CurrentUserState.h"
#include "app/SettingsStore.h"
#include "app/ShellState.h"
#include "catalog/LiveProducts.h"
#include "fiscal/screens/FiscalErrorDialog.h"
#include "reports/ReportPeriodState.h"
#include "ui/SnackBar.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// failuresOpenTheErrorDialog() compares this text exactly with the error report's message when the
// sale already has an internal note.
const QString kAnnulled = QStringLiteral("Esta operación ya corresponde a una anulación previa.");

// Runs act on the modal dialog of that name once it shows (tries for about two seconds).
void onModal(const QString &name, std::function<void(QDialog *)> act, int tries = 200)
{
    // Arm this before the call that opens the dialog: the timer fires from the event loop that
    // runs while the dialog is up. The first look comes after 10 ms and up to 200 more follow,
    // about two seconds in all. When the tries run out it stops silently and act never runs, so a
    // test notices only through the values act was to set. Name and act are copied into each
    // retry, but whatever act captures by reference must still be alive when it fires.
    QTimer::singleShot(10, [=] {
        auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (modal && modal->objectName() == name)
            act(modal);
        else if (tries > 0)
            onModal(name, act, tries - 1);
    });
}

// The button is found by object name at any depth, so the tests don't depend on the dialog's
// layout or on the button's text.
void click(QDialog *dialog, const QString &button)
{
    QTest::mouseClick(dialog->findChild<QPushButton *>(button), Qt::LeftButton);
}

QString bodyText(QDialog *dialog)
{
    // The label texts are joined with line breaks, so a test can look for a phrase without knowing
    // which label holds it. A phrase split over two labels would not be found.
    QStringList texts;
    for (const QLabel *label : dialog->findChildren<QLabel *>())
        texts.append(label->text());
    return texts.join(QLatin1Char('\n'));
}

// A fixture over the fake ARCA: a business with ARCA billing, the user's keys, a product
// list as the screens hold it, and a shown screen.
struct AnnulmentFixture
{
    // The order of these members matters: f receives the address of authorizer, and products reads
    // the database that f owns. Destruction runs in reverse, so products goes before f and f
    // before authorizer.
    FakeArcaSetup arca;
    ArcaInvoiceAuthorizer authorizer;
    SalesTestFixture f{&authorizer};
    LiveProducts products{f.db()};
    QWidget screen;
    Product vino;
    Client carla;

    AnnulmentFixture()
    {
        // The starting numbers behind the tests' figures: a price of 121, a stock of 5 and a
        // balance of 0. Selling two units makes a total of 242 and leaves 3 in stock.
        SettingsStore(f.db()).saveSettings(FakeArcaSetup::profile());
        f.granted().insert(QStringLiteral("billing.creditNote"));
        vino = f.product(QStringLiteral("Vino"), 121, 5);
        carla = f.client(QStringLiteral("Carla"), 0);
        screen.resize(900, 700);
        screen.show();
    }

    // Two units on Carla's current account, as an X receipt or a Factura B.
    Sale sale(bool fiscal)
    {
        // Only the invoice carries the ARCA profile in its request. The fiscal flag also decides
        // which annulment question follows: annulFiscalDialog for the invoice, annulInternalDialog
        // for the X receipt.
        SaleRequest request = fiscal ? invoice({cartLine(vino, 2)}) : xReceipt({cartLine(vino, 2)});
        if (fiscal)
            request.settings = FakeArcaSetup::profile();
        // On the current account Carla owes the whole amount, so her balance goes from 0 to 242
        // and an annulment has a debt to bring back to 0.
        request.client = carla;
        request.paymentMethod = currentAccountMethod();
        const Sale stored = *f.complete(request).sale;
        // The list is read here, after the sale and before any annulment, because shownStock()
        // looks only at what products already holds.
        products.value();
        return stored;
    }

    // The result points into this fixture and must not outlive it. The permission check reads the
    // granted keys when it is called, so a key removed after the sale still counts.
    AnnulmentScreen on(std::function<void(const Sale &)> annulled = {})
    {
        AnnulmentScreen on;
        on.screen = &screen;
        on.hasPermission = [this](const QString &key) { return f.granted().contains(key); };
        on.sales = &f.service();
        on.products = &products;
        on.annulled = std::move(annulled);
        return on;
    }

    QList<Sale> notes()
    {
        // Credit notes are stored as sales too, so a count of all sales includes them and this
        // filter picks them out.
        QList<Sale> notes;
        for (const Sale &sale : f.all<Sale>())
            if (sale.isCreditNote())
                notes.append(sale);
        return notes;
    }
    // This is the stock in the list the screens hold, whereas f.stored() gives the stored product.
    // Comparing both shows that the list followed the annulment. The product must be in the held
    // list, since the position is used unchecked.
    double shownStock() { return products.held()->at(*products.positionOf(vino.id)).stock; }
};

} // namespace

// Each test builds its own AnnulmentFixture, so sales, balances, granted keys and ARCA scripts
// don't carry over from one row to the next.
class AnnulmentFlowsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // When this check fails, QtTest skips all the tests and reports the key infrastructure's error
    // once, instead of a failure in each test that bills.
    void initTestCase() { QVERIFY2(fakeArcaPki().isValid(), qPrintable(fakeArcaPki().error())); }
    void eachPathAnnulsOnce_data();
    void eachPathAnnulsOnce();
    void voucherOrNoticeIsToldInADialog_data();
    void voucherOrNoticeIsToldInADialog();
    void failuresOpenTheErrorDialog_data();
    void failuresOpenTheErrorDialog();
    void withoutCreditNotePermissionTheNoticeComesFirst();
    void refusedOrIgnoredAskNothingMore_data();
    void refusedOrIgnoredAskNothingMore();
    void historyReceiptOffersTheActions_data();
    void historyReceiptOffersTheActions();
    void profileReceiptOffersOnlyTheAnnulment();
};

void AnnulmentFlowsTest::eachPathAnnulsOnce_data()
{
    QTest::addColumn<bool>("profile");
    QTest::addColumn<bool>("fiscal");
    QTest::addColumn<bool>("electronic");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("snack");

    // The history tells the internal annulment and ARCA's note apart in its message, while the
    // client's profile uses one text for both.
    const QString internal = QStringLiteral("Venta anulada internamente. Stock restaurado.");
    const QString profileDone = QStringLiteral("Venta anulada correctamente.");
    QTest::newRow("history, X receipt") << false << false << false << "NC-X" << internal;
    QTest::newRow("profile, X receipt") << true << false << false << "NC-X" << profileDone;
    QTest::newRow("history, invoice, internal") << false << true << false << "NC-X" << internal;
    QTest::newRow("history, invoice, ARCA's note")
        << false << true << true << "NC-B"
        << "Nota de Crédito Electrónica emitida con éxito.";
    QTest::newRow("profile, invoice, ARCA's note") << true << true << true << "NC-B" << profileDone;
}

void AnnulmentFlowsTest::eachPathAnnulsOnce()
{
    QFETCH(bool, profile);
    QFETCH(bool, fiscal);
    QFETCH(bool, electronic);
    QFETCH(QString, letter);
    QFETCH(QString, snack);

    AnnulmentFixture a;
    const Sale sale = a.sale(fiscal);
    // Two units at 121 on an account that started at 0. This shows the debt exists before the
    // annulment has to remove it.
    QCOMPARE(a.f.stored(a.carla).balance, 242.0);
    // Counted after the sale, because an invoice asks for its own CAE. What is added later belongs
    // to the credit note alone.
    const int caeRequests = a.arca.caeRequests();

    QString question;
    // On an invoice, confirmButton asks ARCA for the note and internalButton makes the internal
    // one. On an X receipt confirmButton makes the internal note. So the row "history, invoice,
    // internal" answers annulFiscalDialog with internalButton and expects NC-X without a new CAE
    // request.
    onModal(fiscal ? QStringLiteral("annulFiscalDialog") : QStringLiteral("annulInternalDialog"),
            [&](QDialog *dialog) {
                question = bodyText(dialog);
                click(dialog, electronic ? QStringLiteral("confirmButton")
                              : fiscal   ? QStringLiteral("internalButton")
                                         : QStringLiteral("confirmButton"));
            });
    // The optional stays empty if the callback never runs, which the later comparison with 0.0
    // tells apart from a settled balance. The balance is read inside the callback to prove that it
    // was already restored when the screen was told.
    std::optional<double> balanceWhenShown;
    AnnulmentScreen on =
        a.on([&](const Sale &) { balanceWhenShown = a.f.stored(a.carla).balance; });
    // waitFor runs an event loop until the flow ends, and that loop lets the timers of onModal
    // answer the questions.
    QCoro::waitFor(profile ? annulSaleFromClientProfile(on, sale) : annulSaleFromHistory(on, sale));

    // Compared with !profile, this checks both ways: the history must mention the client's balance
    // and the profile must leave it out.
    if (!fiscal)
        QCOMPARE(question.contains(QStringLiteral("se restaurará el saldo del cliente")), !profile);
    QCOMPARE(a.notes().size(), 1);
    const Sale note = a.notes().first();
    // The note mirrors the sale with a negative total, -242 against 242, so the two cancel out.
    QCOMPARE(note.invoiceLetter, std::optional(letter));
    QCOMPARE(note.total, -242.0);
    QCOMPARE(a.arca.caeRequests(), caeRequests + (electronic ? 1 : 0));
    // The fake ARCA must have recorded the note as associated with the number of this very sale,
    // not merely have issued some note.
    if (electronic)
        QCOMPARE(a.arca.arca().associatedWith(1, 8, *note.invoiceNumber),
                 std::optional(FakeArca::ReceiptKey{1, 6, *sale.invoiceNumber}));
    // The original stays as it was, marked returned.
    const Sale original = *saleCollection(a.f.db()).get(sale.id);
    // The original is read again from the database, since the local copy was made before the
    // annulment.
    QVERIFY(original.isReturned);
    QCOMPARE(original.total, sale.total);
    QCOMPARE(original.invoiceLetter, sale.invoiceLetter);
    QCOMPARE(original.cae, sale.cae);
    // Balance, stock and the screen's products follow at once.
    QCOMPARE(balanceWhenShown, std::optional(0.0));
    // The sale took the stock from 5 to 3 and the note gives the two units back, once.
    QCOMPARE(a.f.stored(a.vino).stock, 5.0);
    QCOMPARE(a.shownStock(), 5.0);
    QCOMPARE(currentSnackBar(&a.screen)->text(), snack);
    QCOMPARE(currentSnackBar(&a.screen)->kind(), SnackKind::Success);
}

void AnnulmentFlowsTest::voucherOrNoticeIsToldInADialog_data()
{
    QTest::addColumn<bool>("profile");
    QTest::addColumn<QString>("paidWith");
    QTest::addColumn<QStringList>("shown");
    // The notice expected for a card coupon in the "settled" state. The dialog shows it as a
    // refund line, where the voucher rows show an amount instead.
    const QString settled = QStringLiteral(
        "El cupón de tarjeta ya fue acreditado: la devolución debe hacerla la procesadora de la "
        "tarjeta o hacerse por otro medio.");
    QTest::newRow("history, part paid with a voucher")
        << false << "voucher"
        << QStringList{QStringLiteral("Venta anulada internamente. Stock restaurado."),
                       QStringLiteral("Monto: $100.00")};
    QTest::newRow("profile, part paid with a voucher")
        << true << "voucher"
        << QStringList{QStringLiteral("Venta anulada correctamente."),
                       QStringLiteral("Monto: $100.00")};
    QTest::newRow("history, credited card coupon")
        << false << "card"
        << QStringList{QStringLiteral("Venta anulada internamente. Stock restaurado."), settled};
}

void AnnulmentFlowsTest::voucherOrNoticeIsToldInADialog()
{
    QFETCH(bool, profile);
    QFETCH(QString, paidWith);
    QFETCH(QStringList, shown);
    AnnulmentFixture a;
    SaleRequest request = xReceipt({cartLine(a.vino, 2)});
    request.client = a.carla;
    // The voucher pays 100 of the 242 and the current account takes the other 142. The annulment
    // then has to give the voucher's share back as a new voucher.
    if (paidWith == QLatin1String("voucher")) {
        request.paymentMethod = currentAccountMethod();
        request.appliedVoucherCodes = {a.f.voucher(QStringLiteral("VCH-1"), 100).code};
        request.vouchersAmount = 100;
    } else {
        // The coupon covers the full 242 and is already settled, which is what brings up the
        // notice about the card's processor.
        request.paymentMethod = QStringLiteral("Tarjeta Crédito");
        request.cardCoupon = couponOf(242, QStringLiteral("settled"));
    }
    const Sale sale = *a.f.complete(request).sale;

    // Both handlers are armed before the flow starts. Each one waits for its own dialog name, so
    // the second keeps polling while the question is open.
    onModal(QStringLiteral("annulInternalDialog"),
            [](QDialog *dialog) { click(dialog, QStringLiteral("confirmButton")); });
    QStringList texts;
    QString code;
    onModal(QStringLiteral("returnSuccess"), [&](QDialog *dialog) {
        // The heading comes first, then whichever of the two labels exists. The exact comparison
        // with the expected list therefore also fails when a voucher row shows a refund line or
        // the card row a voucher amount.
        texts << dialog->findChild<QLabel *>(QStringLiteral("refundHeading"))->text();
        for (const char *name : {"refundLine0", "voucherAmount"})
            if (auto *label = dialog->findChild<QLabel *>(QLatin1String(name)))
                texts << label->text();
        if (auto *label = dialog->findChild<QLabel *>(QStringLiteral("voucherCode")))
            code = label->text();
        click(dialog, QStringLiteral("closeButton"));
    });
    AnnulmentScreen on = a.on();
    QCoro::waitFor(profile ? annulSaleFromClientProfile(on, sale) : annulSaleFromHistory(on, sale));
    QCOMPARE(texts, shown);
    // A code is shown exactly when a voucher paid part of the sale. The card row must not produce
    // one.
    QCOMPARE(code.isEmpty(), paidWith != QLatin1String("voucher"));
    if (!code.isEmpty()) {
        // The code read from the dialog must lead to a stored voucher that is worth the full 100
        // and belongs to the client of the sale.
        const Voucher given =
            *filterVouchersByCode(voucherCollection(a.f.db()).query(), code).first();
        QCOMPARE(given.remainingAmount, 100.0);
        QCOMPARE(given.clientId, std::optional<qint64>(a.carla.id));
    }
    // The dialog has already told the result, so no snack bar may repeat it.
    QVERIFY(!currentSnackBar(&a.screen));
}

void AnnulmentFlowsTest::failuresOpenTheErrorDialog_data()
{
    QTest::addColumn<bool>("profile");
    QTest::addColumn<bool>("arcaRefuses");
    QTest::addColumn<QString>("title");

    // A refusal by ARCA has the same title on both paths. Only the failure of an already annulled
    // sale is titled differently by the history and the profile.
    const QString arcaTitle = QStringLiteral("No se pudo emitir la nota de crédito");
    QTest::newRow("history, ARCA refuses") << false << true << arcaTitle;
    QTest::newRow("profile, ARCA refuses") << true << true << arcaTitle;
    QTest::newRow("history, annulled before") << false << false << "Error al Anular";
    QTest::newRow("profile, annulled before") << true << false << "Error";
}

void AnnulmentFlowsTest::failuresOpenTheErrorDialog()
{
    QFETCH(bool, profile);
    QFETCH(bool, arcaRefuses);
    QFETCH(QString, title);

    AnnulmentFixture a;
    const Sale sale = a.sale(true);
    // The refusal is scripted after the sale, because the invoice needed a CAE of its own. In the
    // other case the note is made directly through the service, and the local sale still looks
    // annullable, so the flow asks its question before it fails.
    if (arcaRefuses)
        a.arca.arca().scriptCae(
            FakeCaeScript::refusal(QStringLiteral("R"), {{10013, QStringLiteral("Rechazado")}}));
    else // annulled on another path while this screen still shows the sale
        QVERIFY(QCoro::waitFor(a.f.service().createInternalCreditNote(sale.id)).sale);
    // Counted after the setup, so the note made there is included and only a further one would
    // change the number.
    const qsizetype sales = a.f.all<Sale>().size();

    onModal(QStringLiteral("annulFiscalDialog"), [&](QDialog *dialog) {
        click(dialog,
              arcaRefuses ? QStringLiteral("confirmButton") : QStringLiteral("internalButton"));
    });
    // The callback must stay silent on a failure. QFAIL leaves only the lambda, but it still marks
    // the test as failed.
    AnnulmentScreen on = a.on([](const Sale &) { QFAIL("no note was made"); });
    QCoro::waitFor(profile ? annulSaleFromClientProfile(on, sale) : annulSaleFromHistory(on, sale));

    // The error dialog is still open when the flow has ended, so it is looked up among the
    // screen's children rather than awaited with onModal.
    auto *dialog = a.screen.findChild<FiscalErrorDialog *>();
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), title);
    QCOMPARE(dialog->report().arcaFailure, arcaRefuses);
    if (arcaRefuses)
        QVERIFY(!dialog->report().panelText().isEmpty());
    else
        QCOMPARE(dialog->report().message, kAnnulled);
    // The progress dialog must be gone too, or it would stay behind the error.
    QVERIFY(!a.screen.findChild<QDialog *>(QStringLiteral("annulmentProgress")));
    QCOMPARE(a.f.all<Sale>().size(), sales);
    // After ARCA's refusal the two units stay sold, 5 - 2 = 3. In the other case the earlier note
    // had restored them, and the failed attempt must not add them again, which would give 7.
    QCOMPARE(a.f.stored(a.vino).stock, arcaRefuses ? 3.0 : 5.0);
    dialog->reject();
}

void AnnulmentFlowsTest::withoutCreditNotePermissionTheNoticeComesFirst()
{
    AnnulmentFixture a;
    a.f.granted().remove(QStringLiteral("billing.creditNote"));
    const Sale sale = a.sale(true);
    QStringList shown;
    // The handler for the choice is armed from inside the notice's handler, so its two seconds
    // start once the notice is answered. The list records the order in which the dialogs came.
    onModal(QStringLiteral("creditNotePermissionNotice"), [&](QDialog *dialog) {
        shown.append(dialog->objectName());
        click(dialog, QStringLiteral("confirmButton"));
        onModal(QStringLiteral("annulFiscalDialog"), [&](QDialog *choice) {
            shown.append(choice->objectName());
            // Without the key the choice still opens, but ARCA's note is disabled and the internal
            // one remains available.
            QVERIFY(
                !choice->findChild<QPushButton *>(QStringLiteral("confirmButton"))->isEnabled());
            click(choice, QStringLiteral("internalButton"));
        });
    });
    QCoro::waitFor(annulSaleFromHistory(a.on(), sale));
    QCOMPARE(shown, (QStringList{QStringLiteral("creditNotePermissionNotice"),
                                 QStringLiteral("annulFiscalDialog")}));
    QCOMPARE(a.notes().size(), 1);
    QCOMPARE(a.notes().first().invoiceLetter, std::optional(QStringLiteral("NC-X")));
}

void AnnulmentFlowsTest::refusedOrIgnoredAskNothingMore_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("dialog");

    // An empty dialog name means that the flow must end without any question, as for a sale that
    // is itself a credit note.
    QTest::newRow("without pos.refund") << "no refund"
                                        << "refundPermissionDialog";
    QTest::newRow("a credit note") << "credit note"
                                   << "";
    QTest::newRow("question cancelled") << "cancel"
                                        << "annulInternalDialog";
    QTest::newRow("screen closed while asking") << "screen closed"
                                                << "annulInternalDialog";
}

void AnnulmentFlowsTest::refusedOrIgnoredAskNothingMore()
{
    QFETCH(QString, situation);
    QFETCH(QString, dialog);

    AnnulmentFixture a;
    Sale sale = a.sale(false);
    if (situation == QLatin1String("no refund"))
        a.f.granted().remove(QStringLiteral("pos.refund"));
    // Only the local copy becomes a credit note. The stored sale keeps its letter, so notes() can
    // still be expected to be empty.
    if (situation == QLatin1String("credit note"))
        sale.invoiceLetter = QStringLiteral("NC-B");
    // This screen is separate from the fixture's, so a row can destroy it while the question is
    // open. The handler reads the dialog's name before the reset and doesn't touch the dialog
    // afterwards.
    auto screen = std::make_unique<QWidget>();
    screen->show();
    QStringList shown;
    const bool closeScreen = situation == QLatin1String("screen closed");
    if (!dialog.isEmpty())
        onModal(dialog, [&](QDialog *d) {
            shown.append(d->objectName());
            if (closeScreen)
                screen.reset();
            else
                d->reject();
        });
    AnnulmentScreen on = a.on();
    on.screen = screen.get();
    QCoro::waitFor(annulSaleFromHistory(on, sale));
    QCOMPARE(shown, dialog.isEmpty() ? QStringList() : QStringList{dialog});
    QVERIFY(a.notes().isEmpty());
    // The two units remain sold in every row: 5 - 2 = 3, with nothing given back.
    QCOMPARE(a.f.stored(a.vino).stock, 3.0);
}

void AnnulmentFlowsTest::historyReceiptOffersTheActions_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("mayRefund");
    QTest::addColumn<bool>("offered");

    // The actions need both the pos.refund key and a sale that is neither a credit note nor
    // returned. Each of the other rows breaks one of these conditions.
    QTest::newRow("a sale") << "sale" << true << true;
    QTest::newRow("without pos.refund") << "sale" << false << false;
    QTest::newRow("a credit note") << "note" << true << false;
    QTest::newRow("returned") << "returned" << true << false;
}

void AnnulmentFlowsTest::historyReceiptOffersTheActions()
{
    QFETCH(QString, kind);
    QFETCH(bool, mayRefund);
    QFETCH(bool, offered);

    AnnulmentFixture a;
    // The history screen is run with the shared instances of the shell state and the sales service
    // set. Both point to objects of this test, so they are cleared before it ends.
    ShellState state(a.f.db());
    ShellState::setInstance(&state);
    SalesService::setInstance(&a.f.service());
    Sale sale = a.sale(false);
    // The note is a real one made by the service, whereas the returned row only sets the flag on
    // the local copy that is handed to the screen.
    if (kind == QLatin1String("note"))
        sale = *QCoro::waitFor(a.f.service().createInternalCreditNote(sale.id)).sale;
    if (kind == QLatin1String("returned"))
        sale.isReturned = true;
    if (!mayRefund)
        a.f.granted().remove(QStringLiteral("pos.refund"));
    ReportPeriodState period;
    CurrentUserState nobody;
    PeriodSalesList sales(a.f.db(), period, nobody);
    SalesHistoryScreen screen(
        a.f.db(), sales, period, [&a](const QString &key) { return a.f.granted().contains(key); },
        &a.products);
    screen.show();

    bool exchange = false;
    bool annul = false;
    bool askedToAnnul = false;
    onModal(QStringLiteral("receiptDialog"), [&](QDialog *receipt) {
        // The found pointers become booleans, which record whether each button exists in the
        // receipt.
        exchange = receipt->findChild<QPushButton *>(QStringLiteral("exchangeButton"));
        annul = receipt->findChild<QPushButton *>(QStringLiteral("annulButton"));
        // With no annulment to start, the receipt must be closed here, or it would stay open and
        // the wait for no active modal dialog would time out.
        if (!annul) {
            receipt->reject();
            return;
        }
        // Armed before the click, since the click is what leads to the question.
        onModal(QStringLiteral("annulInternalDialog"), [&](QDialog *question) {
            askedToAnnul = true;
            click(question, QStringLiteral("confirmButton"));
        });
        click(receipt, QStringLiteral("annulButton"));
    });
    screen.handleHistoryAction(QStringLiteral("detail"), sale);
    // QTRY_COMPARE keeps processing events until the note is stored. The rows without actions skip
    // it, as the note row already has one and the others must make none.
    if (offered)
        QTRY_COMPARE(a.notes().size(), 1);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    // The shared pointers are cleared before the comparisons below, because a failing QCOMPARE
    // returns from the test at once.
    SalesService::setInstance(nullptr);
    ShellState::setInstance(nullptr);
    QCOMPARE(exchange, offered);
    QCOMPARE(annul, offered);
    QCOMPARE(askedToAnnul, offered);
}

void AnnulmentFlowsTest::profileReceiptOffersOnlyTheAnnulment()
{
    AnnulmentFixture a;
    const Sale sale = a.sale(false);
    // It starts as true so that the check for no exchange button fails if the receipt never opens.
    bool exchange = true;
    QString question;
    onModal(QStringLiteral("receiptDialog"), [&](QDialog *receipt) {
        exchange = receipt->findChild<QPushButton *>(QStringLiteral("exchangeButton"));
        onModal(QStringLiteral("annulInternalDialog"), [&](QDialog *asked) {
            question = bodyText(asked);
            click(asked, QStringLiteral("confirmButton"));
        });
        click(receipt, QStringLiteral("annulButton"));
    });
    openClientProfileReceipt(a.on(), FakeArcaSetup::profile(), sale);
    // The receipt call gives nothing to wait for here, so the note and then the snack bar are
    // awaited by retrying.
    QTRY_COMPARE(a.notes().size(), 1);
    QVERIFY(!exchange);
    QVERIFY(!question.contains(QStringLiteral("se restaurará el saldo del cliente")));
    QTRY_COMPARE(currentSnackBar(&a.screen)->text(),
                 QStringLiteral("Venta anulada correctamente."));
}

// The dialogs and screens are widgets, so the test needs the full QApplication that this macro
// creates.
QTEST_MAIN(AnnulmentFlowsTest)
#include "tst_annulment_flows.moc"
