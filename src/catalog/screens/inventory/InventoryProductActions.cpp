// The inventory's product actions (the wide tile's buttons and the menu) and the selection of
// products for a mass delete.

#include "InventoryScreen.h"

#include "InventoryScreenParts.h"
#include "PurchaseHistoryDialog.h"
#include "StockAdjustmentDialog.h"
#include "catalog/CatalogRights.h"
#include "catalog/CatalogState.h"
#include "catalog/editor/WebStoreChannel.h"
#include "catalog/inventory/InventoryProductsModel.h"
#include "catalog/screens/documents/InventoryDocuments.h"
#include "catalog/screens/editor/VariantsDialog.h"

#include "app/PermissionSet.h"
#include "app/ShellState.h"
#include "data/MessageError.h"
#include "ui/ModalDialog.h"
#include "ui/SnackBar.h"

#include <algorithm>
#include <QApplication>
#include <QMenu>

namespace {

// A product's actions in order, each under its condition: the same for the wide tile's buttons
// and the narrow menu.
struct ProductAction
{
    // Identifies the action in menu data and tile buttons; runProductAction compares against the
    // same text, so a change must be made in both places.
    QString key;
    // Kept apart from the tooltip because the two can differ: the purchase history reads
    // "Historial Compras" in the menu and "Compras (Proveedores)" on the button.
    QString menuLabel;
    QString tooltip;
    IconKind icon;
    QColor color;
};

// The list order is the order on screen. A user who can manage, on a product with a variant badge,
// gets all five entries; one who can't, on a product without it, gets the purchase history and the
// labels.
QList<ProductAction> productActionEntries(const Product &product, bool canManage)
{
    QList<ProductAction> entries;
    if (variantBadgeCount(product) > 0)
        entries.append({QStringLiteral("variantes"), QStringLiteral("Ver Variantes"),
                        QStringLiteral("Ver Variantes"), IconKind::Variants,
                        variantsColor(QApplication::palette())});
    if (canManage)
        entries.append({QStringLiteral("ajustar"), QStringLiteral("Ajuste de Stock"),
                        QStringLiteral("Ajuste de Stock"), IconKind::Scale,
                        QColor(0xFF, 0xA0, 0x00)});
    entries.append({QStringLiteral("historial"), QStringLiteral("Historial Compras"),
                    QStringLiteral("Compras (Proveedores)"), IconKind::Truck,
                    QColor(0xEF, 0x6C, 0x00)});
    entries.append({QStringLiteral("etiquetas"), QStringLiteral("Imprimir Etiquetas"),
                    QStringLiteral("Etiquetas"), IconKind::Scanner, QColor(0x1E, 0x88, 0xE5)});
    if (canManage)
        entries.append({QStringLiteral("eliminar"), QStringLiteral("Eliminar"),
                        QStringLiteral("Eliminar"), IconKind::DeleteForever,
                        QColor(0xD3, 0x2F, 0x2F)});
    return entries;
}

} // namespace

using namespace inventoryscreen;

// Starts from an empty set, so calling it during a selection drops what was marked. A user without
// the manage right gets no selection mode.
void InventoryScreen::startSelection()
{
    if (!can(kInventoryManage))
        return;
    m_selecting = true;
    m_selected.clear();
    // The model is given the ids again after every change, as it draws its marks from what it was
    // last handed.
    m_model->setSelectedIds(m_selected);
    rebuildTools();
    refreshChrome();
}

void InventoryScreen::toggleProductSelection(qint64 id)
{
    // remove tells whether the id was there, so one call both tests and unmarks. With 4 and 7
    // selected, toggling 7 leaves 4, and toggling 9 adds it.
    if (!m_selected.remove(id))
        m_selected.insert(id);
    m_model->setSelectedIds(m_selected);
    rebuildTools();
    refreshChrome();
}

void InventoryScreen::longPressProduct(qint64 id)
{
    if (!can(kInventoryManage))
        return;
    // The order matters: startSelection empties the set, so toggling afterwards always marks the
    // pressed product.
    startSelection();
    toggleProductSelection(id);
}

// Adds to the current selection without clearing it, so products marked earlier and now filtered
// out stay selected. The set absorbs ids that were already in it.
void InventoryScreen::selectAllVisible()
{
    for (qint64 id : m_model->visibleIds())
        m_selected.insert(id);
    m_model->setSelectedIds(m_selected);
    rebuildTools();
    refreshChrome();
}

// Leaves selection mode and forgets the marks; also the last step of a successful mass delete.
void InventoryScreen::cancelSelection()
{
    m_selecting = false;
    m_selected.clear();
    m_model->setSelectedIds(m_selected);
    rebuildTools();
    refreshChrome();
}

void InventoryScreen::deleteSelectedProducts()
{
    // Counted before anything is deleted, because cancelSelection empties the set and the closing
    // message still needs the number.
    const qsizetype n = m_selected.size();
    if (n == 0)
        return;
    const QString count = QString::number(n);
    if (!confirmRed(
            this, QStringLiteral("Eliminar ") + count + QStringLiteral(" productos"),
            QStringLiteral("Se quitarán del inventario los ") + count
                + QStringLiteral(" productos seleccionados. El borrado se sincroniza con las "
                                 "otras terminales. La tienda web no se modifica."),
            QStringLiteral("Eliminar (") + count + QStringLiteral(")")))
        return;
    try {
        m_catalog.products().deleteProducts(m_selected.values());
    } catch (const MessageError &error) {
        // Returns before cancelSelection, so after a failure the marks remain and the user can try
        // again.
        showSnackBar(this, QStringLiteral("No se pudo eliminar: ") + error.message(),
                     SnackKind::Error);
        return;
    }
    cancelSelection();
    showSnackBar(this, count + QStringLiteral(" productos eliminados."), SnackKind::Error);
}

// Common end point for keys from the tile buttons and from the menu. An unknown key matches no
// branch and does nothing.
void InventoryScreen::runProductAction(const Product &product, const QString &key)
{
    // "editar" is not among the entries of productActionEntries, so it can't come from the menu
    // built below.
    if (key == QLatin1String("editar"))
        openEditor(product);
    else if (key == QLatin1String("ajustar"))
        adjustStock(product);
    else if (key == QLatin1String("variantes"))
        showVariants(product);
    else if (key == QLatin1String("historial"))
        ModalDialog<PurchaseHistoryDialog>(m_catalog.productPurchaseHistory().of(product.id),
                                           product, m_catalog.products().permissions(), this)
            .exec();
    else if (key == QLatin1String("etiquetas") && InventoryDocuments::instance().printLabels)
        InventoryDocuments::instance().printLabels(this, product);
    else if (key == QLatin1String("eliminar"))
        confirmDeleteProduct(product);
}

void InventoryScreen::showProductMenu(const Product &product, const QPoint &at)
{
    // Lives on the stack: exec runs until the user chooses or dismisses it, and its actions go
    // away with it.
    QMenu menu(this);
    menu.setStyleSheet(kTallMenuItems);
    for (const ProductAction &entry : productActionEntries(product, can(kInventoryManage))) {
        QAction *action = menu.addAction(coloredIcon(entry.icon, entry.color), entry.menuLabel);
        action->setData(entry.key);
        // Label printing is a hook that may not be set. The entry then stays visible but disabled,
        // and runProductAction checks the hook again before calling it.
        if (entry.key == QLatin1String("etiquetas"))
            action->setEnabled(bool(InventoryDocuments::instance().printLabels));
    }
    // Added here and not in productActionEntries, so the wide tile gets no button for it.
    if (can(kInventoryManage))
        menu.addAction(QStringLiteral("Seleccionar"))->setData(QStringLiteral("seleccionar"));
    QAction *chosen = menu.exec(at);
    // exec returns null when the menu is dismissed without a choice.
    if (!chosen)
        return;
    // Handled like a long press: it starts a new selection with this product marked.
    if (chosen->data().toString() == QLatin1String("seleccionar"))
        longPressProduct(product.id);
    else
        runProductAction(product, chosen->data().toString());
}

// Three cases: no buttons while selecting, a single menu button on a narrow screen, and one button
// per action on a wide one.
QList<TileButton> InventoryScreen::productButtonsOf(const Product &product) const
{
    if (m_selecting)
        return {};
    if (!m_wide)
        return {{QStringLiteral("menu"), IconKind::Menu, toneColor(IconTone::Muted),
                 QStringLiteral("Acciones")}};
    QList<TileButton> buttons;
    const bool labels = bool(InventoryDocuments::instance().printLabels);
    // The last field is the enabled state: true for all keys but "etiquetas", which depends on the
    // print hook.
    for (const ProductAction &entry : productActionEntries(product, can(kInventoryManage)))
        buttons.append({entry.key, entry.icon, entry.color, entry.tooltip, QString(),
                        entry.key != QLatin1String("etiquetas") || labels});
    return buttons;
}

void InventoryScreen::showVariants(const Product &product)
{
    ModalDialog<VariantsDialog> dialog(product, can(kInventoryManage), this);
    // Opens the editor only when the dialog was accepted and an edit was asked for; closing it in
    // another way changes nothing here.
    if (dialog.exec() && dialog->editRequested())
        openEditor(product);
}

void InventoryScreen::adjustStock(const Product &product)
{
    ModalDialog<StockAdjustmentDialog> dialog(m_catalog.products(), product, this);
    if (!dialog.exec())
        return;
    // The dialog outlives exec, so its form can still be read. A "Baja" takes the warning colour,
    // other kinds the success one.
    const bool out = dialog->form().kind == QLatin1String("Baja");
    showSnackBar(this, dialog->doneMessage(), out ? SnackKind::Warning : SnackKind::Success);
}

// Deletes one product after a confirmation, first from the web shop if it is linked there, then
// from the catalogue.
void InventoryScreen::confirmDeleteProduct(const Product &product)
{
    if (!confirmRed(this, QStringLiteral("Eliminar Producto"),
                    QStringLiteral("¿Estás seguro de que deseás eliminar \"") + product.name
                        + QStringLiteral("\"? Esta acción no se puede deshacer."),
                    QStringLiteral("Eliminar")))
        return;
    try {
        // Refused before the shop is asked, so a refusal removes nothing anywhere.
        requireCatalogRight(m_catalog.shell().permissions(), kInventoryManage);
        // Read again from the repository because the product passed in may be older than the
        // stored row, and the shop id must be the current one.
        const QList<Product> live = m_catalog.products().allLiveProducts();
        const auto found = std::find_if(live.begin(), live.end(),
                                        [&](const Product &p) { return p.id == product.id; });
        WebStoreChannel *shop = WebStoreChannel::installed();
        // The shop is asked when a channel is installed and the live product has a non-empty shop
        // id; in other cases the deletion is local alone.
        if (shop && found != live.end() && found->wooCommerceId && !found->wooCommerceId->isEmpty())
            shop->deleteWooProduct(*found->wooCommerceId); // logs its own failures
        m_catalog.products().deleteProduct(product.id);
    } catch (const MessageError &error) {
        showSnackBar(this, QStringLiteral("No se pudo eliminar: ") + error.message(),
                     SnackKind::Error);
        return;
    }
    showSnackBar(this,
                 QStringLiteral("Producto \"") + product.name + QStringLiteral("\" eliminado."),
                 SnackKind::Error);
}
