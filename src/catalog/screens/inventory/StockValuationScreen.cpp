/*
 * Values the stock of the live products and exports the result. Data flows one way: reload()
 * checks the right, copies the products and refills the filter boxes, then recompute() reads the
 * boxes into m_filters, computes m_valuation and writes the cards. A change of the live list
 * starts at reload(), a pick in a box only at recompute(). Both exports work from the stored
 * m_valuation and m_filters, so they report the figures last computed, and hand the finished bytes
 * to save().
 */
#include "StockValuationScreen.h"

#include "catalog/CatalogState.h"
#include "catalog/documents/ValuationReports.h"

#include "app/ShellState.h"
#include "app/WholeFile.h"
#include "data/MessageError.h"
#include "data/Money.h"
#include "ui/FileDialogs.h"
#include "ui/SnackBar.h"
#include "ui/TopBar.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Pointers into one card. The labels are children of the frame, which has no parent until the
// caller adds it to a layout, so that layout's widget ends up owning them all.
struct SummaryCard
{
    QFrame *frame;
    QLabel *amount;
    QLabel *caption;
};

// Builds one card. The object names of its labels derive from the card's own: "valuationValue"
// gives "valuationValueAmount" and "valuationValueCaption".
SummaryCard summaryCard(const QString &name, const QString &title, const QColor &colour)
{
    auto *frame = new QFrame;
    frame->setObjectName(name);
    frame->setProperty("card", true);
    auto *layout = new QHBoxLayout(frame);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(16);
    auto *dot = new QLabel;
    dot->setFixedSize(44, 44);
    // The dot is the card's colour at alpha 40 of 255, about 16 %; 0x2E7D32 becomes "#282e7d32". A
    // radius of 22 on a 44 px square makes it a circle.
    dot->setStyleSheet(QStringLiteral("background: %1; border-radius: 22px;")
                           .arg(QColor(colour.red(), colour.green(), colour.blue(), 40).name(QColor::HexArgb)));
    layout->addWidget(dot, 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(4);
    auto *heading = new QLabel(title);
    heading->setStyleSheet(QStringLiteral("font-weight: bold;"));
    auto *amount = new QLabel;
    amount->setObjectName(name + QStringLiteral("Amount"));
    amount->setStyleSheet(QStringLiteral("font-size: 28px; font-weight: 900; color: %1;").arg(colour.name()));
    auto *caption = new QLabel;
    caption->setObjectName(name + QStringLiteral("Caption"));
    caption->setProperty("textRole", "muted");
    texts->addWidget(heading);
    texts->addWidget(amount);
    texts->addWidget(caption);
    layout->addLayout(texts, 1);
    return {frame, amount, caption};
}

QComboBox *filterBox(const QString &name)
{
    auto *box = new QComboBox;
    box->setObjectName(name);
    // The options are refilled on each reload, so the width has to follow the contents after the
    // first show too.
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return box;
}

} // namespace

StockValuationScreen::StockValuationScreen(CatalogState &catalog, QWidget *parent)
    : QWidget(parent), m_catalog(catalog)
{
    setProperty("page", true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new TopBar(QStringLiteral("Valoración de Inventario")));

    // reload() switches pages by number: 0 is the message and 1 the content, so the order of the
    // two addWidget() calls on the stack matters.
    m_stack = new QStackedWidget;
    layout->addWidget(m_stack, 1);
    m_message = new QLabel;
    m_message->setObjectName(QStringLiteral("valuationMessage"));
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    // Error texts come from elsewhere; as plain text, characters such as "<" are shown and not
    // read as markup.
    m_message->setTextFormat(Qt::PlainText);
    m_stack->addWidget(m_message);

    auto *content = new QWidget;
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(0);
    auto *filterScroll = new QScrollArea;
    filterScroll->setWidgetResizable(true);
    filterScroll->setFrameShape(QFrame::NoFrame);
    // The filter bar scrolls only sideways, when the three boxes are wider than the window.
    filterScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *filterBar = new QWidget;
    auto *filterLayout = new QHBoxLayout(filterBar);
    filterLayout->setContentsMargins(16, 12, 16, 12);
    filterLayout->setSpacing(12);
    m_category = filterBox(QStringLiteral("valuationCategory"));
    m_brand = filterBox(QStringLiteral("valuationBrand"));
    m_priceList = filterBox(QStringLiteral("valuationPriceList"));
    filterLayout->addWidget(m_category);
    filterLayout->addWidget(m_brand);
    filterLayout->addWidget(m_priceList);
    filterLayout->addStretch();
    filterScroll->setWidget(filterBar);
    // Measured after the boxes are in the bar, as its size hint comes from them.
    filterScroll->setFixedHeight(filterBar->sizeHint().height() + 8);
    contentLayout->addWidget(filterScroll);

    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *body = new QWidget;
    body->setProperty("page", true);
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(16, 8, 16, 16);
    bodyLayout->setSpacing(16);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *pdf = new QPushButton(QStringLiteral("Exportar PDF"));
    pdf->setObjectName(QStringLiteral("valuationExportPdf"));
    auto *csv = new QPushButton(QStringLiteral("Exportar CSV"));
    csv->setObjectName(QStringLiteral("valuationExportCsv"));
    buttons->addWidget(pdf);
    buttons->addWidget(csv);
    bodyLayout->addLayout(buttons);
    const SummaryCard value =
        summaryCard(QStringLiteral("valuationValue"), QStringLiteral("Valor Total (Precio de Venta)"), QColor(0x2E7D32));
    const SummaryCard cost =
        summaryCard(QStringLiteral("valuationCost"), QStringLiteral("Costo Total de Inventario"), QColor(0x546E7A));
    const SummaryCard margin =
        summaryCard(QStringLiteral("valuationMargin"), QStringLiteral("Margen de Ganancia Estimado"), QColor(0x1976D2));
    // This caption is constant, so it is set once here and no member keeps the label; recompute()
    // rewrites the other two.
    margin.caption->setText(QStringLiteral("Diferencia entre venta y costo"));
    m_valueAmount = value.amount;
    m_valueCaption = value.caption;
    m_costAmount = cost.amount;
    m_costCaption = cost.caption;
    m_marginAmount = margin.amount;
    bodyLayout->addWidget(value.frame);
    bodyLayout->addWidget(cost.frame);
    bodyLayout->addWidget(margin.frame);
    bodyLayout->addStretch();
    scroll->setWidget(body);
    contentLayout->addWidget(scroll, 1);
    m_stack->addWidget(content);

    connect(pdf, &QPushButton::clicked, this, &StockValuationScreen::exportPdf);
    connect(csv, &QPushButton::clicked, this, &StockValuationScreen::exportCsv);
    // activated comes only from the user's picks. With currentIndexChanged, the clear() and
    // addItem() calls in fillOptions() would start recompute() while some boxes are still empty.
    for (QComboBox *box : {m_category, m_brand, m_priceList})
        connect(box, &QComboBox::activated, this, &StockValuationScreen::recompute);
    connect(&m_catalog.liveProducts(), &StateHolderBase::changed, this, &StockValuationScreen::reload);
    reload();
}

// Refills one box and selects an option. The shown text and the stored value can differ: for the
// category box, kAllOption is shown as "Categoría: Todas" but stays kAllOption in the item data,
// which is what recompute() reads.
void StockValuationScreen::fillOptions(QComboBox *box, const QString &label, const QStringList &options,
                                       const QString &selected)
{
    box->clear();
    for (const QString &option : options)
        box->addItem(option == kAllOption ? label + QStringLiteral(": Todas") : option, option);
    // indexOf() gives -1 for an option that isn't in the list; max() turns that into 0, the first
    // entry.
    box->setCurrentIndex(std::max(0, int(options.indexOf(selected))));
    box->setToolTip(label);
}

// Takes over the live products, or shows the message page when the right is missing, the list
// can't be read or it is empty. Those early returns leave m_filters alone, so the user's picks are
// still there when products come back.
void StockValuationScreen::reload()
{
    try {
        // Asked before the products are read, so without the right neither products nor costs
        // reach the widgets in this pass.
        requireValuationRight(m_catalog.shell().permissions());
        m_products = m_catalog.liveProducts().value();
    } catch (const MessageError &e) {
        m_message->setText(QStringLiteral("Error: ") + e.message());
        m_stack->setCurrentIndex(0);
        return;
    }
    if (m_products.isEmpty()) {
        m_message->setText(QStringLiteral("No hay productos en el inventario."));
        m_stack->setCurrentIndex(0);
        return;
    }
    const ValuationOptions options = valuationOptions(m_products);
    // The pairs hold pointers, so the assignment writes into m_filters itself. If the chosen brand
    // has vanished with its last product, the brand filter falls back to the first option. first()
    // needs a non-empty list, so valuationOptions() has to give at least one entry for each
    // filter.
    for (auto [value, list] : {std::pair{&m_filters.category, &options.categories},
                               std::pair{&m_filters.brand, &options.brands},
                               std::pair{&m_filters.priceList, &options.priceLists}}) {
        if (!list->contains(*value))
            *value = list->first();
    }
    // Runs after the correction above, because each box selects the value that m_filters holds
    // now.
    fillOptions(m_category, QStringLiteral("Categoría"), options.categories, m_filters.category);
    fillOptions(m_brand, QStringLiteral("Marca"), options.brands, m_filters.brand);
    fillOptions(m_priceList, QStringLiteral("Lista de Precio (Valoración)"), options.priceLists, m_filters.priceList);
    m_stack->setCurrentIndex(1);
    recompute();
}

// Takes the filters from the boxes, so these must be filled before it is called. It values the
// copy in m_products and doesn't go back to the catalog, which keeps a change of filter
// independent of the live list.
void StockValuationScreen::recompute()
{
    m_filters.category = m_category->currentData().toString();
    m_filters.brand = m_brand->currentData().toString();
    m_filters.priceList = m_priceList->currentData().toString();
    // Kept together with the m_filters it was computed from, since the exports pass both on as a
    // pair.
    m_valuation = valueStock(m_products, m_filters);
    m_valueAmount->setText(moneyText(m_valuation.value));
    m_valueCaption->setText(QStringLiteral("Lista aplicada: ") + m_filters.priceList);
    m_costAmount->setText(moneyText(m_valuation.cost));
    m_costCaption->setText(QStringLiteral("Suma de costos de %1 unidades").arg(formatFixed(m_valuation.units, 1)));
    m_marginAmount->setText(moneyText(m_valuation.margin()));
}

// Asks for a path and writes the bytes. A cancelled dialog ends it without a message. A failed
// write is caught here and gets its own text, so it doesn't reach the catch of the calling export.
void StockValuationScreen::save(const QString &title, const QString &name, const QString &filter,
                                const QByteArray &bytes)
{
    // The file dialog can run an event loop in which this screen is destroyed; the guard is then
    // null, and nothing of the screen may be touched any more.
    QPointer<StockValuationScreen> guard(this);
    const std::optional<QString> path = FileDialogs::instance().saveFile(this, title, name, filter);
    if (!path || !guard)
        return;
    try {
        writeWholeFile(*path, bytes);
        showSnackBar(this, QStringLiteral("Guardado en ") + *path);
    } catch (const MessageError &e) {
        showSnackBar(this, QStringLiteral("No se pudo guardar el reporte: ") + e.message(), SnackKind::Error);
    }
}

// The arguments are evaluated before save() runs, so the report is complete before the user is
// asked for a path. It keeps the figures and time of the click even if the live list changes while
// the file dialog is open, and a failure to build it opens no dialog.
void StockValuationScreen::exportPdf()
{
    try {
        // Checked again on each export, since the permissions may have changed after the last
        // reload().
        requireValuationRight(m_catalog.shell().permissions());
        save(QStringLiteral("Guardar Reporte PDF"), QStringLiteral("valoracion_inventario.pdf"),
             QStringLiteral("Archivos PDF (*.pdf)"), valuationPdf(m_valuation, m_filters, DateTime::now()));
    } catch (const MessageError &e) {
        showSnackBar(this, QStringLiteral("No se pudo exportar el PDF: ") + e.message(), SnackKind::Error);
    }
}

// Follows the same order as exportPdf(): right, report, then path and write.
void StockValuationScreen::exportCsv()
{
    try {
        requireValuationRight(m_catalog.shell().permissions());
        save(QStringLiteral("Guardar Reporte CSV"), QStringLiteral("valoracion_inventario.csv"),
             QStringLiteral("Archivos CSV (*.csv)"), valuationCsv(m_valuation, m_filters, DateTime::now()));
    } catch (const MessageError &e) {
        showSnackBar(this, QStringLiteral("No se pudo exportar el CSV: ") + e.message(), SnackKind::Error);
    }
}
