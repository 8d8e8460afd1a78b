// The inventory's bar: the catalogue's tools (icons when wide, a menu when narrow) and the
// selection's buttons, and what each tool does.

#include "InventoryScreen.h"

#include "BulkEditScreen.h"
#include "InventoryScreenParts.h"
#include "StockAlertsCard.h"
#include "StockValuationScreen.h"
#include "catalog/CatalogRights.h"
#include "catalog/CatalogState.h"
#include "catalog/editor/WebStoreChannel.h"
#include "catalog/inventory/InventoryProductsModel.h"
#include "catalog/screens/documents/InventoryDocuments.h"
#include "catalog/screens/import/InventoryCsvFiles.h"

#include "data/MessageError.h"
#include "ui/GuideKeys.h"
#include "ui/ScreenGuideButton.h"
#include "ui/SnackBar.h"
#include "ui/TopBar.h"

#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QToolButton>

namespace {

// One tool of the bar. The value is the number runTool() switches on, and it also ends the object
// name of the wide bar's button. The tooltip is used by the wide bar and the shorter menuEntry by
// the narrow menu.
struct Tool
{
    int value;
    QString tooltip;
    QString menuEntry;
    IconKind icon;
};

// The order of the list is the order on screen, not that of the numbers: 7 comes third. The
// numbers are matched in offered(), enabled(), unusableBecause() and runTool(), so a tool can be
// moved freely but not renumbered here alone. The list is built at the first call and then reused.
const QList<Tool> &tools()
{
    static const QList<Tool> list = {
        {1, QStringLiteral("Alertas de Stock"), QStringLiteral("Alertas de Stock"), IconKind::Info},
        {2, QStringLiteral("Exportar Catálogo PDF"), QStringLiteral("Catálogo PDF"),
         IconKind::Description},
        {7, QStringLiteral("Valoración de Inventario"), QStringLiteral("Valoración Inventario"),
         IconKind::Insights},
        {3, QStringLiteral("Edición Masiva"), QStringLiteral("Edición Masiva"), IconKind::Edit},
        {4, QStringLiteral("Descargar CSV"), QStringLiteral("Exportar CSV"), IconKind::Backup},
        {5, QStringLiteral("Importar CSV"), QStringLiteral("Importar CSV"), IconKind::Upload},
        {6, QStringLiteral("Sincronizar con WooCommerce"), QStringLiteral("Sincronizar Woo"),
         IconKind::Sync},
        {8, QStringLiteral("Eliminar en masa"), QStringLiteral("Eliminar en masa"),
         IconKind::DeleteForever},
    };
    return list;
}

QToolButton *barButton(IconKind icon, const QString &hint, const QString &name, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(themedIcon(icon, IconTone::BarIcons));
    button->setIconSize(QSize(22, 22));
    button->setToolTip(hint);
    button->setAutoRaise(true);
    return button;
}

// The bell with the count in white bold on a red circle at its top-right corner.
QIcon withBadge(IconKind icon, qsizetype count)
{
    // 52 pixels at a ratio of 2 give a canvas of 26 by 26 units, and everything below is drawn in
    // those units. The circle starts at 13 and is 13 wide, so it ends exactly at the right edge.
    QPixmap pixmap(52, 52);
    pixmap.setDevicePixelRatio(2.0);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    paintIcon(painter, QRectF(1, 3, 22, 22), icon, toneColor(IconTone::BarIcons));
    const QRectF circle(13, 0, 13, 13);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xD3, 0x2F, 0x2F));
    painter.drawEllipse(circle);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(9);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(circle, Qt::AlignCenter, QString::number(count));
    return QIcon(pixmap);
}

} // namespace

using namespace inventoryscreen;

// Empties the bar and fills it again in one of three ways: the selection's buttons, the wide row
// of tools, or the narrow menu. Rights, the selection, the width and the alert count are read just
// once per run, so this has to be called again when one of them changes.
void InventoryScreen::rebuildTools()
{
    // A bar button may be the one whose click led here: it goes once its event is over.
    for (QWidget *widget : std::as_const(m_toolWidgets)) {
        // Deletion waits for the event loop, so the old widget still exists while the new ones are
        // made. It is hidden and loses its name at once, so that it neither shows nor turns up in
        // a search by an object name that a new button has taken.
        widget->hide();
        widget->setObjectName(QString());
        widget->deleteLater();
    }
    m_toolWidgets.clear();
    // Every widget put in the bar has to go through here, because the next rebuild removes just
    // those in m_toolWidgets.
    const auto add = [this](QWidget *widget) {
        m_bar->addActionWidget(widget);
        m_toolWidgets.append(widget);
    };
    if (m_selecting) {
        QToolButton *all = barButton(IconKind::Checklist,
                                     QStringLiteral("Seleccionar todo lo visible"),
                                     QStringLiteral("inventorySelectAll"), this);
        connect(all, &QToolButton::clicked, this, &InventoryScreen::selectAllVisible);
        add(all);
        QToolButton *cancel = barButton(IconKind::Close, QStringLiteral("Cancelar selección"),
                                        QStringLiteral("inventoryCancelSelection"), this);
        connect(cancel, &QToolButton::clicked, this, &InventoryScreen::cancelSelection);
        add(cancel);
        QToolButton *remove = barButton(IconKind::DeleteForever,
                                        QStringLiteral("Eliminar seleccionados"),
                                        QStringLiteral("inventoryDeleteSelected"), this);
        remove->setIcon(themedIcon(IconKind::DeleteForever, IconTone::Error));
        // With nothing selected the button starts disabled, and it stays as set here until the
        // next rebuild or an explicit change.
        remove->setEnabled(!m_selected.isEmpty());
        connect(remove, &QToolButton::clicked, this, &InventoryScreen::deleteSelectedProducts);
        add(remove);
        return;
    }
    add(new ScreenGuideButton(GuideTours::inventory, this));
    const InventoryDocuments &documents = InventoryDocuments::instance();
    const bool manage = can(kInventoryManage);
    const bool cost = can(kInventoryCost);
    // Decides whether a tool appears at all. Bulk edit, CSV import, web store sync and bulk delete
    // need the manage right. The valuation (7) stays in the wide bar without the cost right,
    // dimmed and with its reason; in the narrow menu it is left out instead.
    const auto offered = [&](int value) {
        switch (value) {
        case 3:
        case 5:
        case 6:
        case 8:
            return manage;
        case 7:
            return m_wide || cost;
        default:
            return true;
        }
    };
    // Decides whether a tool that appears can be used. PDF export and CSV import depend on a
    // function being set in InventoryDocuments, the sync on a web store channel being installed,
    // and the valuation on the cost right.
    const auto enabled = [&](int value) {
        switch (value) {
        case 2:
            return bool(documents.exportCatalogPdf);
        case 5:
            return bool(documents.importCsv);
        case 6:
            return WebStoreChannel::installed() != nullptr;
        case 7:
            return cost;
        default:
            return true;
        }
    };
    // A tool offered dimmed says why in its hint.
    const auto unusableBecause = [](int value) {
        switch (value) {
        case 7:
            return QStringLiteral("Tu usuario no tiene permiso para ver costos y márgenes.");
        case 6:
            return QStringLiteral("La tienda web no está instalada en este equipo.");
        // Reached by 2 and 5, the remaining tools that enabled() can turn off.
        default:
            return QStringLiteral("No está disponible en esta instalación.");
        }
    };
    if (m_wide) {
        // Counted only for the wide bar, since the narrow menu shows no badge.
        const qsizetype alerts = stockAlertCount(m_model->products());
        for (const Tool &tool : tools()) {
            if (!offered(tool.value))
                continue;
            QToolButton *button = barButton(
                tool.icon, tool.tooltip, QStringLiteral("inventoryTool%1").arg(tool.value), this);
            button->setEnabled(enabled(tool.value));
            // The reason goes on a second line under the tool's name, because a dimmed icon alone
            // would not tell why it does nothing.
            if (!button->isEnabled())
                button->setToolTip(tool.tooltip + QLatin1Char('\n') + unusableBecause(tool.value));
            if (tool.value == 5)
                button->setProperty("guideKey", GuideKeys::inventoryImport);
            if (tool.value == 5)
                button->setProperty(
                    "guideText",
                    QStringLiteral("Traé tu catálogo desde un CSV (Excel): mapeá columnas "
                                   "y creá o actualizá productos en masa."));
            // With no alerts the plain icon stays. Otherwise the icon size grows from 22 to 26 to
            // match the badge's canvas, and the count is also kept as a property, since in the
            // icon it exists only as pixels.
            if (tool.value == 1 && alerts > 0) {
                button->setIcon(withBadge(tool.icon, alerts));
                button->setIconSize(QSize(26, 26));
                button->setProperty("alertBadge", qlonglong(alerts));
            }
            // The number is copied into the handler, which runs long after this loop is over.
            connect(button, &QToolButton::clicked, this,
                    [this, value = tool.value] { runTool(value); });
            add(button);
        }
        return;
    }
    QToolButton *more = barButton(IconKind::Menu, QStringLiteral("Herramientas"),
                                  QStringLiteral("inventoryToolsMenu"), this);
    // The menu belongs to its button, so it is deleted with it at the next rebuild.
    auto *menu = new QMenu(more);
    menu->setStyleSheet(kTallMenuItems);
    for (const Tool &tool : tools()) {
        if (!offered(tool.value) || (tool.value == 7 && !cost))
            continue;
        QAction *action = menu->addAction(tool.menuEntry);
        action->setData(tool.value);
        action->setEnabled(enabled(tool.value));
        connect(action, &QAction::triggered, this, [this, value = tool.value] { runTool(value); });
    }
    more->setMenu(menu);
    more->setPopupMode(QToolButton::InstantPopup);
    add(more);
}

// Does the work of a tool, whether it was picked in the wide bar or in the menu. Several cases
// test the right or the installed function again, because the bar shows the state of its last
// rebuild and that may have changed since.
void InventoryScreen::runTool(int value)
{
    const QList<Product> &products = m_model->products();
    InventoryDocuments &documents = InventoryDocuments::instance();
    switch (value) {
    case 1:
        openPage(new StockAlertsCard(m_catalog, window()));
        return;
    case 2:
        // The function can be unset, and then there is nothing to call.
        if (!documents.exportCatalogPdf)
            return;
        if (m_wide && products.isEmpty()) {
            showSnackBar(this, QStringLiteral("No hay productos para exportar."));
            return;
        }
        documents.exportCatalogPdf(this, m_catalog, products);
        return;
    case 3:
        // With no products there is nothing to edit, so the page is not opened.
        if (can(kInventoryManage) && !products.isEmpty())
            openPage(new BulkEditScreen(m_catalog, products, window()));
        return;
    case 4:
        exportInventoryBackupCsv(this, m_catalog);
        return;
    case 5:
        if (can(kInventoryManage) && documents.importCsv)
            documents.importCsv(this, m_catalog);
        return;
    case 6:
        // The returned task is not awaited: the sync goes on by itself after this method returns,
        // and reports its own outcome.
        syncWithWooCommerce();
        return;
    case 7:
        if (can(kInventoryCost))
            openPage(new StockValuationScreen(m_catalog, window()));
        return;
    case 8:
        startSelection();
        return;
    default:
        return;
    }
}

// Imports from the web store without blocking the screen. A message announces the start, and a
// second one tells how it ended: failed with an exception, completed, or stopped by the channel
// with a message of its own.
QCoro::Task<> InventoryScreen::syncWithWooCommerce()
{
    WebStoreChannel *shop = WebStoreChannel::installed();
    if (!shop || !can(kInventoryManage))
        co_return;
    // The screen may be closed while the import is running. The guard must be made before the
    // co_await, and it turns null when the screen is destroyed.
    QPointer<InventoryScreen> self(this);
    showSnackBar(this, QStringLiteral("Sincronizando con WooCommerce..."));
    ChannelResult result;
    QString failure;
    // No caller waits for this task, so an error must be turned into text here for the user to see
    // it.
    try {
        result = co_await shop->importFromWooCommerce();
    } catch (const MessageError &error) {
        failure = error.message();
    } catch (const std::exception &error) {
        failure = QString::fromUtf8(error.what());
    }
    // From here on members and this are used again, so the check must stay directly after the wait
    // and before any other step.
    if (!self)
        co_return;
    // An exception leaves the result at its defaults, so the failure text has to be looked at
    // before result.success.
    if (!failure.isEmpty())
        showSnackBar(this, QStringLiteral("Error al sincronizar: ") + failure, SnackKind::Error);
    else if (result.success)
        showSnackBar(this, QStringLiteral("Sincronización completa. ") + result.message,
                     SnackKind::Success, std::chrono::seconds(6));
    else
        showSnackBar(this, QStringLiteral("Sincronización detenida: ") + result.message,
                     SnackKind::Warning, std::chrono::seconds(6));
}
