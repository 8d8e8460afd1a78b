#include "ModuleRegistration.h"

#include "assist/screens/AssistModule.h"
#include "catalog/screens/documents/CatalogueDocumentsModule.h"
#include "catalog/screens/inventory/InventoryModule.h"
#include "dashboard/screens/DashboardModule.h"
#include "fiscal/screens/FiscalSettingsTab.h"
#include "logistics/screens/LogisticsModule.h"
#include "marketplace/screens/MarketplaceModule.h"
#include "partners/screens/clients/ClientsModule.h"
#include "partners/screens/invoicereader/InvoiceReaderModule.h"
#include "partners/screens/suppliers/SuppliersModule.h"
#include "pos/screens/NewProductHook.h"
#include "pos/screens/PosModule.h"
#include "pos/screens/PosModulePages.h"
#include "pos/screens/checkout/FiscalErrorHook.h"
#include "pos/screens/checkout/ReceiptNotices.h"
#include "printing/screens/PrintingModule.h"
#include "reports/screens/ReportsModule.h"
#include "shell/SettingsScreen.h"
#include "shell/TitledPages.h"
#include "sync/SyncModule.h"
#include "sync/screens/SyncSettingsTabs.h"
#include "treasury/finance/FinanceHubTabs.h"
#include "treasury/screens/CashModule.h"
#include "treasury/screens/finance/FinanceHubPage.h"
#include "webstore/screens/WebStoreModule.h"

void registerModules()
{
    registerDashboardPage();
    registerPosPage();
    registerSettingsPage();
    registerPrintingModule();
    registerFiscalSettingsTab();
    registerSyncSettingsTabs();
    registerCashModule();
    registerSyncModule();
    registerPosModulePages();
    registerNewProductHook();
    registerFiscalErrorHook();
    registerReceiptNotices();
    registerFinanceHubPage();
    registerFinanceHubTab(FinanceHubTab::SalesHistory, createSalesHistoryScreen);
    registerClientsModule();
    registerSuppliersModule();
    registerInvoiceReader();
    registerReportPages();
    registerWebStoreModule();
    registerInventoryModules();
    registerCatalogueDocuments();
    registerLogisticsModule();
    registerAssistModule();
    registerMarketplaceModule();
    // The modules not built yet show a titled page.
    registerTitledPages();
}
