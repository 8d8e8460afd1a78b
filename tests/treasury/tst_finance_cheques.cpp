// The hub's cheque portfolio: the strip, the filter, the cards, the status menu, new cheques.

#include "FinanceHubFixture.h"

#include "treasury/screens/finance/ChequeVocabulary.h"
#include "treasury/screens/finance/ChequesTab.h"
#include "treasury/screens/finance/NewChequeDialog.h"

#include "data/CheckRecordQueries.h"
#include "ui/ConfirmDialog.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>

namespace {

constexpr qint64 kDay = 86'400'000'000;

// Returns a cheque that is not stored yet, complete enough for a card; tests change single fields
// before storing it. Its id becomes usable only in the copy that the fixture's store() returns.
CheckRecord cheque(double amount, CheckStatus status, const QString &number = QStringLiteral("100"))
{
    CheckRecord c;
    c.amount = amount;
    c.bank = QStringLiteral("Galicia");
    c.checkNumber = number;
    c.issuerName = QStringLiteral("Ana");
    c.issueDate = TreasuryFixture::at(9, 0);
    c.paymentDate = TreasuryFixture::at(9, 0);
    c.status = status;
    return c;
}

// Picks the entry of the next popup menu, as a click would.
void onNextMenu(const QString &entry, QStringList *entries = nullptr, int tries = 100)
{
    // An open popup runs its own event loop and holds up the caller, so the choice must be queued
    // before the click that opens the menu. The lambda copies its arguments, so the entry may be a
    // temporary, but the list behind the pointer must outlive the timer.
    QTimer::singleShot(10, [=] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        // The menu may not be up yet, so the function queues itself again with one try fewer. With
        // 100 tries that makes 101 looks 10 ms apart, about a second; after that it gives up
        // silently and the caller's own checks must fail.
        if (!menu) {
            if (tries > 0)
                onNextMenu(entry, entries, tries - 1);
            return;
        }
        // The loop does not stop at the click, so the list still receives the entries below the
        // chosen one. The test that picks the first entry depends on this to see all five.
        for (QAction *action : menu->actions()) {
            // A disabled entry is marked, so comparing the list also checks that every entry can
            // be chosen.
            if (entries)
                *entries << action->text()
                                + (action->isEnabled() ? QString() : QStringLiteral(" (off)"));
            // actionGeometry() is in the menu's own coordinates, which is what mouseClick expects.
            if (action->text() == entry)
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        }
    });
}

} // namespace

// The tests work on three levels: plain functions such as chequeTaxText and chequeDateRange are
// called directly, dialogs are filled in through their named fields, and status changes go either
// through a card's menu or straight to ChequesTab::changeStatus. Cheques stored by a test appear
// on the cards only after the hub reloads, and a handler for a menu or dialog must be queued
// before the action that opens it. Results are checked in the stored record as well as on screen.
class TestFinanceCheques : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stripCountsEveryStatus();
    void taxBox_data();
    void taxBox();
    void cardLines();
    void newChequeAmount_data();
    void newChequeAmount();
    void newOwnChequeKeepsTheClientText();
    void defaultAndPickedDates();
    void dateRangeHoldsTheDefault_data();
    void dateRangeHoldsTheDefault();
    void everyStatusFollowsEveryOther();
    void statusMenuOffersAllFive();
    void transfer_data();
    void transfer();
    void transferredThenClearedKeepsTheSupplier();
    void statusOfAVanishedCheque();
    void deleteAsksFirst();
};

// The strip summarises the whole portfolio by status, while the filter chips act only on the list
// below it.
void TestFinanceCheques::stripCountsEveryStatus()
{
    FinanceHubFixture f;
    f.store(cheque(100, CheckStatus::InPortfolio));
    f.store(cheque(200, CheckStatus::InPortfolio));
    f.store(cheque(50, CheckStatus::TransferredToSupplier));
    refreshFinanceHub(f.treasury());
    f.open<ChequesTab>(FinanceHubTab::Cheques);
    // In the strip's order, transferred before bounced.
    auto *strip = f.driver().find<QScrollArea>(QStringLiteral("chequeStrip"))->widget();
    QStringList shown;
    for (int i = 0; i < strip->layout()->count(); ++i) {
        // Relies on the strip's layout holding nothing but cards: a spacer would give a null
        // widget here. Each caption is found through its card's own object name, so the names must
        // keep the "Caption" suffix.
        QWidget *card = strip->layout()->itemAt(i)->widget();
        shown << card->findChild<QLabel *>(card->objectName() + QStringLiteral("Caption"))->text();
    }
    QCOMPARE(shown, (QStringList{QStringLiteral("En Cartera"), QStringLiteral("Depositados"),
                                 QStringLiteral("Cobrados / Acreditados"),
                                 QStringLiteral("Entregados a Prov."), QStringLiteral("Rechazados"),
                                 QStringLiteral("Devueltos")}));

    // The filter does not change the strip; no bounced cheque gives the empty text.
    f.driver().click(QStringLiteral("chequeFilter_4"));
    QVERIFY(f.driver().find<QLabel>(QStringLiteral("chequesEmpty"))->isVisible());
    // The two cheques in the portfolio add up to 100 + 200 = 300 with a badge of 2, although the
    // chosen filter shows none of them.
    QCOMPARE(f.driver().find<QLabel>(QStringLiteral("chequeStrip0Value"))->text(),
             QStringLiteral("$300.00"));
    QCOMPARE(f.driver().find<QLabel>(QStringLiteral("chequeStrip0Badge"))->text(),
             QStringLiteral("2"));
    QCOMPARE(f.driver().find<QLabel>(QStringLiteral("chequeStrip3Value"))->text(),
             QStringLiteral("$50.00"));
    // A status without cheques hides its badge and does not show a zero.
    QVERIFY(!f.driver().find<QLabel>(QStringLiteral("chequeStrip4Badge"))->isVisible());
    f.driver().click(QStringLiteral("chequeFilter_0"));
    QCOMPARE(f.cardCount(QStringLiteral("chequesList")), 2);
    // Choosing the selected chip again leaves it selected.
    f.driver().click(QStringLiteral("chequeFilter_0"));
    // A checkable button would normally switch off on a second click; here that would leave the
    // list with no filter chosen.
    QVERIFY(f.driver().find<QPushButton>(QStringLiteral("chequeFilter_0"))->isChecked());
}

// All rows use a cheque of 1000. An empty text means that the card shows no tax box.
void TestFinanceCheques::taxBox_data()
{
    QTest::addColumn<std::optional<double>>("tax");
    QTest::addColumn<std::optional<double>>("rate");
    QTest::addColumn<std::optional<double>>("net");
    QTest::addColumn<QString>("box");
    const std::optional<double> none;
    QTest::newRow("no tax") << none << none << none << QString();
    // A stored tax of 0 counts as no tax, so it is not enough to test whether the field is set.
    QTest::newRow("tax 0") << std::optional(0.0) << none << none << QString();
    // With no rate stored the text falls back to 1.2%, and with no net stored it is worked out as
    // 1000 - 12 = 988.
    QTest::newRow("rate unset, net from the amount")
        << std::optional(12.0) << none << none
        << QStringLiteral("Impuesto (1.2%): -$12.00 | Neto: $988.00");
    // The rate is held as a percentage, 3.0 for 3%, and is only printed: the tax itself comes from
    // its own field, and 1000 - 30 gives 970.
    QTest::newRow("whole rate") << std::optional(30.0) << std::optional(3.0) << none
                                << QStringLiteral("Impuesto (3.0%): -$30.00 | Neto: $970.00");
    // A stored net wins over the calculation, so this shows 990 and not 988.
    QTest::newRow("net stored") << std::optional(12.0) << none << std::optional(990.0)
                                << QStringLiteral("Impuesto (1.2%): -$12.00 | Neto: $990.00");
}

// Works on an unsaved record, since the text depends only on the cheque's own fields.
void TestFinanceCheques::taxBox()
{
    QFETCH(std::optional<double>, tax);
    QFETCH(std::optional<double>, rate);
    QFETCH(std::optional<double>, net);
    CheckRecord c = cheque(1000, CheckStatus::InPortfolio);
    c.taxAmount = tax;
    c.taxRate = rate;
    c.netAmount = net;
    QTEST(chequeTaxText(c), "box");
}

// Compares the whole card as one string, so any line added, dropped or moved makes this fail.
void TestFinanceCheques::cardLines()
{
    FinanceHubFixture f;
    CheckRecord c = cheque(1000, CheckStatus::InPortfolio);
    c.issuerCuit = QStringLiteral("20-1");
    c.clientName = QStringLiteral("Beto");
    // Notes that are set but empty must not produce a line; the expected text has none.
    c.notes = QStringLiteral("");
    // Only the tax is set, so the 1.2% and the net of 988 in the expected text come from the
    // fallbacks.
    c.taxAmount = 12;
    // Day and month differ and both are below ten, so the date shows the day first and the padding
    // with zeros: 05/03/2025.
    c.paymentDate = DateTime::fromLocal(2025, 3, 5, 10, 0);
    f.store(c);
    refreshFinanceHub(f.treasury());
    f.open<ChequesTab>(FinanceHubTab::Cheques);
    QCOMPARE(f.cardText(QStringLiteral("chequesList"), 0),
             QStringLiteral(
                 "EN CARTERA\nDE TERCEROS\nGalicia - N° 100\nEmisor / Titular: Ana (20-1)\n"
                 "Recibido de Cliente: Beto\nImpuesto (1.2%): -$12.00 | Neto: $988.00\n$1000.00\n"
                 "Fecha Cobro/Vto: 05/03/2025\nCambiar Estado\nEliminar Cheque"));
    // One pixel below the 900 that the wide layout needs, which shortens the caption of the date.
    f.hub().resize(899, 700);
    QCoreApplication::processEvents();
    // The line breaks on both sides make sure that this is the whole line and not part of a longer
    // one.
    QVERIFY(f.cardText(QStringLiteral("chequesList"), 0)
                .contains(QStringLiteral("\nFecha Cobro: 05/03/2025\n")));
}

// The stored column doubles as the verdict: above zero it is the expected amount, and 0 means that
// nothing may be saved. Amounts follow the same reading as payments, so "1.500,50" is 1500.5 and
// "1.50,50" is refused.
void TestFinanceCheques::newChequeAmount_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("number");
    QTest::addColumn<double>("stored"); // 0: refused
    // The blanks around the number are deliberate: the cheque must be stored with "77".
    QTest::newRow("decimal comma") << QStringLiteral("1500,50") << QStringLiteral(" 77 ") << 1500.5;
    QTest::newRow("grouping") << QStringLiteral("1.500,50") << QStringLiteral("77") << 1500.5;
    QTest::newRow("broken grouping") << QStringLiteral("1.50,50") << QStringLiteral("77") << 0.0;
    QTest::newRow("zero") << QStringLiteral("0") << QStringLiteral("77") << 0.0;
    QTest::newRow("negative") << QStringLiteral("-3") << QStringLiteral("77") << 0.0;
    // The amount is valid here, so the blank number alone must stop the save.
    QTest::newRow("blank number") << QStringLiteral("10") << QStringLiteral("   ") << 0.0;
}

// Fills in the required fields, saves, and notes the errors while the dialog still exists. The
// checks after the click then cover both outcomes.
void TestFinanceCheques::newChequeAmount()
{
    QFETCH(QString, typed);
    QFETCH(QString, number);
    QFETCH(double, stored);
    FinanceHubFixture f;
    f.open<ChequesTab>(FinanceHubTab::Cheques);
    QString amountError, numberError;
    onNextDialog<NewChequeDialog>([&](NewChequeDialog *dialog) {
        WidgetDriver d(dialog);
        d.input(QStringLiteral("chequeNumber"))->setText(number);
        d.input(QStringLiteral("chequeBank"))->setText(QStringLiteral("Galicia"));
        d.input(QStringLiteral("chequeIssuer"))->setText(QStringLiteral("Ana"));
        d.input(QStringLiteral("chequeAmount"))->setText(typed);
        d.click(QStringLiteral("chequeSave"));
        // A hidden label counts as no error, whatever text it still holds.
        auto shown = [&](const QString &name) {
            auto *label = d.find<QLabel>(name);
            return label->isVisible() ? label->text() : QString();
        };
        amountError = shown(QStringLiteral("chequeAmountError"));
        numberError = shown(QStringLiteral("chequeNumberError"));
        // A saved cheque has already closed the dialog; after a refusal the test must close it
        // itself.
        if (dialog->isVisible())
            dialog->reject();
    });
    f.driver().click(QStringLiteral("newChequeButton"));
    const QList<CheckRecord> cheques = checkRecordCollection(f.db()).query().all();
    QCOMPARE(cheques.size(), stored > 0 ? 1 : 0);
    // The amount error is expected only when the amount is the reason for the refusal. In the row
    // with the blank number 10 is valid, so only the number's error may show.
    QCOMPARE(amountError, stored > 0 || number.trimmed().isEmpty()
                              ? QString()
                              : QStringLiteral("Ingrese un importe válido"));
    QCOMPARE(numberError, number.trimmed().isEmpty() ? QStringLiteral("Requerido") : QString());
    if (stored > 0) {
        QCOMPARE(cheques.first().amount, stored);
        QCOMPARE(cheques.first().checkNumber, QStringLiteral("77"));
        QCOMPARE(cheques.first().status, CheckStatus::InPortfolio);
        // Fields left empty in the dialog must be stored as unset, not as empty strings or zero.
        QVERIFY(!cheques.first().taxAmount && !cheques.first().clientName
                && !cheques.first().issuerCuit);
        QCOMPARE(f.driver().snackText(),
                 QStringLiteral("Cheque registrado exitosamente en cartera"));
        // The new card must appear without a refresh from the test.
        QCOMPARE(f.cardCount(QStringLiteral("chequesList")), 1);
    }
}

// Switching to an own cheque hides the client field but does not clear it; the hidden text is
// still saved, trimmed from "  Beto " to "Beto".
void TestFinanceCheques::newOwnChequeKeepsTheClientText()
{
    FinanceHubFixture f;
    f.open<ChequesTab>(FinanceHubTab::Cheques);
    onNextDialog<NewChequeDialog>([&](NewChequeDialog *dialog) {
        WidgetDriver d(dialog);
        d.input(QStringLiteral("chequeNumber"))->setText(QStringLiteral("5"));
        d.input(QStringLiteral("chequeBank"))->setText(QStringLiteral("Nación"));
        d.input(QStringLiteral("chequeIssuer"))->setText(QStringLiteral("Nosotros"));
        d.input(QStringLiteral("chequeAmount"))->setText(QStringLiteral("10"));
        // Typed before the switch to an own cheque, because afterwards the field is no longer
        // visible.
        d.input(QStringLiteral("chequeClient"))->setText(QStringLiteral("  Beto "));
        d.find<QRadioButton>(QStringLiteral("chequeOwn"))->click();
        QVERIFY(!d.input(QStringLiteral("chequeClient"))->isVisible());
        d.click(QStringLiteral("chequeSave"));
    });
    f.driver().click(QStringLiteral("newChequeButton"));
    // value(0) gives a default record if nothing was saved, so a failed save ends in a failed
    // comparison and not in an access beyond the list.
    const CheckRecord saved = checkRecordCollection(f.db()).query().all().value(0);
    QCOMPARE(saved.checkType, CheckType::Own);
    QCOMPARE(saved.clientName, QStringLiteral("Beto"));
}

// The expected dates rest on the fixture's clock standing at 10 June 2026, 15:00: thirty days
// later is 10 July at the same hour.
void TestFinanceCheques::defaultAndPickedDates()
{
    FinanceHubFixture f;
    NewChequeDialog dialog(f.treasury().financeRepository(), &f.hub());
    // 30 days after the opening, at the same time of day.
    QCOMPARE(dialog.paymentDate(), DateTime::fromLocal(2026, 7, 10, 15, 0));
    QCOMPARE(dialog.findChild<QPushButton *>(QStringLiteral("chequeDateTile"))->text(),
             QStringLiteral("10/07/2026"));
    // The picker must open on the date the tile shows, and its limits are those of chequeDateRange
    // for the fixture's day: from 2020 up to five years ahead.
    onNextDialog<ChequeDatePicker>([](ChequeDatePicker *picker) {
        auto *calendar = picker->findChild<QCalendarWidget *>();
        QCOMPARE(calendar->selectedDate(), QDate(2026, 7, 10));
        QCOMPARE(calendar->minimumDate(), QDate(2020, 1, 1));
        QCOMPARE(calendar->maximumDate(), QDate(2031, 6, 10));
        calendar->setSelectedDate(QDate(2026, 8, 1));
        picker->accept();
    });
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("chequeDateTile")),
                      Qt::LeftButton);
    // A picked day has no time of day; cancelling keeps it.
    QCOMPARE(dialog.paymentDate(), DateTime::fromLocal(2026, 8, 1));
    // The second picker is cancelled, so the date picked before must survive unchanged.
    onNextDialog<ChequeDatePicker>([](ChequeDatePicker *picker) { picker->reject(); });
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("chequeDateTile")),
                      Qt::LeftButton);
    QCOMPARE(dialog.paymentDate(), DateTime::fromLocal(2026, 8, 1));
}

// The last day is five years after today, but not earlier than 1 January 2030: from 2021 five
// years would reach only 2026, so the fixed day applies.
void TestFinanceCheques::dateRangeHoldsTheDefault_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QDate>("last");
    QTest::newRow("2026") << QDate(2026, 6, 10) << QDate(2031, 6, 10);
    // Thirty days after 15 December 2029 is 14 January 2030. A range that always ended on 1
    // January 2030 would shut out the default date.
    QTest::newRow("December 2029") << QDate(2029, 12, 15) << QDate(2034, 12, 15);
    QTest::newRow("early years") << QDate(2021, 1, 1) << QDate(2030, 1, 1);
}

void TestFinanceCheques::dateRangeHoldsTheDefault()
{
    QFETCH(QDate, today);
    const auto [first, last] = chequeDateRange(today);
    QCOMPARE(first, QDate(2020, 1, 1));
    QTEST(last, "last");
    // The rule that ties the range to the dialog: the default payment date, thirty days ahead,
    // must be one that the picker can offer.
    QVERIFY(today.addDays(30) <= last);
}

// No transition is forbidden, not even from a status to itself. changeStatus is called directly,
// since the card's menu does not offer every status.
void TestFinanceCheques::everyStatusFollowsEveryOther()
{
    FinanceHubFixture f;
    auto *tab = f.open<ChequesTab>(FinanceHubTab::Cheques);
    int transitions = 0;
    // The casts need the statuses to be numbered from 0 without gaps up to the member count.
    for (int from = 0; from < kCheckStatusMemberCount; ++from) {
        for (int to = 0; to < kCheckStatusMemberCount; ++to) {
            const CheckRecord c = f.store(cheque(10, CheckStatus(from)));
            // Moves the clock on by one second, so each change has its own time. The exact
            // comparison with now() below works only because the clock stands still in between.
            f.clock().advanceMicroseconds(1'000'000);
            // Only a transfer asks for a recipient, so the handler is queued for that status
            // alone; otherwise it would be left waiting for a dialog that never opens.
            if (CheckStatus(to) == CheckStatus::TransferredToSupplier)
                onNextDialog<ConfirmDialog>([](ConfirmDialog *dialog) {
                    dialog->findChild<QLineEdit *>(QStringLiteral("chequeRecipient"))
                        ->setText(QStringLiteral("Luz"));
                    dialog->confirmButton()->click();
                });
            tab->changeStatus(c, CheckStatus(to));
            const CheckRecord after = *checkRecordCollection(f.db()).get(c.id);
            QCOMPARE(after.status, CheckStatus(to));
            QCOMPARE(after.statusUpdatedAt, DateTime::now());
            ++transitions;
        }
    }
    // Six statuses give 6 x 6 = 36 pairs. A seventh would give 49, so this fails as a reminder to
    // look at the new transitions.
    QCOMPARE(transitions, 36);
}

// The menu offers five of the six statuses; returned cheques have a tile in the strip but no entry
// here. The cheque's current status, bounced, is offered too and is not disabled.
void TestFinanceCheques::statusMenuOffersAllFive()
{
    FinanceHubFixture f;
    const CheckRecord c = f.store(cheque(10, CheckStatus::Bounced));
    refreshFinanceHub(f.treasury());
    f.open<ChequesTab>(FinanceHubTab::Cheques);
    QStringList entries;
    // Picking the first entry also shows that the whole list is collected even when the choice is
    // made at once.
    onNextMenu(QStringLiteral("En Cartera"), &entries);
    f.clickCard(QStringLiteral("chequesList"), 0, QStringLiteral("status"));
    QCOMPARE(entries,
             (QStringList{QStringLiteral("En Cartera"), QStringLiteral("Depositado en Banco"),
                          QStringLiteral("Cobrado / Acreditado"),
                          QStringLiteral("Entregado a Proveedor"),
                          QStringLiteral("Rechazado (Sin Fondos)")}));
    QCOMPARE(checkRecordCollection(f.db()).get(c.id)->status, CheckStatus::InPortfolio);
    QVERIFY(
        f.cardText(QStringLiteral("chequesList"), 0).startsWith(QStringLiteral("EN CARTERA\n")));
}

// The name is trimmed before it is judged, so blanks alone count as no name: confirming them must
// change nothing, just like cancelling.
void TestFinanceCheques::transfer_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<bool>("changed");
    QTest::newRow("named") << QStringLiteral("  Luz SA ") << true << true;
    QTest::newRow("blank") << QStringLiteral("   ") << true << false;
    QTest::newRow("cancelled") << QStringLiteral("Luz SA") << false << false;
}

// Goes the whole way from the card through the menu to the recipient dialog. When nothing changes,
// the status, the recipient, the supplier id and the time of change must all stay as they were.
void TestFinanceCheques::transfer()
{
    QFETCH(QString, name);
    QFETCH(bool, confirm);
    QFETCH(bool, changed);
    FinanceHubFixture f;
    CheckRecord c = cheque(10, CheckStatus::InPortfolio);
    // The id is set beforehand to show that a transfer clears it: the recipient is typed as free
    // text, and an older id next to it could point to another supplier.
    c.supplierId = 7;
    c = f.store(c);
    refreshFinanceHub(f.treasury());
    f.open<ChequesTab>(FinanceHubTab::Cheques);
    // Both handlers are queued before the click, because the menu and the dialog it leads to open
    // one after the other within it.
    onNextMenu(QStringLiteral("Entregado a Proveedor"));
    onNextDialog<ConfirmDialog>([&](ConfirmDialog *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Entregar Cheque a Proveedor"));
        dialog->findChild<QLineEdit *>(QStringLiteral("chequeRecipient"))->setText(name);
        (confirm ? dialog->confirmButton() : dialog->cancelButton())->click();
    });
    f.clickCard(QStringLiteral("chequesList"), 0, QStringLiteral("status"));
    const CheckRecord after = *checkRecordCollection(f.db()).get(c.id);
    QCOMPARE(after.status, changed ? CheckStatus::TransferredToSupplier : CheckStatus::InPortfolio);
    QCOMPARE(after.recipientSupplierName,
             changed ? std::optional(QStringLiteral("Luz SA")) : std::nullopt);
    QCOMPARE(after.supplierId, changed ? std::nullopt : std::optional<qint64>(7));
    // The time of change was never set, so it must still be empty after a blank or cancelled
    // transfer.
    QCOMPARE(after.statusUpdatedAt.has_value(), changed);
}

// The recipient must outlast the next status change, so that the card still tells who was given
// the cheque.
void TestFinanceCheques::transferredThenClearedKeepsTheSupplier()
{
    FinanceHubFixture f;
    auto *tab = f.open<ChequesTab>(FinanceHubTab::Cheques);
    const CheckRecord c = f.store(cheque(10, CheckStatus::InPortfolio));
    onNextDialog<ConfirmDialog>([](ConfirmDialog *dialog) {
        dialog->findChild<QLineEdit *>(QStringLiteral("chequeRecipient"))
            ->setText(QStringLiteral("Luz SA"));
        dialog->confirmButton()->click();
    });
    tab->changeStatus(c, CheckStatus::TransferredToSupplier);
    // The record passed here is the copy from before the transfer, without a recipient. The name
    // survives only if the change is applied to the stored cheque and this older copy is not
    // written back.
    tab->changeStatus(c, CheckStatus::Cleared);
    QCOMPARE(checkRecordCollection(f.db()).get(c.id)->recipientSupplierName,
             QStringLiteral("Luz SA"));
    // The line is shown because a recipient is stored; the status by now is cleared, not
    // transferred.
    QVERIFY(f.cardText(QStringLiteral("chequesList"), 0)
                .contains(QStringLiteral("\nEntregado a Proveedor: Luz SA\n")));
}

// The cheque was never stored, which stands for one deleted while its card was still on screen.
void TestFinanceCheques::statusOfAVanishedCheque()
{
    FinanceHubFixture f;
    auto *tab = f.open<ChequesTab>(FinanceHubTab::Cheques);
    CheckRecord gone = cheque(10, CheckStatus::InPortfolio);
    gone.id = 999;
    tab->changeStatus(gone, CheckStatus::Deposited);
    QCOMPARE(f.driver().snackText(), QStringLiteral("El cheque ya no existe."));
    QCOMPARE(f.driver().snackKind(), SnackKind::Error);
    // The change must not create the missing cheque as a side effect.
    QCOMPARE(checkRecordCollection(f.db()).query().all().size(), 0);
}

// Runs the deletion twice on the same cheque: cancelled, which keeps it, and then confirmed, which
// removes it.
void TestFinanceCheques::deleteAsksFirst()
{
    FinanceHubFixture f;
    f.store(cheque(10, CheckStatus::InPortfolio, QStringLiteral("4711")));
    refreshFinanceHub(f.treasury());
    f.open<ChequesTab>(FinanceHubTab::Cheques);
    QString question;
    onNextDialog<ConfirmDialog>([&](ConfirmDialog *dialog) {
        // Takes the last label in the dialog as the question, so a label added after it would
        // break this lookup.
        question = dialog->findChildren<QLabel *>().last()->text();
        dialog->cancelButton()->click();
    });
    f.clickCard(QStringLiteral("chequesList"), 0, QStringLiteral("delete"));
    QCOMPARE(question, QStringLiteral("¿Deseás eliminar el cheque N° 4711 del Galicia?"));
    QCOMPARE(checkRecordCollection(f.db()).query().all().size(), 1);
    onNextDialog<ConfirmDialog>([](ConfirmDialog *dialog) { dialog->confirmButton()->click(); });
    f.clickCard(QStringLiteral("chequesList"), 0, QStringLiteral("delete"));
    QCOMPARE(checkRecordCollection(f.db()).query().all().size(), 0);
    QVERIFY(f.driver().find<QLabel>(QStringLiteral("chequesEmpty"))->isVisible());
    // A deletion is not announced: the card disappears and no notice is shown.
    QVERIFY(f.driver().snackText().isEmpty());
}

QTEST_MAIN(TestFinanceCheques)
#include "tst_finance_cheques.moc"
