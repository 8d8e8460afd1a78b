/*
 * Fills the gaps in the page registry with pages that show just an icon and a title.
 * registerTitledPages walks the module table and adds a page for each number still free, leaving
 * registered ones alone. Since the registry replaces on add, a page registered later for the same
 * module would take the title page's place.
 */
#include "TitledPages.h"

#include "ShellPages.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// View keys need not be unique: Chat shares "webstore.view" with MyStore, and Categories shares
// "inventory.view" with Inventory, so one key reveals both title pages of a pair.
struct TitledModule
{
    ShellModule module;
    QString viewKey;
    QString title;
    IconKind icon;
};

// Every module in number order, with the view key, label and icon its own page registers.
const QList<TitledModule> &titledModules()
{
    // Holds one row for each number from 0 to 16. A new ShellModule needs a row too, else it has
    // no page until its own is registered.
    static const QList<TitledModule> modules = {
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

// Builds a fresh page on each call, owned by the parent. The number goes into the object name, so
// DriversModule gives "modulePage_8".
QWidget *titledPage(const TitledModule &module, QWidget *parent)
{
    auto *page = new QWidget(parent);
    page->setObjectName(QStringLiteral("modulePage_%1").arg(int(module.module)));
    page->setProperty("page", true);
    page->setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(32, 28, 32, 28);
    auto *header = new QHBoxLayout;
    header->setSpacing(14);
    header->addWidget(new IconView(module.icon, 30, IconTone::Primary, page));
    auto *title = new QLabel(module.title, page);
    title->setObjectName(QStringLiteral("pageTitle"));
    title->setProperty("textRole", QStringLiteral("headline"));
    header->addWidget(title, 1);
    layout->addLayout(header);
    layout->addStretch();
    return page;
}

} // namespace

void registerTitledPages()
{
    ShellPageRegistry &registry = ShellPageRegistry::instance();
    for (const TitledModule &module : titledModules()) {
        if (registry.contains(module.module))
            continue;
        // The creator keeps its own copy of the row and ignores the context: a title page has no
        // state to reset when its module is chosen again.
        registry.add({module.module, module.title, module.icon, module.viewKey,
                      [module](const ShellPageContext &, QWidget *parent) { return titledPage(module, parent); }});
    }
}
