/*
 * Shows the shift's receipts with a search field and filter chips, and turns clicks into requests
 * for the detail or the invoice. The sales holder feeds the model through reload(); search and
 * chips only change what the model lets through. After each change showPage() picks between the
 * list and a message, so every path that alters the model ends there. The view has no scrolling of
 * its own: its height follows the model's resets.
 */
#include "ShiftReceiptsList.h"

#include "CashScreenKit.h"
#include "ShiftReceiptsModel.h"
#include "treasury/cash/DrawerPalette.h"
#include "treasury/cash/ShiftReceipts.h"

#include "ui/FlowLayout.h"
#include "ui/ThemeStyle.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

using namespace drawerpalette;

// A list view as tall as its rows, so that the panel's scroll moves it.
class ReceiptsView final : public QListView
{
public:
    using QListView::QListView;

    // Receives the clicked row and whether the click fell inside that row's button area; it may be
    // left empty.
    std::function<void(int row, bool onButton)> onActivate;

    // Multiplies the height of row 0, so it holds only while all rows are equally tall: 5 rows of
    // 60 px without a frame give 300. With no rows just the frame remains.
    void fitRows()
    {
        const int rows = model() ? model()->rowCount() : 0;
        const int rowHeight = rows > 0 ? sizeHintForRow(0) : 0;
        setFixedHeight(rows * rowHeight + 2 * frameWidth());
    }

protected:
    // The base class handles the release first. Other mouse buttons and clicks outside a row are
    // ignored.
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        QListView::mouseReleaseEvent(event);
        const QModelIndex index = indexAt(event->position().toPoint());
        if (event->button() != Qt::LeftButton || !index.isValid() || !onActivate)
            return;
        onActivate(index.row(), ShiftReceiptDelegate::buttonRect(visualRect(index)).contains(event->position().toPoint()));
    }
};

} // namespace

ShiftReceiptsList::ShiftReceiptsList(StateHolder<QList<Sale>> &sales, std::function<bool()> canInvoice,
                                     QWidget *parent)
    : QWidget(parent), m_sales(sales), m_model(new ShiftReceiptsModel(this)),
      m_delegate(new ShiftReceiptDelegate(std::move(canInvoice), this)), m_search(new QLineEdit(this)),
      m_chips(new QButtonGroup(this)), m_view(new ReceiptsView(this)),
      m_message(cashLabel(QString(), QStringLiteral("receiptsMessage"), this, QStringLiteral("color: grey;"))),
      m_pages(new QStackedWidget(this)), m_tools(new QWidget(this))
{
    setObjectName(QStringLiteral("shiftReceiptsList"));
    m_search->setObjectName(QStringLiteral("receiptsSearch"));
    m_search->setPlaceholderText(QStringLiteral("Buscar por Nº comprobante, cliente, CUIT, CAE o medio de cobro..."));
    m_search->setClearButtonEnabled(true);
    // Searching updates the page but not the chip counts, which are taken from all the sales in
    // the model.
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_model->setSearchText(text);
        showPage();
    });

    auto *chipRow = new FlowLayout(nullptr, 8);
    const struct
    {
        QString key;
        QColor color;
    } chips[] = {{QStringLiteral("TODOS"), kGrey700},
                 {QStringLiteral("X"), kAmber800},
                 {QStringLiteral("FISCAL"), kGreen800},
                 {QStringLiteral("REFUND"), kRed700}};
    // The order matters: showCounts() assigns its labels by position, so a new chip needs its
    // label at the same place there. The buttons are made without text and get it from the first
    // reload().
    for (const auto &chip : chips) {
        QPushButton *button = cashButton(QString(), QStringLiteral("receiptChip") + chip.key, QStringLiteral("tonal"),
                                         m_tools);
        button->setCheckable(true);
        button->setChecked(chip.key == m_model->filter());
        button->setProperty("filterKey", chip.key);
        button->setStyleSheet(QStringLiteral("QPushButton { border: 1px solid %1; border-radius: 14px; padding: 4px "
                                             "12px; color: %1; } QPushButton:checked { background: %2; "
                                             "font-weight: bold; }")
                                  .arg(chip.color.name(), cssColor(withOpacity(chip.color, 0.15))));
        m_chips->addButton(button);
        chipRow->addWidget(button);
        // The key is copied into the lambda because the chips array is gone once the constructor
        // returns.
        connect(button, &QPushButton::clicked, this, [this, key = chip.key] {
            m_model->setFilter(key);
            showCounts();
            showPage();
        });
    }
    m_chips->setExclusive(true);
    auto *toolsLayout = new QVBoxLayout(m_tools);
    toolsLayout->setContentsMargins(0, 0, 0, 0);
    toolsLayout->addWidget(m_search);
    toolsLayout->addLayout(chipRow);

    // The downcast holds because the initializer list created the view as a ReceiptsView.
    auto *view = static_cast<ReceiptsView *>(m_view);
    view->setObjectName(QStringLiteral("receiptsView"));
    view->setModel(m_model);
    view->setItemDelegate(m_delegate);
    view->setUniformItemSizes(true);
    view->setFrameShape(QFrame::NoFrame);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->setMouseTracking(true);
    view->onActivate = [this](int row, bool onButton) { activate(row, onButton); };
    // Connected after setModel(), so the view handles the reset itself before it is measured. This
    // is the only trigger of fitRows(): a model change announced by another signal would leave the
    // height stale.
    connect(m_model, &QAbstractItemModel::modelReset, this, [view] { view->fitRows(); });

    m_pages->addWidget(m_view);
    m_pages->addWidget(m_message);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->addWidget(m_tools);
    layout->addWidget(m_pages);
    connect(&m_sales, &StateHolderBase::changed, this, &ShiftReceiptsList::reload);
    reload();
}

// Runs at construction and at each change of the sales. A failed read empties the model, so old
// receipts don't linger behind the error, and a later good read clears the flag and brings the
// tools back.
void ShiftReceiptsList::reload()
{
    m_failed = false;
    try {
        m_model->setSales(m_sales.value());
    } catch (const std::exception &error) {
        m_failed = true;
        m_model->setSales({});
        m_message->setText(QStringLiteral("Error: ") + QString::fromUtf8(error.what()));
    }
    showCounts();
    showPage();
}

void ShiftReceiptsList::showCounts()
{
    const ShiftReceiptCounts counts = countShiftReceipts(m_model->sales());
    const QList<QAbstractButton *> buttons = m_chips->buttons();
    const QString labels[] = {
        QStringLiteral("Todos (%1)").arg(counts.all),
        QStringLiteral("Comprobantes X (%1)").arg(counts.internal),
        QStringLiteral("Facturas ARCA (%1)").arg(counts.invoices),
        QStringLiteral("Anulaciones / NC (%1)").arg(counts.annulments),
    };
    // In an exclusive group the checked button can't be unchecked directly; checking the one that
    // matches the model's filter is what moves the mark.
    for (int i = 0; i < buttons.size(); ++i) {
        buttons[i]->setText(labels[i]);
        buttons[i]->setChecked(buttons[i]->property("filterKey").toString() == m_model->filter());
    }
}

void ShiftReceiptsList::showPage()
{
    // Returns before the texts below, which would otherwise overwrite the error set by reload().
    if (m_failed) {
        m_tools->hide();
        m_pages->setCurrentWidget(m_message);
        return;
    }
    // Two kinds of empty: with no sales at all the tools are hidden as well, but when the filter
    // or search hides them all the tools stay, so that the user can widen it again.
    const bool none = m_model->sales().isEmpty();
    m_tools->setVisible(!none);
    if (none)
        m_message->setText(QStringLiteral("Aún no hay ventas ni comprobantes en este turno."));
    else if (m_model->rowCount() == 0)
        m_message->setText(QStringLiteral("No se encontraron comprobantes con el filtro aplicado."));
    m_pages->setCurrentWidget(m_model->rowCount() > 0 ? static_cast<QWidget *>(m_view) : m_message);
}

// The button area is tested for every row, even one that offers no invoice; the delegate's answer
// decides, and such a click opens the detail instead.
void ShiftReceiptsList::activate(int row, bool onButton)
{
    const Sale sale = m_model->saleAt(row);
    if (onButton && m_delegate->offersInvoice(sale))
        Q_EMIT invoiceRequested(sale);
    else
        Q_EMIT detailRequested(sale);
}

// Uses the same geometry as the click test, in the coordinates of the view's viewport rather than
// of this widget.
QRect ShiftReceiptsList::buttonRect(int row) const
{
    return ShiftReceiptDelegate::buttonRect(m_view->visualRect(m_model->index(row)));
}
