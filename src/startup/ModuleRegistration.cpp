#include "ModuleRegistration.h"

#include "fiscal/FiscalSettingsTab.h"
#include "pos/FiscalErrorHook.h"
#include "pos/NewProductHook.h"
#include "pos/PosModule.h"
#include "pos/PosModulePages.h"
#include "printing/PrintSettingsTab.h"
#include "shell/SettingsScreen.h"
#include "shell/TitledPages.h"
#include "sync/SyncModule.h"
#include "sync/SyncSettingsTabs.h"
#include "treasury/CashModule.h"
#include "treasury/FinanceHubPage.h"
#include "treasury/FinanceHubTabs.h"
#include "webstore/WebStoreModule.h"

void registerModules()
{
    registerPosPage();
    registerSettingsPage();
    registerPrintSettingsTab();
    registerFiscalSettingsTab();
    registerSyncSettingsTabs();
    registerCashModule();
    registerSyncModule();
    registerPosModulePages();
    registerNewProductHook();
    registerFiscalErrorHook();
    registerFinanceHubPage();
    registerFinanceHubTab(FinanceHubTab::SalesHistory, createSalesHistoryScreen);
    registerWebStoreModule();
    // The modules not built yet show a titled page.
    registerTitledPages();
}
