// The inventory's page of categories, brands, attributes or tags: the search, the cards and
// their actions.

#include "InventoryScreen.h"

#include "InventoryScreenParts.h"
#include "TaxonomyActions.h"
#include "TaxonomyCardDelegate.h"
#include "catalog/CatalogRights.h"
#include "catalog/CatalogState.h"
#include "catalog/inventory/InventoryProductsModel.h"
#include "catalog/inventory/TaxonomyCardsModel.h"

#include "data/MessageError.h"
#include "data/TaxonomyItem.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace inventoryscreen;

// Builds the single page that serves all four kinds. What is fixed is set here; placeholder,
// button texts and icons depend on the tab and are left to refreshTaxonomy(), which has to run
// before the page makes sense. The list and the empty panel take the same stretch in the layout,
// and refreshTaxonomy() shows one of them at a time.
QWidget *InventoryScreen::buildTaxonomyPage()
{
    auto *taxonomy = new QWidget(m_pages);
    auto *taxonomyLayout = new QVBoxLayout(taxonomy);
    taxonomyLayout->setContentsMargins(0, 8, 0, 0);
    auto *taxonomyRow = new QHBoxLayout;
    m_taxonomySearch = new QLineEdit(taxonomy);
    m_taxonomySearch->setObjectName(QStringLiteral("taxonomySearch"));
    m_taxonomySearch->setClearButtonEnabled(true);
    m_taxonomySearch->addAction(themedIcon(IconKind::Search, IconTone::Muted),
                                QLineEdit::LeadingPosition);
    connect(m_taxonomySearch, &QLineEdit::textChanged, this, [this](const QString &text) {
        // The query is stored trimmed and in lower case: "  Rojo " becomes "rojo", and a text of
        // nothing but spaces counts as no search.
        m_taxonomyQuery = text.trimmed().toLower();
        refreshTaxonomy();
    });
    taxonomyRow->addWidget(m_taxonomySearch, 1);
    m_taxonomyNew = new QPushButton(themedIcon(IconKind::Add, IconTone::Primary), QString(),
                                    taxonomy);
    m_taxonomyNew->setObjectName(QStringLiteral("taxonomyNew"));
    // The kind is read from m_tab at the moment of the click, so one connection serves whichever
    // tab is open.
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
    // The same provider goes to the delegate, which paints the buttons, and to TileButtons, which
    // reports the clicks. Both must get the same list for a row, or a click would run another
    // action than the one drawn under it.
    const TileButtons::Provider cardButtons = [this](const QModelIndex &index) {
        return taxonomyButtonsOf(m_taxonomyModel->itemAt(index.row()),
                                 m_taxonomyModel->countAt(index.row()));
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
        // The item is copied before the menu opens. The menu runs its own event loop, and a
        // refresh during it may refill the model, after which the index could point at another row
        // or none.
        const TaxonomyItem item = m_taxonomyModel->itemAt(index.row());
        QMenu menu(this);
        // The menu is made from the card's own buttons, so both offer the same actions. "Ver" has
        // a short text of its own; the other buttons carry just a tooltip, which then serves as
        // the entry's text.
        for (const TileButton &button :
             taxonomyButtonsOf(item, m_taxonomyModel->countAt(index.row())))
            menu.addAction(button.text.isEmpty() ? button.tooltip : button.text)
                ->setData(button.key);
        // A card can have no action at all, for example one with a count of 0 seen by a user
        // without the manage right, and an empty menu is not opened.
        if (menu.isEmpty())
            return;
        // The result is null when the menu is closed without a choice.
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
    // The message can hold the typed query or an error's text. As plain text, characters such as <
    // are shown as they are and not read as markup.
    m_taxonomyMessage->setTextFormat(Qt::PlainText);
    emptyLayout->addWidget(m_taxonomyMessage);
    m_taxonomyCreateFirst = new QPushButton(m_taxonomyEmpty);
    m_taxonomyCreateFirst->setObjectName(QStringLiteral("taxonomyCreateFirst"));
    // The click is passed on to the "new" button, so both buttons create an item through the same
    // handler.
    connect(m_taxonomyCreateFirst, &QPushButton::clicked, m_taxonomyNew, &QPushButton::click);
    emptyLayout->addWidget(m_taxonomyCreateFirst, 0, Qt::AlignHCenter);
    emptyLayout->addStretch();
    taxonomyLayout->addWidget(m_taxonomyEmpty, 1);
    return taxonomy;
}

// Brings the whole page in line with the current tab, catalogue and query: first the wording and
// icons, then the items, then the choice between list and empty panel. It runs on every change of
// the search text, so it has to stay cheap.
void InventoryScreen::refreshTaxonomy()
{
    // Tab 0 has no taxonomy, and tabKind() would take it for categories.
    if (m_tab == 0 || m_loading)
        return; // the loading page shows, and its end refreshes the cards
    const TabKind kind = tabKind(m_tab);
    m_taxonomySearch->setPlaceholderText(QStringLiteral("Buscar ") + kind.plural
                                         + QStringLiteral("..."));
    m_taxonomyNew->setText(QStringLiteral("Nueva ") + kind.singular);
    m_taxonomyCreateFirst->setText(QStringLiteral("Crear primera ") + kind.singular);
    m_taxonomyIcon->setKind(kind.icon);
    m_taxonomyDelegate->setKindIcon(kind.icon);
    QList<TaxonomyItem> items;
    try {
        items = m_catalog.itemsOf(kind.type).value();
    } catch (const MessageError &error) {
        // The model is emptied so that no cards of an earlier kind stay behind the error. The
        // button for a first item is hidden too, since a failed load does not mean that there are
        // none.
        m_taxonomyModel->setItems({}, {}, QString());
        m_taxonomyMessage->setText(QStringLiteral("Error al cargar ") + kind.plural
                                   + QStringLiteral(": ") + error.message());
        m_taxonomyCreateFirst->hide();
        m_taxonomyEmpty->show();
        m_taxonomyList->hide();
        return;
    }
    // Usage counts are computed once per type and kept in m_usage, so typing in the search does
    // not count the products again. An entry found here is used as it is, so it has to be removed
    // from m_usage when the products change.
    auto usage = m_usage.find(kind.type);
    if (usage == m_usage.end())
        usage = m_usage.insert(kind.type, m_model->keyIndex().usageCounts(kind.type));
    m_taxonomyModel->setItems(items, *usage, m_taxonomyQuery);
    // The rows are counted after the model has received the query, so zero means either that the
    // kind has no items or that none matches. The message tells the two apart by whether there is
    // a query.
    const bool empty = m_taxonomyModel->rowCount() == 0;
    m_taxonomyMessage->setText(
        m_taxonomyQuery.isEmpty()
            ? QStringLiteral("No hay ") + kind.plural + QStringLiteral(" registradas todavía.")
            : QStringLiteral("No se encontraron ") + kind.plural + QStringLiteral(" con \"")
                  + m_taxonomyQuery + QStringLiteral("\"."));
    // Undoes the hiding done by an earlier failed load; the button still shows only together with
    // its parent panel.
    m_taxonomyCreateFirst->show();
    m_taxonomyEmpty->setVisible(empty);
    m_taxonomyList->setVisible(!empty);
}

// Decides which actions a card offers. The keys given here are the ones runTaxonomyAction()
// compares, so a key must be changed in both places.
QList<TileButton> InventoryScreen::taxonomyButtonsOf(const TaxonomyItem &item, int count) const
{
    QList<TileButton> buttons;
    // A brand with 3 products gets "ver" first; a brand with 0, or an attribute with any count,
    // does not. The manage right then adds "editar" and "eliminar", whatever the count.
    if (count > 0 && item.type != QLatin1String("attribute"))
        buttons.append({QStringLiteral("ver"), IconKind::Eye, toneColor(IconTone::Primary),
                        QStringLiteral("Ver productos de este ítem"), QStringLiteral("Ver")});
    if (can(kInventoryManage)) {
        buttons.append({QStringLiteral("editar"), IconKind::Edit, toneColor(IconTone::Primary),
                        QStringLiteral("Editar")});
        buttons.append({QStringLiteral("eliminar"), IconKind::DeleteForever,
                        QColor(0xD3, 0x2F, 0x2F), QStringLiteral("Eliminar")});
    }
    return buttons;
}

// Shared by the card's buttons and its context menu. A key that matches none of the three does
// nothing.
void InventoryScreen::runTaxonomyAction(const TaxonomyItem &item, const QString &key)
{
    if (key == QLatin1String("ver"))
        showProductsOf(item.type, item.name);
    else if (key == QLatin1String("editar"))
        editTaxonomyItem(this, m_catalog, item);
    else if (key == QLatin1String("eliminar"))
        confirmDeleteTaxonomyItem(this, m_catalog, item);
}
