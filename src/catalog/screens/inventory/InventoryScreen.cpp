/*
 * Builds the inventory screen and keeps its tabs, product list and surrounding controls in step
 * with the catalogue. Changes of the live product list arrive at reload(), which refreshes rows in
 * place, takes a short list at once or hands a long one to loadInSteps(); each successful route
 * ends in showProducts(). The tab, filters, selection and loading flag are members, and
 * refreshChrome() turns them into visible widgets, so a method changes the members first and calls
 * it last. A generation number lets a newer load stop an older one that is paused between steps.
 */
#include "InventoryScreen.h"

#include "InventoryScreenParts.h"
#include "InventoryTileDelegate.h"
#include "TaxonomyActions.h"
#include "catalog/CatalogRights.h"
#include "catalog/CatalogState.h"
#include "catalog/inventory/InventoryProductsModel.h"
#include "catalog/inventory/ProductThumbnails.h"
#include "catalog/screens/editor/ProductEditorScreen.h"

#include "app/PermissionSet.h"
#include "app/ShellState.h"
#include "data/MessageError.h"
#include "shell/SettingsAssist.h"
#include "ui/ChangeCounter.h"
#include "ui/GuideKeys.h"
#include "ui/TopBar.h"

#include <QCoroTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <chrono>

using namespace inventoryscreen;

namespace {

// The products whose keys are prepared between two returns to the event loop (about 40 ms
// on a loaded machine); a list this long or shorter is prepared at once.
constexpr qsizetype kKeysPerStep = 5000;
// The product ids the taxonomy is seeded from between two returns to the event loop.
constexpr qint64 kIdsPerSeed = 2000;

} // namespace

// The model and the thumbnails are made in the initializer list because buildProductsPage()
// already needs them.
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
    // The chip's position is the tab number: 0 for the products, 1 to 4 for the kinds known to
    // tabKind(). refreshChipCounts() lists its counts in this same order.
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
    // The order of these three calls fixes the page numbers that refreshChrome() uses: 0 products,
    // 1 taxonomy, 2 loading.
    m_pages->addWidget(buildProductsPage());

    m_pages->addWidget(buildTaxonomyPage());
    m_pages->addWidget(buildLoadingPage());
    body->addWidget(m_pages, 1);

    m_add = new QPushButton(themedIcon(IconKind::Add, IconTone::OnPrimary), QString(), this);
    m_add->setObjectName(QStringLiteral("inventoryAdd"));
    m_add->setProperty("variant", QStringLiteral("filled"));
    m_add->setProperty("guideKey", GuideKeys::inventoryNew);
    m_add->setProperty("guideText", QStringLiteral("Cargá un producto nuevo (o una categoría/marca si "
                                                   "estás en otra pestaña) con este botón."));
    // The tab is read at the time of the click, so one button serves all tabs; without a product
    // the editor opens for a new one.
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

    // The ids wait in m_refreshed for the next reload(), so they help only when they arrive before
    // the changed signal that triggers it.
    connect(&m_catalog.liveProducts(), &LiveProducts::productsRefreshed, this, [this](const QList<qint64> &ids) {
        // Only a held list was edited in place; else the next read brings a new one.
        if (m_catalog.liveProducts().held())
            m_refreshed = ids;
    });
    connect(&m_catalog.liveProducts(), &StateHolderBase::changed, this, &InventoryScreen::reload);
    for (const QString &type : {QStringLiteral("category"), QStringLiteral("brand"),
                                QStringLiteral("attribute"), QStringLiteral("tag")})
        connect(&m_catalog.itemsOf(type), &StateHolderBase::changed, this, [this] {
            // Shown with the list when it is loading or about to be read again (an invalidate
            // tells the item lists first).
            const LiveProducts &live = m_catalog.liveProducts();
            // While a load runs or is due, showProducts() will do this refresh anyway, and doing
            // it now would fill the dropdowns from a model that is empty or outdated.
            if (m_loading || (!live.held() && !live.error()))
                return;
            refreshFilters();
            refreshTaxonomy();
        });
    // Losing the right to manage ends a selection before the tools are rebuilt, so they are made
    // for the normal mode.
    connect(&m_catalog.shell().permissions(), &StateHolderBase::changed, this, [this] {
        if (m_selecting && !can(kInventoryManage))
            cancelSelection();
        rebuildTools();
        refreshChrome();
    });
    setResetCounter(reset);
    // m_wide is still false during this first load, so it skips rebuildTools(); the tools are
    // built once below, when the real layout is known.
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

// Measures the whole window, not this widget, and needs both limits: 900 x 550 is wide, while 1200
// x 500 is narrow.
bool InventoryScreen::isWideLayout() const
{
    const QSize size = window()->size();
    return size.width() >= 900 && size.height() >= 550;
}

void InventoryScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Resize events come in floods while dragging, so the tools are rebuilt only when the layout
    // crosses the limit.
    if (isWideLayout() != m_wide) {
        m_wide = !m_wide;
        rebuildTools();
        m_list->viewport()->update(); // the tiles' buttons
    }
}

// Accepts null, which leaves the screen without a reset source. The old counter is disconnected
// first, or it would go on resetting the screen; m_reset is a QPointer, so a counter that was
// destroyed meanwhile reads as null.
void InventoryScreen::setResetCounter(ChangeCounter *reset)
{
    if (m_reset)
        disconnect(m_reset, nullptr, this, nullptr);
    m_reset = reset;
    if (m_reset)
        connect(m_reset, &ChangeCounter::changed, this, &InventoryScreen::reset);
}

// The search field is cleared before setFilters(), which takes the query from it, and the return
// tab is dropped before the chrome is redrawn, since the back button's text depends on it.
void InventoryScreen::reset()
{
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
    // Taken and emptied in one go, so that the ids serve this reload only and cannot pass a later,
    // larger change off as a small one.
    const std::optional<QList<qint64>> refreshed = std::exchange(m_refreshed, std::nullopt);
    LiveProducts &live = m_catalog.liveProducts();
    const QList<Product> *held = live.held();
    // Compares addresses, not contents: rows can be refreshed in place only if the model is
    // showing the very list that is held now.
    if (!m_loading && held && refreshed && held == &m_model->products()) {
        showProducts(m_model->refreshProducts(*refreshed));
        return;
    }
    // A held list goes in steps above kKeysPerStep, so 5000 products are taken at once and 5001
    // are not. With nothing held, the live list says whether one step is enough to read it. A
    // recorded error skips this branch and goes on to live.value() below.
    if (!live.error() && (held ? held->size() > kKeysPerStep : !live.readsInOneStep())) {
        // A loading that waits for the list's reading gets it with every change made meanwhile.
        if (!m_loading || !m_awaitingList)
            static_cast<void>(loadInSteps());
        return;
    }
    // Makes any paused loadInSteps() outdated, so it stops at its next check instead of replacing
    // what is set here.
    ++m_loadGeneration;
    m_loading = false;
    try {
        m_model->setProducts(live.value());
    } catch (const MessageError &error) {
        m_model->clear();
        m_usage.clear();
        m_message->setText(QStringLiteral("Error al cargar: ") + error.message());
        m_message->show();
        m_list->hide();
        return;
    }
    showProducts(true);
}

QCoro::Task<> InventoryScreen::loadInSteps()
{
    // The number is both raised and remembered: an older run sees a different one and stops, and
    // this run can tell when it has been replaced itself.
    const quint64 generation = ++m_loadGeneration;
    // The screen can be destroyed while the coroutine is suspended. After every co_await this
    // pointer must be tested before any member is touched.
    QPointer<InventoryScreen> self(this);
    // No rows meanwhile: the list they would name is being replaced.
    m_loading = true;
    m_model->clear();
    refreshChrome();
    if (m_wide)
        rebuildTools();
    LiveProducts &live = m_catalog.liveProducts();
    m_awaitingList = true;
    co_await live.loadInSteps();
    if (!self)
        co_return;
    m_awaitingList = false;
    if (generation != m_loadGeneration)
        co_return;
    // This pointer is kept across the pauses below. A change told by the live list runs reload(),
    // which raises the generation at this stage, so the check after each pause ends this run
    // before the pointer is used again.
    const QList<Product> *products = live.held();
    if (!products) {
        // The reading failed: told at once.
        if (live.error()) {
            m_loading = false;
            reload();
        }
        co_return;
    }
    TaxonomyRepository &taxonomy = m_catalog.taxonomy();
    try {
        bool created = false;
        // When the taxonomy is already seeded, -1 makes the loop run zero times and skips the
        // marking after it.
        const qint64 last = taxonomy.isSeeded() ? -1 : live.lastStoredId();
        // Both ends of a range are included, hence the - 1. With a last id of 4500 the ranges are
        // 0 to 1999, 2000 to 3999 and 4000 to 5999.
        for (qint64 from = 0; from <= last; from += kIdsPerSeed) {
            // The call stands before the "or" on purpose: with created first, a true value would
            // short-circuit it and leave the remaining ranges unseeded.
            created = taxonomy.seedTaxonomyFromProductIds(from, from + kIdsPerSeed - 1) > 0
                      || created;
            // A sleep of zero gives the event loop a turn, so the spinner and input stay alive
            // between ranges.
            co_await QCoro::sleepFor(std::chrono::milliseconds(0));
            if (!self || generation != m_loadGeneration)
                co_return;
        }
        // Marked only after the last range. A run that was replaced halfway leaves the mark unset,
        // and the next one begins again from id 0.
        if (last >= 0) {
            taxonomy.markSeeded();
            if (created)
                m_catalog.invalidateTaxonomyLists();
        }
    } catch (const DatabaseError &) {
        // Left to the item lists, which seed at once and tell the failure.
    }
    InventoryIndex keys;
    // The keys object carries the progress from one call to the next: 12000 products are prepared
    // in parts of 5000, 5000 and 2000.
    while (!keys.prepareNext(*products, kKeysPerStep)) {
        co_await QCoro::sleepFor(std::chrono::milliseconds(0));
        if (!self || generation != m_loadGeneration)
            co_return;
    }
    // Must be false before showProducts(), because refreshChrome() keeps the loading page up while
    // it is true.
    m_loading = false;
    m_model->setProducts(*products, std::move(keys));
    showProducts(true);
}

void InventoryScreen::showProducts(bool renamed)
{
    // A stock change leaves the dropdowns and the taxonomy counts as they were.
    if (renamed) {
        // The counts belong to the previous list and are dropped before refreshTaxonomy() shows
        // the cards again.
        m_usage.clear();
        refreshFilters();
        refreshTaxonomy();
    }
    refreshChrome();
    if (m_wide)
        rebuildTools(); // the alert badge
}

// Empty when there is no return tab and the screen began on the products; refreshChrome() then
// hides both back controls.
QString InventoryScreen::backTarget() const
{
    if (m_returnTab)
        return tabKind(*m_returnTab).plural;
    if (m_initialTab != 0)
        return tabKind(m_initialTab).plural;
    return {};
}

// Derives everything from the current members and may be called repeatedly. It changes no tab,
// filter or selection itself.
void InventoryScreen::refreshChrome()
{
    m_delegate->setSelecting(m_selecting);
    m_list->viewport()->update();
    if (m_selecting)
        m_bar->setTitle(QString::number(m_selected.size()) + QStringLiteral(" productos seleccionados"));
    else
        m_bar->setTitle(m_tab == 0 ? QStringLiteral("Mi Inventario") : tabKind(m_tab).plural);
    const QString target = backTarget();
    const bool back = !m_selecting && m_tab == 0 && !target.isEmpty();
    m_back->setText(QStringLiteral("Volver a ") + target);
    m_back->setVisible(back);
    m_backChip->setText(QStringLiteral("Volver a ") + target);
    m_backChip->setVisible(m_tab == 0 && !target.isEmpty());
    m_clearFilters->setVisible(m_filters.anyActive());
    // setChecked() does not emit clicked, so marking the chips here does not call chooseChip()
    // again.
    for (int tab = 0; tab < m_chips.size(); ++tab) {
        m_chips[tab]->setChecked(tab == m_tab);
    }
    m_pages->setCurrentIndex(m_loading ? 2 : m_tab == 0 ? 0 : 1);

    // While loading or with no list held, the message and the list keep their state, so an error
    // text set by reload() is not overwritten.
    const bool loaded = !m_loading && m_catalog.liveProducts().held() != nullptr;
    // Tells an empty catalogue from filters that match nothing: with 40 products and no visible
    // row, the second text is shown.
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

// Leaves m_returnTab alone; callers that want it gone reset it beforehand, because the back
// controls are redrawn here.
void InventoryScreen::setCurrentTab(int tab)
{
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
    m_returnTab.reset();
    m_taxonomySearch->clear();
    setCurrentTab(tab);
}

// Counts the whole product list, not the filtered rows. A kind whose items cannot be read shows 0.
void InventoryScreen::refreshChipCounts()
{
    const auto count = [this](const QString &type) -> qsizetype {
        try {
            return m_catalog.itemsOf(type).value().size();
        } catch (const MessageError &) {
            return 0;
        }
    };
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
    // After "Ver" on tab 2 this returns to 2; without a return tab, a screen opened on tab 3 goes
    // to 3, and one opened on the products goes to 1.
    const int target = m_returnTab.value_or(m_initialTab == 0 ? 1 : m_initialTab);
    m_returnTab.reset();
    setFilters({m_filters.query, kAllFilter, kAllFilter, kAllFilter});
    setCurrentTab(target);
}

// The current tab is remembered before m_tab becomes 0. Only the filter of the given type is
// replaced, so other active filters still narrow the result, and an unlisted type changes none.
// m_tab is set directly because setFilters() ends by redrawing the chrome.
void InventoryScreen::showProductsOf(const QString &type, const QString &name)
{
    m_returnTab = m_tab;
    InventoryFilters filters = m_filters;
    if (type == QLatin1String("category"))
        filters.category = name;
    else if (type == QLatin1String("brand"))
        filters.brand = name;
    else if (type == QLatin1String("tag"))
        filters.tag = name;
    m_tab = 0;
    setFilters(filters);
}

// Closing on finished also deletes the editor, through the attribute that openPage() sets.
void InventoryScreen::openEditor(const std::optional<Product> &product)
{
    auto *editor = new ProductEditorScreen(m_catalog, product, window());
    connect(editor, &ProductEditorScreen::finished, editor, &QWidget::close);
    openPage(editor);
}

// The window flag makes a page with a parent a window of its own. It is deleted when closed, so
// callers must not keep the pointer.
void InventoryScreen::openPage(QWidget *page)
{
    page->setWindowFlag(Qt::Window);
    page->setAttribute(Qt::WA_DeleteOnClose);
    page->resize(window()->size());
    page->show();
}
