#pragma once

// The module pages of the main shell by number: the number is what selectModule, the side
// menu, the dashboard shortcuts and the guided tours use.
enum ShellModule : int {
    DashboardModule = 0,
    PosModule = 1,
    CashModule = 2,
    InventoryModule = 3,
    ClientsModule = 4,
    PromotionsModule = 5,
    SuppliersModule = 6,
    ShippingModule = 7,
    DriversModule = 8,
    TrackingModule = 9,
    ReportsModule = 10,
    SettingsModule = 11,
    HelpdeskModule = 12,
    MyStoreModule = 13,
    MarketplaceModule = 14,
    ChatModule = 15,
    CategoriesModule = 16,
};

inline constexpr int kShellModuleCount = 17;
