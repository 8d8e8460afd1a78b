/*
 * Builds the product form and carries its content to storage and to the sales channels. The input
 * widgets write into m_state, and the refresh functions copy m_state back into labels, chips,
 * pictures and buttons, so a change made in code needs the matching refresh call. Saving goes
 * through saveProductForm(), either to close the editor or, by saveForChannel(), ahead of a
 * channel action. Channel actions and text generation are coroutines: they set a busy flag before
 * the first wait, check a QPointer after it since the editor may be gone, and clear the flag at
 * the end.
 */
#include "ProductEditorScreen.h"

#include "CatalogRights.h"
#include "CatalogState.h"
#include "MarketplaceChannel.h"
#include "ProductAiGeneration.h"
#include "ProductAiTexts.h"
#include "ProductCategories.h"
#include "ProductEditorDialogs.h"
#include "ProductImages.h"
#include "ProductRepository.h"
#include "ProductVat.h"
#include "TaxonomyPickerDialog.h"
#include "TaxonomySuggestionField.h"
#include "VariantPhotosDialog.h"
#include "VariantTable.h"
#include "WebStoreChannel.h"

#include "app/PermissionSet.h"
#include "app/ShellState.h"
#include "app/WhenReady.h"
#include "shell/SettingsAssist.h"
#include "data/MessageError.h"
#include "data/ProductQueries.h"
#include "data/ProductStock.h"
#include "data/SupplierQueries.h"
#include "ui/ConfirmDialog.h"
#include "ui/GuideKeys.h"
#include "ui/ModalDialog.h"
#include "ui/ProgressSpinner.h"
#include "ui/FieldCaption.h"
#include "ui/FileDialogs.h"
#include "ui/Icons.h"
#include "app/LinkOpener.h"
#include "ui/ScreenGuideButton.h"
#include "ui/ScreenGuides.h"
#include "ui/SnackBar.h"
#include "ui/TakenAmountHint.h"
#include "ui/TopBar.h"
#include "ui/FlowLayout.h"
#include "app/WhatsAppLink.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QFrame>
#include <QGridLayout>
#include <QHash>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QSet>
#include <QTableView>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Width in pixels below which the rows kept in m_wideRows are stacked: 599 stacks them, 600 leaves
// them side by side.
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
    // The raw spellings are trimmed into a second set, so "Acme" and "Acme " come out as one name.
    // Capitals still tell names apart, and the sort compares character codes, which puts "Zeta"
    // before "acme".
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

QFrame *card(const QString &title, QVBoxLayout *&body)
{
    auto *frame = new QFrame;
    frame->setFrameShape(QFrame::StyledPanel);
    // Hands the layout back through the reference, so the caller adds its widgets under the
    // heading. The frame has no parent until the caller puts it in a layout.
    body = new QVBoxLayout(frame);
    // The label reads its text as rich text, so a title with an angle bracket or an ampersand has
    // to be escaped to show as written.
    auto *heading = new QLabel(QStringLiteral("<b>%1</b>").arg(title.toHtmlEscaped()));
    body->addWidget(heading);
    return frame;
}

// A text field named by its label, which labelled() shows above it.
QLineEdit *field(const QString &label, const QString &value, const QString &name,
                 const std::function<void(const QString &)> &write)
{
    auto *edit = new QLineEdit(value);
    edit->setAccessibleName(label);
    edit->setObjectName(name);
    // textEdited fires for typing but not for setText(), so code can refresh a field without the
    // value being written back to the state.
    QObject::connect(edit, &QLineEdit::textEdited, edit, write);
    return edit;
}

// The field under its label, so that the label stays in sight once the field holds a value.
QWidget *labelled(QWidget *field, QWidget *shown = nullptr)
{
    // shown is for a field wrapped in something larger, as withTakenAmount() does: the wrapper is
    // placed under the caption while the name still comes from the field itself.
    return captionedField(field->accessibleName(), shown ? shown : field, QString(), field);
}

// A price field above the line that tells the amount it will be read as.
QWidget *withTakenAmount(QLineEdit *edit)
{
    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(edit);
    layout->addWidget(new TakenAmountHint(edit, column));
    return column;
}

// A name field with the suggestions of the options; every change, typed or chosen, is written.
QLineEdit *chooser(const QString &label, const QStringList &options, const QString &value,
                   const QString &name, const std::function<void(const QString &)> &write,
                   bool severalValues = false)
{
    auto *edit = new TaxonomySuggestionField(label, options, severalValues);
    edit->setPlaceholderText(QString()); // labelled() shows the label above it
    edit->setAccessibleName(label);
    edit->setText(value);
    edit->setObjectName(name);
    // textChanged also covers a suggestion put in by code, which textEdited would miss. The
    // connection comes after setText(), so the starting value is not written back.
    QObject::connect(edit, &QLineEdit::textChanged, edit, write);
    return edit;
}

void clearLayout(QLayout *layout)
{
    // takeAt() returns null once the layout is empty, which ends the loop. Widgets are deleted on
    // the spot, not later, so a button inside the layout must not lead here directly from its own
    // click; such callers queue the rebuild.
    while (QLayoutItem *item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

QString withoutExceptionPrefix(QString text)
{
    // The prefix is 11 characters long, so "Exception: sin red" becomes "sin red"; a text without
    // it is returned as it came.
    return text.startsWith(QLatin1String("Exception: ")) ? text.mid(11) : text;
}

// Shows a shop description as data: basic HTML, nothing loaded from outside, no link followed.
class DescriptionPreview final : public QTextBrowser
{
public:
    DescriptionPreview()
    {
        setOpenLinks(false);
        setOpenExternalLinks(false);
    }
    // QTextBrowser asks here for images and style sheets named in the HTML; an empty answer means
    // nothing is fetched from disk or network.
    QVariant loadResource(int, const QUrl &) override { return {}; }
};

QWidget *descriptionEditor(const QString &label, QString &text, bool &codeMode, const QString &name,
                           const std::function<void()> &edited)
{
    // text and codeMode are captured by reference in the handlers below, so both must live as long
    // as the box is used; buildDescriptions() passes fields of m_state. The box holds two views of
    // the same text, and codeMode decides which is visible.
    auto *box = new QFrame;
    box->setFrameShape(QFrame::StyledPanel);
    box->setObjectName(name);
    auto *layout = new QVBoxLayout(box);
    auto *head = new QHBoxLayout;
    head->addWidget(new QLabel(label), 1);
    auto *toggle = new QPushButton;
    toggle->setFlat(true);
    toggle->setObjectName(name + QStringLiteral("Mode"));
    head->addWidget(toggle);
    layout->addLayout(head);
    auto *preview = new DescriptionPreview;
    preview->setObjectName(name + QStringLiteral("Preview"));
    preview->setMaximumHeight(120);
    auto *code = new QPlainTextEdit(text);
    code->setObjectName(name + QStringLiteral("Code"));
    code->setMaximumHeight(120);
    layout->addWidget(preview);
    layout->addWidget(code);
    auto show = [=, &text, &codeMode] {
        toggle->setText(codeMode ? QStringLiteral("👁 Vista Previa") : QStringLiteral("✎ Editar Código"));
        code->setVisible(codeMode);
        preview->setVisible(!codeMode);
        if (text.trimmed().isEmpty())
            preview->setHtml(QStringLiteral("<i>Sin descripción</i>"));
        else
            preview->setHtml(text);
    };
    // textChanged fires for setPlainText() as well. runProductAiGeneration() depends on that: it
    // fills this field, and the state, the preview and the description warning follow. text is
    // stored before show() and edited(), since both read it.
    QObject::connect(code, &QPlainTextEdit::textChanged, box, [code, show, edited, &text] {
        text = code->toPlainText();
        show();
        edited();
    });
    QObject::connect(toggle, &QPushButton::clicked, box, [show, &codeMode] {
        codeMode = !codeMode;
        show();
    });
    show();
    return box;
}

// The background pushes after a save: they hold copies only, so they may outlive the editor.
QCoro::Task<> pushProductAfterSave(Product product, QPointer<LiveProducts> live)
{
    // Takes the product by value and the list as a QPointer, because the editor is closed while
    // this runs. The two channels are independent: a failed web store push is logged and the
    // marketplace push still follows.
    if (product.syncWithWooCommerce) {
        if (WebStoreChannel *store = WebStoreChannel::installed()) {
            try {
                co_await store->pushProductToWoo(product, false);
                // The list is invalidated only after a push that did not throw, so it picks up
                // what the push may have stored on the product. The pointer is tested because the
                // list may have gone during the wait.
                if (live)
                    live->invalidate();
            } catch (const std::exception &error) {
                qDebug().noquote() << "Background sync to Woo failed: " + QString::fromUtf8(error.what());
            }
        }
    }
    MarketplaceChannel *market = MarketplaceChannel::installed();
    if (!market || product.syncId.value_or(QString()).isEmpty())
        co_return;
    if (!co_await market->pushMeliPriceStock(*product.syncId))
        qDebug().noquote() << "Background push to MELI failed";
}

} // namespace

namespace {

// The breakdown under the VAT choice: final price, net and VAT.
QString vatBreakdownText(const VatBreakdown &split, double rate)
{
    const QString vatColour = rate != 0 ? QStringLiteral("#1565C0") : QStringLiteral("grey");
    // One arg() call fills all five markers in a single pass. Chained calls would search the text
    // already filled in, and a percent sign followed by a digit in the VAT label could be taken
    // for a marker. Amounts are written with two decimals: 1210 reads 1210.00.
    return QStringLiteral(
               "<table width='100%'><tr><td><b>Precio Final (con IVA)</b></td><td align='right'><b>$ "
               "%1</b></td></tr>"
               "<tr><td>Neto Gravado (sin IVA)</td><td align='right'>$ %2</td></tr>"
               "<tr><td>%3</td><td align='right' style='color:%5'>$ %4</td></tr></table>")
        .arg(QString::number(split.finalPrice, 'f', 2), QString::number(split.net, 'f', 2),
             vatLineLabel(rate), QString::number(split.vat, 'f', 2), vatColour);
}

} // namespace

// No product opens the form for a new one. m_variants works on m_state itself, so table edits and
// the form share the same rows. The cards are built first and filled by the refresh calls near the
// end.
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
            // Only the edited record, the two channel switches and the shop id are taken from
            // storage; the form's texts stay those of the product passed in. Writing through
            // givenProduct relies on loadProductIntoEditor() having set it.
            m_state.editedProduct = *stored;
            m_state.syncWithNativeStore = stored->syncWithNativeStore;
            m_state.syncWithWooCommerce = stored->syncWithWooCommerce;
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
    connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, this,
            &ProductEditorScreen::saveProductAndClose);

    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    auto *form = new QWidget;
    auto *column = new QVBoxLayout(form);
    // Gathered once for the whole form. The object ends with the constructor, so cards copy the
    // names they need later, as m_categoryOptions, m_tagOptions and the price list closure do.
    const Suggestions lists = suggestions();
    column->addWidget(new QLabel(QStringLiteral("<h3>Datos Básicos</h3>")));
    column->addWidget(buildBasicBlock(lists));
    column->addWidget(buildCategoriesCard(lists));
    auto *brandRow = new QHBoxLayout;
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

    // These come after all the cards because they write to widgets the cards create:
    // refreshChannels(), for one, uses the warning label and the channel buttons. Called earlier
    // they would work on pointers not yet set.
    refreshVat();
    refreshChips();
    refreshImages();
    refreshVariants();
    refreshChannels();
    // The task object can be dropped: QCoro starts it at once and it goes on by itself after the
    // constructor returns, filling in the marketplace status when the reply arrives. A product
    // without a syncId has nothing to look up.
    if (product && !product->syncId.value_or(QString()).isEmpty())
        static_cast<void>(loadMeliPublication());
    markGuideAnchor(
        save, GuideKeys::productSave,
        QStringLiteral(
            "Cuando termines, guardá el producto. Queda disponible al instante en el POS y en "
            "tu tienda web."));
    if (SettingsAssist *assist = SettingsAssist::instance(); assist && !product)
        assist->scheduleScreenGuide(this, QStringLiteral("producto"), GuideTours::product);
}

void ProductEditorScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const auto direction = width() < kNarrowBelow ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight;
    for (QBoxLayout *row : std::as_const(m_wideRows))
        row->setDirection(direction);
}

ProductEditorScreen::Suggestions ProductEditorScreen::suggestions() const
{
    // Price list names come from products alone, since no separate register of them is read here.
    // The other lists join the names in use with the stored ones, so a brand without products is
    // still suggested, and sortedNames() removes the repeats.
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

const ProductEditorScreen::Suggestions &ProductEditorScreen::namesUsedByProducts(LiveProducts &live)
{
    // Prepared once per value of the live list, forgotten when it changes. Never destroyed:
    // a live list that is itself a static may be destroyed after it, and then tells it so.
    static auto &prepared = *new QHash<const LiveProducts *, Suggestions>;
    if (const auto found = prepared.constFind(&live); found != prepared.cend())
        return *found;
    NameSet priceLists, categories, brands, attributes, suppliers, tags;
    // value() may throw. The entry is stored at the very end, so a failed read leaves nothing
    // prepared and the next editor asks again.
    for (const Product &product : live.value()) {
        if (product.customPrices)
            for (const PriceTier &tier : *product.customPrices)
                priceLists.add(tier.name.value_or(QString()));
        // Much like productCategories(): the list counts when it has entries, otherwise the single
        // category. Missing values go in as empty strings, which sorted() drops, so they need no
        // test here.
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
    // Single shot, because the entry is gone after the first change; the next call prepares the
    // names and connects again.
    QObject::connect(&live, &StateHolderBase::changed, &live, [key] { prepared.remove(key); },
                     Qt::SingleShotConnection);
    // Removes the entry with the holder, so a later holder created at the same address cannot find
    // its names. The handler uses only the pointer's value as a key, because the derived object is
    // already gone when destroyed() is sent.
    QObject::connect(&live, &QObject::destroyed, [key] { prepared.remove(key); });
    return prepared[key] = Suggestions{priceLists.sorted(), categories.sorted(), brands.sorted(),
                                       attributes.sorted(), suppliers.sorted(),  tags.sorted()};
}

QWidget *ProductEditorScreen::buildBasicBlock(const Suggestions &lists)
{
    auto *block = new QWidget;
    auto *row = new QBoxLayout(QBoxLayout::LeftToRight, block);
    // This row joins m_wideRows too, so in a narrow window the pictures move below the fields.
    // Side by side, the stretch factors 2 and 1 give the fields about two thirds of the width.
    m_wideRows.append(row);
    row->setContentsMargins(0, 0, 0, 0);
    auto *fields = new QVBoxLayout;
    auto *names = new QHBoxLayout;
    QLineEdit *name = field(QStringLiteral("Nombre del Producto *"), m_state.name,
                            QStringLiteral("productName"),
                            [this](const QString &t) { m_state.name = t; });
    markGuideAnchor(
        name, GuideKeys::productName,
        QStringLiteral(
            "Empezá por el nombre del producto. Es lo único obligatorio junto con el precio."));
    names->addWidget(labelled(name), 3);
    names->addWidget(labelled(field(QStringLiteral("Código de Barras / SKU (Opcional)"),
                                    m_state.barcode, QStringLiteral("productBarcode"),
                                    [this](const QString &t) { m_state.barcode = t; })),
                     2);
    fields->addLayout(names);
    auto *prices = new QWidget;
    prices->setObjectName(QStringLiteral("productPrices"));
    markGuideAnchor(
        prices, GuideKeys::productPrices,
        QStringLiteral(
            "Cargá el precio de venta (obligatorio) y, si tenés permiso, el de costo para "
            "conocer tu margen."));
    auto *priceRow = new QHBoxLayout(prices);
    priceRow->setContentsMargins(0, 0, 0, 0);
    // The sale price goes through setSalePrice() instead of straight to the state, so the VAT
    // breakdown follows each keystroke.
    m_salePriceField = field(QStringLiteral("Precio Venta *"), m_state.salePrice,
                             QStringLiteral("productPrice"),
                             [this](const QString &t) { setSalePrice(t); });
    priceRow->addWidget(labelled(m_salePriceField, withTakenAmount(m_salePriceField)), 1,
                        Qt::AlignTop);
    // Without this permission the field is not built at all, so this form neither shows
    // m_state.costPrice nor lets the user change it.
    if (m_catalog.products().permissions().hasPermission(QStringLiteral("inventory.cost"))) {
        QLineEdit *cost = field(QStringLiteral("Precio Costo"), m_state.costPrice,
                                QStringLiteral("productCost"),
                                [this](const QString &t) { m_state.costPrice = t; });
        priceRow->addWidget(labelled(cost, withTakenAmount(cost)), 1, Qt::AlignTop);
    }
    fields->addWidget(prices);
    fields->addWidget(buildPriceLists(lists));
    fields->addWidget(buildVatCard());
    auto *stockRow = new QHBoxLayout;
    m_stockField = field(QStringLiteral("Stock Actual *"), m_state.stock, QStringLiteral("productStock"),
                         [this](const QString &t) { m_state.stock = t; });
    stockRow->addWidget(labelled(m_stockField));
    auto *unit = new QComboBox;
    unit->setObjectName(QStringLiteral("productUnit"));
    unit->setAccessibleName(QStringLiteral("Medida"));
    // The choices are added and the current one selected before the connection, so filling the box
    // does not write to the state. setCurrentText() selects only a text already in the list, so
    // unitChoices has to contain the product's unit.
    unit->addItems(m_state.unitChoices);
    unit->setCurrentText(m_state.unitOfMeasure);
    connect(unit, &QComboBox::currentTextChanged, this, [this](const QString &t) { m_state.unitOfMeasure = t; });
    stockRow->addWidget(labelled(unit));
    stockRow->addWidget(labelled(field(QStringLiteral("Stock Mínimo (Alerta)"), m_state.minStock,
                                       QStringLiteral("productMinStock"),
                                       [this](const QString &t) { m_state.minStock = t; })));
    fields->addLayout(stockRow);
    row->addLayout(fields, 2);
    row->addWidget(buildImagesCard(), 1);
    return block;
}

// The rows mirror m_state.priceListRows by position. Adding or removing a row rebuilds all of
// them, because each field's handler holds the index it was built with.
QWidget *ProductEditorScreen::buildPriceLists(const Suggestions &lists)
{
    QVBoxLayout *body = nullptr;
    QFrame *frame = card(QStringLiteral("Listas de Precios Adicionales"), body);
    frame->setObjectName(QStringLiteral("productPriceLists"));
    auto *hint = new QLabel(
        QStringLiteral("Escribí para buscar o crear una nueva lista de precios (Ej: Mayorista)."));
    hint->setWordWrap(true);
    body->addWidget(hint);
    auto *rows = new QVBoxLayout;
    body->addLayout(rows);
    const QStringList names = lists.priceLists;
    // Kept in a shared_ptr so the closure can be run again later. Inside it only a weak pointer is
    // held; a strong one would make the closure own itself and never be freed. The connection of
    // the add button below holds the strong pointer that keeps it alive.
    auto rebuild = std::make_shared<std::function<void()>>();
    *rebuild = [this, rows, names, weak = std::weak_ptr(rebuild)] {
        clearLayout(rows);
        for (int i = 0; i < m_state.priceListRows.size(); ++i) {
            auto *line = new QWidget;
            auto *h = new QHBoxLayout(line);
            h->setContentsMargins(0, 0, 0, 0);
            QLineEdit *name =
                chooser(QStringLiteral("Nombre de la lista (Ej: Mayorista)"), names,
                        m_state.priceListRows[i].name, QStringLiteral("priceListName"),
                        [this, i](const QString &t) { m_state.priceListRows[i].name = t; });
            h->addWidget(labelled(name), 2);
            h->addWidget(labelled(field(
                             QStringLiteral("Precio"), m_state.priceListRows[i].price,
                             QStringLiteral("priceListPrice"),
                             [this, i](const QString &t) { m_state.priceListRows[i].price = t; })),
                         1);
            auto *remove = new QPushButton(QStringLiteral("✕"));
            remove->setStyleSheet(QStringLiteral("color: #D32F2F;"));
            // The row leaves the state at once, but the rebuild waits for the event loop: it
            // deletes this very button, whose click handler is still running. With rows A, B and
            // C, removing B makes C row 1, and the rebuild gives its fields that index.
            connect(remove, &QPushButton::clicked, this, [this, i, weak] {
                m_state.priceListRows.removeAt(i);
                if (auto again = weak.lock())
                    QMetaObject::invokeMethod(this, [again] { (*again)(); }, Qt::QueuedConnection);
            });
            h->addWidget(remove, 0, Qt::AlignBottom);
            rows->addWidget(line);
        }
    };
    (*rebuild)();
    auto *add = new QPushButton(QStringLiteral("+ Agregar Otra Lista de Precio"));
    add->setObjectName(QStringLiteral("priceListAdd"));
    // This button stands outside the rebuilt rows, so the rebuild can run inside its own click.
    connect(add, &QPushButton::clicked, this, [this, rebuild] {
        m_state.priceListRows.append(PriceListRow());
        (*rebuild)();
    });
    body->addWidget(add);
    return frame;
}

QWidget *ProductEditorScreen::buildVatCard()
{
    QVBoxLayout *body = nullptr;
    QFrame *frame = card(QStringLiteral("Impuestos y Alícuota de IVA"), body);
    frame->setObjectName(QStringLiteral("productVatCard"));
    m_vatChoice = new QComboBox;
    m_vatChoice->setObjectName(QStringLiteral("productVat"));
    m_vatChoice->setAccessibleName(QStringLiteral("Alícuota de IVA"));
    for (double rate : m_state.vatChoices)
        m_vatChoice->addItem(vatChoiceLabel(rate), rate);
    // indexOf() gives -1 for a rate that is not among the choices, which max() turns into 0, the
    // first entry.
    m_vatChoice->setCurrentIndex(std::max(0, int(m_state.vatChoices.indexOf(m_state.vatRate))));
    // activated is sent for the user's choices only, so setCurrentIndex() above does not count as
    // one.
    connect(m_vatChoice, &QComboBox::activated, this,
            [this](int index) { setVatRate(m_vatChoice->itemData(index).toDouble()); });
    body->addWidget(labelled(m_vatChoice));
    m_vatBox = new QLabel;
    m_vatBox->setObjectName(QStringLiteral("productVatBox"));
    // The breakdown's room is kept from the start, so the form does not jump when a price
    // brings it.
    m_vatBox->setText(vatBreakdownText({1, 1, 0}, 21));
    // The style's font is applied before measuring; otherwise sizeHint() could be taken with
    // another font and the reserved height would be wrong. The sample text goes away afterwards,
    // while the minimum height stays.
    m_vatBox->ensurePolished();
    m_vatBox->setMinimumHeight(m_vatBox->sizeHint().height());
    m_vatBox->clear();
    body->addWidget(m_vatBox);
    return frame;
}

void ProductEditorScreen::setSalePrice(const QString &text)
{
    m_state.salePrice = text;
    refreshVat();
}

void ProductEditorScreen::setVatRate(double rate)
{
    m_state.vatRate = rate;
    refreshVat();
}

void ProductEditorScreen::refreshVat()
{
    const VatBreakdown split = vatBreakdown(m_state.salePrice, m_state.vatRate);
    // No positive price, no breakdown: the box is emptied but stays visible and keeps its reserved
    // height.
    if (split.finalPrice <= 0) {
        m_vatBox->clear();
        return;
    }
    m_vatBox->setText(vatBreakdownText(split, m_state.vatRate));
}

QWidget *ProductEditorScreen::buildImagesCard()
{
    QVBoxLayout *body = nullptr;
    QFrame *frame = card(QStringLiteral("Imágenes del Producto"), body);
    m_mainImageTile = new QPushButton;
    m_mainImageTile->setObjectName(QStringLiteral("productMainImage"));
    markGuideAnchor(
        m_mainImageTile, GuideKeys::productMainImage,
        QStringLiteral("Tocá acá para agregar la foto principal del producto desde la cámara "
                       "o la galería."));
    m_mainImageTile->setFixedHeight(200);
    m_mainImageTile->setStyleSheet(
        QStringLiteral("border: 1px solid palette(mid); border-radius: 8px;"));
    connect(m_mainImageTile, &QPushButton::clicked, this, &ProductEditorScreen::pickMainImage);
    body->addWidget(m_mainImageTile);
    m_removeMainImage = new QPushButton(themedIcon(IconKind::DeleteForever, IconTone::Error),
                                        QStringLiteral("Quitar"));
    m_removeMainImage->setObjectName(QStringLiteral("productMainImageRemove"));
    m_removeMainImage->setFlat(true);
    connect(m_removeMainImage, &QPushButton::clicked, this, [this] {
        m_state.mainImagePath.reset();
        refreshImages();
    });
    body->addWidget(m_removeMainImage, 0, Qt::AlignRight);
    auto *galleryHead = new QHBoxLayout;
    galleryHead->addWidget(new QLabel(QStringLiteral("Galería")), 1);
    auto *gallery = new QPushButton(QStringLiteral("+ Añadir"));
    gallery->setObjectName(QStringLiteral("productGalleryAdd"));
    connect(gallery, &QPushButton::clicked, this, &ProductEditorScreen::addGalleryImages);
    galleryHead->addWidget(gallery);
    body->addLayout(galleryHead);
    m_imageRow = new QGridLayout;
    m_imageRow->setSpacing(8);
    body->addLayout(m_imageRow);
    body->addStretch();
    return frame;
}

void ProductEditorScreen::refreshImages()
{
    if (m_state.mainImagePath) {
        m_mainImageTile->setIconSize(QSize(180, 180));
        const QPixmap picture(*m_state.mainImagePath);
        m_mainImageTile->setIcon(
            QIcon(picture.scaled(m_mainImageTile->iconSize(), Qt::KeepAspectRatioByExpanding,
                                 Qt::SmoothTransformation)));
        m_mainImageTile->setText(QString());
    } else {
        m_mainImageTile->setIconSize(QSize(48, 48));
        m_mainImageTile->setIcon(themedIcon(IconKind::Image, IconTone::Primary));
        m_mainImageTile->setText(QStringLiteral("Añadir Principal"));
    }
    m_removeMainImage->setVisible(m_state.mainImagePath.has_value());
    clearLayout(m_imageRow);
    if (m_state.galleryImagePaths.isEmpty()) {
        auto *none = new QLabel(QStringLiteral("Sin imágenes adicionales"));
        none->setObjectName(QStringLiteral("galleryEmpty"));
        m_imageRow->addWidget(none, 0, 0);
        return;
    }
    constexpr int kPerRow = 4;
    for (int i = 0; i < m_state.galleryImagePaths.size(); ++i) {
        auto *thumb = new QLabel;
        thumb->setObjectName(QStringLiteral("galleryImage"));
        thumb->setFixedSize(60, 60);
        // Scaled until the shorter side fills the tile: a picture of 800 by 400 becomes 120 by 60,
        // and the fixed 60 by 60 label shows part of it.
        thumb->setPixmap(
            QPixmap(m_state.galleryImagePaths.at(i))
                .scaled(60, 60, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation));
        auto *remove = new QToolButton(thumb);
        remove->setObjectName(QStringLiteral("galleryImageRemove"));
        remove->setText(QStringLiteral("✕"));
        remove->setToolTip(QStringLiteral("Quitar"));
        remove->setGeometry(42, 0, 18, 18);
        connect(remove, &QToolButton::clicked, this, [this, i] {
            m_state.galleryImagePaths.removeAt(i);
            // Queued because refreshImages() deletes the thumbnail and with it this button, whose
            // click is still being handled.
            QMetaObject::invokeMethod(
                this, [this] { refreshImages(); }, Qt::QueuedConnection);
        });
        // Four to a row: picture 5, counted from 0, lands in row 1, column 1.
        m_imageRow->addWidget(thumb, i / kPerRow, i % kPerRow);
    }
}

void ProductEditorScreen::pickMainImage()
{
    const std::optional<QString> file =
        FileDialogs::instance().openFile(this, QStringLiteral("Foto principal"), QString(), imageFileFilter());
    if (!file)
        return;
    const QString prefix = m_state.barcode.isEmpty() ? QStringLiteral("prod") : m_state.barcode;
    // The path changes only when a copy was made; without one the photo chosen before stays. The
    // state keeps the path of the copy, not that of the picked file.
    whenReady(this, saveImageLocally(*file, prefix), [this](const std::optional<QString> &copy) {
        if (copy) {
            m_state.mainImagePath = copy;
            refreshImages();
        }
    });
}

void ProductEditorScreen::addGalleryImages()
{
    const QStringList files = FileDialogs::instance().openFiles(this, QStringLiteral("Galería"),
                                                                QString(), imageFileFilter());
    // Files that cannot be stored are skipped without a message.
    for (const QString &file : files)
        whenReady(this, saveImageLocally(file, QStringLiteral("gal_") + m_state.barcode),
                       [this](const std::optional<QString> &copy) {
                           if (copy) {
                               // Each file has its own callback, so the pictures join the gallery
                               // in the order their copies arrive, which need not be the order
                               // picked.
                               m_state.galleryImagePaths.append(*copy);
                               refreshImages();
                           }
                       });
}

QWidget *ProductEditorScreen::buildCategoriesCard(const Suggestions &lists)
{
    QVBoxLayout *body = nullptr;
    QFrame *frame = card(QStringLiteral("Categorías"), body);
    frame->setObjectName(QStringLiteral("productCategories"));
    auto *add = new QPushButton(QStringLiteral("+ Añadir Categoría"));
    add->setObjectName(QStringLiteral("categoryAdd"));
    m_categoryOptions = lists.categories;
    connect(add, &QPushButton::clicked, this, &ProductEditorScreen::openCategoryPicker);
    body->addWidget(add, 0, Qt::AlignLeft);
    auto *chips = new QWidget;
    m_categoryChips = new FlowLayout(chips, 6);
    body->addWidget(chips);
    m_categoryNote = new QLabel;
    m_categoryNote->setObjectName(QStringLiteral("categoriesNote"));
    m_categoryNote->setWordWrap(true);
    body->addWidget(m_categoryNote);
    return frame;
}

void ProductEditorScreen::addCategory(const QString &name)
{
    // The question about similar names may change the name or end without one; no value or an
    // empty one leaves the categories as they are.
    const std::optional<QString> chosen = confirmSimilarTaxonomy(
        m_catalog.taxonomy(), QStringLiteral("category"), name, QStringLiteral("Categoría"), similarNameAsker(this));
    if (!chosen || chosen->isEmpty())
        return;
    // Passing the joined list through normalizeNameList() drops a repeat: with Bazar present,
    // adding "bazar" changes nothing. A name beyond the twentieth is dropped as well.
    m_state.selectedCategories = normalizeNameList(m_state.selectedCategories + QStringList{*chosen});
    refreshChips();
}

// Shared by categories and tags. chosen refers to a list inside m_state and refreshChips() reads
// that same list, so the chips behind the dialog are redrawn at each chosenChanged signal.
void ProductEditorScreen::openPicker(const TaxonomyPickerTexts &texts, const QStringList &options,
                                     QStringList &chosen, bool mainFirst, const QString &type,
                                     const QString &kindLabel)
{
    QPointer<ProductEditorScreen> self(this);
    ModalDialog<TaxonomyPickerDialog> picker(
        texts, options, chosen, mainFirst,
        [this, type, kindLabel](const QString &typed) {
            // Asked from whichever modal window is active, normally the picker, so the question
            // opens above it and not behind.
            return confirmSimilarTaxonomy(m_catalog.taxonomy(), type, typed, kindLabel,
                                          similarNameAsker(QApplication::activeModalWidget()));
        },
        this);
    connect(picker.get(), &TaxonomyPickerDialog::chosenChanged, this,
            &ProductEditorScreen::refreshChips);
    picker.exec();
    // exec() runs its own event loop, in which the editor can be destroyed, so self is tested
    // before any member is used.
    if (self)
        refreshChips();
}

void ProductEditorScreen::openCategoryPicker()
{
    openPicker({QStringLiteral("Seleccionar Categorías"),
                QStringLiteral("Buscar o crear categoría..."),
                QStringLiteral("Ej: Cucharitas, Descartables, Heladería"),
                QStringLiteral("No hay más categorías registradas."),
                QStringLiteral("No hay categorías que coincidan con"), IconKind::Category},
               m_categoryOptions, m_state.selectedCategories, true, QStringLiteral("category"),
               QStringLiteral("Categoría"));
}

QWidget *ProductEditorScreen::buildTagsCard(const Suggestions &lists)
{
    QVBoxLayout *body = nullptr;
    QFrame *frame = card(QStringLiteral("Etiquetas / Tags"), body);
    frame->setObjectName(QStringLiteral("productTags"));
    auto *add = new QPushButton(QStringLiteral("+ Añadir Etiqueta"));
    add->setObjectName(QStringLiteral("tagAdd"));
    m_tagOptions = lists.tags;
    connect(add, &QPushButton::clicked, this, &ProductEditorScreen::openTagPicker);
    body->addWidget(add, 0, Qt::AlignLeft);
    auto *chips = new QWidget;
    m_tagChips = new FlowLayout(chips, 6);
    body->addWidget(chips);
    m_tagsEmpty = new QLabel(
        QStringLiteral("Sin etiquetas asignadas. Hacé clic en \"Añadir Etiqueta\" para seleccionar "
                       "o crear etiquetas (ej: Oferta, Destacado, Vegano)."));
    m_tagsEmpty->setObjectName(QStringLiteral("tagsEmpty"));
    m_tagsEmpty->setWordWrap(true);
    body->addWidget(m_tagsEmpty);
    return frame;
}

void ProductEditorScreen::openTagPicker()
{
    openPicker({QStringLiteral("Agregar Etiquetas"), QStringLiteral("Buscar o crear etiqueta..."),
                QStringLiteral("Ej: Oferta, Sin TACC, Destacado"),
                QStringLiteral("No hay más etiquetas registradas."),
                QStringLiteral("No hay etiquetas que coincidan con"), IconKind::PriceTag},
               m_tagOptions, m_state.selectedTags, false, QStringLiteral("tag"),
               QStringLiteral("Etiqueta"));
}

// The comparison is exact after trimming, unlike addCategory(): Oferta is refused when present,
// while "oferta" would be added beside it.
void ProductEditorScreen::addTag(const QString &name)
{
    const QString tag = name.trimmed();
    if (tag.isEmpty() || m_state.selectedTags.contains(tag))
        return;
    m_state.selectedTags.append(tag);
    refreshChips();
}

// Redraws both chip rows from the state. The handlers hold positions, so a change of either list
// must be followed by this call.
void ProductEditorScreen::refreshChips()
{
    // Wraps a change so that it runs from the event loop, followed by a redraw. Run directly,
    // refreshChips() would delete the chip whose click is still being handled. With this as the
    // receiver, a change still queued when the editor is destroyed is dropped.
    const auto later = [this](std::function<void()> change) {
        return [this, change] {
            QMetaObject::invokeMethod(
                this,
                [this, change] {
                    change();
                    refreshChips();
                },
                Qt::QueuedConnection);
        };
    };
    clearLayout(m_categoryChips);
    // The lambdas capture this reference, and through it the list in m_state, not a local
    // variable, so they remain usable after the function returns.
    QStringList &categories = m_state.selectedCategories;
    for (int i = 0; i < categories.size(); ++i) {
        // Position 0 is the main category, and its chip is given no tap function. Tapping another
        // moves it to the front and keeps the rest in order: A, B, C with C tapped becomes C, A,
        // B.
        const bool main = i == 0;
        m_categoryChips->addWidget(taxonomyChip(
            categories.at(i) + (main ? QStringLiteral(" (Principal)") : QString()),
            main ? QStringLiteral("Categoría principal")
                 : QStringLiteral("Tocar para hacer categoría principal"),
            main ? std::function<void()>() : later([&categories, i] { categories.move(i, 0); }),
            later([&categories, i] { categories.removeAt(i); }), main));
    }
    m_categoryNote->setText(
        categories.isEmpty()
            ? QStringLiteral(
                "Sin categorías asignadas. Tocá \"Añadir Categoría\" para elegir o crear "
                "una o más categorías.")
            : QStringLiteral("La 1ª categoría (★) es la principal para reportes. Tocá otra para "
                             "hacerla principal."));
    // Hidden with exactly one category: with none the note tells how to add, with two or more how
    // to choose the main one, and with one there is nothing to explain.
    m_categoryNote->setVisible(categories.size() != 1);
    clearLayout(m_tagChips);
    QStringList &tags = m_state.selectedTags;
    m_tagsEmpty->setVisible(tags.isEmpty());
    for (int i = 0; i < tags.size(); ++i)
        m_tagChips->addWidget(
            taxonomyChip(tags.at(i), QString(), {}, later([&tags, i] { tags.removeAt(i); })));
}

QWidget *ProductEditorScreen::buildVariantsCard()
{
    QVBoxLayout *body = nullptr;
    QFrame *frame = card(QStringLiteral("Variaciones del Producto"), body);
    auto *toggle = new QCheckBox(QStringLiteral("Activar variaciones"));
    toggle->setObjectName(QStringLiteral("variantsSwitch"));
    // Checked before the signal is connected, so opening a product does not run setHasVariants()
    // and its side effects.
    toggle->setChecked(m_state.hasVariants);
    connect(toggle, &QCheckBox::toggled, this, &ProductEditorScreen::setHasVariants);
    body->addWidget(toggle);
    m_variantEditor = new QWidget;
    auto *editor = new QVBoxLayout(m_variantEditor);
    editor->setContentsMargins(0, 0, 0, 0);
    editor->addWidget(new QLabel(QStringLiteral("Ejes de atributos (Opcional para autogenerar):")));
    auto *axes = new QVBoxLayout;
    editor->addLayout(axes);
    // No weak pointer is needed here as in buildPriceLists(): the closure does not refer to
    // itself, since the axis rows have no remove button.
    auto rebuildAxes = std::make_shared<std::function<void()>>();
    *rebuildAxes = [this, axes] {
        clearLayout(axes);
        for (int i = 0; i < m_state.attributeAxes.size(); ++i) {
            auto *line = new QWidget;
            auto *h = new QHBoxLayout(line);
            h->setContentsMargins(0, 0, 0, 0);
            h->addWidget(
                labelled(field(QStringLiteral("Atributo (ej: Color)"),
                               m_state.attributeAxes[i].name, QStringLiteral("axisName"),
                               [this, i](const QString &t) { m_state.attributeAxes[i].name = t; })),
                2);
            // The list is shown joined with commas and split again at each keystroke. The field
            // itself is not rewritten from the state while typing, so a half-typed separator stays
            // as entered.
            h->addWidget(labelled(field(QStringLiteral("Valores separados por coma"),
                                        m_state.attributeAxes[i].values.join(QStringLiteral(", ")),
                                        QStringLiteral("axisValues"),
                                        [this, i](const QString &t) {
                                            m_state.attributeAxes[i].values = splitValues(t);
                                        })),
                         3);
            axes->addWidget(line);
        }
    };
    (*rebuildAxes)();
    auto *buttons = new QHBoxLayout;
    auto *addAxis = new QPushButton(QStringLiteral("Agregar atributo"));
    connect(addAxis, &QPushButton::clicked, this, [this, rebuildAxes] {
        m_state.attributeAxes.append(VariantAxis());
        (*rebuildAxes)();
    });
    auto *generate = new QPushButton(QStringLiteral("Generar combinaciones"));
    generate->setObjectName(QStringLiteral("variantsGenerate"));
    connect(generate, &QPushButton::clicked, this, [this] {
        if (!m_state.variantRows.isEmpty()) {
            ConfirmDialog ask(this, QStringLiteral("Generar combinaciones"), QStringLiteral("Cancelar"),
                              QStringLiteral("Generar"));
            ask.addText(QStringLiteral(
                "Esto reemplazará la lista actual de variantes. ¿Deseás continuar?"));
            if (ask.exec() != QDialog::Accepted)
                return;
        }
        m_variants->generateCombinations();
        refreshVariants();
    });
    auto *manual = new QPushButton(QStringLiteral("+ Variante Manual"));
    connect(manual, &QPushButton::clicked, this, [this] {
        m_variants->addManualVariant();
        refreshVariants();
    });
    buttons->addWidget(addAxis);
    buttons->addWidget(generate);
    buttons->addWidget(manual);
    buttons->addStretch();
    editor->addLayout(buttons);
    m_variantTable = new QTableView;
    m_variantTable->setObjectName(QStringLiteral("variantTable"));
    m_variantTable->setModel(m_variants);
    m_variantTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_variantTable->setMinimumHeight(160);
    connect(m_variantTable, &QTableView::clicked, this, [this](const QModelIndex &index) {
        if (index.column() == VariantTableModel::PhotosColumn)
            openVariantPhotos(index.row());
    });
    editor->addWidget(m_variantTable);
    auto *remove = new QPushButton(QStringLiteral("Quitar variante seleccionada"));
    remove->setObjectName(QStringLiteral("variantRemove"));
    connect(remove, &QPushButton::clicked, this, [this] {
        // currentIndex() is invalid while no cell is current, so removeVariant() can be handed row
        // -1.
        m_variants->removeVariant(m_variantTable->currentIndex().row());
        refreshVariants();
    });
    auto *another = new QPushButton(QStringLiteral("Añadir otra variante"));
    connect(another, &QPushButton::clicked, manual, &QPushButton::click);
    auto *tableButtons = new QHBoxLayout;
    tableButtons->addWidget(another);
    tableButtons->addWidget(remove);
    tableButtons->addStretch();
    editor->addLayout(tableButtons);
    m_variantFooter = new QLabel;
    editor->addWidget(m_variantFooter);
    connect(m_variants, &QAbstractItemModel::dataChanged, this, [this] { refreshVariants(); });
    body->addWidget(m_variantEditor);
    auto *off = new QLabel(QStringLiteral("Activá para gestionar tallas, colores u otras variaciones con SKU, precio y stock individual."));
    off->setWordWrap(true);
    connect(toggle, &QCheckBox::toggled, off, &QLabel::setHidden);
    off->setHidden(m_state.hasVariants);
    body->addWidget(off);
    return frame;
}

void ProductEditorScreen::openVariantPhotos(int row)
{
    VariantRow &variant = m_state.variantRows[row];
    VariantPhotosDialog dialog(variant.name, variant.storedSku, variant.imagePath, variant.additionalImagePaths, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Looked up again instead of reusing variant: the dialog runs an event loop, and if the list
    // changed in the meantime the earlier reference could point to memory already freed.
    VariantRow &kept = m_state.variantRows[row];
    kept.imagePath = dialog.mainPhoto();
    kept.additionalImagePaths = dialog.extraPhotos();
    // The photos were changed directly in the state, so the model has to be told which row to show
    // anew.
    m_variants->photosChanged(row);
}

void ProductEditorScreen::setHasVariants(bool on)
{
    m_state.hasVariants = on;
    if (!on) {
        // Switching off does more than hide the editor: the model is emptied, so switching on
        // again does not bring the old rows back.
        m_variants->clear();
        m_state.attributeAxes.clear();
    }
    refreshVariants();
}

void ProductEditorScreen::refreshVariants()
{
    m_variantEditor->setVisible(m_state.hasVariants);
    // The table is hidden while there are no rows, but the axes and buttons stay, as they are
    // needed to make the first row.
    m_variantTable->setVisible(!m_state.variantRows.isEmpty());
    m_variantFooter->setText(m_variants->footer());
    m_variantFooter->setVisible(!m_state.variantRows.isEmpty());
}

QWidget *ProductEditorScreen::buildDescriptions()
{
    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    // Runs at each change of a description, since the warning in the channels card depends on both
    // texts. That card is built after this one, so the callback must not be called while the form
    // is still being built.
    const auto edited = [this] { refreshChannels(); };
    layout->addWidget(descriptionEditor(QStringLiteral("Descripción Corta (SEO / Listados)"), m_state.shortDescription,
                                        m_state.shortCodeMode, QStringLiteral("shortDescription"), edited));
    layout->addWidget(descriptionEditor(QStringLiteral("Descripción Larga (HTML básico para web)"), m_state.description,
                                        m_state.longCodeMode, QStringLiteral("longDescription"), edited));
    m_aiButton = new QPushButton(QStringLiteral("Generar con IA"));
    m_aiButton->setObjectName(QStringLiteral("productAi"));
    m_aiButton->setIcon(themedIcon(IconKind::Sparkles, IconTone::Primary));
    m_aiButton->setEnabled(ProductAiTexts::installed() != nullptr);
    connect(m_aiButton, &QPushButton::clicked, this,
            [this] { static_cast<void>(runProductAiGeneration()); });
    m_aiSpinner = new ProgressSpinner(nullptr, 18);
    m_aiSpinner->setObjectName(QStringLiteral("productAiSpinner"));
    m_aiSpinner->hide();
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(m_aiSpinner);
    row->addWidget(m_aiButton);
    layout->addLayout(row);
    return box;
}

// The flag is what runProductAiGeneration() tests to refuse a second run; the disabled button and
// the spinner only show it.
void ProductEditorScreen::showGeneratingAi(bool busy)
{
    m_state.generatingAi = busy;
    m_aiButton->setText(busy ? QStringLiteral("Generando con IA...")
                             : QStringLiteral("Generar con IA"));
    m_aiButton->setEnabled(!busy);
    m_aiSpinner->setVisible(busy);
}

// Each pass of the loop is one attempt; again becomes true only when the user asks for another
// after a failure. Results go to the description fields, not to the state directly.
QCoro::Task<> ProductEditorScreen::runProductAiGeneration()
{
    ProductAiTexts *writer = ProductAiTexts::installed();
    if (!writer || m_state.generatingAi)
        co_return;
    const QPointer<ProductEditorScreen> self(this);
    bool again = true;
    while (again) {
        again = false;
        // Checked in each pass, since the name may have been erased before a retry. The pass
        // before has already reset the busy state, so leaving here keeps the button usable.
        if (m_state.name.trimmed().isEmpty()) {
            showSnackBar(this,
                         QStringLiteral(
                             "Ingresá primero el nombre del producto para generar la descripción."),
                         SnackKind::Warning);
            co_return;
        }
        // Taken from the form before the wait, so edits made while the text is being written do
        // not reach this attempt.
        const ProductAiRequest request = productAiRequest(m_state);
        showGeneratingAi(true);
        hideSnackBar(this);
        showSnackBar(this, QStringLiteral("✨ Generando descripción con Inteligencia Artificial..."),
                     SnackKind::Info, std::chrono::seconds(3));
        std::optional<ProductTexts> texts;
        QString failure;
        try {
            texts = co_await writer->generate(request);
        } catch (const MessageError &error) {
            failure = error.message();
        } catch (const std::exception &error) {
            failure = QString::fromUtf8(error.what());
        }
        // A closed editor drops the result.
        if (!self)
            co_return;
        // A reply of blanks alone counts as a failure and goes to the retry question, instead of
        // wiping descriptions already written.
        if (texts) {
            texts->shortDescription = texts->shortDescription.trimmed();
            texts->description = texts->description.trimmed();
            if (texts->shortDescription.isEmpty() && texts->description.isEmpty()) {
                texts.reset();
                failure = QStringLiteral(
                    "La IA no devolvió texto en este intento. Por favor, volvé a presionar "
                    "\"Generar con IA\".");
            }
        }
        if (texts) {
            // Only a text that came back non-empty replaces its field, so a reply with just the
            // short one keeps the long one. Setting the code field fires textChanged, which
            // updates the state and the preview. The names are those descriptionEditor() builds,
            // box name plus "Code"; renaming one side alone would make findChild() return null.
            if (!texts->shortDescription.isEmpty())
                findChild<QPlainTextEdit *>(QStringLiteral("shortDescriptionCode"))
                    ->setPlainText(texts->shortDescription);
            if (!texts->description.isEmpty())
                findChild<QPlainTextEdit *>(QStringLiteral("longDescriptionCode"))
                    ->setPlainText(texts->description);
            hideSnackBar(this);
            showSnackBar(this, QStringLiteral("✅ Descripción generada con éxito."),
                         SnackKind::Success);
        } else {
            qDebug().noquote() << QStringLiteral("AI Error: ") + failure;
            hideSnackBar(this);
            const QString message = QString(failure).remove(QStringLiteral("Exception: "));
            // The editor stays busy while the question is open, which keeps a second run out. It
            // may be closed in the meantime, hence the test of self before the loop goes on.
            again = co_await askAiRetry(this, message);
            if (!self)
                co_return;
        }
        showGeneratingAi(false);
    }
}

QWidget *ProductEditorScreen::buildChannelsCard()
{
    QVBoxLayout *body = nullptr;
    QFrame *frame = card(QStringLiteral("Canales de venta y Sincronización"), body);
    frame->setObjectName(QStringLiteral("productChannels"));
    auto *intro = new QLabel(QStringLiteral("Elegí en qué tiendas querés publicar o sincronizar este producto al guardarlo. "
                                            "Si todavía está incompleto (por ejemplo, sin descripción), desmarcá la casilla "
                                            "para no subirlo incompleto."));
    intro->setWordWrap(true);
    body->addWidget(intro);
    // flag refers to a field of m_state, so its capture by reference stays valid after this
    // function ends. The box is checked before connecting, so building it triggers no refresh
    // while other widgets are still missing.
    auto addSwitch = [&](const QString &title, bool &flag, const char *name) {
        auto *box = new QCheckBox(title);
        box->setObjectName(QString::fromLatin1(name));
        box->setChecked(flag);
        connect(box, &QCheckBox::toggled, this, [this, &flag](bool on) {
            flag = on;
            refreshChannels();
        });
        body->addWidget(box);
    };
    addSwitch(QStringLiteral("Sincronizar con Tienda Nativa (Vendrix)"), m_state.syncWithNativeStore, "channelNative");
    addSwitch(QStringLiteral("Sincronizar con WooCommerce"), m_state.syncWithWooCommerce, "channelWoo");
    m_descriptionWarning = new QLabel(QStringLiteral("Este producto aún no tiene descripción. Si no querés publicarlo "
                                                     "incompleto en la web, generá la descripción con IA o desmarcá las "
                                                     "casillas de arriba hasta completarlo."));
    m_descriptionWarning->setObjectName(QStringLiteral("channelWarning"));
    m_descriptionWarning->setWordWrap(true);
    m_descriptionWarning->setStyleSheet(QStringLiteral("background: rgba(255,193,7,0.2); color: #8D6E00; padding: 8px; border-radius: 6px;"));
    body->addWidget(m_descriptionWarning);
    // run is a pointer to a member coroutine, called on this editor at each click. The status
    // label goes back through the reference and the button as the result, so that
    // refreshChannels() can reach both.
    auto line = [&](const QString &title, QLabel *&status, const QString &action, const QString &name, auto run) {
        auto *h = new QHBoxLayout;
        auto *channel = new QLabel(title);
        channel->setFixedWidth(120);
        status = new QLabel;
        auto *button = new QPushButton(action);
        button->setObjectName(name);
        connect(button, &QPushButton::clicked, this,
                [this, run] { static_cast<void>((this->*run)()); });
        h->addWidget(channel);
        h->addWidget(status, 1);
        h->addWidget(button);
        body->addLayout(h);
        return button;
    };
    QLabel *native = nullptr;
    m_channelButtons.append(line(QStringLiteral("Tienda Nativa"), native, QStringLiteral("Sincronizar ahora"), QStringLiteral("nativeAction"),
                                 &ProductEditorScreen::syncNativeStoreFromEditor));
    native->setObjectName(QStringLiteral("nativeStatus"));
    m_nativeStatus = native;
    m_channelButtons.append(line(QStringLiteral("WooCommerce"), m_wooStatus, QStringLiteral("Publicar"), QStringLiteral("wooAction"),
                                 &ProductEditorScreen::syncWooFromEditor));
    // Without the view permission no marketplace widgets are made, and refreshChannels() skips
    // that part by testing m_meliStatus.
    if (m_catalog.products().permissions().hasPermission(QStringLiteral("marketplace.view"))) {
        // "Actualizar" once published, else "Publicar"; "Publicar otro…" only once published.
        m_meliButtons.append(line(QStringLiteral("Mercado Libre"), m_meliStatus,
                                  QStringLiteral("Publicar"), QStringLiteral("meliAction"),
                                  &ProductEditorScreen::runMeliAction));
        m_meliStatus->setObjectName(QStringLiteral("meliStatus"));
        m_meliPublishOther = new QPushButton(QStringLiteral("Publicar otro…"));
        m_meliPublishOther->setObjectName(QStringLiteral("meliPublishOther"));
        m_meliPublishOther->setFlat(true);
        connect(m_meliPublishOther, &QPushButton::clicked, this,
                [this] { static_cast<void>(publishToMeliFromEditor()); });
        body->addWidget(m_meliPublishOther, 0, Qt::AlignRight);
        // Has to be added after the action button: refreshChannels() takes first() as the one
        // whose text switches between the two actions.
        m_meliButtons.append(m_meliPublishOther);
    }
    return frame;
}

void ProductEditorScreen::refreshChannels()
{
    // Blanks count as no description. Either text is enough, and the warning appears only while at
    // least one of the two switches is on.
    const bool noDescription = m_state.shortDescription.trimmed().isEmpty() && m_state.description.trimmed().isEmpty();
    m_descriptionWarning->setVisible(noDescription && (m_state.syncWithNativeStore || m_state.syncWithWooCommerce));
    // The edited record comes first because it holds what was last stored; the product given to
    // the editor is next, and a new product falls back to an empty one.
    const Product shown = m_state.editedProduct.value_or(m_state.givenProduct.value_or(Product()));
    m_nativeStatus->setText(m_state.syncWithNativeStore ? QStringLiteral("Sincronización activa")
                                                        : QStringLiteral("Omitido"));
    const QString wooId = shown.wooCommerceId.value_or(QString());
    m_wooStatus->setText(!wooId.isEmpty() ? QStringLiteral("Vinculado (#") + wooId + QLatin1Char(')')
                         : m_state.syncWithWooCommerce ? QStringLiteral("No vinculado")
                                                       : QStringLiteral("Omitido"));
    // channelBusy is shared by all channels, so one running action blocks the buttons of the
    // others too.
    for (QPushButton *button : std::as_const(m_channelButtons))
        button->setEnabled(!m_state.channelBusy && WebStoreChannel::installed());
    if (m_meliStatus) {
        const bool published = isMeliPublished();
        const QString status =
            published ? m_state.meliPublication->value(QStringLiteral("ml_status")).toString()
                      : QString();
        // Text and colour are chosen apart. PAUSED gives Pausado in orange, ACTIVE gives Publicado
        // in green, UNDER_REVIEW gives En revisión in purple, and a status not listed reads
        // Publicado in purple.
        const QString text = !published                          ? QStringLiteral("No publicado")
                             : status == QLatin1String("PAUSED") ? QStringLiteral("Pausado")
                             : status == QLatin1String("UNDER_REVIEW")
                                 ? QStringLiteral("En revisión")
                                 : QStringLiteral("Publicado");
        const QString colour = !published                          ? QStringLiteral("#607D8B")
                               : status == QLatin1String("PAUSED") ? QStringLiteral("#EF6C00")
                               : status == QLatin1String("ACTIVE") ? QStringLiteral("#2E7D32")
                                                                   : QStringLiteral("#7B1FA2");
        m_meliStatus->setText(text);
        m_meliStatus->setStyleSheet(QStringLiteral("color: %1;").arg(colour));
        m_meliButtons.first()->setText(published ? QStringLiteral("Actualizar")
                                                 : QStringLiteral("Publicar"));
        m_meliPublishOther->setVisible(published);
        for (QPushButton *button : std::as_const(m_meliButtons)) {
            button->setEnabled(!m_state.channelBusy && MarketplaceChannel::installed()
                               && m_catalog.products().permissions().hasPermission(QStringLiteral("marketplace.manage")));
        }
    }
}

// Stores the form ahead of a channel action without closing the editor. False tells the caller to
// skip the action; the user has by then been told why, unless the refusal carried no message.
bool ProductEditorScreen::saveForChannel()
{
    try {
        // An empty asker is passed here, where saveProductAndClose() passes similarNameAsker(), so
        // this save has no way to put that question.
        const auto saved = saveProductForm(m_state, m_catalog, false, {});
        if (const auto *refusal = std::get_if<FormRefusal>(&saved)) {
            if (!refusal->message.isEmpty())
                showSnackBar(this, refusal->message, SnackKind::Error);
            return false;
        }
        refreshFieldsFromState();
        return true;
    } catch (const std::exception &error) {
        showSaveFailure(error);
        return false;
    }
}

void ProductEditorScreen::showSaveFailure(const std::exception &error)
{
    // Errors other than a deleted product end with a message. For a deleted one the user also
    // chooses between going on with the form and closing it.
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
    // The dialog runs an event loop in which the editor may be destroyed, so finished() is sent
    // only when it still exists.
    QPointer<ProductEditorScreen> guard(this);
    if (ask.exec() == QDialog::Accepted && guard)
        Q_EMIT finished();
}

void ProductEditorScreen::refreshFieldsFromState()
{
    // setText() does not send textEdited, so this does not write back to m_state.stock.
    m_stockField->setText(m_state.stock);
    refreshChannels();
}

// The order matters: store, start the pushes, show the message, then finished(), after which the
// owner may remove the editor. A refusal or a failed save does not get that far, and the form
// stays open with its content.
void ProductEditorScreen::saveProductAndClose()
{
    try {
        const auto saved = saveProductForm(m_state, m_catalog, true, similarNameAsker(this));
        if (const auto *refusal = std::get_if<FormRefusal>(&saved)) {
            if (!refusal->message.isEmpty())
                showSnackBar(this, refusal->message, SnackKind::Error);
            return;
        }
        // The refusal has returned above, so the variant holds the Product here. The push is not
        // waited for: the editor closes while it runs, and a failure there is logged, not shown.
        static_cast<void>(
            pushProductAfterSave(std::get<Product>(saved), &m_catalog.liveProducts()));
        // Shown on the parent, because a message on the editor would vanish with it. An editor
        // without a parent has no other place than itself.
        showSnackBar(parentWidget() ? parentWidget() : this, m_state.givenProduct ? QStringLiteral("¡Producto actualizado con éxito!")
                                                    : QStringLiteral("¡Producto guardado con éxito!"),
                     SnackKind::Success);
        Q_EMIT finished();
    } catch (const std::exception &error) {
        showSaveFailure(error);
    }
}

void ProductEditorScreen::shareProductByWhatsApp()
{
    const std::optional<ShareOptions> options = askShareOptions(this);
    if (!options)
        return;
    // The shop id comes from the product the editor was opened with, while name, short
    // description, price and barcode come from the form as it stands, unsaved edits included.
    const Product stored = m_state.givenProduct.value_or(Product());
    const ShareSource source{m_state.name, m_state.shortDescription, m_state.salePrice, m_state.barcode,
                             stored.wooCommerceId.value_or(QString()),
                             m_catalog.shell().businessProfile().value().wooStoreUrl.value_or(QString())};
    if (!LinkOpener::instance().open(whatsAppLink(QString(), productShareText(source, *options))))
        showSnackBar(this, QStringLiteral("No se pudo abrir WhatsApp"), SnackKind::Error);
}

QCoro::Task<> ProductEditorScreen::syncNativeStoreFromEditor()
{
    WebStoreChannel *store = WebStoreChannel::installed();
    if (m_state.channelBusy || !store)
        co_return;
    QPointer<ProductEditorScreen> self(this);
    m_state.channelBusy = true;
    refreshChannels();
    // A failed save skips the sync but still reaches the end, where the busy flag is cleared.
    if (saveForChannel()) {
        const ChannelResult result = co_await store->runCatalogSync();
        if (!self)
            co_return;
        showSnackBar(this, result.message,
                     result.warning   ? SnackKind::Warning
                     : result.success ? SnackKind::Success
                                      : SnackKind::Error);
    }
    m_state.channelBusy = false;
    refreshChannels();
}

QCoro::Task<> ProductEditorScreen::syncWooFromEditor()
{
    WebStoreChannel *store = WebStoreChannel::installed();
    if (m_state.channelBusy || !store)
        co_return;
    QPointer<ProductEditorScreen> self(this);
    m_state.channelBusy = true;
    // Set ahead of the save, so the form is saved with this flag on even if the switch was off.
    m_state.syncWithWooCommerce = true;
    refreshChannels();
    if (saveForChannel()) {
        QString failure;
        try {
            // Relies on a successful saveForChannel() having left the stored product in
            // editedProduct.
            co_await store->pushProductToWoo(*m_state.editedProduct, true);
        } catch (const std::exception &error) {
            failure = withoutExceptionPrefix(QString::fromUtf8(error.what()));
        }
        if (!self)
            co_return;
        if (!failure.isEmpty()) {
            showSnackBar(this, QStringLiteral("No se pudo sincronizar con WooCommerce: ") + failure, SnackKind::Error,
                         std::chrono::seconds(5));
        } else {
            // Read from the database again, because the shop id may have been stored there during
            // the push, after editedProduct was filled.
            const std::optional<Product> stored = productCollection(m_catalog.database()).get(m_state.editedProduct->id);
            const QString id = stored ? stored->wooCommerceId.value_or(QString()) : QString();
            if (stored)
                m_state.editedProduct->wooCommerceId = stored->wooCommerceId;
            if (!id.isEmpty() && m_state.givenProduct)
                m_state.givenProduct->wooCommerceId = id;
            m_catalog.liveProducts().invalidate();
            showSnackBar(this, QStringLiteral("✅ Producto sincronizado con WooCommerce")
                                   + (id.isEmpty() ? QString() : QStringLiteral(" (ID #") + id + QLatin1Char(')'))
                                   + QLatin1Char('.'),
                         SnackKind::Success);
        }
    }
    m_state.channelBusy = false;
    refreshChannels();
}

QCoro::Task<> ProductEditorScreen::pushMeliFromEditor()
{
    MarketplaceChannel *market = MarketplaceChannel::installed();
    // An update needs an item already tied to the product through syncId; without one, or with
    // another action running, nothing is sent.
    if (m_state.channelBusy || !market || !m_state.editedProduct
        || m_state.editedProduct->syncId.value_or(QString()).isEmpty())
        co_return;
    QPointer<ProductEditorScreen> self(this);
    m_state.channelBusy = true;
    refreshChannels();
    // A copy, so the values sent stay the same across the waits. It is the last stored record, not
    // the form: a price typed but not saved is not sent.
    const Product product = *m_state.editedProduct;
    QString failure;
    try {
        // The stock goes as a whole number; the cast drops any fraction, so 3.7 would be sent as
        // 3.
        const QVariantMap reply = co_await market->updateMeliItem(product.price, *product.syncId,
                                                                  int(effectiveStock(product)));
        // A reply without a success entry reads as false and so counts as a failure, with the
        // fallback text when it names no error.
        if (!reply.value(QStringLiteral("success")).toBool())
            failure = reply.value(QStringLiteral("error"), QStringLiteral("No se pudo actualizar en MELI")).toString();
    } catch (const std::exception &error) {
        failure = withoutExceptionPrefix(QString::fromUtf8(error.what()));
    }
    if (!self)
        co_return;
    if (failure.isEmpty()) {
        showSnackBar(this, QStringLiteral("Precio y stock enviados a Mercado Libre."), SnackKind::Success);
        // Waited for while channelBusy is still set, so the buttons stay off until the new status
        // is in.
        co_await loadMeliPublication();
        if (!self)
            co_return;
    } else {
        showSnackBar(this, failure, SnackKind::Error);
    }
    m_state.channelBusy = false;
    refreshChannels();
}

bool ProductEditorScreen::isMeliPublished() const
{
    // No publication found and one with status CLOSED both count as not published. An item without
    // ml_status counts as published, since its empty text differs from CLOSED.
    return m_state.meliPublication
           && m_state.meliPublication->value(QStringLiteral("ml_status")).toString()
                  != QLatin1String("CLOSED");
}

QCoro::Task<> ProductEditorScreen::runMeliAction()
{
    // Uses the same test that names the button, so the action matches its text. The chosen
    // coroutine checks channelBusy and the installed channel itself, and no member is touched
    // after the wait.
    if (isMeliPublished())
        co_await pushMeliFromEditor();
    else
        co_await publishToMeliFromEditor();
}

QCoro::Task<> ProductEditorScreen::publishToMeliFromEditor()
{
    MarketplaceChannel *market = MarketplaceChannel::installed();
    if (m_state.channelBusy || !market)
        co_return;
    QPointer<ProductEditorScreen> self(this);
    m_state.channelBusy = true;
    refreshChannels();
    // A product that already has a syncId is published from its stored record without saving the
    // form; one without it is saved first, and a failed save skips publishing.
    if ((m_state.editedProduct && !m_state.editedProduct->syncId.value_or(QString()).isEmpty()) || saveForChannel()) {
        // The ids handed to publish() as already published: the product's own, and the one named
        // by the publication last loaded. Since loadMeliPublication() matches on that same id, the
        // list can hold it twice.
        QStringList publishedIds{m_state.editedProduct->syncId.value_or(QString())};
        if (m_state.meliPublication)
            publishedIds.append(m_state.meliPublication->value(QStringLiteral("product_sync_id")).toString());
        try {
            const std::optional<QVariantMap> result = co_await market->publish(this, *m_state.editedProduct, publishedIds);
            if (!self)
                co_return;
            if (result && result->value(QStringLiteral("success")).toBool()) {
                showSnackBar(this, QStringLiteral("¡Publicado en MELI! ")
                                       + result->value(QStringLiteral("item")).toMap().value(QStringLiteral("ml_item_id")).toString(),
                             SnackKind::Success);
                co_await loadMeliPublication();
                if (!self)
                    co_return;
            }
        } catch (const std::exception &error) {
            // The exception can arrive after the wait, when the editor may already be gone, so
            // this path needs its own test before using members.
            if (!self)
                co_return;
            showSnackBar(this, withoutExceptionPrefix(QString::fromUtf8(error.what())), SnackKind::Error);
        }
    }
    m_state.channelBusy = false;
    refreshChannels();
}

QCoro::Task<> ProductEditorScreen::loadMeliPublication()
{
    MarketplaceChannel *market = MarketplaceChannel::installed();
    // Runs from the constructor and again after a successful update or publication. A local copy
    // of the id is compared, so a change of editedProduct during the wait does not mix two
    // products.
    const Product product = m_state.editedProduct.value_or(Product());
    const QString syncId = product.syncId.value_or(QString());
    if (!market || syncId.isEmpty())
        co_return;
    QPointer<ProductEditorScreen> self(this);
    m_state.loadingMeliPublication = true;
    std::optional<QVariantMap> found;
    try {
        // The whole reply is searched for this product's syncId, and the first match wins.
        const QVariantMap reply = co_await market->fetchMeliItemsMap();
        if (reply.value(QStringLiteral("success")).toBool())
            for (const QVariant &item : reply.value(QStringLiteral("items")).toList())
                if (item.toMap().value(QStringLiteral("product_sync_id")).toString() == syncId) {
                    found = item.toMap();
                    break;
                }
    } catch (const std::exception &) {
        // An error, a reply without success and a list without this product all end in an empty
        // result, which refreshChannels() shows as No publicado.
        found.reset();
    }
    if (!self)
        co_return;
    m_state.meliPublication = found;
    m_state.loadingMeliPublication = false;
    refreshChannels();
}
