/*
 * Defines the dashboard's quick-access tiles and keeps the user's selection of them. The catalogue
 * turns a fixed table into tiles with theme colours and, where available, store actions. Loading
 * yields keys rather than tiles; the selection function then matches those keys against a
 * catalogue, so labels, icons and colours are not stored.
 */
#include "DashboardShortcuts.h"

#include "data/PreferenceStore.h"
#include "data/ProfileKey.h"
#include "reports/DashboardStoreActions.h"
#include "shell/ShellModules.h"
#include "ui/Theme.h"
#include "ui/ThemeStyle.h"

#include <QSet>

namespace {

const QString kShortcutsKey = QStringLiteral("dashboard_shortcuts");

// An entry without a module is a store tile; its action is attached by key when the catalogue is
// built.
struct CatalogueEntry
{
    const char *key;
    const char *label;
    IconKind icon;
    std::optional<int> module;
};

struct ColorPair
{
    QColor foreground;
    QColor background;
};

// Three tinted backgrounds with a foreground that reads on each, used A, B, C in turn.
std::array<ColorPair, 3> colorPairs(const Theme &theme)
{
    // A dark theme gets the stronger tint: 22 percent of the hue instead of 12.
    const double tint = theme.dark ? 0.22 : 0.12;
    const auto pair = [&](const QColor &hue) { return ColorPair{hue, withOpacity(hue, tint)}; };
    return {pair(theme.primary), pair(theme.secondary), pair(theme.success)};
}

} // namespace

QList<DashboardShortcut> dashboardShortcutCatalogue(const Theme &theme,
                                                    DashboardStoreActions *store)
{
    // The keys are what the preferences hold, so renaming one drops that tile from selections
    // already saved. The order also decides the colours, so inserting an entry shifts those of all
    // later ones.
    static const CatalogueEntry entries[] = {
        {"pos", "Punto de Venta", IconKind::PointOfSale, PosModule},
        {"cash", "Caja", IconKind::Wallet, CashModule},
        {"inventory", "Catálogo", IconKind::Inventory, InventoryModule},
        {"clients", "Clientes", IconKind::People, ClientsModule},
        {"promotions", "Promociones", IconKind::PriceTag, PromotionsModule},
        {"suppliers", "Proveedores", IconKind::Truck, SuppliersModule},
        {"shipping", "Envíos Pendientes", IconKind::DeliveryRider, ShippingModule},
        {"logistics", "Logística", IconKind::Map, DriversModule},
        {"tracking", "Seguimiento", IconKind::TaskDone, TrackingModule},
        {"stats", "Estadísticas", IconKind::Insights, ReportsModule},
        {"settings", "Configuración", IconKind::Settings, SettingsModule},
        {"mystore", "Mi Tienda", IconKind::Globe, MyStoreModule},
        {"editor", "Editor del Sitio", IconKind::Edit, std::nullopt},
        {"web", "Ver Mi Tienda Web", IconKind::Storefront, std::nullopt},
        {"meli", "Mercado Libre", IconKind::ShoppingBag, MarketplaceModule},
        {"helpdesk", "Mesa de Ayuda", IconKind::SupportAgent, HelpdeskModule},
    };
    const std::array<ColorPair, 3> pairs = colorPairs(theme);
    QList<DashboardShortcut> catalogue;
    for (const CatalogueEntry &entry : entries) {
        // The size before appending is the tile's own position: "pos" at 0 is primary, "cash" at 1
        // secondary, "inventory" at 2 success, and "clients" at 3 primary again. Colours therefore
        // belong to the catalogue position, and neighbours in the user's selection may share one.
        const ColorPair &colors = pairs[catalogue.size() % 3];
        // The values are matched to the fields by position, so they must keep the order in
        // DashboardShortcut; the empty braces are the action.
        DashboardShortcut tile{QString::fromUtf8(entry.key),
                               QString::fromUtf8(entry.label),
                               entry.icon,
                               entry.module,
                               {},
                               colors.foreground,
                               colors.background};
        // The function keeps the bare pointer, so the store actions must outlive every copy of the
        // tile.
        if (store && tile.key == QLatin1String("editor"))
            tile.action = [store](QWidget *screen) { store->openEditorFromDashboard(screen); };
        else if (store && tile.key == QLatin1String("web"))
            tile.action = [store](QWidget *screen) { store->openPublishedStore(screen); };
        catalogue.append(tile);
    }
    return catalogue;
}

// With the keys "clients", "old", "pos", "clients" and no "old" in the catalogue, the result is
// "clients" then "pos". The tiles are copies, independent of the catalogue passed in.
QList<DashboardShortcut> visibleShortcuts(const QList<DashboardShortcut> &catalogue,
                                          const QStringList &keys)
{
    QList<DashboardShortcut> tiles;
    QSet<QString> shown;
    for (const QString &key : keys) {
        if (shown.contains(key))
            continue;
        const auto tile = std::find_if(catalogue.begin(), catalogue.end(),
                                       [&](const DashboardShortcut &s) { return s.key == key; });
        if (tile == catalogue.end())
            continue;
        shown.insert(key);
        tiles.append(*tile);
    }
    return tiles;
}

QStringList loadDashboardShortcuts(PreferenceStore &preferences)
{
    const QStringList stored =
        preferences.stringListValue(profileKey(kShortcutsKey)).value_or(QStringList());
    // A preference never written and a stored empty list both lead to the defaults. Stored keys
    // are returned unchecked; unknown ones drop out in visibleShortcuts.
    if (!stored.isEmpty())
        return stored;
    return {QStringLiteral("pos"), QStringLiteral("inventory"), QStringLiteral("clients"),
            QStringLiteral("cash")};
}

void saveDashboardShortcuts(PreferenceStore &preferences, const QStringList &keys)
{
    preferences.setStringList(profileKey(kShortcutsKey), keys);
}
