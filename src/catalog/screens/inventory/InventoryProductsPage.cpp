// The inventory's products page: the search, the category, brand and tag filters and the
// product list.

#include "InventoryScreen.h"

#include "InventoryTileDelegate.h"
#include "catalog/CatalogState.h"
#include "catalog/inventory/InventoryProductsModel.h"
#include "catalog/inventory/ProductThumbnails.h"

#include "data/MessageError.h"
#include "data/TaxonomyItem.h"
#include "ui/ProgressSpinner.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// A press held this long selects the product instead of opening it.
constexpr qint64 kLongPressMs = 500;

// The boxes start empty and refreshFilters() refills them whenever names change, so the width
// follows the contents rather than what was there on first show.
QComboBox *filterBox(const QString &name, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(name);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return box;
}

} // namespace

// Runs from the constructor after m_pages, m_model and m_thumbnails exist, since it parents to the
// first and hooks up the other two. It creates the widgets that setFilters(), showFilters() and
// refreshChrome() use without a null check, so none of those may run before it.
QWidget *InventoryScreen::buildProductsPage()
{
    auto *products = new QWidget(m_pages);
    auto *productsLayout = new QVBoxLayout(products);
    productsLayout->setContentsMargins(0, 8, 0, 0);
    m_search = new QLineEdit(products);
    m_search->setObjectName(QStringLiteral("inventorySearch"));
    m_search->setPlaceholderText(QStringLiteral("Buscar producto..."));
    m_search->setClearButtonEnabled(true);
    m_search->addAction(themedIcon(IconKind::Search, IconTone::Muted), QLineEdit::LeadingPosition);
    // Typing changes only the query, so this goes to the model directly and leaves the dropdowns
    // alone. The query is kept in lower case: "Mesa" is stored as "mesa".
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
    // One handler serves the three dropdowns, with a member pointer naming the filter that each
    // box writes. It listens to activated, which Qt emits for a user's choice only, so the
    // setCurrentIndex() in showFilters() does not come back here. The value is read from the
    // item's data, not its label, because the label carries a prefix or an "all" text.
    const auto choose = [this](QComboBox *box, QString InventoryFilters::*field) {
        connect(box, &QComboBox::activated, this, [this, box, field](int index) {
            InventoryFilters filters = m_filters;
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
    // Resets the three dropdown filters and leaves the search text as it is.
    connect(m_clearFilters, &QPushButton::clicked, this, [this] {
        setFilters({m_filters.query, kAllFilter, kAllFilter, kAllFilter});
    });
    filterRow->addWidget(m_clearFilters);
    m_backChip = new QPushButton(themedIcon(IconKind::ArrowBack, IconTone::Primary), QString(),
                                 products);
    m_backChip->setObjectName(QStringLiteral("inventoryBackChip"));
    connect(m_backChip, &QPushButton::clicked, this, &InventoryScreen::goBack);
    filterRow->addWidget(m_backChip);
    filterRow->addStretch();
    productsLayout->addLayout(filterRow);
    m_list = new QListView(products);
    m_list->setObjectName(QStringLiteral("inventoryList"));
    m_list->setModel(m_model);
    // The view measures one item and applies that size to all, which keeps layout cheap on long
    // lists; the delegate must therefore give every row the same size.
    m_list->setUniformItemSizes(true);
    m_delegate = new InventoryTileDelegate(*m_thumbnails, m_list);
    m_list->setItemDelegate(m_delegate);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The delegate and the click handler get the same provider, so the buttons a tile shows and
    // the ones it reacts to stay in agreement. It is asked again as needed, so a repaint is enough
    // after the layout or the selecting mode changes.
    const TileButtons::Provider productButtons = [this](const QModelIndex &index) {
        return productButtonsOf(m_model->productAt(index.row()));
    };
    m_delegate->setButtons(productButtons);
    m_productButtons = new TileButtons(m_list, productButtons);
    connect(m_productButtons, &TileButtons::clicked, this,
            [this](const QModelIndex &index, const QString &key, const QPoint &at) {
                // A copy: the action may change the list.
                const Product product = m_model->productAt(index.row());
                if (key == QLatin1String("menu"))
                    showProductMenu(product, at);
                else
                    runProductAction(product, key);
            });
    // A finished thumbnail repaints the visible tiles. The overload without arguments is picked
    // explicitly because update() has several.
    connect(m_thumbnails, &ProductThumbnails::ready, m_list->viewport(),
            qOverload<>(&QWidget::update));
    // The chosen products live in m_selected, not in the view's selection model, which would
    // otherwise keep a second, competing selection.
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    // The press starts the clock that the click handler reads on release. A hold of 620 ms goes to
    // longPressProduct(); one of 120 ms toggles the product while selecting, and otherwise opens
    // the editor.
    connect(m_list, &QListView::pressed, this, [this] { m_pressed.start(); });
    connect(m_list, &QListView::clicked, this, [this](const QModelIndex &index) {
        const Product &product = m_model->productAt(index.row());
        if (m_pressed.isValid() && m_pressed.elapsed() >= kLongPressMs)
            longPressProduct(product.id);
        else if (m_selecting)
            toggleProductSelection(product.id);
        else
            runProductAction(product, QStringLiteral("editar"));
    });
    // For a scroll area this position is already in viewport coordinates, so it suits indexAt() as
    // is and is mapped to the screen from the viewport, not from the list. A click on the empty
    // area gives an invalid index and no menu.
    connect(m_list, &QListView::customContextMenuRequested, this, [this](const QPoint &at) {
        const QModelIndex index = m_list->indexAt(at);
        if (index.isValid() && !m_selecting)
            showProductMenu(m_model->productAt(index.row()), m_list->viewport()->mapToGlobal(at));
    });
    productsLayout->addWidget(m_list, 1);
    // Shares the place below the filters with the list: both have stretch 1 and refreshChrome()
    // shows one or the other.
    m_message = new QLabel(products);
    m_message->setObjectName(QStringLiteral("inventoryMessage"));
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    productsLayout->addWidget(m_message, 1);
    return products;
}

QWidget *InventoryScreen::buildLoadingPage()
{
    auto *loading = new QWidget(m_pages);
    loading->setObjectName(QStringLiteral("inventoryLoading"));
    auto *layout = new QVBoxLayout(loading);
    layout->addStretch();
    layout->addWidget(new ProgressSpinner(loading), 0, Qt::AlignHCenter);
    auto *text = new QLabel(QStringLiteral("Cargando productos..."), loading);
    text->setAlignment(Qt::AlignCenter);
    layout->addWidget(text);
    layout->addStretch();
    return loading;
}

// The query inside the argument is ignored and taken again from the search field, so callers who
// want it empty must clear the field first, as reset() does. The model is filtered before
// refreshChrome(), which reads its row count to choose between the list and the message.
void InventoryScreen::setFilters(const InventoryFilters &filters)
{
    m_filters = filters;
    m_filters.query = m_search->text().toLower();
    m_model->setFilters(m_filters);
    showFilters();
    refreshChrome();
}

void InventoryScreen::refreshFilters()
{
    refreshChipCounts();
    const InventoryFilterValues &values = m_model->keyIndex().filterValues();
    // A taxonomy list that cannot be read counts as empty here, so the dropdown is still built
    // from the values found on the products.
    const auto items = [this](const QString &type) {
        try {
            return m_catalog.itemsOf(type).value();
        } catch (const MessageError &) {
            return QList<TaxonomyItem>();
        }
    };
    m_entries = {categoryFilterEntries(values, items(QStringLiteral("category"))),
                 brandFilterEntries(values, items(QStringLiteral("brand"))),
                 tagFilterEntries(values, items(QStringLiteral("tag")))};
    const auto fill = [](QComboBox *box, const QStringList &entries, const QString &allText,
                         const QString &prefix) {
        // Emptying and refilling move the current index; the blocker hides these passing states
        // from listeners. showFilters() then restores the real choice.
        const QSignalBlocker blocker(box);
        box->clear();
        // The label and the stored value differ: a tag "oferta" is shown as "#oferta" but kept as
        // "oferta", which is what the filter compares.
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
        // Entries and box items are in the same order, as refreshFilters() fills one from the
        // other, so a position in the list is also the box's index. An entry that is not found
        // gives -1, which shows no choice.
        box->setCurrentIndex(int(entries.indexOf(shownFilterEntry(entries, filter))));
        const bool active = filter != kAllFilter;
        // The style sheet is set only when the state flips, since each setting makes Qt work out
        // the box's style again.
        if (box->property("active").toBool() != active) {
            box->setProperty("active", active);
            box->setStyleSheet(active ? QStringLiteral("QComboBox { font-weight: bold; }")
                                      : QString());
        }
    };
    show(m_category, m_entries[0], m_filters.category);
    show(m_brand, m_entries[1], m_filters.brand);
    show(m_tag, m_entries[2], m_filters.tag);
}
