/*
 * Holds one table of the shell's modules and answers from it what each is called, which icon it
 * has and which permission opens it. The lookups take an index as a position in the table and
 * return a fallback when it is out of range. canViewModule answers for one module, allowedModules
 * for the whole table, both from the permission set passed in.
 */
#include "ShellModules.h"

const QList<ShellModuleInfo> &moduleViewPermissions()
{
    // Rows must stay in the order of their index constants: the lookups go by position, while
    // allowedModules returns the stored index, and a mismatch would pair a module with another
    // one's label and key. View keys may repeat: "webstore.view" opens two modules, and so does
    // "inventory.view".
    static const QList<ShellModuleInfo> modules = {
        {DashboardModule, QStringLiteral("dashboard.view"), QStringLiteral("Dashboard"), IconKind::Dashboard},
        {PosModule, QStringLiteral("pos.view"), QStringLiteral("Punto de Venta"), IconKind::PointOfSale},
        {CashModule, QStringLiteral("cash.view"), QStringLiteral("Caja Diaria"), IconKind::Wallet},
        {InventoryModule, QStringLiteral("inventory.view"), QStringLiteral("Inventario"), IconKind::Inventory},
        {ClientsModule, QStringLiteral("clients.view"), QStringLiteral("Clientes"), IconKind::People},
        {PromotionsModule, QStringLiteral("promotions.view"), QStringLiteral("Promociones"), IconKind::PriceTag},
        {SuppliersModule, QStringLiteral("suppliers.view"), QStringLiteral("Proveedores"), IconKind::Storefront},
        {ShippingModule, QStringLiteral("shipping.view"), QStringLiteral("Envíos"), IconKind::Map},
        {DriversModule, QStringLiteral("logistics.view"), QStringLiteral("Choferes"), IconKind::DeliveryRider},
        {TrackingModule, QStringLiteral("tracking.view"), QStringLiteral("Seguimientos"), IconKind::TaskDone},
        {ReportsModule, QStringLiteral("reports.view"), QStringLiteral("Estadísticas"), IconKind::Insights},
        {SettingsModule, QStringLiteral("settings.view"), QStringLiteral("Ajustes"), IconKind::Settings},
        {HelpdeskModule, QStringLiteral("helpdesk.view"), QStringLiteral("Mesa de Ayuda"), IconKind::SupportAgent},
        {MyStoreModule, QStringLiteral("webstore.view"), QStringLiteral("Mi Tienda"), IconKind::Globe},
        {MarketplaceModule, QStringLiteral("marketplace.view"), QStringLiteral("Mercado Libre"), IconKind::ShoppingBag},
        {ChatModule, QStringLiteral("webstore.view"), QStringLiteral("Atención y Chat"), IconKind::ChatBubble},
        {CategoriesModule, QStringLiteral("inventory.view"), QStringLiteral("Categorías"), IconKind::Category},
    };
    return modules;
}

std::optional<QString> moduleViewKey(int index)
{
    if (index < 0 || index >= moduleViewPermissions().size())
        return std::nullopt;
    return moduleViewPermissions().at(index).viewKey;
}

QString moduleLabel(int index)
{
    if (index < 0 || index >= moduleViewPermissions().size())
        return QString();
    return moduleViewPermissions().at(index).label;
}

IconKind moduleIcon(int index)
{
    // There is no empty result here, so a caller can't tell this fallback from the real Dashboard
    // icon.
    if (index < 0 || index >= moduleViewPermissions().size())
        return IconKind::Dashboard;
    return moduleViewPermissions().at(index).icon;
}

bool canViewModule(int index, const QSet<QString> &permissions)
{
    const std::optional<QString> key = moduleViewKey(index);
    // An index without a row has no key to ask for and so counts as viewable.
    return !key || permissions.contains(*key);
}

QList<int> allowedModules(const QSet<QString> &permissions)
{
    QList<int> allowed;
    // The result follows the table's order, not the set's: "webstore.view" alone gives
    // MyStoreModule, then ChatModule. An empty set gives an empty list.
    for (const ShellModuleInfo &module : moduleViewPermissions()) {
        if (permissions.contains(module.viewKey))
            allowed << module.index;
    }
    return allowed;
}
