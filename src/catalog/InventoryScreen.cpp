/*
 * Runs the inventory window: a product page and a taxonomy page share one stacked widget, and
 * m_tab decides which is shown. Changes arrive as signals from the live products, the four item
 * lists and the permissions, and they end in reload, refreshFilters, refreshTaxonomy, rebuildTools
 * or refreshChrome. These bring the widgets in line with m_filters, m_selecting, m_selected and
 * m_returnTab. User actions change that state first and call the refresh methods afterwards, so a
 * new action has to keep that order.
 */
#include "InventoryScreen.h"

#include "BulkEditScreen.h"
#include "CatalogRights.h"
#include "CatalogState.h"
#include "InventoryCsvFiles.h"
#include "InventoryDocuments.h"
#include "InventoryProductsModel.h"
#include "InventoryTileDelegate.h"
#include "ProductEditorScreen.h"
#include "ProductThumbnails.h"
#include "PurchaseHistoryDialog.h"
#include "StockAdjustmentDialog.h"
#include "StockAlertsCard.h"
#include "StockValuationScreen.h"
#include "TaxonomyCardDelegate.h"
#include "TaxonomyCardsModel.h"
#include "TaxonomyActions.h"
#include "VariantsDialog.h"
#include "WebStoreChannel.h"

#include "app/PermissionSet.h"
#include "app/ShellState.h"
#include "data/MessageError.h"
#include "data/NormalizeName.h"
#include "data/TaxonomyItem.h"
#include "shell/SettingsAssist.h"
#include "ui/ChangeCounter.h"
#include "ui/ConfirmDialog.h"
#include "ui/GuideKeys.h"
#include "ui/ModalDialog.h"
#include "ui/ScreenGuideButton.h"
#include "ui/SnackBar.h"
#include "ui/TopBar.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A press held this long selects the product instead of opening it.
constexpr qint64 kLongPressMs = 500;

// What lets four tabs share one taxonomy page: the labels, the icon and the type string that
// itemsOf and usageCounts take.
struct TabKind
{
    QString plural;
    QString singular;
    QString type;
    IconKind icon;
};

// Tabs 1 to 4; any other number reads as categories.
TabKind tabKind(int tab)
{
    switch (tab) {
    case 2:
        return {QStringLiteral("Marcas"), QStringLiteral("Marca"), QStringLiteral("brand"), IconKind::Star};
    case 3:
        return {QStringLiteral("Atributos"), QStringLiteral("Atributo"), QStringLiteral("attribute"),
                IconKind::Settings};
    case 4:
        return {QStringLiteral("Etiquetas"), QStringLiteral("Etiqueta"), QStringLiteral("tag"), IconKind::PriceTag};
    default:
        return {QStringLiteral("Categorías"), QStringLiteral("Categoría"), QStringLiteral("category"),
                IconKind::Category};
    }
}

// One tool of the top bar. The value is the number that runTool and the conditions in rebuildTools
// switch on; the tooltip serves the wide bar and menuEntry the narrow menu.
struct Tool
{
    int value;
    QString tooltip;
    QString menuEntry;
    IconKind icon;
};

const QList<Tool> &tools()
{
    // The order here is the order on screen, while the values are mere identifiers and need not
    // ascend. A tool added here also needs a case in runTool, which ignores numbers it does not
    // know.
    static const QList<Tool> list = {
        {1, QStringLiteral("Alertas de Stock"), QStringLiteral("Alertas de Stock"), IconKind::Info},
        {2, QStringLiteral("Exportar Catálogo PDF"), QStringLiteral("Catálogo PDF"), IconKind::Description},
        {7, QStringLiteral("Valoración de Inventario"), QStringLiteral("Valoración Inventario"), IconKind::Insights},
        {3, QStringLiteral("Edición Masiva"), QStringLiteral("Edición Masiva"), IconKind::Edit},
        {4, QStringLiteral("Descargar CSV"), QStringLiteral("Exportar CSV"), IconKind::Backup},
        {5, QStringLiteral("Importar CSV"), QStringLiteral("Importar CSV"), IconKind::Upload},
        {6, QStringLiteral("Sincronizar con WooCommerce"), QStringLiteral("Sincronizar Woo"), IconKind::Sync},
        {8, QStringLiteral("Eliminar en masa"), QStringLiteral("Eliminar en masa"), IconKind::DeleteForever},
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

bool confirmRed(QWidget *over, const QString &title, const QString &text, const QString &confirm)
{
    ModalDialog<ConfirmDialog> dialog(over, title, QStringLiteral("Cancelar"), confirm);
    dialog->setObjectName(QStringLiteral("inventoryDeleteDialog"));
    dialog->addText(text);
    dialog->confirmButton()->setStyleSheet(QStringLiteral("color: white; background: #D32F2F;"));
    return dialog.exec();
}

// The bell with the count in white bold on a red circle at its top-right corner.
QIcon withBadge(IconKind icon, qsizetype count)
{
    // 52 pixels at a ratio of 2 make a drawing area of 26 by 26, the icon size that rebuildTools
    // sets for this button. The circle spans 13 to 26 across and 0 to 13 down, so it touches the
    // top-right corner.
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

// A product's actions in order, each under its condition: the same for the wide tile's buttons
// and the narrow menu.
struct ProductAction
{
    // The key is what runProductAction receives. The label is used by the menu and the tooltip by
    // the buttons on a wide tile, so the two texts may differ.
    QString key;
    QString menuLabel;
    QString tooltip;
    IconKind icon;
    QColor color;
};

// Purchase history and labels are offered to everyone; adjusting and deleting need canManage, and
// variants need a badge count above 0. A product without variants, seen by a user without the
// right, thus gets two entries, "historial" and "etiquetas".
QList<ProductAction> productActionEntries(const Product &product, bool canManage)
{
    QList<ProductAction> entries;
    if (variantBadgeCount(product) > 0)
        entries.append({QStringLiteral("variantes"), QStringLiteral("Ver Variantes"), QStringLiteral("Ver Variantes"),
                        IconKind::Variants, variantsColor(QApplication::palette())});
    if (canManage)
        entries.append({QStringLiteral("ajustar"), QStringLiteral("Ajuste de Stock"), QStringLiteral("Ajuste de Stock"),
                        IconKind::Scale, QColor(0xFF, 0xA0, 0x00)});
    entries.append({QStringLiteral("historial"), QStringLiteral("Historial Compras"),
                    QStringLiteral("Compras (Proveedores)"), IconKind::Truck, QColor(0xEF, 0x6C, 0x00)});
    entries.append({QStringLiteral("etiquetas"), QStringLiteral("Imprimir Etiquetas"), QStringLiteral("Etiquetas"),
                    IconKind::Scanner, QColor(0x1E, 0x88, 0xE5)});
    if (canManage)
        entries.append({QStringLiteral("eliminar"), QStringLiteral("Eliminar"), QStringLiteral("Eliminar"),
                        IconKind::DeleteForever, QColor(0xD3, 0x2F, 0x2F)});
    return entries;
}

// Menu entries 48 high.
const QString kTallMenuItems = QStringLiteral("QMenu::item { padding: 14px 24px 14px 12px; }");

QComboBox *filterBox(const QString &name, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(name);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return box;
}

} // namespace

// Builds the pages once; later changes only refill, show or hide their widgets, apart from the
// bar's tools. The order at the end matters: reload fills the model, m_wide is set next, and only
// then can rebuildTools choose between buttons and menu and count the alerts. The catalog is held
// by reference and must outlive the screen.
InventoryScreen::InventoryScreen(CatalogState &catalog, int initialTab, ChangeCounter *reset,
                                 QWidget *parent)
    : QWidget(parent), m_catalog(catalog), m_initialTab(initialTab), m_tab(initialTab),
      m_model(new InventoryProductsModel(this)), m_thumbnails(new ProductThumbnails(this))
{
    setObjectName(QStringLiteral("inventoryScreen"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_bar = new TopBar(QStringLiteral("Mi Inventario"), this);
    m_back = m_bar->addLeadingButton(IconKind::ArrowBack, QString());
    m_back->setObjectName(QStringLiteral("inventoryBack"));
    m_back->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    connect(m_back, &QToolButton::clicked, this, &InventoryScreen::goBack);
    layout->addWidget(m_bar);

    auto *body = new QVBoxLayout;
    body->setContentsMargins(16, 12, 16, 12);
    auto *chips = new QWidget(this);
    chips->setObjectName(QStringLiteral("inventoryChips"));
    chips->setProperty("guideKey", GuideKeys::inventoryTabs);
    chips->setProperty("guideText", QStringLiteral("Acá navegás entre Productos, Categorías, Marcas, "
                                                   "Atributos y Etiquetas de tu catálogo."));
    auto *chipRow = new QHBoxLayout(chips);
    chipRow->setContentsMargins(0, 0, 0, 0);
    for (int tab = 0; tab < 5; ++tab) {
        auto *chip = new QPushButton(tab == 0 ? QStringLiteral("Productos") : tabKind(tab).plural, chips);
        chip->setObjectName(QStringLiteral("inventoryChip%1").arg(tab));
        chip->setCheckable(true);
        chip->setProperty("variant", QStringLiteral("chip"));
        connect(chip, &QPushButton::clicked, this, [this, tab] { chooseChip(tab); });
        chipRow->addWidget(chip);
        m_chips.append(chip);
    }
    chipRow->addStretch();
    body->addWidget(chips);

    m_pages = new QStackedWidget(this);
    auto *products = new QWidget(m_pages);
    auto *productsLayout = new QVBoxLayout(products);
    productsLayout->setContentsMargins(0, 8, 0, 0);
    m_search = new QLineEdit(products);
    m_search->setObjectName(QStringLiteral("inventorySearch"));
    m_search->setPlaceholderText(QStringLiteral("Buscar producto..."));
    m_search->setClearButtonEnabled(true);
    m_search->addAction(themedIcon(IconKind::Search, IconTone::Muted), QLineEdit::LeadingPosition);
    // The text goes to the model with only its case folded, so spaces at the ends count here,
    // unlike in the taxonomy search. The combo boxes do not depend on it and are left alone.
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_filters.query = text.toLower();
        m_model->setFilters(m_filters);
        refreshChrome();
    });
    productsLayout->addWidget(m_search);
    auto *filterRow = new QHBoxLayout;
    m_category = filterBox(QStringLiteral("inventoryCategoryFilter"), products);
    m_brand = filterBox(QStringLiteral("inventoryBrandFilter"), products);
    m_tag = filterBox(QStringLiteral("inventoryTagFilter"), products);
    // Ties one combo box to one field of the filters through a member pointer, so the three boxes
    // share this code. The activated signal comes from a user's choice and not from an index set
    // by code.
    const auto choose = [this](QComboBox *box, QString InventoryFilters::*field) {
        connect(box, &QComboBox::activated, this, [this, box, field](int index) {
            InventoryFilters filters = m_filters;
            // The item's data is the bare filter value; the visible label may carry a prefix or a
            // longer text.
            filters.*field = box->itemData(index).toString();
            setFilters(filters);
        });
        return box;
    };
    filterRow->addWidget(choose(m_category, &InventoryFilters::category));
    filterRow->addWidget(choose(m_brand, &InventoryFilters::brand));
    filterRow->addWidget(choose(m_tag, &InventoryFilters::tag));
    m_clearFilters = new QPushButton(themedIcon(IconKind::Close, IconTone::Error),
                                     QStringLiteral("Limpiar filtros"), products);
    m_clearFilters->setObjectName(QStringLiteral("inventoryClearFilters"));
    m_clearFilters->setProperty("variant", QStringLiteral("danger"));
    connect(m_clearFilters, &QPushButton::clicked, this, [this] {
        // The search text survives: only the three combo filters go back to showing all.
        setFilters({m_filters.query, kAllFilter, kAllFilter, kAllFilter});
    });
    filterRow->addWidget(m_clearFilters);
    m_backChip = new QPushButton(themedIcon(IconKind::ArrowBack, IconTone::Primary), QString(), products);
    m_backChip->setObjectName(QStringLiteral("inventoryBackChip"));
    connect(m_backChip, &QPushButton::clicked, this, &InventoryScreen::goBack);
    filterRow->addWidget(m_backChip);
    filterRow->addStretch();
    productsLayout->addLayout(filterRow);
    m_list = new QListView(products);
    m_list->setObjectName(QStringLiteral("inventoryList"));
    m_list->setModel(m_model);
    // The view may measure one tile and use that size for all, so the delegate has to give every
    // row the same size.
    m_list->setUniformItemSizes(true);
    m_delegate = new InventoryTileDelegate(*m_thumbnails, m_list);
    m_list->setItemDelegate(m_delegate);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // One provider serves both the delegate and TileButtons, so the two work from the same buttons
    // and a change in productButtonsOf reaches both.
    const TileButtons::Provider productButtons = [this](const QModelIndex &index) {
        return productButtonsOf(m_model->productAt(index.row()));
    };
    m_delegate->setButtons(productButtons);
    m_productButtons = new TileButtons(m_list, productButtons);
    connect(m_productButtons, &TileButtons::clicked, this,
            [this](const QModelIndex &index, const QString &key, const QPoint &at) {
                const Product product = m_model->productAt(index.row()); // the action may change the list
                if (key == QLatin1String("menu"))
                    showProductMenu(product, at);
                else
                    runProductAction(product, key);
            });
    // A thumbnail that becomes ready repaints the visible tiles. QWidget::update has several
    // overloads, and qOverload<>() picks the one without arguments.
    connect(m_thumbnails, &ProductThumbnails::ready, m_list->viewport(), qOverload<>(&QWidget::update));
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    // Starts the clock that the clicked handler below reads to tell a short press from a long one.
    connect(m_list, &QListView::pressed, this, [this] { m_pressed.start(); });
    connect(m_list, &QListView::clicked, this, [this](const QModelIndex &index) {
        const Product &product = m_model->productAt(index.row());
        // A press of 620 ms selects the product; one of 200 ms opens the editor or, while
        // selecting, toggles the product. The long press is tested first, so during a selection it
        // starts a new one with this product alone.
        if (m_pressed.isValid() && m_pressed.elapsed() >= kLongPressMs)
            longPressProduct(product.id);
        else if (m_selecting)
            toggleProductSelection(product.id);
        else
            runProductAction(product, QStringLiteral("editar"));
    });
    connect(m_list, &QListView::customContextMenuRequested, this, [this](const QPoint &at) {
        const QModelIndex index = m_list->indexAt(at);
        // Empty space has no product to act on, and during a selection the single-product actions
        // are not offered.
        if (index.isValid() && !m_selecting)
            showProductMenu(m_model->productAt(index.row()), m_list->viewport()->mapToGlobal(at));
    });
    productsLayout->addWidget(m_list, 1);
    m_message = new QLabel(products);
    m_message->setObjectName(QStringLiteral("inventoryMessage"));
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    productsLayout->addWidget(m_message, 1);
    m_pages->addWidget(products);

    auto *taxonomy = new QWidget(m_pages);
    auto *taxonomyLayout = new QVBoxLayout(taxonomy);
    taxonomyLayout->setContentsMargins(0, 8, 0, 0);
    auto *taxonomyRow = new QHBoxLayout;
    m_taxonomySearch = new QLineEdit(taxonomy);
    m_taxonomySearch->setObjectName(QStringLiteral("taxonomySearch"));
    m_taxonomySearch->setClearButtonEnabled(true);
    m_taxonomySearch->addAction(themedIcon(IconKind::Search, IconTone::Muted), QLineEdit::LeadingPosition);
    connect(m_taxonomySearch, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_taxonomyQuery = text.trimmed().toLower();
        refreshTaxonomy();
    });
    taxonomyRow->addWidget(m_taxonomySearch, 1);
    m_taxonomyNew = new QPushButton(themedIcon(IconKind::Add, IconTone::Primary), QString(), taxonomy);
    m_taxonomyNew->setObjectName(QStringLiteral("taxonomyNew"));
    connect(m_taxonomyNew, &QPushButton::clicked, this,
            [this] { createTaxonomyItem(this, m_catalog, tabKind(m_tab).type); });
    taxonomyRow->addWidget(m_taxonomyNew);
    taxonomyLayout->addLayout(taxonomyRow);
    m_taxonomyModel = new TaxonomyCardsModel(this);
    m_taxonomyList = new QListView(taxonomy);
    m_taxonomyList->setObjectName(QStringLiteral("taxonomyList"));
    m_taxonomyList->setModel(m_taxonomyModel);
    m_taxonomyList->setUniformItemSizes(true);
    m_taxonomyList->setSelectionMode(QAbstractItemView::NoSelection);
    m_taxonomyList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_taxonomyDelegate = new TaxonomyCardDelegate(m_taxonomyList);
    m_taxonomyList->setItemDelegate(m_taxonomyDelegate);
    // The buttons of a card depend on how many products use the item, so the count is passed along
    // with it.
    const TileButtons::Provider cardButtons = [this](const QModelIndex &index) {
        return taxonomyButtonsOf(m_taxonomyModel->itemAt(index.row()), m_taxonomyModel->countAt(index.row()));
    };
    m_taxonomyDelegate->setButtons(cardButtons);
    m_taxonomyButtons = new TileButtons(m_taxonomyList, cardButtons);
    connect(m_taxonomyButtons, &TileButtons::clicked, this,
            [this](const QModelIndex &index, const QString &key) {
                runTaxonomyAction(m_taxonomyModel->itemAt(index.row()), key);
            });
    m_taxonomyList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_taxonomyList, &QListView::customContextMenuRequested, this, [this](const QPoint &at) {
        const QModelIndex index = m_taxonomyList->indexAt(at);
        if (!index.isValid())
            return;
        // Held by value, because the menu runs its own event loop and the model may be filled
        // again before the user chooses.
        const TaxonomyItem item = m_taxonomyModel->itemAt(index.row());
        QMenu menu(this);
        // Offers the card's buttons as menu entries. A button without a text is named by its
        // tooltip, so "editar" appears as "Editar".
        for (const TileButton &button : taxonomyButtonsOf(item, m_taxonomyModel->countAt(index.row())))
            menu.addAction(button.text.isEmpty() ? button.tooltip : button.text)->setData(button.key);
        // An unused item has no actions for a user without the manage right, and an empty menu is
        // not opened.
        if (menu.isEmpty())
            return;
        if (QAction *chosen = menu.exec(m_taxonomyList->viewport()->mapToGlobal(at)))
            runTaxonomyAction(item, chosen->data().toString());
    });
    taxonomyLayout->addWidget(m_taxonomyList, 1);
    m_taxonomyEmpty = new QWidget(taxonomy);
    auto *emptyLayout = new QVBoxLayout(m_taxonomyEmpty);
    emptyLayout->addStretch();
    m_taxonomyIcon = new IconView(IconKind::Category, 64, IconTone::Muted, m_taxonomyEmpty);
    emptyLayout->addWidget(m_taxonomyIcon, 0, Qt::AlignHCenter);
    m_taxonomyMessage = new QLabel(m_taxonomyEmpty);
    m_taxonomyMessage->setObjectName(QStringLiteral("taxonomyMessage"));
    m_taxonomyMessage->setAlignment(Qt::AlignCenter);
    m_taxonomyMessage->setWordWrap(true);
    // The message repeats what the user typed into the search, so it must be shown as plain text
    // and not be read as markup.
    m_taxonomyMessage->setTextFormat(Qt::PlainText);
    emptyLayout->addWidget(m_taxonomyMessage);
    m_taxonomyCreateFirst = new QPushButton(m_taxonomyEmpty);
    m_taxonomyCreateFirst->setObjectName(QStringLiteral("taxonomyCreateFirst"));
    // Passes the click on to the other button, so that creating an item has a single path.
    connect(m_taxonomyCreateFirst, &QPushButton::clicked, m_taxonomyNew, &QPushButton::click);
    emptyLayout->addWidget(m_taxonomyCreateFirst, 0, Qt::AlignHCenter);
    emptyLayout->addStretch();
    taxonomyLayout->addWidget(m_taxonomyEmpty, 1);
    m_pages->addWidget(taxonomy);
    body->addWidget(m_pages, 1);

    m_add = new QPushButton(themedIcon(IconKind::Add, IconTone::OnPrimary), QString(), this);
    m_add->setObjectName(QStringLiteral("inventoryAdd"));
    m_add->setProperty("variant", QStringLiteral("filled"));
    m_add->setProperty("guideKey", GuideKeys::inventoryNew);
    m_add->setProperty("guideText", QStringLiteral("Cargá un producto nuevo (o una categoría/marca si "
                                                   "estás en otra pestaña) con este botón."));
    // The tab is read at the time of the click: tab 0 opens an empty product editor, and any other
    // tab creates an item of its type.
    connect(m_add, &QPushButton::clicked, this, [this] {
        if (m_tab == 0)
            openEditor(std::nullopt);
        else
            createTaxonomyItem(this, m_catalog, tabKind(m_tab).type);
    });
    auto *addRow = new QHBoxLayout;
    addRow->addStretch();
    addRow->addWidget(m_add);
    body->addLayout(addRow);
    layout->addLayout(body, 1);

    // Keeps the ids for the next reload, which uses them once and clears them. With no ids kept,
    // reload takes the whole list.
    connect(&m_catalog.liveProducts(), &LiveProducts::productsRefreshed, this, [this](const QList<qint64> &ids) {
        // Only a held list was edited in place; else the next read brings a new one.
        if (m_catalog.liveProducts().held())
            m_refreshed = ids;
    });
    connect(&m_catalog.liveProducts(), &StateHolderBase::changed, this, &InventoryScreen::reload);
    // A change in one list can alter the dropdown entries, the chip counts and the open taxonomy
    // page, so all of them are refreshed whichever type it was.
    for (const QString &type : {QStringLiteral("category"), QStringLiteral("brand"),
                                QStringLiteral("attribute"), QStringLiteral("tag")})
        connect(&m_catalog.itemsOf(type), &StateHolderBase::changed, this, [this] {
            refreshFilters();
            refreshTaxonomy();
        });
    // A user who loses the manage right during a selection must not keep its delete button, so the
    // selection ends before the tools are rebuilt.
    connect(&m_catalog.shell().permissions(), &StateHolderBase::changed, this, [this] {
        if (m_selecting && !can(kInventoryManage))
            cancelSelection();
        rebuildTools();
        refreshChrome();
    });
    setResetCounter(reset);
    reload();
    m_wide = isWideLayout();
    rebuildTools();
    refreshChrome();
    if (SettingsAssist *assist = SettingsAssist::instance())
        assist->scheduleScreenGuide(this, QStringLiteral("inventario"), GuideTours::inventory);
}

bool InventoryScreen::can(const QString &key) const
{
    return m_catalog.shell().permissions().hasPermission(key);
}

bool InventoryScreen::isWideLayout() const
{
    // The size is that of the whole window, not of this widget, and both limits must hold: 900 by
    // 550 is wide, 1200 by 500 is not.
    const QSize size = window()->size();
    return size.width() >= 900 && size.height() >= 550;
}

void InventoryScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Only crossing the limit rebuilds the tools, not each step while the window is being dragged
    // larger or smaller.
    if (isWideLayout() != m_wide) {
        m_wide = !m_wide;
        rebuildTools();
        m_list->viewport()->update(); // the tiles' buttons
    }
}

// Changes the counter that resets this screen; nullptr just stops watching. The old connection
// goes first, so the former counter can no longer trigger a reset.
void InventoryScreen::setResetCounter(ChangeCounter *reset)
{
    if (m_reset)
        disconnect(m_reset, nullptr, this, nullptr);
    m_reset = reset;
    if (m_reset)
        connect(m_reset, &ChangeCounter::changed, this, &InventoryScreen::reset);
}

void InventoryScreen::reset()
{
    // The search boxes must be cleared before setFilters, which reads the query from m_search and
    // would otherwise keep the old text. The return tab goes before setCurrentTab, because
    // refreshChrome derives the back buttons from it. The tools come last, since leaving the
    // selection changes them.
    m_selecting = false;
    m_selected.clear();
    m_model->setSelectedIds({});
    m_returnTab.reset();
    m_search->clear();
    m_taxonomySearch->clear();
    setFilters({});
    setCurrentTab(m_initialTab);
    rebuildTools();
}

void InventoryScreen::reload()
{
    // Taken and cleared in one step, so that the ids of one refresh are not applied again to a
    // later reload, even when the read below fails.
    const std::optional<QList<qint64>> refreshed = std::exchange(m_refreshed, std::nullopt);
    // Starts as true so that a whole new list also refreshes the dropdowns and the counts.
    bool renamed = true;
    try {
        const QList<Product> &products = m_catalog.liveProducts().value();
        if (refreshed && &products == &m_model->products())
            renamed = m_model->refreshProducts(*refreshed);
        else
            m_model->setProducts(products);
    } catch (const MessageError &error) {
        // After a failed read no old products stay on screen: the model and the counts are
        // emptied, and the message takes the place of the list.
        m_model->clear();
        m_usage.clear();
        m_message->setText(QStringLiteral("Error al cargar: ") + error.message());
        m_message->show();
        m_list->hide();
        return;
    }
    // A stock change leaves the dropdowns and the taxonomy counts as they were.
    if (renamed) {
        // The usage counts come from the products, so the old ones are dropped before
        // refreshTaxonomy asks for them again.
        m_usage.clear();
        refreshFilters();
        refreshTaxonomy();
    }
    refreshChrome();
    if (m_wide)
        rebuildTools(); // the alert badge
}

void InventoryScreen::setFilters(const InventoryFilters &filters)
{
    m_filters = filters;
    // The search box is the source of the query, so whatever query the argument carries is
    // replaced. A caller that wants an empty query has to clear the box first, as reset does.
    m_filters.query = m_search->text().toLower();
    m_model->setFilters(m_filters);
    showFilters();
    refreshChrome();
}

// Fills the three dropdowns from the products and the taxonomy items together. A type whose items
// cannot be read counts as having none, so its box still gets entries built from the products, and
// one failed list does not stop the others.
void InventoryScreen::refreshFilters()
{
    refreshChipCounts();
    const QList<Product> &products = m_model->products();
    const auto items = [this](const QString &type) {
        try {
            return m_catalog.itemsOf(type).value();
        } catch (const MessageError &) {
            return QList<TaxonomyItem>();
        }
    };
    // The positions matter: 0 is category, 1 is brand and 2 is tag, both in the fill calls below
    // and in showFilters.
    m_entries = {categoryFilterEntries(products, items(QStringLiteral("category"))),
                 brandFilterEntries(products, items(QStringLiteral("brand"))),
                 tagFilterEntries(products, items(QStringLiteral("tag")))};
    // Label and value are kept apart: with the prefix "#" the tag "oferta" is shown as "#oferta"
    // while its data stays "oferta". The signals are blocked so that emptying and refilling a box
    // is not taken for a change.
    const auto fill = [](QComboBox *box, const QStringList &entries, const QString &allText, const QString &prefix) {
        const QSignalBlocker blocker(box);
        box->clear();
        for (const QString &entry : entries)
            box->addItem(entry == kAllFilter ? allText : prefix + entry, entry);
    };
    fill(m_category, m_entries[0], QStringLiteral("Categoría: Todas"), QString());
    fill(m_brand, m_entries[1], QStringLiteral("Marca: Todas"), QString());
    fill(m_tag, m_entries[2], QStringLiteral("Etiqueta: Todas"), QStringLiteral("#"));
    showFilters();
}

void InventoryScreen::showFilters()
{
    const auto show = [](QComboBox *box, const QStringList &entries, const QString &filter) {
        const QSignalBlocker blocker(box);
        box->setCurrentIndex(int(entries.indexOf(shownFilterEntry(entries, filter))));
        const bool active = filter != kAllFilter;
        // A new style sheet makes Qt style the widget again, so it is set only when the state
        // changes. The property remembers the last state; a box that never had it reads as false,
        // that is, inactive.
        if (box->property("active").toBool() != active) {
            box->setProperty("active", active);
            box->setStyleSheet(active ? QStringLiteral("QComboBox { font-weight: bold; }") : QString());
        }
    };
    show(m_category, m_entries[0], m_filters.category);
    show(m_brand, m_entries[1], m_filters.brand);
    show(m_tag, m_entries[2], m_filters.tag);
}

void InventoryScreen::refreshTaxonomy()
{
    // The product tab has no kind to show. Nothing gets stale by leaving here, because
    // setCurrentTab calls this method again when a taxonomy tab opens.
    if (m_tab == 0)
        return;
    const TabKind kind = tabKind(m_tab);
    m_taxonomySearch->setPlaceholderText(QStringLiteral("Buscar ") + kind.plural + QStringLiteral("..."));
    m_taxonomyNew->setText(QStringLiteral("Nueva ") + kind.singular);
    m_taxonomyCreateFirst->setText(QStringLiteral("Crear primera ") + kind.singular);
    m_taxonomyIcon->setKind(kind.icon);
    m_taxonomyDelegate->setKindIcon(kind.icon);
    QList<TaxonomyItem> items;
    try {
        items = m_catalog.itemsOf(kind.type).value();
    } catch (const MessageError &error) {
        // An unreadable list uses the area of the empty message for its error and hides the button
        // that would create a first item, since the list may well have items.
        m_taxonomyModel->setItems({}, {}, QString());
        m_taxonomyMessage->setText(QStringLiteral("Error al cargar ") + kind.plural + QStringLiteral(": ")
                                   + error.message());
        m_taxonomyCreateFirst->hide();
        m_taxonomyEmpty->show();
        m_taxonomyList->hide();
        return;
    }
    // The counts of a type are worked out once and kept until reload clears them, so typing in the
    // search does not count the products again for each letter.
    auto usage = m_usage.find(kind.type);
    if (usage == m_usage.end())
        usage = m_usage.insert(kind.type, m_model->keyIndex().usageCounts(kind.type));
    m_taxonomyModel->setItems(items, *usage, m_taxonomyQuery);
    // The rows are those left after the search, so this covers both a type without items and a
    // search without hits. The query decides which of the two texts is shown.
    const bool empty = m_taxonomyModel->rowCount() == 0;
    m_taxonomyMessage->setText(
        m_taxonomyQuery.isEmpty()
            ? QStringLiteral("No hay ") + kind.plural + QStringLiteral(" registradas todavía.")
            : QStringLiteral("No se encontraron ") + kind.plural + QStringLiteral(" con \"")
                  + m_taxonomyQuery + QStringLiteral("\"."));
    m_taxonomyCreateFirst->show();
    m_taxonomyEmpty->setVisible(empty);
    m_taxonomyList->setVisible(!empty);
}

// "ver" needs products to show and a filter to show them with, and showProductsOf has none for
// attributes. A brand used by 3 products gets all three buttons from a user with the manage right;
// an unused one gets only "editar" and "eliminar".
QList<TileButton> InventoryScreen::taxonomyButtonsOf(const TaxonomyItem &item, int count) const
{
    QList<TileButton> buttons;
    if (count > 0 && item.type != QLatin1String("attribute"))
        buttons.append({QStringLiteral("ver"), IconKind::Eye, toneColor(IconTone::Primary),
                        QStringLiteral("Ver productos de este ítem"), QStringLiteral("Ver")});
    if (can(kInventoryManage)) {
        buttons.append({QStringLiteral("editar"), IconKind::Edit, toneColor(IconTone::Primary), QStringLiteral("Editar")});
        buttons.append({QStringLiteral("eliminar"), IconKind::DeleteForever, QColor(0xD3, 0x2F, 0x2F),
                        QStringLiteral("Eliminar")});
    }
    return buttons;
}

void InventoryScreen::runTaxonomyAction(const TaxonomyItem &item, const QString &key)
{
    // Handles the keys made by taxonomyButtonsOf; any other key does nothing.
    if (key == QLatin1String("ver"))
        showProductsOf(item.type, item.name);
    else if (key == QLatin1String("editar"))
        editTaxonomyItem(this, m_catalog, item);
    else if (key == QLatin1String("eliminar"))
        confirmDeleteTaxonomyItem(this, m_catalog, item);
}

// Names the tab that goBack leads to. A jump from a taxonomy card comes first, then the tab the
// screen was opened with. Opened on the products and without a jump, the text is empty, and
// refreshChrome reads that as nothing to go back to.
QString InventoryScreen::backTarget() const
{
    if (m_returnTab)
        return tabKind(*m_returnTab).plural;
    if (m_initialTab != 0)
        return tabKind(m_initialTab).plural;
    return {};
}

// Derives the title, the back buttons, the chips, the page, the messages and the add button from
// the current state. It changes none of that state, so calling it once more does no harm, and it
// belongs after each change of tab, filter, selection or right.
void InventoryScreen::refreshChrome()
{
    m_delegate->setSelecting(m_selecting);
    m_list->viewport()->update();
    if (m_selecting)
        m_bar->setTitle(QString::number(m_selected.size()) + QStringLiteral(" productos seleccionados"));
    else
        m_bar->setTitle(m_tab == 0 ? QStringLiteral("Mi Inventario") : tabKind(m_tab).plural);
    const QString target = backTarget();
    // The button in the bar gives way to the selection's title, while the chip in the filter row
    // stays during a selection.
    const bool back = !m_selecting && m_tab == 0 && !target.isEmpty();
    m_back->setText(QStringLiteral("Volver a ") + target);
    m_back->setVisible(back);
    m_backChip->setText(QStringLiteral("Volver a ") + target);
    m_backChip->setVisible(m_tab == 0 && !target.isEmpty());
    m_clearFilters->setVisible(m_filters.anyActive());
    for (int tab = 0; tab < m_chips.size(); ++tab) {
        m_chips[tab]->setChecked(tab == m_tab);
    }
    m_pages->setCurrentIndex(m_tab == 0 ? 0 : 1);

    // Without a held list the message stays as reload left it, so an error text is not replaced by
    // the one that says there are no products.
    const bool loaded = m_catalog.liveProducts().held() != nullptr;
    const bool noneAtAll = m_model->products().isEmpty();
    if (loaded) {
        m_message->setText(
            noneAtAll ? QStringLiteral("No hay productos. Usá el botón + o importá un CSV.")
                      : QStringLiteral("No se encontraron productos con los filtros aplicados."));
        const bool empty = m_model->rowCount() == 0;
        m_message->setVisible(empty);
        m_list->setVisible(!empty);
    }
    m_add->setVisible(can(kInventoryManage));
    m_add->setText(m_tab == 0 ? QStringLiteral("Nuevo Producto")
                              : QStringLiteral("Nueva ") + tabKind(m_tab).singular);
}

void InventoryScreen::rebuildTools()
{
    // A bar button may be the one whose click led here: it goes once its event is over.
    for (QWidget *widget : std::as_const(m_toolWidgets)) {
        widget->hide();
        // The old widget lives on until its deletion runs. Without its name, a search by object
        // name finds the new button and not the old one.
        widget->setObjectName(QString());
        widget->deleteLater();
    }
    m_toolWidgets.clear();
    // Each tool has to go through here: a widget missing from m_toolWidgets would stay in the bar
    // after the next rebuild.
    const auto add = [this](QWidget *widget) {
        m_bar->addActionWidget(widget);
        m_toolWidgets.append(widget);
    };
    if (m_selecting) {
        QToolButton *all = barButton(IconKind::Checklist, QStringLiteral("Seleccionar todo lo visible"),
                                     QStringLiteral("inventorySelectAll"), this);
        connect(all, &QToolButton::clicked, this, &InventoryScreen::selectAllVisible);
        add(all);
        QToolButton *cancel = barButton(IconKind::Close, QStringLiteral("Cancelar selección"),
                                        QStringLiteral("inventoryCancelSelection"), this);
        connect(cancel, &QToolButton::clicked, this, &InventoryScreen::cancelSelection);
        add(cancel);
        QToolButton *remove = barButton(IconKind::DeleteForever, QStringLiteral("Eliminar seleccionados"),
                                        QStringLiteral("inventoryDeleteSelected"), this);
        remove->setIcon(themedIcon(IconKind::DeleteForever, IconTone::Error));
        // Set only when the button is built, which is why the methods that change the selection
        // call rebuildTools.
        remove->setEnabled(!m_selected.isEmpty());
        connect(remove, &QToolButton::clicked, this, &InventoryScreen::deleteSelectedProducts);
        add(remove);
        return;
    }
    add(new ScreenGuideButton(GuideTours::inventory, this));
    const InventoryDocuments &documents = InventoryDocuments::instance();
    const bool manage = can(kInventoryManage);
    const bool cost = can(kInventoryCost);
    // Decides whether a tool appears at all. Bulk edit, import, shop sync and mass deletion need
    // the manage right. Valuation without the cost right still appears in the wide bar, where it
    // is dimmed and its hint gives the reason.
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
    // Decides whether a tool that appears can be used. The PDF and the import depend on functions
    // set in InventoryDocuments, the sync on an installed WebStoreChannel and the valuation on the
    // cost right.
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
        default:
            return QStringLiteral("No está disponible en esta instalación.");
        }
    };
    if (m_wide) {
        // Counted over the whole product list, so the badge does not change with the filters.
        const qsizetype alerts = stockAlertCount(m_model->products());
        for (const Tool &tool : tools()) {
            if (!offered(tool.value))
                continue;
            QToolButton *button = barButton(tool.icon, tool.tooltip,
                                            QStringLiteral("inventoryTool%1").arg(tool.value), this);
            button->setEnabled(enabled(tool.value));
            if (!button->isEnabled())
                button->setToolTip(tool.tooltip + QLatin1Char('\n') + unusableBecause(tool.value));
            if (tool.value == 5)
                button->setProperty("guideKey", GuideKeys::inventoryImport);
            if (tool.value == 5)
                button->setProperty("guideText",
                                    QStringLiteral("Traé tu catálogo desde un CSV (Excel): mapeá columnas "
                                                   "y creá o actualizá productos en masa."));
            if (tool.value == 1 && alerts > 0) {
                button->setIcon(withBadge(tool.icon, alerts));
                button->setIconSize(QSize(26, 26));
                button->setProperty("alertBadge", qlonglong(alerts));
            }
            connect(button, &QToolButton::clicked, this, [this, value = tool.value] { runTool(value); });
            add(button);
        }
        return;
    }
    QToolButton *more = barButton(IconKind::Menu, QStringLiteral("Herramientas"),
                                  QStringLiteral("inventoryToolsMenu"), this);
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

void InventoryScreen::setCurrentTab(int tab)
{
    // Set first, because both refreshes read it. The tools do not depend on the tab and are not
    // rebuilt, and m_returnTab is left to the callers, which treat it differently.
    m_tab = tab;
    refreshTaxonomy();
    refreshChrome();
}

void InventoryScreen::chooseChip(int tab)
{
    if (tab == m_tab) {
        m_chips[tab]->setChecked(true); // a chip is not deselected
        return;
    }
    // Choosing a tab by hand ends the jump from a taxonomy card, so no way back to that card's tab
    // is offered. A search typed for one type does not carry over to the next.
    m_returnTab.reset();
    m_taxonomySearch->clear();
    setCurrentTab(tab);
}

void InventoryScreen::refreshChipCounts()
{
    const auto count = [this](const QString &type) -> qsizetype {
        try {
            return m_catalog.itemsOf(type).value().size();
        } catch (const MessageError &) {
            return 0;
        }
    };
    // The order follows the tabs, since the chip's index is used to pick the count. A type whose
    // list cannot be read shows 0.
    const QList<qsizetype> counts = {m_model->products().size(), count(QStringLiteral("category")),
                                     count(QStringLiteral("brand")), count(QStringLiteral("attribute")),
                                     count(QStringLiteral("tag"))};
    for (int tab = 0; tab < m_chips.size(); ++tab)
        m_chips[tab]->setText(QStringLiteral("%1  %2")
                                  .arg(tab == 0 ? QStringLiteral("Productos") : tabKind(tab).plural)
                                  .arg(counts[tab]));
}

void InventoryScreen::goBack()
{
    // Read before m_returnTab is cleared. After a jump from the brands the target is 2; without a
    // jump, a screen opened on tab 3 gives 3, and one opened on the products gives 1, because tab
    // 0 would be no step back.
    const int target = m_returnTab.value_or(m_initialTab == 0 ? 1 : m_initialTab);
    m_returnTab.reset();
    // The jump to the products had set a filter, so the combo filters are cleared on the way back,
    // while the search text stays.
    setFilters({m_filters.query, kAllFilter, kAllFilter, kAllFilter});
    setCurrentTab(target);
}

void InventoryScreen::showProductsOf(const QString &type, const QString &name)
{
    // Remembers the tab for goBack before m_tab changes. The item's filter is then added to those
    // already set: with a tag chosen earlier, opening a brand shows the products that pass both.
    m_returnTab = m_tab;
    InventoryFilters filters = m_filters;
    if (type == QLatin1String("category"))
        filters.category = name;
    else if (type == QLatin1String("brand"))
        filters.brand = name;
    else if (type == QLatin1String("tag"))
        filters.tag = name;
    // Set directly and not through setCurrentTab, because setFilters ends in refreshChrome, which
    // switches the page.
    m_tab = 0;
    setFilters(filters);
}

void InventoryScreen::startSelection()
{
    if (!can(kInventoryManage))
        return;
    m_selecting = true;
    m_selected.clear();
    m_model->setSelectedIds(m_selected);
    rebuildTools();
    refreshChrome();
}

void InventoryScreen::toggleProductSelection(qint64 id)
{
    // remove() returns false when the id was not in the set, and that is the case in which it has
    // to be added.
    if (!m_selected.remove(id))
        m_selected.insert(id);
    m_model->setSelectedIds(m_selected);
    rebuildTools();
    refreshChrome();
}

void InventoryScreen::longPressProduct(qint64 id)
{
    // Checked here as well, because startSelection returns quietly without the right and the
    // toggle would still select the product. With the right, startSelection empties the set, so
    // exactly this product ends up selected.
    if (!can(kInventoryManage))
        return;
    startSelection();
    toggleProductSelection(id);
}

void InventoryScreen::selectAllVisible()
{
    // Adds to the selection and does not replace it: products chosen earlier and now hidden by a
    // filter stay selected.
    for (qint64 id : m_model->visibleIds())
        m_selected.insert(id);
    m_model->setSelectedIds(m_selected);
    rebuildTools();
    refreshChrome();
}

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
    const qsizetype n = m_selected.size();
    if (n == 0)
        return;
    // Taken before the deletion, because cancelSelection empties m_selected and the closing
    // message still needs the number.
    const QString count = QString::number(n);
    if (!confirmRed(this, QStringLiteral("Eliminar ") + count + QStringLiteral(" productos"),
                    QStringLiteral("Se quitarán del inventario los ") + count
                        + QStringLiteral(" productos seleccionados. El borrado se sincroniza con las "
                                         "otras terminales. La tienda web no se modifica."),
                    QStringLiteral("Eliminar (") + count + QStringLiteral(")")))
        return;
    try {
        m_catalog.products().deleteProducts(m_selected.values());
    } catch (const MessageError &error) {
        // The return comes before cancelSelection, so after a failure the selection stays and the
        // user can try again.
        showSnackBar(this, QStringLiteral("No se pudo eliminar: ") + error.message(), SnackKind::Error);
        return;
    }
    cancelSelection();
    showSnackBar(this, count + QStringLiteral(" productos eliminados."), SnackKind::Error);
}

// Carries out a key from productActionEntries, or "editar" from a click on the tile. "etiquetas"
// does nothing while no function for printing labels is set.
void InventoryScreen::runProductAction(const Product &product, const QString &key)
{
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
    QMenu menu(this);
    menu.setStyleSheet(kTallMenuItems);
    for (const ProductAction &entry : productActionEntries(product, can(kInventoryManage))) {
        QAction *action = menu.addAction(coloredIcon(entry.icon, entry.color), entry.menuLabel);
        action->setData(entry.key);
        // The entry stays in the menu but cannot be chosen while no function for printing labels
        // is set.
        if (entry.key == QLatin1String("etiquetas"))
            action->setEnabled(bool(InventoryDocuments::instance().printLabels));
    }
    // Gives the selection a second entry besides the long press; both go through longPressProduct,
    // so they behave alike.
    if (can(kInventoryManage))
        menu.addAction(QStringLiteral("Seleccionar"))->setData(QStringLiteral("seleccionar"));
    QAction *chosen = menu.exec(at);
    if (!chosen)
        return;
    if (chosen->data().toString() == QLatin1String("seleccionar"))
        longPressProduct(product.id);
    else
        runProductAction(product, chosen->data().toString());
}

// During a selection a tile has no buttons, since a click toggles the product. On a narrow window
// a single button with the key "menu" leads to showProductMenu, which offers the same actions as
// the buttons of a wide tile.
QList<TileButton> InventoryScreen::productButtonsOf(const Product &product) const
{
    if (m_selecting)
        return {};
    if (!m_wide)
        return {{QStringLiteral("menu"), IconKind::Menu, toneColor(IconTone::Muted), QStringLiteral("Acciones")}};
    QList<TileButton> buttons;
    const bool labels = bool(InventoryDocuments::instance().printLabels);
    // The last value says whether the button is enabled: only the labels button can be off, and it
    // is off while no print function is set.
    for (const ProductAction &entry : productActionEntries(product, can(kInventoryManage)))
        buttons.append({entry.key, entry.icon, entry.color, entry.tooltip, QString(),
                        entry.key != QLatin1String("etiquetas") || labels});
    return buttons;
}

void InventoryScreen::showVariants(const Product &product)
{
    ModalDialog<VariantsDialog> dialog(product, can(kInventoryManage), this);
    // The editor opens only after the dialog has closed and only when the user asked for an edit
    // there; closing it in another way opens nothing.
    if (dialog.exec() && dialog->editRequested())
        openEditor(product);
}

void InventoryScreen::adjustStock(const Product &product)
{
    ModalDialog<StockAdjustmentDialog> dialog(m_catalog.products(), product, this);
    if (!dialog.exec())
        return;
    // A "Baja" is reported in the warning style, any other kind of adjustment as a success.
    const bool out = dialog->form().kind == QLatin1String("Baja");
    showSnackBar(this, dialog->doneMessage(), out ? SnackKind::Warning : SnackKind::Success);
}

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
        // Read again, because the product passed in may be older than the time the user took to
        // confirm. The shop is asked only if the product is still live and has a shop id;
        // deleteProduct runs in either case.
        const QList<Product> live = m_catalog.products().allLiveProducts();
        const auto found = std::find_if(live.begin(), live.end(),
                                        [&](const Product &p) { return p.id == product.id; });
        WebStoreChannel *shop = WebStoreChannel::installed();
        if (shop && found != live.end() && found->wooCommerceId && !found->wooCommerceId->isEmpty())
            shop->deleteWooProduct(*found->wooCommerceId); // logs its own failures
        m_catalog.products().deleteProduct(product.id);
    } catch (const MessageError &error) {
        showSnackBar(this, QStringLiteral("No se pudo eliminar: ") + error.message(), SnackKind::Error);
        return;
    }
    showSnackBar(this, QStringLiteral("Producto \"") + product.name + QStringLiteral("\" eliminado."),
                 SnackKind::Error);
}

// Runs a tool by its number from tools(). Rights and installed functions are tested again here,
// because a button or menu entry shows the state at the last rebuild of the bar, and that state
// may have changed since.
void InventoryScreen::runTool(int value)
{
    const QList<Product> &products = m_model->products();
    InventoryDocuments &documents = InventoryDocuments::instance();
    switch (value) {
    case 1:
        openPage(new StockAlertsCard(m_catalog, window()));
        return;
    case 2:
        if (!documents.exportCatalogPdf)
            return;
        if (m_wide && products.isEmpty()) {
            showSnackBar(this, QStringLiteral("No hay productos para exportar."));
            return;
        }
        documents.exportCatalogPdf(this, m_catalog, products);
        return;
    case 3:
        // The bulk edit receives the whole product list, not just the rows that pass the filters,
        // and it does not open for an empty list.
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

// Runs as a coroutine: up to co_await it works within the click, then control returns to the event
// loop until the shop has answered. The screen can be destroyed in that time, so a QPointer kept
// in the coroutine tells whether it still exists.
QCoro::Task<> InventoryScreen::syncWithWooCommerce()
{
    WebStoreChannel *shop = WebStoreChannel::installed();
    if (!shop || !can(kInventoryManage))
        co_return;
    QPointer<InventoryScreen> self(this);
    showSnackBar(this, QStringLiteral("Sincronizando con WooCommerce..."));
    ChannelResult result;
    QString failure;
    try {
        result = co_await shop->importFromWooCommerce();
    } catch (const MessageError &error) {
        // The error is kept as text and shown later, since no message may appear before the check
        // that the screen still exists.
        failure = error.message();
    } catch (const std::exception &error) {
        failure = QString::fromUtf8(error.what());
    }
    // Nothing of this object may be touched after the wait before this check, and showSnackBar
    // needs the living widget too.
    if (!self)
        co_return;
    // Three outcomes are told apart: an exception, a result that reports success, and a result
    // that reports that the import stopped.
    if (!failure.isEmpty())
        showSnackBar(this, QStringLiteral("Error al sincronizar: ") + failure, SnackKind::Error);
    else if (result.success)
        showSnackBar(this, QStringLiteral("Sincronización completa. ") + result.message, SnackKind::Success,
                     std::chrono::seconds(6));
    else
        showSnackBar(this, QStringLiteral("Sincronización detenida: ") + result.message, SnackKind::Warning,
                     std::chrono::seconds(6));
}

// An empty optional opens the editor for a new product. When the editor reports that it is
// finished it is closed, and openPage has arranged for closing to delete it.
void InventoryScreen::openEditor(const std::optional<Product> &product)
{
    auto *editor = new ProductEditorScreen(m_catalog, product, window());
    connect(editor, &ProductEditorScreen::finished, editor, &QWidget::close);
    openPage(editor);
}

// Callers create the page with this window as its parent; the Qt::Window flag is what makes it a
// window of its own instead of a child drawn inside. It deletes itself on closing, so a caller
// must not keep the pointer.
void InventoryScreen::openPage(QWidget *page)
{
    page->setWindowFlag(Qt::Window);
    page->setAttribute(Qt::WA_DeleteOnClose);
    page->resize(window()->size());
    page->show();
}
