/*
 * Shows many products in one editable table and stores the edits together. The search and the two
 * combo boxes feed refilter, which passes them to the model and updates the count and the table or
 * empty page. The model holds the rows and the edits, so cell editors and the percentage both
 * change it and not the database. saveAll closes any open editor, hands the model's edits to
 * saveProductsBulk under a busy overlay, and emits finished unless the save threw.
 */
#include "BulkEditScreen.h"

#include "catalog/CatalogState.h"
#include "catalog/inventory/BulkEditModel.h"

#include "app/TypedNumber.h"
#include "data/MessageError.h"
#include "data/Money.h"
#include "ui/BusyOverlay.h"
#include "ui/Icons.h"
#include "ui/SnackBar.h"
#include "ui/ThemeStyle.h"
#include "ui/TopBar.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Width in pixels from which the filters fit in a single row.
constexpr int kWideFromWidth = 800;

// The VAT cell edited through the six choices.
class VatDelegate final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *box = new QComboBox(parent);
        box->setObjectName(QStringLiteral("bulkVatChoice"));
        // Each choice shows a label but carries the numeric rate as its data, and the two methods
        // below work with that rate.
        for (double rate : BulkEditModel::vatRates())
            box->addItem(BulkEditModel::vatLabel(rate), rate);
        return box;
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        auto *box = static_cast<QComboBox *>(editor);
        // findData returns -1 when the cell's rate is not among the choices; max turns that into
        // 0, so the box opens on its first entry and not blank.
        box->setCurrentIndex(std::max(0, box->findData(index.data(Qt::EditRole))));
    }
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        // Passes the number kept behind the entry, so the model never has to parse a label.
        model->setData(index, static_cast<QComboBox *>(editor)->currentData(), Qt::EditRole);
    }
};

QComboBox *optionBox(const QString &name, const QString &label, const QStringList &options)
{
    auto *box = new QComboBox;
    box->setObjectName(name);
    box->setToolTip(label);
    // The "Todas" entry gets a longer caption, such as "Marca: Todas", since the box has no label
    // beside it. Its data stays "Todas", the value that refilter hands to the model.
    for (const QString &option : options)
        box->addItem(option == QLatin1String("Todas") ? label + QStringLiteral(": Todas") : option, option);
    return box;
}

} // namespace

// The model takes over the product list by move and belongs to the screen, so both end together.
BulkEditScreen::BulkEditScreen(CatalogState &catalog, QList<Product> products, QWidget *parent)
    : QWidget(parent), m_catalog(catalog), m_model(new BulkEditModel(std::move(products), this))
{
    setProperty("page", true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *bar = new TopBar(QStringLiteral("Edición Masiva"));
    auto *save = new QPushButton(QStringLiteral("Guardar Todo"));
    save->setObjectName(QStringLiteral("bulkSaveAll"));
    const QColor onBar = toneColor(IconTone::BarIcons);
    // The bar's icon colour serves as the text, and at 18% opacity as the background, so the
    // button follows the theme's bar.
    save->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; }")
                            .arg(cssColor(withOpacity(onBar, 0.18)), cssColor(onBar)));
    bar->addActionWidget(save);
    layout->addWidget(bar);

    auto *body = new QVBoxLayout;
    body->setContentsMargins(16, 16, 16, 8);
    body->setSpacing(12);
    layout->addLayout(body, 1);

    m_search = new QLineEdit;
    m_search->setObjectName(QStringLiteral("bulkSearch"));
    m_search->setPlaceholderText(QStringLiteral("Buscar por Nombre o SKU"));
    m_search->setClearButtonEnabled(true);
    m_category = optionBox(QStringLiteral("bulkCategory"), QStringLiteral("Categoría"), m_model->categoryOptions());
    m_brand = optionBox(QStringLiteral("bulkBrand"), QStringLiteral("Marca"), m_model->brandOptions());
    m_filters = new QGridLayout;
    m_filters->setHorizontalSpacing(12);
    m_filters->setVerticalSpacing(8);
    body->addLayout(m_filters);

    auto *adjust = new QHBoxLayout;
    adjust->setSpacing(12);
    auto *adjustLabel = new QLabel(QStringLiteral("Ajuste a los filtrados:"));
    adjustLabel->setStyleSheet(QStringLiteral("font-weight: bold;"));
    m_percent = new QLineEdit;
    m_percent->setObjectName(QStringLiteral("bulkPercent"));
    m_percent->setPlaceholderText(QStringLiteral("% (Ej: 10 o -5)"));
    m_percent->setFixedWidth(120);
    auto *apply = new QPushButton(QStringLiteral("Aplicar Porcentaje"));
    apply->setObjectName(QStringLiteral("bulkApplyPercent"));
    m_count = new QLabel;
    m_count->setObjectName(QStringLiteral("bulkCount"));
    m_count->setStyleSheet(QStringLiteral("font-weight: bold;"));
    adjust->addWidget(adjustLabel);
    adjust->addWidget(m_percent);
    adjust->addWidget(apply);
    adjust->addStretch();
    adjust->addWidget(m_count);
    body->addLayout(adjust);
    auto *divider = new QFrame;
    divider->setProperty("divider", true);
    divider->setFixedHeight(1);
    body->addWidget(divider);

    m_list = new QStackedWidget;
    m_table = new QTableView;
    m_table->setObjectName(QStringLiteral("bulkRows"));
    m_table->setModel(m_model);
    m_table->setItemDelegateForColumn(BulkEditModel::VatColumn, new VatDelegate(m_table));
    // Editing starts as soon as a cell is clicked or becomes current, without a double click.
    m_table->setEditTriggers(QAbstractItemView::AllEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(44);
    m_table->horizontalHeader()->setSectionResizeMode(BulkEditModel::NameColumn, QHeaderView::Stretch);
    // Price and all the columns after it share a fixed width, and the name takes what is left. A
    // column added to the model after the price falls under this loop too.
    for (int column = BulkEditModel::PriceColumn; column < BulkEditModel::ColumnCount; ++column) {
        m_table->horizontalHeader()->setSectionResizeMode(column, QHeaderView::Fixed);
        m_table->setColumnWidth(column, 140);
    }
    auto *empty = new QLabel(QStringLiteral("No hay productos que coincidan con los filtros."));
    empty->setObjectName(QStringLiteral("bulkEmpty"));
    empty->setAlignment(Qt::AlignCenter);
    // The order matters: refilter selects the table as page 0 and the empty text as page 1.
    m_list->addWidget(m_table);
    m_list->addWidget(empty);
    body->addWidget(m_list, 1);
    // Kept in no member: the screen owns it as a child, and saveAll finds it again by type.
    new BusyOverlay(this);

    connect(m_search, &QLineEdit::textChanged, this, &BulkEditScreen::refilter);
    // activated fires for the user's choices and not for changes made by code.
    connect(m_category, &QComboBox::activated, this, &BulkEditScreen::refilter);
    connect(m_brand, &QComboBox::activated, this, &BulkEditScreen::refilter);
    connect(apply, &QPushButton::clicked, this, &BulkEditScreen::applyPercentage);
    connect(m_percent, &QLineEdit::returnPressed, this, &BulkEditScreen::applyPercentage);
    connect(save, &QPushButton::clicked, this, &BulkEditScreen::saveAll);
    // Run once by hand, as the filter widgets are in no layout yet; refilter then fills the count
    // and picks the page for the unfiltered list.
    arrangeFilters();
    refilter();
}

void BulkEditScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrangeFilters();
}

// Places the search and the two boxes in one row or in two, depending on the width. It runs at
// every resize, so it returns early unless the layout has to change.
void BulkEditScreen::arrangeFilters()
{
    const bool wide = width() >= kWideFromWidth;
    // m_wide starts as false, so without m_arranged a first call on a narrow screen would look
    // like no change and leave the filters unplaced.
    if (m_arranged && wide == m_wide)
        return;
    m_arranged = true;
    m_wide = wide;
    // removeWidget takes the widget out of the grid without deleting it, so its text or choice
    // survives the move.
    for (QWidget *w : {static_cast<QWidget *>(m_search), static_cast<QWidget *>(m_category),
                       static_cast<QWidget *>(m_brand)})
        m_filters->removeWidget(w);
    // The grid remembers stretches even for empty columns. Without this reset, going from wide to
    // narrow would leave columns 2 and 3 stretching and taking half of the width.
    for (int column = 0; column < 4; ++column)
        m_filters->setColumnStretch(column, 0);
    if (wide) {
        // Four equal columns: at about 800 pixels the search gets half, and each box a quarter,
        // less the spacing.
        m_filters->addWidget(m_search, 0, 0, 1, 2);
        m_filters->addWidget(m_category, 0, 2);
        m_filters->addWidget(m_brand, 0, 3);
        for (int column = 0; column < 4; ++column)
            m_filters->setColumnStretch(column, 1);
    } else {
        m_filters->addWidget(m_search, 0, 0, 1, 2);
        m_filters->addWidget(m_category, 1, 0);
        m_filters->addWidget(m_brand, 1, 1);
        m_filters->setColumnStretch(0, 1);
        m_filters->setColumnStretch(1, 1);
    }
}

// Call it after any change to a filter: the count and the visible page are taken from the model's
// row count, which setFilters has just updated.
void BulkEditScreen::refilter()
{
    m_model->setFilters(m_search->text(), m_category->currentData().toString(), m_brand->currentData().toString());
    const int shown = m_model->rowCount();
    m_count->setText(QStringLiteral("Mostrando %1 productos").arg(shown));
    m_list->setCurrentIndex(shown == 0 ? 1 : 0);
}

void BulkEditScreen::applyPercentage()
{
    // Text that doesn't parse counts as 0, and 0 changes nothing, so both end here without a
    // message.
    const double percent = parseTypedNumber(m_percent->text()).value_or(0);
    if (percent == 0)
        return;
    // The model returns how many products it adjusted. With 10 typed and 25 rows shown, the
    // message speaks of 10% and 25 products. Nothing is stored until saveAll.
    const int count = m_model->applyPercentage(percent);
    showSnackBar(this, QStringLiteral("Se aplicó un ajuste del %1% a los %2 productos filtrados.")
                           .arg(shortestDecimalText(percent))
                           .arg(count));
}

void BulkEditScreen::saveAll()
{
    // Must come before edits() is read below, or the value still being typed would be left out.
    m_table->setCurrentIndex({}); // commits an open editor
    auto *overlay = findChild<BusyOverlay *>();
    overlay->setBusy(true);
    // The save runs on this thread and blocks the event loop, so an ordinary update would be
    // painted only after it ended. repaint draws the overlay at once.
    overlay->repaint();
    QPointer<QWidget> window(this->window());
    BulkEditResult result;
    try {
        result = saveProductsBulk(m_catalog.products(), m_model->edits());
    } catch (const MessageError &e) {
        // The overlay is lifted first so the screen can be used again. Returning without finished
        // keeps it open.
        overlay->setBusy(false);
        showSnackBar(this, QStringLiteral("No se pudo guardar la edición masiva: ") + e.message(), SnackKind::Error);
        return;
    }
    overlay->setBusy(false);
    // Success messages go to the window and not to the screen, since finished may close the
    // screen. Refused edits don't undo the others: their texts are joined into one warning, shown
    // for 8 seconds to leave time to read it.
    if (window && result.refused.isEmpty())
        showSnackBar(window, QStringLiteral("¡Actualización masiva exitosa!"), SnackKind::Success);
    else if (window)
        showSnackBar(window,
                     QStringLiteral("Se guardó el resto de los cambios. ")
                         + result.refused.join(QStringLiteral(" ")),
                     SnackKind::Warning, std::chrono::seconds(8));
    // Emitted last, because a receiver may close the screen and nothing here may use its members
    // afterwards.
    Q_EMIT finished();
}
