#include "pos/NewProductHook.h"
#include "pos/PosModule.h"
#include "pos/PosModulePages.h"
#include "printing/PrintSettingsTab.h"
#include "shell/SettingsScreen.h"
#include "shell/Startup.h"
#include "shell/TitledPages.h"
#include "sync/SyncModule.h"
#include "sync/SyncSettingsTabs.h"
#include "treasury/CashModule.h"
#include "treasury/FinanceHubPage.h"
#include "treasury/FinanceHubTabs.h"

int main(int argc, char *argv[])
{
    // The modules register their pages, settings tabs and jobs here; the modules not built
    // yet show a titled page.
    registerPosPage();
    registerSettingsPage();
    registerPrintSettingsTab();
    registerSyncSettingsTabs();
    registerCashModule();
    registerTitledPages();
    registerSyncModule();
    registerPosModulePages();
    registerNewProductHook();
    registerFinanceHubPage();
    registerFinanceHubTab(FinanceHubTab::SalesHistory, createSalesHistoryScreen);
    return runVendrix(argc, argv);
}
