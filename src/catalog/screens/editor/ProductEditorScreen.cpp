/*
 * Runs the product editor from opening to closing: it loads a product or the defaults into
 * m_state, builds the form over that state, and saves or shares from it. Fields write each change
 * into m_state, and the refresh methods carry the state back to the widgets, so they may run only
 * after the build methods have created those widgets. Suggestions merge names found on products
 * with the registered ones, and the product part is cached per live list. A successful save starts
 * the channel pushes, which do not depend on the editor, and then emits finished().
 */
#include "ProductEditorScreen.h"

#include "MarketplaceChannel.h"
#include "ProductEditorDialogs.h"
#include "ProductEditorFormParts.h"
#include "catalog/CatalogState.h"
#include "catalog/ProductRepository.h"
#include "catalog/editor/ProductShare.h"
#include "catalog/editor/VariantTable.h"
#include "catalog/editor/WebStoreChannel.h"

#include "app/LinkOpener.h"
#include "app/ShellState.h"
#include "app/WhatsAppLink.h"
#include "data/ProductQueries.h"
#include "data/SupplierQueries.h"
#include "shell/SettingsAssist.h"
#include "ui/ConfirmDialog.h"
#include "ui/GuideKeys.h"
#include "ui/Icons.h"
#include "ui/ScreenGuideButton.h"
#include "ui/ScreenGuides.h"
#include "ui/SnackBar.h"
#include "ui/TopBar.h"

#include <QDebug>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// In pixels of the editor's own width: at 599 the paired fields stand one above the other, at 600
// side by side.
constexpr int kNarrowBelow = 600;

// The distinct trimmed names, in order; blanks left out.
class NameSet
{
public:
    // Names are trimmed once each, at the end: most products repeat a name already met.
    void add(const QString &name) { m_seen.insert(name); }
    void add(const QStringList &names)
    {
        for (const QString &name : names)
            add(name);
    }
    // Trimming can make two seen names equal, so they go through a second set: " Norte" and
    // "Norte" give one entry. Names that are empty or only spaces drop out here, which lets
    // callers add an empty string for a missing value. The sort compares character codes, so
    // "Zeta" comes before "alfa".
    QStringList sorted() const
    {
        QSet<QString> trimmed;
        for (const QString &name : m_seen)
            if (const QString t = name.trimmed(); !t.isEmpty())
                trimmed.insert(t);
        QStringList names(trimmed.begin(), trimmed.end());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    QSet<QString> m_seen;
};

QStringList sortedNames(const QStringList &names)
{
    NameSet set;
    set.add(names);
    return set.sorted();
}

QStringList itemNames(TaxonomyListState &items)
{
    QStringList names;
    for (const TaxonomyItem &item : items.value())
        names.append(item.name);
    return names;
}

// The background pushes after a save: they hold copies only, so they may outlive the editor.
QCoro::Task<> pushProductAfterSave(Product product, QPointer<LiveProducts> live)
{
    // The shop comes first and the marketplace is tried even if the shop push threw. The caller
    // drops this task, so failures are only logged and the saved product stays saved.
    if (product.syncWithWooCommerce) {
        if (WebStoreChannel *store = WebStoreChannel::installed()) {
            try {
                co_await store->pushProductToWoo(product, false);
                // The live list may have been destroyed during the push, hence the check after the
                // co_await.
                if (live)
                    live->invalidate();
            } catch (const std::exception &error) {
                qDebug().noquote() << "Background sync to Woo failed: " + QString::fromUtf8(error.what());
            }
        }
    }
    // Without a sync id there is nothing to name the product by in the marketplace call, so a
    // missing or empty one ends the task.
    MarketplaceChannel *market = MarketplaceChannel::installed();
    if (!market || product.syncId.value_or(QString()).isEmpty())
        co_return;
    if (!co_await market->pushMeliPriceStock(*product.syncId))
        qDebug().noquote() << "Background push to MELI failed";
}

} // namespace

using namespace productform;

// Without a product the editor starts from the defaults and creates a new one. With a product, the
// given copy fills the form first and a few fields of the stored record then replace it, before
// any widget reads the state.
ProductEditorScreen::ProductEditorScreen(CatalogState &catalog, std::optional<Product> product, QWidget *parent)
    : QWidget(parent),
      m_catalog(catalog),
      m_state(product ? loadProductIntoEditor(*product) : productEditorDefaults()),
      m_variants(new VariantTableModel(m_state, this))
{
    setProperty("page", true);
    setObjectName(QStringLiteral("productEditor"));
    // The stored record: its channel flags and shop id may have changed since the list was read.
    if (product && product->id != kAutoId)
        if (const std::optional<Product> stored = productCollection(catalog.database()).get(product->id)) {
            m_state.editedProduct = *stored;
            m_state.syncWithNativeStore = stored->syncWithNativeStore;
            m_state.syncWithWooCommerce = stored->syncWithWooCommerce;
            // Only a stored id that is not empty replaces the given one, so a blank record does
            // not erase a known id. shareProductByWhatsApp() later reads the id from givenProduct.
            if (!stored->wooCommerceId.value_or(QString()).isEmpty())
                m_state.givenProduct->wooCommerceId = stored->wooCommerceId;
        }

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *bar = new TopBar(product ? QStringLiteral("Editar Producto: ") + product->name
                                   : QStringLiteral("Agregar Nuevo Producto"));
    if (product) {
        auto *share = new QToolButton;
        share->setObjectName(QStringLiteral("productShare"));
        share->setText(QStringLiteral("⇪"));
        share->setToolTip(QStringLiteral("Compartir por WhatsApp"));
        share->setStyleSheet(QStringLiteral("color: #25D366; font-weight: bold;"));
        connect(share, &QToolButton::clicked, this, &ProductEditorScreen::shareProductByWhatsApp);
        bar->addActionWidget(share);
    } else {
        bar->addActionWidget(new ScreenGuideButton(GuideTours::product));
    }
    QToolButton *back = bar->addLeadingButton(IconKind::ArrowBack, QStringLiteral("Volver"));
    back->setObjectName(QStringLiteral("productBack"));
    connect(back, &QToolButton::clicked, this, &QWidget::close);
    layout->addWidget(bar);
    // The standard save shortcut takes the same path as the save button below.
    connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, this,
            &ProductEditorScreen::saveProductAndClose);

    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    auto *form = new QWidget;
    auto *column = new QVBoxLayout(form);
    // Collected once, before the cards are built, and shared by them; names registered while the
    // editor is open are not added to these lists.
    const Suggestions lists = suggestions();
    column->addWidget(new QLabel(QStringLiteral("<h3>Datos Básicos</h3>")));
    column->addWidget(buildBasicBlock(lists));
    column->addWidget(buildCategoriesCard(lists));
    auto *brandRow = new QHBoxLayout;
    // Rows put in m_wideRows are the ones resizeEvent() turns into columns on a narrow editor. A
    // new row of paired fields must be added there to follow.
    m_wideRows.append(brandRow);
    QLineEdit *brand = chooser(QStringLiteral("Marca"), lists.brands, m_state.brand,
                               QStringLiteral("productBrand"),
                               [this](const QString &t) { m_state.brand = t; });
    QLineEdit *supplier = chooser(QStringLiteral("Proveedor Principal"), lists.suppliers,
                                  m_state.supplier, QStringLiteral("productSupplier"),
                                  [this](const QString &t) { m_state.supplier = t; });
    brandRow->addWidget(labelled(brand));
    brandRow->addWidget(labelled(supplier));
    column->addLayout(brandRow);
    column->addWidget(buildVariantsCard());
    column->addWidget(new QLabel(QStringLiteral("<h3>Datos de Envío y Atributos</h3>")));
    auto *shipping = new QHBoxLayout;
    m_wideRows.append(shipping);
    shipping->addWidget(labelled(field(QStringLiteral("Peso de Envío en Kg (Logística)"),
                                       m_state.weight, QStringLiteral("productWeight"),
                                       [this](const QString &t) { m_state.weight = t; })));
    shipping->addWidget(labelled(field(QStringLiteral("Dimensiones (ej. 10x15x20 cm)"),
                                       m_state.dimensions, QStringLiteral("productDimensions"),
                                       [this](const QString &t) { m_state.dimensions = t; })));
    column->addLayout(shipping);
    // The last argument lets the field hold several values, as the label's commas suggest.
    QLineEdit *attributes = chooser(
        QStringLiteral("Atributos (Separar por comas)"), lists.attributes, m_state.attributes,
        QStringLiteral("productAttributes"), [this](const QString &t) { m_state.attributes = t; },
        true);
    column->addWidget(labelled(attributes));
    column->addWidget(buildTagsCard(lists));
    column->addWidget(new QLabel(QStringLiteral("<h3>Descripciones del Producto (Web y Catálogo)</h3>")));
    column->addWidget(buildDescriptions());
    column->addWidget(buildChannelsCard());
    auto *save = new QPushButton(product ? QStringLiteral("Actualizar Producto") : QStringLiteral("Guardar Producto"));
    save->setObjectName(QStringLiteral("productSave"));
    save->setMinimumHeight(44);
    save->setStyleSheet(product ? QStringLiteral("background: #EF6C00; color: white; font-weight: bold;")
                                : QStringLiteral("font-weight: bold;"));
    connect(save, &QPushButton::clicked, this, &ProductEditorScreen::saveProductAndClose);
    column->addWidget(save);
    scroll->setWidget(form);
    layout->addWidget(scroll, 1);

    // These fill widgets through member pointers set by the build methods, so they have to stay
    // below the last card.
    refreshVat();
    refreshChips();
    refreshImages();
    refreshVariants();
    refreshChannels();
    // Only a product with a sync id can have a publication to look up. The task is started and not
    // waited for, so the form appears without it.
    if (product && !product->syncId.value_or(QString()).isEmpty())
        static_cast<void>(loadMeliPublication());
    markGuideAnchor(
        save, GuideKeys::productSave,
        QStringLiteral(
            "Cuando termines, guardá el producto. Queda disponible al instante en el POS y en "
            "tu tienda web."));
    // The guided tour is offered for a new product only, just as the guide button in the bar is.
    if (SettingsAssist *assist = SettingsAssist::instance(); assist && !product)
        assist->scheduleScreenGuide(this, QStringLiteral("producto"), GuideTours::product);
}

// Changes the direction of the existing layouts instead of rebuilding them, so typed text, focus
// and connections survive a resize.
void ProductEditorScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const auto direction = width() < kNarrowBelow ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight;
    for (QBoxLayout *row : std::as_const(m_wideRows))
        row->setDirection(direction);
}

// Joins names in use on products with the registered ones, so a brand typed on one product is
// suggested even if it was never registered. Price lists have no register here and are taken over
// as they are, already sorted. The result is a copy, independent of the cache.
ProductEditorScreen::Suggestions ProductEditorScreen::suggestions() const
{
    const Suggestions &used = namesUsedByProducts(m_catalog.liveProducts());
    Suggestions lists;
    lists.priceLists = used.priceLists;
    lists.categories = sortedNames(used.categories + itemNames(m_catalog.categoryItems()));
    lists.brands = sortedNames(used.brands + itemNames(m_catalog.brandItems()));
    lists.attributes = sortedNames(used.attributes + itemNames(m_catalog.attributeItems()));
    lists.suppliers = sortedNames(used.suppliers + liveSupplierNames(m_catalog.database()));
    lists.tags = sortedNames(used.tags + itemNames(m_catalog.tagItems()));
    return lists;
}

// The returned reference points into the cache and is good only until the live list changes or
// another list is added. Callers should copy what they need right away, as suggestions() does.
const ProductEditorScreen::Suggestions &ProductEditorScreen::namesUsedByProducts(LiveProducts &live)
{
    // Prepared once per value of the live list, forgotten when it changes. Never destroyed:
    // a live list that is itself a static may be destroyed after it, and then tells it so.
    static auto &prepared = *new QHash<const LiveProducts *, Suggestions>;
    if (const auto found = prepared.constFind(&live); found != prepared.cend())
        return *found;
    NameSet priceLists, categories, brands, attributes, suppliers, tags;
    for (const Product &product : live.value()) {
        if (product.customPrices)
            for (const PriceTier &tier : *product.customPrices)
                priceLists.add(tier.name.value_or(QString()));
        // The list of categories wins over the single one: a product with categories "Ropa" and
        // "Verano" and category "Otros" adds only the first two.
        if (product.categories && !product.categories->isEmpty())
            categories.add(*product.categories);
        else
            categories.add(product.category.value_or(QString()));
        brands.add(product.brand.value_or(QString()));
        if (product.attributes)
            attributes.add(*product.attributes);
        suppliers.add(product.supplierName.value_or(QString()));
        if (product.tags)
            tags.add(*product.tags);
    }
    const LiveProducts *key = &live;
    // One change is enough to drop the entry, so the connection ends with it; the next call
    // computes the names again and connects anew.
    QObject::connect(&live, &StateHolderBase::changed, &live, [key] { prepared.remove(key); },
                     Qt::SingleShotConnection);
    // Without this, a later list created at the same address would get the names of the old one.
    // The key is only compared, and was taken while the object was whole, since by the time
    // destroyed is emitted its derived part is gone.
    QObject::connect(&live, &QObject::destroyed, [key] { prepared.remove(key); });
    return prepared[key] = Suggestions{priceLists.sorted(), categories.sorted(), brands.sorted(),
                                       attributes.sorted(), suppliers.sorted(),  tags.sorted()};
}

// Saves while the editor stays open and returns true only when the product was stored, so a
// channel action can stop on false. Refusals and exceptions have been dealt with here by then; a
// refusal with an empty message is silent.
bool ProductEditorScreen::saveForChannel()
{
    try {
        const auto saved = saveProductForm(m_state, m_catalog, false, {});
        if (const auto *refusal = std::get_if<FormRefusal>(&saved)) {
            if (!refusal->message.isEmpty())
                showSnackBar(this, refusal->message, SnackKind::Error);
            return false;
        }
        // Brings the fields in line with the state as the save left it.
        refreshFieldsFromState();
        return true;
    } catch (const std::exception &error) {
        showSaveFailure(error);
        return false;
    }
}

// Ordinary failures get only a message. For a product that was deleted meanwhile, the user also
// chooses between keeping the form open, with its typed values, and closing the editor.
void ProductEditorScreen::showSaveFailure(const std::exception &error)
{
    const auto *deleted = dynamic_cast<const DeletedProductError *>(&error);
    if (!deleted) {
        showSnackBar(this, saveErrorMessage(error), SnackKind::Error);
        return;
    }
    showSnackBar(this, deleted->message(), SnackKind::Warning);
    ConfirmDialog ask(this, deleted->message(), QStringLiteral("Seguir editando"),
                      QStringLiteral("Cerrar editor"), IconKind::Info, IconTone::Warning);
    ask.setObjectName(QStringLiteral("productDeletedDialog"));
    ask.addText(QStringLiteral("No se guardó ningún cambio."));
    // exec() runs its own event loop, in which the editor can go away, so the guard is looked at
    // after it and before the signal.
    QPointer<ProductEditorScreen> guard(this);
    if (ask.exec() == QDialog::Accepted && guard)
        Q_EMIT finished();
}

void ProductEditorScreen::refreshFieldsFromState()
{
    m_stockField->setText(m_state.stock);
    refreshChannels();
}

// The editor closes only after a successful save. A refusal or an exception leaves it open with
// everything typed still in m_state.
void ProductEditorScreen::saveProductAndClose()
{
    try {
        const auto saved = saveProductForm(m_state, m_catalog, true, similarNameAsker(this));
        if (const auto *refusal = std::get_if<FormRefusal>(&saved)) {
            if (!refusal->message.isEmpty())
                showSnackBar(this, refusal->message, SnackKind::Error);
            return;
        }
        // Started before finished() is emitted and not waited for. The product is passed by value
        // and the live list through a guarded pointer, so the push can go on after the editor is
        // gone.
        static_cast<void>(
            pushProductAfterSave(std::get<Product>(saved), &m_catalog.liveProducts()));
        // Shown on the parent where there is one, because the editor is about to close and would
        // take the message with it.
        showSnackBar(parentWidget() ? parentWidget() : this, m_state.givenProduct ? QStringLiteral("¡Producto actualizado con éxito!")
                                                    : QStringLiteral("¡Producto guardado con éxito!"),
                     SnackKind::Success);
        // Comes last because a listener may dispose of the editor; no member is used after it.
        Q_EMIT finished();
    } catch (const std::exception &error) {
        showSaveFailure(error);
    }
}

// Name, short description, price and barcode come from the form, so edits not yet saved are shared
// too. The shop id comes from the product the editor was opened with. Cancelling the dialog opens
// nothing.
void ProductEditorScreen::shareProductByWhatsApp()
{
    const std::optional<ShareOptions> options = askShareOptions(this);
    if (!options)
        return;
    const Product stored = m_state.givenProduct.value_or(Product());
    const ShareSource source{m_state.name, m_state.shortDescription, m_state.salePrice, m_state.barcode,
                             stored.wooCommerceId.value_or(QString()),
                             m_catalog.shell().businessProfile().value().wooStoreUrl.value_or(QString())};
    if (!LinkOpener::instance().open(whatsAppLink(QString(), productShareText(source, *options))))
        showSnackBar(this, QStringLiteral("No se pudo abrir WhatsApp"), SnackKind::Error);
}
