/*
 * Registers two shell pages that open the same InventoryScreen and differ in their module, title,
 * icon and starting tab.
 */
#include "InventoryModule.h"

#include "InventoryScreen.h"
#include "catalog/CatalogState.h"

#include "shell/ShellPages.h"

namespace {

void addPage(ShellModule module, const QString &title, IconKind icon, int initialTab)
{
    // The lambda builds the screen when the shell calls it, so registering creates no widget; both
    // entries name the "inventory.view" permission.
    ShellPageRegistry::instance().add(
        {module, title, icon, QStringLiteral("inventory.view"),
         [initialTab](const ShellPageContext &context, QWidget *parent) -> QWidget * {
             return new InventoryScreen(CatalogState::instance(), initialTab, &context.changes, parent);
         }});
}

} // namespace

void registerInventoryModules()
{
    addPage(InventoryModule, QStringLiteral("Inventario"), IconKind::Inventory, 0);
    addPage(CategoriesModule, QStringLiteral("Categorías"), IconKind::Category, 1);
}
