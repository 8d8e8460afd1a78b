// Every module's guided tour finds each of its highlighted elements: the program's pages are
// opened in the main shell as an administrator sees them, in the states that show each element,
// and the tour's steps are read as the tour reads them.
#include "support/FakeMeliBridge.h"
#include "support/FakeStoreBuilder.h"
#include "support/ShellStateFixture.h"
#include "support/TempHome.h"

#include "startup/ModuleRegistration.h"

#include "app/InstallationSettings.h"
#include "app/Session.h"
#include "assist/screens/GuideModules.h"
#include "assist/screens/GuideService.h"
#include "assist/screens/TourOverlay.h"
#include "catalog/screens/editor/ProductEditorScreen.h"
#include "data/AppDatabase.h"
#include "data/CashRegister.h"
#include "data/Client.h"
#include "data/ProfileKey.h"
#include "data/Supplier.h"
#include "data/User.h"
#include "data/storage/Collection.h"
#include "shell/MainShell.h"
#include "treasury/TreasuryState.h"
#include "treasury/screens/finance/FinanceHubScreen.h"
#include "ui/GuideKeys.h"
#include "ui/WrappingTabBar.h"

#include <QApplication>
#include <QJsonArray>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTest>

#include <memory>

namespace {

// What a row prepares before, or does after, the page is shown.
enum class Setup {
    // The page as it opens, with the wide window and without a fake service.
    None,
    OpenCash,      // a cash session open
    CompactWindow, // a window below the wide layout
    NewProduct,    // the inventory's new-product form opened
    ChequesTab,    // the finance hub on its cheques tab
    FiscalTab,     // the settings on their "Fiscal (ARCA)" tab
    StoreBuilder,  // the web store's builder answers: the account has no site yet
    MeliBridge,    // the marketplace bridge answers with a linked account; every tab visited
};

// One state of one module's page. Several rows may share a module, when its elements cannot all be
// seen at once.
struct Row
{
    const char *name;
    const char *module; // the tour's screen key
    Setup setup;
    // Compared in full, so a step missing from the page and a step shown unexpectedly both fail
    // the row.
    QStringList found; // the tour's steps, in order
};

const QList<Row> &rows()
{
    using namespace GuideKeys;
    // Built on the first call, during the run, so the key lists it copies are ready by then.
    static const QList<Row> table{
        {"dashboard", "dashboard", Setup::None, GuideTours::dashboard},
        {"point of sale", "pos", Setup::None, GuideTours::pos},
        {"cash closed", "caja", Setup::None, {cashOpen}},
        {"cash open", "caja", Setup::OpenCash, {cashMovement, cashClose}},
        {"inventory", "inventario", Setup::None, GuideTours::inventory},
        {"new product", "producto", Setup::NewProduct, GuideTours::product},
        {"clients", "clientes", Setup::None, GuideTours::clients},
        {"promotions", "promociones", Setup::None, GuideTours::promotions},
        {"suppliers, wide", "proveedores", Setup::None, GuideTours::suppliers},
        {"suppliers, compact",
         "proveedores",
         Setup::CompactWindow,
         {suppliersNew, suppliersRestock}},
        {"deliveries", "envios", Setup::None, GuideTours::deliveries},
        {"drivers", "logistica", Setup::None, GuideTours::drivers},
        {"finance hub", "seguimientos", Setup::None, {financeTabs}},
        {"finance hub, cheques", "seguimientos", Setup::ChequesTab, GuideTours::finance},
        {"reports", "estadisticas", Setup::None, GuideTours::reports},
        {"settings", "ajustes", Setup::None, GuideTours::settings},
        {"fiscal settings", "arca", Setup::FiscalTab, GuideTours::arca},
        {"help centre", "ayuda", Setup::None, GuideTours::help},
        {"web store, offline", "mitienda", Setup::None, {storeSiteCard, storeCatalog, storeEditor}},
        {"web store, no site yet", "mitienda", Setup::StoreBuilder, GuideTours::store},
        {"marketplace, offline", "meli", Setup::None, {}},
        {"marketplace, every tab visited", "meli", Setup::MeliBridge, GuideTours::meli},
    };
    return table;
}

// Turns the steps into the keys of their target widgets. A step without a text adds a marker that
// no row expects, so a missing explanation fails the comparison as well.
QStringList keysOf(const QList<TourStep> &steps)
{
    QStringList keys;
    for (const TourStep &step : steps) {
        keys << step.target->property("guideKey").toString();
        if (step.text.isEmpty())
            keys << QStringLiteral("(sin explicación)");
    }
    return keys;
}

void settle()
{
    // Handling one event may queue others, such as a layout or a delayed load, so events are
    // processed in five rounds with a pause of 10 ms after each.
    for (int round = 0; round < 5; ++round) {
        QCoreApplication::processEvents();
        QTest::qWait(10);
    }
}

template<typename W>
W *openWindow()
{
    // Hidden windows are passed over, so a form closed earlier but not yet deleted is not taken
    // for the open one.
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<W *>(top); window && window->isVisible())
            return window;
    return nullptr;
}

} // namespace

// Lets the enum be a column of the test data.
Q_DECLARE_METATYPE(Setup)

class TourAnchorsTest : public QObject
{
    Q_OBJECT

    // One profile for the whole run, as the program opens it (the modules keep what they built
    // over it for the process), with a client and a supplier in their directories.
    std::unique_ptr<TempHome> m_home;
    // Both fakes live for the whole run, because rows install a pointer to their installation
    // settings. Until a row does so, the pages do not use them.
    std::unique_ptr<FakeStoreBuilder> m_builder;
    std::unique_ptr<FakeMeliBridge> m_bridge;

    // Writes one record of any collection type in its own transaction and returns the copy that
    // went through put. The cash row keeps that copy and saves it again to close the session.
    template<typename R>
    R store(R record)
    {
        Database &db = AppDatabase::instance().database();
        db.write([&](WriteTxn &txn) { Collection<R>(db).put(txn, record); });
        return record;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Comes first, so that all that follows, the profile's database included, finds the
        // temporary home in place.
        m_home = std::make_unique<TempHome>();
        m_builder = std::make_unique<FakeStoreBuilder>();
        m_bridge = std::make_unique<FakeMeliBridge>();
        // One linked, active account with a valid token, which the marketplace page needs to show
        // its tabs.
        m_bridge->setConnections({QJsonObject{{"id", 7},
                                              {"nickname", "TIENDA_ANA"},
                                              {"status", "ACTIVE"},
                                              {"site_id", "MLA"},
                                              {"meli_user_id", 5551},
                                              {"token_valid", true}}});
        // Before the profile is opened, in the same order as the program.
        registerModules();
        setCurrentProfileId(QStringLiteral("prueba"));
        openProfileDatabase(QStringLiteral("prueba"));
        ShellState &state = ShellState::instance();
        state.roles().seedDefaultRoles();
        User owner = initUser();
        owner.name = QStringLiteral("Dueña");
        owner.email = QStringLiteral("duena@negocio.test");
        owner.role = QStringLiteral("ADMIN");
        owner.pinCode = quickHash(QStringLiteral("1111"));
        owner.isActive = true;
        owner.companyId = companyIdValue();
        // The owner is stored first and the stored record logged in. Her ADMIN role lets the pages
        // show what an administrator sees.
        loginAs(state, store(owner));
        Client client = initClient();
        client.name = QStringLiteral("Ana Gómez");
        client.documentNumber = QStringLiteral("27333444");
        store(client);
        Supplier supplier = initSupplier();
        supplier.name = QStringLiteral("Distribuidora Sur");
        supplier.documentNumber = QStringLiteral("30712345678");
        store(supplier);
        // No tour starts by itself over the pages.
        GuideService::instance().setGuideModeEnabled(false);
    }
    void everyStepIsFound_data();
    void everyStepIsFound();
    void theRowsCoverEveryTour();
};

void TourAnchorsTest::everyStepIsFound_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QStringList>("found");
    for (const Row &row : rows())
        QTest::newRow(row.name) << QString::fromLatin1(row.module) << row.setup << row.found;
}

void TourAnchorsTest::everyStepIsFound()
{
    QFETCH(QString, module);
    QFETCH(Setup, setup);
    QFETCH(QStringList, found);
    const GuideModule *tour = findGuideModule(module);
    // A row with a misspelt module key stops here, before the null tour is used.
    QVERIFY(tour);
    // Filled only by the row that opens the cash, which is how the guard below knows whether there
    // is a session to close.
    std::optional<CashRegister> session;
    if (setup == Setup::OpenCash) {
        CashRegister open = initCashRegister();
        open.openedAt = DateTime::now();
        open.openedBy = QStringLiteral("Dueña");
        open.initialAmount = 0;
        open.status = QStringLiteral("OPEN");
        session = store(open);
    }
    // The installation is replaced before the shell exists, so the pages find the fake service
    // from the start.
    if (setup == Setup::StoreBuilder)
        InstallationSettings::setInstance(&m_builder->installation());
    if (setup == Setup::MeliBridge)
        InstallationSettings::setInstance(&m_bridge->installation());
    // The next rows start from the profile and installation as they were.
    const auto restore = qScopeGuard([&] {
        InstallationSettings::setInstance(nullptr);
        if (session) {
            // The session is closed, not deleted. Left open, it would show the wrong cash elements
            // in later rows, which share this database.
            session->status = QStringLiteral("CLOSED");
            session->closedAt = DateTime::now();
            store(*session);
            TreasuryState::instance().cashSession().invalidate();
        }
    });

    MainShell shell(ShellState::instance());
    // The cash state may still hold what it read in an earlier row; dropping that makes the page
    // read the session stored above.
    TreasuryState::instance().cashSession().invalidate();
    // 800 x 600 falls below the wide layout, where the suppliers page shows only two of its steps.
    shell.resize(setup == Setup::CompactWindow ? QSize(800, 600) : QSize(1366, 768));
    shell.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shell));
    shell.selectModule(tour->shellModule);
    settle();
    // The tour is read from the shell, except for the new product, whose form is a window of its
    // own.
    QWidget *window = &shell;
    switch (setup) {
    case Setup::NewProduct:
        // More than one button may bear this name, depending on the layout, and only a visible one
        // can be what the user clicks.
        for (QPushButton *add : shell.findChildren<QPushButton *>(QStringLiteral("inventoryAdd")))
            if (add->isVisible())
                add->click();
        settle();
        window = openWindow<ProductEditorScreen>();
        QVERIFY(window);
        break;
    case Setup::ChequesTab:
        shell.findChild<FinanceHubScreen *>()->showTab(FinanceHubTab::Cheques);
        break;
    case Setup::StoreBuilder:
        // The builder's answer arrives later, so the test waits up to 5 seconds for the create
        // step itself and not for a fixed time.
        QVERIFY(QTest::qWaitFor(
            [&] { return !visibleTourSteps(&shell, {GuideKeys::storeCreate}).isEmpty(); }, 5000));
        break;
    case Setup::MeliBridge: {
        QTabWidget *tabs = nullptr;
        // The tabs are looked up again on each try, as they may not exist until the bridge has
        // answered.
        QVERIFY(QTest::qWaitFor(
            [&] {
                tabs = shell.findChild<QTabWidget *>(QStringLiteral("meliTabs"));
                return tabs && tabs->isVisible();
            },
            5000));
        // Goes from the last tab to the first, so every tab has been opened and the page ends on
        // tab 0. With three tabs the order is 2, 1, 0.
        for (int tab = tabs->count() - 1; tab >= 0; --tab) {
            tabs->setCurrentIndex(tab);
            settle();
        }
        break;
    }
    case Setup::FiscalTab:
        // Looks through all tab bars, since the test does not know which one holds the fiscal tab;
        // the visibility check leaves out bars of hidden pages.
        for (WrappingTabBar *bar : shell.findChildren<WrappingTabBar *>())
            for (int tab = 0; tab < bar->count(); ++tab)
                if (bar->isVisible() && bar->tabText(tab).contains(QStringLiteral("Fiscal")))
                    bar->setCurrentIndex(tab);
        break;
    default:
        break;
    }
    settle();
    // Compared as text, so a failure names the steps.
    QCOMPARE(keysOf(visibleTourSteps(window, tour->highlightKeys)).join(QStringLiteral(", ")),
             found.join(QStringLiteral(", ")));
    // The product form is not part of the shell, so it has to be deleted here or the next row
    // could find it still open. The shell is a local variable and must not be deleted.
    if (window != &shell)
        delete window;
}

void TourAnchorsTest::theRowsCoverEveryTour()
{
    // The opposite check to the rows: a key that no row expects to find would otherwise go
    // untested. The rows of a module are united first, so "caja" gets cashOpen from one row and
    // cashMovement and cashClose from the other.
    for (const GuideModule &tour : guideModules()) {
        QSet<QString> covered;
        for (const Row &row : rows())
            if (tour.key == QLatin1String(row.module))
                covered.unite(QSet<QString>(row.found.begin(), row.found.end()));
        // A tour or key added without a row fails here, and the message names both.
        for (const QString &key : tour.highlightKeys)
            QVERIFY2(covered.contains(key), qPrintable(tour.key + QStringLiteral(": ") + key));
    }
}

QTEST_MAIN(TourAnchorsTest)
#include "tst_tour_anchors.moc"
