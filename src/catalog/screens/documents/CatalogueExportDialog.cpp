/*
 * Lets the user choose what a PDF catalogue contains, then builds it and hands it to the print or
 * share sink. The constructor derives the filter choices from the dialog's own copy of the product
 * list, and the widgets hold the settings until a button takes a snapshot of them. Generation is a
 * coroutine that can outlast the dialog, so it checks that the dialog still exists before touching
 * it again. The dialog closes once the document is built, before the file is handed on.
 */
#include "CatalogueExportDialog.h"

#include "app/ShellState.h"
#include "catalog/CatalogState.h"
#include "catalog/ProductCategories.h"
#include "catalog/documents/CatalogueDocument.h"
#include "printing/PrintSink.h"
#include "printing/ShareSink.h"
#include "ui/SnackBar.h"
#include "ui/WindowMetrics.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Drops empty names and duplicates, so callers may add an empty string for a missing value: "B",
// "", "A", "B" becomes "A", "B". The order is by character code, which puts capitals before small
// letters.
QStringList sortedUnique(QStringList names)
{
    names.removeAll(QString());
    names.removeDuplicates();
    std::sort(names.begin(), names.end());
    return names;
}

QLabel *sectionHeading(const QString &text)
{
    auto *label = new QLabel(text);
    label->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 13px; color: #283593;"));
    return label;
}

} // namespace

// Builds the form in a scroll area with the buttons fixed below it. Widgets are created without a
// parent and get one when their layout or the scroll area takes them, so each new control has to
// be added to a layout.
CatalogueExportDialog::CatalogueExportDialog(QWidget *parent, CatalogState &catalog,
                                             QList<Product> products)
    : QDialog(parent), m_catalog(catalog), m_products(std::move(products))
{
    setWindowTitle(QStringLiteral("Catálogo PDF Personalizable"));
    QStringList categories;
    QStringList brands;
    QStringList priceLists;
    // A product adds all its categories and its price tier names; missing brands and names go in
    // as empty strings, which sortedUnique() removes.
    for (const Product &product : m_products) {
        categories << productCategories(product);
        brands << product.brand.value_or(QString());
        for (const PriceTier &tier : product.customPrices.value_or(QList<PriceTier>()))
            priceLists << tier.name.value_or(QString()).trimmed();
    }

    auto *content = new QWidget;
    auto *form = new QVBoxLayout(content);
    form->addWidget(sectionHeading(QStringLiteral("Filtros")));
    auto *filters = new QFormLayout;
    form->addLayout(filters);
    // The fixed first entry is passed apart from the sorted names, so it stays on top and is the
    // initial choice.
    m_category = addChoice(QStringLiteral("catalogueCategory"), QStringLiteral("Todas"),
                           sortedUnique(categories));
    m_brand = addChoice(QStringLiteral("catalogueBrand"), QStringLiteral("Todas"),
                        sortedUnique(brands));
    m_priceList = addChoice(QStringLiteral("cataloguePriceList"), QStringLiteral("Minorista"),
                            sortedUnique(priceLists));
    filters->addRow(QStringLiteral("Categoría"), m_category);
    filters->addRow(QStringLiteral("Marca"), m_brand);
    filters->addRow(QStringLiteral("Lista de Precios"), m_priceList);

    form->addWidget(sectionHeading(QStringLiteral("Contenido")));
    m_prices = addSwitch(QStringLiteral("includePrices"), QStringLiteral("Incluir Precios"),
                         QStringLiteral("Muestra los precios de venta en el catálogo"), true);
    m_listName = addSwitch(QStringLiteral("showListName"),
                           QStringLiteral("Mostrar Nombre de Lista en Título"), QString(), false);
    m_photos = addSwitch(QStringLiteral("includePhotos"), QStringLiteral("Incluir Fotografías"),
                         QStringLiteral("Descargar imágenes de productos y variantes en el PDF"),
                         true);
    m_sku = addSwitch(QStringLiteral("showSku"), QStringLiteral("Mostrar Códigos SKU / Barras"),
                      QStringLiteral("Muestra el código SKU debajo de cada producto y variante"),
                      false);
    m_stock = addSwitch(
        QStringLiteral("showStock"), QStringLiteral("Mostrar Stock Disponible"),
        QStringLiteral("Indica cantidades en stock (ocultalo para enviar a clientes)"), false);
    m_variants = addSwitch(
        QStringLiteral("showVariants"), QStringLiteral("Desglosar Variantes (Talles / Colores)"),
        QStringLiteral("Muestra las opciones de cada producto en formato compacto"), true);
    for (QCheckBox *box : {m_prices, m_listName, m_photos, m_sku, m_stock, m_variants})
        form->addWidget(box);
    // The indent shows that this option depends on the prices switch above it.
    m_listName->setContentsMargins(16, 0, 0, 0);

    form->addWidget(sectionHeading(QStringLiteral("Diseño y formato")));
    // Groups the radio buttons so that exactly one layout is chosen at a time.
    m_layout = new QButtonGroup(this);
    auto *segments = new QHBoxLayout;
    const QList<std::pair<QString, QString>> layouts{
        {QStringLiteral("grid"), QStringLiteral("Grilla")},
        {QStringLiteral("list"), QStringLiteral("Lista")},
        {QStringLiteral("table"), QStringLiteral("Precios")}};
    for (int i = 0; i < layouts.size(); ++i) {
        auto *button = new QRadioButton(layouts[i].second);
        button->setObjectName(QStringLiteral("layout_") + layouts[i].first);
        // options() reads this key back, so the visible label can change without affecting the
        // chosen layout.
        button->setProperty("layoutKey", layouts[i].first);
        // One button has to start checked, because options() uses checkedButton() without testing
        // for null.
        button->setChecked(i == 0);
        m_layout->addButton(button, i);
        segments->addWidget(button);
    }
    form->addLayout(segments);
    m_pageFormat = new QComboBox;
    m_pageFormat->setObjectName(QStringLiteral("cataloguePageFormat"));
    // The second text is the key that options() passes on as the page format; the first is only
    // what the user sees.
    m_pageFormat->addItem(QStringLiteral("A4 vertical"), QStringLiteral("a4p"));
    m_pageFormat->addItem(QStringLiteral("A4 horizontal"), QStringLiteral("a4l"));
    m_pageFormat->addItem(QStringLiteral("A5"), QStringLiteral("a5"));
    m_pageFormat->addItem(QStringLiteral("Carta"), QStringLiteral("letter"));
    auto *format = new QFormLayout;
    format->addRow(QStringLiteral("Formato de página"), m_pageFormat);
    form->addLayout(format);
    m_group = addSwitch(QStringLiteral("groupByCategory"), QStringLiteral("Agrupar por Categoría"),
                        QStringLiteral("Agrega un encabezado de sección por categoría"), false);
    m_footer = addSwitch(QStringLiteral("footer"), QStringLiteral("Pie con paginación y fecha"),
                         QStringLiteral("Muestra \"Página X de Y\" y la fecha en cada hoja"), true);
    form->addWidget(m_group);
    form->addWidget(m_footer);
    m_progress = new QLabel;
    m_progress->setObjectName(QStringLiteral("catalogueProgress"));
    form->addWidget(m_progress);
    form->addStretch();

    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The scroll area takes ownership of the content and, being resizable, stretches it to the
    // available width.
    scroll->setWidget(content);

    auto *cancel = new QPushButton(QStringLiteral("Cancelar"));
    m_share = new QPushButton(QStringLiteral("Generar PDF"));
    m_share->setObjectName(QStringLiteral("catalogueShare"));
    m_print = new QPushButton(QStringLiteral("Imprimir"));
    m_print->setObjectName(QStringLiteral("cataloguePrint"));
    m_print->setStyleSheet(QStringLiteral("background: #c62828; color: white;"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The returned task is not kept: a QCoro coroutine starts at once and goes on running without
    // its Task object.
    connect(m_share, &QPushButton::clicked, this, [this] { generateCataloguePdf(false); });
    connect(m_print, &QPushButton::clicked, this, [this] { generateCataloguePdf(true); });
    connect(m_prices, &QCheckBox::toggled, this, &CatalogueExportDialog::updateControls);
    connect(m_priceList, &QComboBox::currentIndexChanged, this,
            &CatalogueExportDialog::updateControls);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(m_share);
    buttons->addWidget(m_print);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(scroll, 1);
    layout->addLayout(buttons);
    resize(int(dialogWidth(parent, 520)), 640);
    // The signals were connected after the initial values were set, so the dependent controls need
    // this first update.
    updateControls();
}

// The box has no parent yet; the caller must place it in a layout. Filling an empty combo box
// selects its first entry.
QComboBox *CatalogueExportDialog::addChoice(const QString &name, const QString &first,
                                            const QStringList &entries)
{
    auto *choice = new QComboBox;
    choice->setObjectName(name);
    choice->addItem(first);
    choice->addItems(entries);
    return choice;
}

// The subtitle appears only as a tooltip. The list name switch passes none, because
// updateControls() writes its tooltip from the chosen price list.
QCheckBox *CatalogueExportDialog::addSwitch(const QString &name, const QString &title,
                                            const QString &subtitle, bool on)
{
    auto *box = new QCheckBox(title);
    box->setObjectName(name);
    box->setChecked(on);
    box->setToolTip(subtitle);
    return box;
}

// Runs when the prices switch or the price list changes. The price list is only disabled, so its
// selection survives switching prices off and on again.
void CatalogueExportDialog::updateControls()
{
    const bool prices = m_prices->isChecked();
    m_priceList->setEnabled(prices);
    // Hidden while prices are left out; it keeps its value.
    m_listName->setVisible(prices);
    m_listName->setToolTip(QStringLiteral("Muestra \"%1\" en el encabezado del catálogo")
                               .arg(m_priceList->currentText()));
}

// Takes a snapshot of the widgets, so later changes in the dialog don't reach a document already
// being built. Values are copied even from disabled or hidden controls: with prices off, the price
// list and the list name switch still carry their last state.
CatalogueOptions CatalogueExportDialog::options() const
{
    CatalogueOptions options;
    options.category = m_category->currentText();
    options.brand = m_brand->currentText();
    options.priceList = m_priceList->currentText();
    options.includePrices = m_prices->isChecked();
    options.showListName = m_listName->isChecked();
    options.includePhotos = m_photos->isChecked();
    options.showSku = m_sku->isChecked();
    options.showStock = m_stock->isChecked();
    options.showVariants = m_variants->isChecked();
    options.layout = m_layout->checkedButton()->property("layoutKey").toString();
    options.pageFormat = m_pageFormat->currentData().toString();
    options.groupByCategory = m_group->isChecked();
    options.footer = m_footer->isChecked();
    // The settings when they have loaded; else the defaults ("Catálogo", no logo).
    const std::optional<BusinessProfile> &profile = m_catalog.shell().businessProfile().held();
    if (profile) {
        options.businessName = profile->businessName;
        options.logoPath = profile->logoPath.value_or(QString());
    }
    return options;
}

// Runs on the caller's thread up to the first co_await and resumes after the document is built.
// The options, the file and the print flag live in the coroutine, so they remain usable after the
// dialog is gone.
QCoro::Task<> CatalogueExportDialog::generateCataloguePdf(bool print)
{
    const CatalogueOptions chosen = options();
    // Applies the filters up front: an empty selection ends here with the dialog open and its
    // buttons enabled, so the user can choose again.
    if (filterCatalogueProducts(m_products, chosen).isEmpty()) {
        showSnackBar(this, QStringLiteral("No hay productos con esos filtros."),
                     SnackKind::Warning);
        co_return;
    }
    showSnackBar(this, QStringLiteral("Generando Catálogo PDF..."), SnackKind::Info,
                 std::chrono::seconds(1));
    // The dialog is deleted on close when opened through showCatalogPdfDialog(), and Cancel stays
    // enabled during the build. This pointer becomes null when that happens.
    QPointer<CatalogueExportDialog> self(this);
    // Both buttons are disabled so that a second build can't start while this one is suspended.
    m_share->setEnabled(false);
    m_print->setEnabled(false);
    // The callback holds a guarded pointer to the label instead of the dialog, since a progress
    // step may arrive after the dialog has closed.
    QPointer<QLabel> progress(m_progress);
    const CatalogueProgress report = [progress](const QString &step) {
        if (progress)
            progress->setText(QStringLiteral("Generando Catálogo PDF... ") + step);
    };
    PdfFile file = co_await buildCatalogueDocument(chosen, m_products, report);
    // A dialog destroyed during the build means the user gave up, so the finished file is neither
    // printed nor shared.
    if (!self)
        co_return;
    // Closing comes before the hand-over, so the dialog doesn't stay open behind printing or
    // sharing. From here on no member may be used, because the dialog can be deleted while the
    // sink is awaited.
    accept();
    if (print)
        co_await PrintSink::instance().print(std::move(file));
    else
        co_await ShareSink::instance().share(std::move(file));
}

// open() shows the dialog modal to its parent window and returns at once, without waiting for a
// choice. The dialog deletes itself on close, so a caller must not delete the returned pointer or
// keep it unguarded past that moment.
CatalogueExportDialog *showCatalogPdfDialog(QWidget *parent, CatalogState &catalog,
                                            const QList<Product> &products)
{
    auto *dialog = new CatalogueExportDialog(parent, catalog, products);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    return dialog;
}
