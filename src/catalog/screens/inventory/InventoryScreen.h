#pragma once

#include "TileButtons.h"
#include "catalog/inventory/InventoryFilter.h"

#include "data/Product.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <array>
#include <optional>

class CatalogState;
class ChangeCounter;
class InventoryProductsModel;
class InventoryTileDelegate;
class ProductThumbnails;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class IconView;
class TaxonomyCardDelegate;
class TaxonomyCardsModel;
struct TaxonomyItem;
class QPushButton;
class QStackedWidget;
class QToolButton;
class TopBar;

// The catalogue's module screen: the products (searched, filtered by category, brand and tag,
// selected and deleted), the four taxonomy tabs, the catalogue's tools and each product's
// actions. Writing tools and actions need "inventory.manage"; the valuation needs
// "inventory.cost". The reset counter brings it back to its first state. Its sections are in
// files of their own: InventoryProductsPage, InventoryTaxonomyPage, InventoryToolsBar and
// InventoryProductActions (.cpp).
class InventoryScreen final : public QWidget
{
    Q_OBJECT

public:
    InventoryScreen(CatalogState &catalog, int initialTab, ChangeCounter *reset,
                    QWidget *parent = nullptr);

    int currentTab() const { return m_tab; }
    void setCurrentTab(int tab);
    std::optional<int> returnTab() const { return m_returnTab; }
    const InventoryFilters &filters() const { return m_filters; }
    void setFilters(const InventoryFilters &filters);
    bool isSelecting() const { return m_selecting; }
    const QSet<qint64> &selectedIds() const { return m_selected; }
    bool isWideLayout() const;
    InventoryProductsModel *model() const { return m_model; }
    // The buttons at the end of the product tiles and of the taxonomy cards.
    TileButtons *productButtons() const { return m_productButtons; }
    TileButtons *taxonomyButtons() const { return m_taxonomyButtons; }
    TaxonomyCardsModel *taxonomyModel() const { return m_taxonomyModel; }
    ProductThumbnails *thumbnails() const { return m_thumbnails; }

    // Moves the reset listener to another counter.
    void setResetCounter(ChangeCounter *reset);
    void reset();
    // "Volver a …": back to the return tab (else the initial one), the filters cleared.
    void goBack();
    // A summary chip: its tab, without a tab to return to and with the taxonomy search empty.
    void chooseChip(int tab);
    // "Ver": the products carrying the taxonomy item, remembering the tab to return to.
    void showProductsOf(const QString &type, const QString &name);

    void startSelection();
    void toggleProductSelection(qint64 id);
    void longPressProduct(qint64 id);
    void selectAllVisible();
    void cancelSelection();
    void deleteSelectedProducts();

    // A product's action by its menu key: "variantes", "ajustar", "historial", "etiquetas",
    // "eliminar"; "editar" opens the editor.
    void runProductAction(const Product &product, const QString &key);
    void runTool(int value);
    // "Sincronizar con WooCommerce": the shop's products brought in, told in the snack bar.
    QCoro::Task<> syncWithWooCommerce();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // The products page (search, filters, list) and the taxonomy page (search, cards, empty view).
    QWidget *buildProductsPage();
    QWidget *buildTaxonomyPage();
    // "Cargando productos..." under a spinner, in place of either page while the list loads.
    QWidget *buildLoadingPage();
    // Shows the live list: a product change in place, else the list read and prepared again,
    // at once when it is short and in steps (loadInSteps) when it is long.
    void reload();
    // Reads the live list, seeds the taxonomy from the products when it must be (the item lists
    // would do it at once) and prepares the list's keys, a part at a time with a return to the
    // event loop after each, showing the loading page meanwhile. A later reload() takes over.
    QCoro::Task<> loadInSteps();
    // The dropdowns, taxonomy counts and tools after the model took a list (`renamed`: one
    // whose taxonomy names may differ).
    void showProducts(bool renamed);
    // The dropdowns' entries, made from the list and the taxonomy items.
    void refreshFilters();
    // The dropdowns showing the filters.
    void showFilters();
    void refreshChipCounts();
    void refreshTaxonomy();
    void refreshChrome();
    void rebuildTools();
    void showProductMenu(const Product &product, const QPoint &at);
    // Wide: the product's actions as icons; narrow: the menu button; none while selecting.
    QList<TileButton> productButtonsOf(const Product &product) const;
    // "Ver" while products carry the item (never for attributes); editing and deleting with
    // "inventory.manage".
    QList<TileButton> taxonomyButtonsOf(const TaxonomyItem &item, int count) const;
    void runTaxonomyAction(const TaxonomyItem &item, const QString &key);
    void confirmDeleteProduct(const Product &product);
    void adjustStock(const Product &product);
    void showVariants(const Product &product);
    void openEditor(const std::optional<Product> &product);
    void openPage(QWidget *page);
    bool can(const QString &key) const;
    QString backTarget() const;

    CatalogState &m_catalog;
    const int m_initialTab;
    QPointer<ChangeCounter> m_reset;
    int m_tab;
    std::optional<int> m_returnTab;
    InventoryFilters m_filters;
    QString m_taxonomyQuery;
    bool m_selecting = false;
    QSet<qint64> m_selected;
    bool m_wide = false;
    QElapsedTimer m_pressed;
    // Each kind's product counts by key, made once per product list.
    QHash<QString, QHash<QString, int>> m_usage;
    // The category, brand and tag dropdowns' entries, made once per list value.
    std::array<QStringList, 3> m_entries;
    // The only products changed by the last write, when it said so.
    std::optional<QList<qint64>> m_refreshed;
    // Raised by every reload(), so a loading in steps knows a later one took over.
    quint64 m_loadGeneration = 0;
    bool m_loading = false;
    // A loadInSteps waits for the live list's reading.
    bool m_awaitingList = false;

    TopBar *m_bar;
    QToolButton *m_back;
    QList<QPushButton *> m_chips;
    QStackedWidget *m_pages;
    QLineEdit *m_search;
    QComboBox *m_category;
    QComboBox *m_brand;
    QComboBox *m_tag;
    QPushButton *m_clearFilters;
    QPushButton *m_backChip;
    InventoryProductsModel *m_model;
    ProductThumbnails *m_thumbnails;
    InventoryTileDelegate *m_delegate;
    TileButtons *m_productButtons;
    QListView *m_list;
    QLabel *m_message;
    QLineEdit *m_taxonomySearch;
    QPushButton *m_taxonomyNew;
    TaxonomyCardsModel *m_taxonomyModel;
    TaxonomyCardDelegate *m_taxonomyDelegate;
    TileButtons *m_taxonomyButtons;
    QListView *m_taxonomyList;
    QWidget *m_taxonomyEmpty;
    IconView *m_taxonomyIcon;
    QLabel *m_taxonomyMessage;
    QPushButton *m_taxonomyCreateFirst;
    QPushButton *m_add;
    QList<QWidget *> m_toolWidgets;
};
