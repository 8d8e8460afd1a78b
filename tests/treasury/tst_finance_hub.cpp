// The finance hub's frame: its place in the shell, its tabs, the layout flag and the refresh.

#include "TreasuryFixture.h"

#include "support/RecordingSettingsAssist.h"

#include "treasury/finance/FinanceHubState.h"
#include "treasury/screens/finance/AgendaTab.h"
#include "treasury/screens/finance/FinanceHubPage.h"
#include "treasury/screens/finance/FinanceHubScreen.h"
#include "treasury/screens/finance/HubWidgets.h"

#include "shell/ShellPages.h"
#include "ui/ChangeCounter.h"

#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QListView>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

// Each test builds its own fixture, then the hub state over the fixture's treasury, then the
// screen over that state. Locals are destroyed in reverse order, so the screen goes before the
// state and the state before the treasury it reads; keep the declarations in that order.
class TestFinanceHub : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after each test and each data row. Tab factories and shell pages are registered for the
    // whole process, and the factory in tabsFromFactoriesOrTitled holds a reference to a local
    // counter, so it must not outlive that test.
    void cleanup()
    {
        clearFinanceHubTabs();
        ShellPageRegistry::instance().clear();
    }
    void wideLayout_data();
    void wideLayout();
    void registeredAsTrackingModule();
    void tabsFromFactoriesOrTitled();
    void guidedTour();
    void refreshReloadsTheListsAndFigures();
    void agendaCardTexts_data();
    void agendaCardTexts();
    void agendaFollowsTheProjection();
    void selectedChipFitsItsBoldText_data();
    void selectedChipFitsItsBoldText();
};

// "MMMM WWWW" is short but made of the widest letters, so a width worked out from the number of
// characters would not pass.
void TestFinanceHub::selectedChipFitsItsBoldText_data()
{
    QTest::addColumn<QString>("label");
    QTest::newRow("short") << "Todos";
    QTest::newRow("long") << "Pendientes de Acreditación (12)";
    QTest::newRow("wide letters") << "MMMM WWWW";
}

// Bold text is usually wider than regular text, so a chip sized for its unselected look would cut
// its label once selected. The test covers the chip selected at the start, one selected by a click
// and one whose label grows.
void TestFinanceHub::selectedChipFitsItsBoldText()
{
    QFETCH(QString, label);
    // Both chips carry the same label, so the row's text is tried on the chip that starts selected
    // and on the one clicked later.
    HubFilterChips chips(QStringLiteral("chips"),
                         {{QStringLiteral("all"), label}, {QStringLiteral("other"), label}},
                         QStringLiteral("all"));
    // Wide enough that the layout has no reason to squeeze the chips, which would hide what width
    // they ask for.
    chips.resize(900, 60);
    chips.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chips));
    // Measures with bold forced on, whatever the chip's present font is. The 30 is both sides
    // together: 2 × (14 + 1).
    const auto fitsBold = [](QPushButton *chip) {
        QFont bold = chip->font();
        bold.setBold(true);
        // 14 px of padding and a 1 px border on each side.
        return chip->width() >= QFontMetrics(bold).horizontalAdvance(chip->text()) + 30;
    };
    QVERIFY(fitsBold(chips.chip(QStringLiteral("all"))));
    QTest::mouseClick(chips.chip(QStringLiteral("other")), Qt::LeftButton);
    // Lets layout requests posted by the click be handled before the width is read.
    QCoreApplication::processEvents();
    QVERIFY(fitsBold(chips.chip(QStringLiteral("other"))));
    // A count that changes the label keeps the chip wide enough.
    chips.setLabel(QStringLiteral("other"), label + QStringLiteral(" (1234)"));
    QCoreApplication::processEvents();
    QVERIFY(fitsBold(chips.chip(QStringLiteral("other"))));
}

// Both limits are inclusive: 900 by 550 is just wide enough. Each of the other rows misses one
// limit by a single pixel and clears the other with ease, so neither dimension can make up for the
// other.
void TestFinanceHub::wideLayout_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<bool>("wide");
    QTest::newRow("900 x 550") << QSize(900, 550) << true;
    QTest::newRow("899 wide") << QSize(899, 800) << false;
    QTest::newRow("549 high") << QSize(1400, 549) << false;
}

// Checks the rule on its own and then the screen that applies it, because the screen has to pick
// up its real size once it is shown.
void TestFinanceHub::wideLayout()
{
    QFETCH(QSize, window);
    QTEST(hubWideLayout(window), "wide");

    TreasuryFixture fixture;
    FinanceHubState state(fixture.treasury());
    ChangeCounter changes;
    FinanceHubScreen hub({fixture.shell(), changes, [](int) {}}, state);
    hub.resize(window);
    hub.show();
    QVERIFY(QTest::qWaitForWindowExposed(&hub));
    QTEST(hub.wideLayout(), "wide");
}

void TestFinanceHub::registeredAsTrackingModule()
{
    TreasuryFixture fixture;
    FinanceHubState state(fixture.treasury());
    // The page's create function is given the shell context and a parent but no hub state, so the
    // state has to be set as the instance before create is called.
    FinanceHubState::setInstance(&state);
    registerFinanceHubPage();
    const ShellPage *page = ShellPageRegistry::instance().find(TrackingModule);
    QVERIFY(page);
    QCOMPARE(page->viewKey, QStringLiteral("tracking.view"));
    ChangeCounter changes;
    // Created without a parent, so the unique_ptr is the sole owner and deletes the screen at the
    // end of the test.
    std::unique_ptr<QWidget> widget(page->create({fixture.shell(), changes, [](int) {}}, nullptr));
    // The instance points at a local and must be cleared before that goes away. The screen goes on
    // using the state it was built with, as the address comparison below confirms.
    FinanceHubState::setInstance(nullptr);
    auto *hub = qobject_cast<FinanceHubScreen *>(widget.get());
    QVERIFY(hub);
    QCOMPARE(&hub->state(), &state);
    QCOMPARE(widget->findChild<QLabel *>(QStringLiteral("pageTitle"))->text(),
             QStringLiteral("Seguimientos Financieros"));
}

// Covers the labels and their order, the delayed building of a page, and what a tab shows when no
// factory was registered for it.
void TestFinanceHub::tabsFromFactoriesOrTitled()
{
    TreasuryFixture fixture;
    FinanceHubState state(fixture.treasury());
    int historiesBuilt = 0;
    // The label is created with the parent it is handed, so Qt deletes it along with the tab.
    registerFinanceHubTab(FinanceHubTab::SalesHistory,
                          [&historiesBuilt](const ShellPageContext &, QWidget *parent) {
                              ++historiesBuilt;
                              auto *page = new QLabel(QStringLiteral("historial"), parent);
                              page->setObjectName(QStringLiteral("historyPage"));
                              return page;
                          });
    ChangeCounter changes;
    FinanceHubScreen hub({fixture.shell(), changes, [](int) {}}, state);
    hub.show();
    auto *tabs = hub.findChild<QTabWidget *>(QStringLiteral("financeTabs"));
    const QStringList expected
        = {QStringLiteral("Ctas. Ctes. Clientes"), QStringLiteral("Ctas. a Pagar"),
           QStringLiteral("Cheques"), QStringLiteral("Tarjetas & Cupones"),
           QStringLiteral("Comprobantes y NC"), QStringLiteral("Control Impositivo e IVA"),
           QStringLiteral("Gastos Operativos"), QStringLiteral("Agenda de Pagos / Cobros")};
    QStringList labels;
    // QTabWidget takes a single "&" as the mark of a shortcut key, so a visible one is stored
    // doubled. "Tarjetas && Cupones" is turned back into "Tarjetas & Cupones" before comparing.
    for (int i = 0; i < tabs->count(); ++i)
        labels << tabs->tabText(i).replace(QStringLiteral("&&"), QStringLiteral("&"));
    QCOMPARE(labels, expected);

    // Built when first shown, once.
    QCOMPARE(historiesBuilt, 0);
    // Leaving the tab and coming back must reuse the page: three calls to showTab, one page built.
    hub.showTab(FinanceHubTab::SalesHistory);
    hub.showTab(FinanceHubTab::VatReport);
    hub.showTab(FinanceHubTab::SalesHistory);
    QCOMPARE(historiesBuilt, 1);
    // Index 4 is "Comprobantes y NC" in the list above and stands for SalesHistory. The label
    // counts as visible because the hub is shown and this tab is the current one.
    QVERIFY(tabs->widget(4)->findChild<QLabel *>(QStringLiteral("historyPage"))->isVisible());
    // Without a factory: the tab's title.
    QCOMPARE(tabs->widget(5)->findChild<QLabel *>(QStringLiteral("financeTabTitle"))->text(),
             QStringLiteral("Control Impositivo e IVA"));
}

void TestFinanceHub::guidedTour()
{
    TreasuryFixture fixture;
    FinanceHubState state(fixture.treasury());
    // Has to exist before the screen: the tour is scheduled while the screen is being constructed,
    // and is checked here without the hub ever being shown.
    RecordingSettingsAssist assist;
    ChangeCounter changes;
    FinanceHubScreen hub({fixture.shell(), changes, [](int) {}}, state);
    QCOMPARE(assist.scheduled,
             QStringList{QStringLiteral("seguimientos:financeTabsHighlight,newChequeHighlight")});
    auto *bar = hub.findChild<QTabWidget *>(QStringLiteral("financeTabs"))->tabBar();
    QCOMPARE(bar->property("guideKey").toString(), QStringLiteral("financeTabsHighlight"));
    QCOMPARE(bar->property("guideText").toString(),
             QStringLiteral(
                 "Navegá entre cuentas corrientes, cheques, tarjetas, comprobantes, IVA, gastos y "
                 "agenda de pagos."));
    // The cheque button belongs to a page that is built when its tab is first opened, so it is
    // looked up after this call.
    hub.showTab(FinanceHubTab::Cheques);
    auto *newCheque = hub.findChild<QPushButton *>(QStringLiteral("newChequeButton"));
    QCOMPARE(newCheque->property("guideKey").toString(), QStringLiteral("newChequeHighlight"));
    QVERIFY(newCheque->property("guideText")
                .toString()
                .startsWith(QStringLiteral("Registrá un cheque nuevo")));
}

void TestFinanceHub::refreshReloadsTheListsAndFigures()
{
    TreasuryFixture fixture;
    FinanceHubState state(fixture.treasury());
    ChangeCounter changes;
    FinanceHubScreen hub({fixture.shell(), changes, [](int) {}}, state);
    // These first reads leave empty figures in the holders, without which the check for stale
    // figures below would prove nothing.
    QCOMPARE(state.cashflowProjection().value().entries.size(), 0);
    QCOMPARE(state.cardCouponSummary().value().pendingCount, 0);

    // A coupon stored behind the repository's back shows after "Actualizar Datos".
    CardTransaction coupon = initCardTransaction();
    coupon.cardBrand = QStringLiteral("Visa");
    coupon.cardType = QStringLiteral("Débito");
    coupon.grossAmount = 100;
    coupon.netAmount = 97;
    coupon.transactionDate = TreasuryFixture::at(10, 0);
    coupon.estimatedSettlementDate = TreasuryFixture::at(10, 0);
    fixture.store(coupon);
    // Still 0, because storing through the fixture tells no holder that anything changed.
    QCOMPARE(state.cardCouponSummary().value().pendingCount, 0);

    QList<QSignalSpy *> spies;
    TreasuryState &t = fixture.treasury();
    // These are the lists and shift figures that the button must reload. A list added to the
    // refresh should be added here too.
    for (StateHolderBase *holder : std::initializer_list<StateHolderBase *>{
             &t.cheques(), &t.cardTransactions(), &t.clientDebts(), &t.supplierDebts(),
             &t.duePurchaseOrders(), &t.expenses(), &t.cashSession(), &t.shiftTotals()})
        spies << new QSignalSpy(holder, &StateHolderBase::changed);
    auto *refresh = hub.findChild<QToolButton *>(QStringLiteral("refreshFinanceHub"));
    QCOMPARE(refresh->toolTip(), QStringLiteral("Actualizar Datos"));
    refresh->click();
    // At least one signal is asked for, not exactly one, since a holder may report more than one
    // change during a reload.
    for (QSignalSpy *spy : spies)
        QVERIFY(spy->count() >= 1);
    // The spies were created with new and have no parent, so they are deleted by hand.
    qDeleteAll(spies);
    QCOMPARE(state.cardCouponSummary().value().pendingNet, 97.0);
    QCOMPARE(state.cashflowProjection().value().totalIncoming, 97.0);
}

// The sign comes from the income flag while the amount itself is positive: 1000.5 with income
// false is shown as "-$1000.50".
void TestFinanceHub::agendaCardTexts_data()
{
    QTest::addColumn<bool>("income");
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("shown");
    QTest::newRow("income") << true << 988.0 << QStringLiteral("+$988.00");
    QTest::newRow("outgoing") << false << 1000.5 << QStringLiteral("-$1000.50");
    // 0.125 is exact in binary, so it is a true tie: it must round up to 0.13, where rounding half
    // to even would give 0.12.
    QTest::newRow("cents rounded") << true << 0.125 << QStringLiteral("+$0.13");
}

void TestFinanceHub::agendaCardTexts()
{
    QFETCH(bool, income);
    QFETCH(double, amount);
    // One minute before midnight local time. The date must still read 05/03/2025, which a
    // conversion to another time zone on the way could move to a neighbouring day.
    const AgendaEntry entry{DateTime::fromLocal(2025, 3, 5, 23, 59), QStringLiteral("Cheque"),
                            QStringLiteral("Emisor: Ana (En Cartera)"), amount, income,
                            QStringLiteral("Cheques a Cobrar")};
    QTEST(agendaCardAmount(entry), "shown");
    QCOMPARE(agendaCardSubtitle(entry),
             QStringLiteral("Cheques a Cobrar | 05/03/2025\nEmisor: Ana (En Cartera)"));
}

// No refresh is clicked here: saving and settling through the repository must reach the open
// agenda by themselves.
void TestFinanceHub::agendaFollowsTheProjection()
{
    TreasuryFixture fixture;
    FinanceHubState state(fixture.treasury());
    ChangeCounter changes;
    FinanceHubScreen hub({fixture.shell(), changes, [](int) {}}, state);
    hub.resize(1200, 800);
    hub.show();
    // Opens the tab before the lookups below, since its page and the two widgets in it are built
    // on first showing.
    hub.showTab(FinanceHubTab::Agenda);
    auto *empty = hub.findChild<QLabel *>(QStringLiteral("agendaEmpty"));
    auto *list = hub.findChild<QListView *>(QStringLiteral("agendaList"));
    QVERIFY(empty && list);
    QVERIFY(empty->isVisible());
    QCOMPARE(empty->text(), QStringLiteral("No hay compromisos futuros proyectados en el calendario"));

    CardTransaction coupon = initCardTransaction();
    coupon.cardBrand = QStringLiteral("Visa");
    coupon.cardType = QStringLiteral("Crédito");
    coupon.grossAmount = 100;
    coupon.netAmount = 97;
    coupon.transactionDate = TreasuryFixture::at(10, 0);
    coupon.estimatedSettlementDate = TreasuryFixture::at(10, 0);
    // Also sets coupon.id, used below to settle the same coupon.
    fixture.treasury().financeRepository().saveCardTransaction(coupon);
    QVERIFY(list->isVisible());
    QCOMPARE(list->model()->rowCount(), 1);
    QCOMPARE(list->model()->index(0, 0).data().toString(), QStringLiteral("Liquidación Visa Crédito"));

    // Settled, the coupon leaves the agenda.
    QVERIFY(fixture.treasury().financeRepository().settleCardTransaction(coupon.id));
    // An empty list brings the placeholder text back, so the two views swap in both directions.
    QCOMPARE(list->model()->rowCount(), 0);
    QVERIFY(empty->isVisible());
}

// The tests show real widgets and click on them, so a full application object is needed.
QTEST_MAIN(TestFinanceHub)
#include "tst_finance_hub.moc"
