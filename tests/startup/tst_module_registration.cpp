// The program's start-up registrations: they run before any profile is open, fill every
// main-window page, and their session-start hooks wire the modules to each other.
#include "support/TempHome.h"

#include "startup/ModuleRegistration.h"

#include "app/GeminiKeyPush.h"
#include "app/HelpdeskFeed.h"
#include "app/ShellJobs.h"
#include "catalog/screens/documents/InventoryDocuments.h"
#include "data/AppDatabase.h"
#include "data/SaleQueries.h"
#include "logistics/LogisticsState.h"
#include "marketplace/MeliStockPushes.h"
#include "marketplace/screens/MeliMarketplaceChannel.h"
#include "partners/invoicereader/InvoiceReaderHook.h"
#include "pos/cart/PosState.h"
#include "pos/sales/SalesService.h"
#include "reports/SalesChanges.h"
#include "shell/SettingsAssist.h"
#include "shell/SettingsTabRegistry.h"
#include "shell/ShellModules.h"
#include "shell/ShellPages.h"
#include "treasury/finance/FinanceHubTabs.h"
#include "ui/ScreenGuides.h"

#include <QSignalSpy>
#include <QTest>

// One test goes through start-up in the program's order: register the modules, look at the
// registries they filled, open a profile, run the session-start hooks, then check that a signal
// from one module reaches another. The registries are shared by the whole process, so the order of
// these steps matters.
class TestModuleRegistration : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startUpWiresTheModules()
    {
        TempHome home;
        // Confirms the precondition: the registrations below must manage without a database.
        QVERIFY(!AppDatabase::instance().isOpened());
        registerModules();

        const ShellPageRegistry &pages = ShellPageRegistry::instance();
        // Module numbers run from 0 to kShellModuleCount - 1, and a failure prints the number
        // whose page is missing.
        for (int module = 0; module < kShellModuleCount; ++module)
            QVERIFY2(pages.contains(module), qPrintable(QString::number(module)));
        QStringList tabKeys;
        for (const SettingsTab &tab : SettingsTabRegistry::instance().tabs())
            tabKeys << tab.key;
        for (const char *key : {"sincronizacion", "respaldo"})
            QVERIFY2(tabKeys.contains(QLatin1String(key)), key);
        for (const SettingsTab &tab : SettingsTabRegistry::instance().tabs()) {
            if (tab.key == SettingsTabKey::ai)
                QVERIFY(tab.build);
        }
        QVERIFY(SettingsTabRegistry::instance().part(SettingsTabKey::guideModePart));
        QVERIFY(ScreenGuides::instance());
        QVERIFY(SettingsAssist::instance());
        QVERIFY(GeminiKeyPusher::installed());
        // The cast gives null both when no channel is installed and when it is of another type, so
        // one check covers both.
        QVERIFY(dynamic_cast<MeliMarketplaceChannel *>(MarketplaceChannel::installed()));
        QVERIFY(HelpdeskFeed::instance());
        for (const FinanceHubTab tab : {FinanceHubTab::SalesHistory, FinanceHubTab::VatReport})
            QVERIFY(financeHubTabFactory(tab));
        QStringList jobs;
        // The jobs are told apart by the text they put before an error.
        for (const PeriodicJob &job : ShellJobRegistry::instance().periodicJobs())
            jobs << job.failurePrefix;
        QVERIFY(jobs.contains(QStringLiteral("Error in background sync: ")));

        // A session starts once the profile's database is open; a second start (a new login)
        // adds no second connection.
        openProfileDatabase(QStringLiteral("prueba"));
        for (int start = 0; start < 2; ++start) {
            for (const ShellJobRegistry::Hook &hook : ShellJobRegistry::instance().hooks()) {
                // A hook may come without a start function, so it is tested before the call.
                if (hook.onStart)
                    hook.onStart();
            }
        }
        const PosHooks &hooks = PosState::instance().hooks();
        QVERIFY(hooks.createDrawerBadge);
        QVERIFY(hooks.openCash);
        QVERIFY(hooks.openNewProduct);
        QVERIFY(hooks.openNewClient);
        QVERIFY(hooks.showFiscalError);
        QVERIFY(InvoiceReaderHook::instance());
        const InventoryDocuments &documents = InventoryDocuments::instance();
        QVERIFY(documents.exportCatalogPdf && documents.importCsv && documents.printLabels);
        // The hooks have run twice by now. A connection made on each start would give 2 changes
        // for the single signal below.
        QSignalSpy reports(&SalesChanges::instance(), &SalesChanges::changed);
        Q_EMIT SalesService::instance().salesChanged({1});
        QCOMPARE(reports.count(), 1);

        // A dispatch update is announced like the sales service's own writes.
        Database &db = AppDatabase::instance().database();
        Sale dispatch = initSale();
        dispatch.date = DateTime::now();
        dispatch.total = 10;
        dispatch.paymentMethod = QStringLiteral("Efectivo");
        dispatch.shippingProvider = QStringLiteral("Andreani");
        // Written straight to the collection and not through the sales service, so storing the
        // sale is not itself the update under test.
        db.write([&](WriteTxn &txn) { saleCollection(db).put(txn, dispatch); });
        // Created after the sale is stored, so that it counts only what saveExternalDispatch
        // causes.
        QSignalSpy sales(&SalesService::instance(), &SalesService::salesChanged);
        QVERIFY(LogisticsState::instance().logistics().saveExternalDispatch(dispatch).succeeded);
        QCOMPARE(sales.count(), 1);
        // The first argument of the first signal is the list of changed sales, which must hold
        // this sale's id and no other.
        QCOMPARE(sales.first().first().value<QList<qint64>>(), QList<qint64>{dispatch.id});

        // The marketplace's stock push after a sale is installed.
        QVERIFY(dynamic_cast<MeliAfterSalePushes *>(&AfterSalePushes::instance()));
    }
};

QTEST_MAIN(TestModuleRegistration)
#include "tst_module_registration.moc"
