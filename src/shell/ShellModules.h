#pragma once

#include "ui/Icons.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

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

// One row of moduleViewPermissions: the key that lets a user see the module, its label and
// its icon in the side menu.
struct ShellModuleInfo
{
    int index;
    QString viewKey;
    QString label;
    IconKind icon;
};

// Every module in number order.
const QList<ShellModuleInfo> &moduleViewPermissions();
std::optional<QString> moduleViewKey(int index);
QString moduleLabel(int index);
IconKind moduleIcon(int index);
// Yes for a module without a view key, else exactly when the permissions hold its key.
bool canViewModule(int index, const QSet<QString> &permissions);
// The numbers of the modules the permissions let see, ascending.
QList<int> allowedModules(const QSet<QString> &permissions);
