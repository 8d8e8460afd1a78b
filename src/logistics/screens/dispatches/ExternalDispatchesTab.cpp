/*
 * Shows the dispatched sales as a list of cards, or one centred message when there are none or
 * reading fails. The data comes from the dispatchedSales() holder: refresh() copies it into the
 * model and picks the view to show. Reading starts with the first showEvent(), and from then on
 * each change of the holder runs refresh() again. That also closes the loop with the edit dialog,
 * whose save invalidates the same holder.
 */
#include "ExternalDispatchesTab.h"

#include "DispatchEditDialog.h"
#include "DispatchListModel.h"
#include "logistics/LogisticsState.h"

#include "data/storage/DatabaseError.h"
#include "ui/ModalDialog.h"

#include <QLabel>
#include <QListView>
#include <QStackedWidget>
#include <QVBoxLayout>

ExternalDispatchesTab::ExternalDispatchesTab(LogisticsState &state, QWidget *parent)
    : QWidget(parent), m_state(state)
{
    setObjectName(QStringLiteral("externalDispatchesTab"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    m_views = new QStackedWidget(this);
    m_message = new QLabel(m_views);
    m_message->setObjectName(QStringLiteral("dispatchesMessage"));
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    m_message->setTextFormat(Qt::PlainText);
    m_model = new DispatchListModel(this);
    m_list = new QListView(m_views);
    m_list->setObjectName(QStringLiteral("dispatchList"));
    m_list->setModel(m_model);
    m_list->setItemDelegate(new DispatchCardDelegate(m_list));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setMouseTracking(true);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Cards with the cash-on-delivery line are taller, so the view must ask for each item's size
    // instead of reusing the first one's.
    m_list->setUniformItemSizes(false);
    m_list->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    connect(m_list, &QListView::clicked, this,
            [this](const QModelIndex &index) { openDialog(index.row()); });
    m_views->addWidget(m_message);
    m_views->addWidget(m_list);
    layout->addWidget(m_views);
    // Changes before the first visit are ignored; showEvent() will read the current value anyway.
    connect(&m_state.dispatchedSales(), &StateHolderBase::changed, this, [this] {
        if (m_loaded)
            refresh();
    });
}

void ExternalDispatchesTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Loaded on the first visit; afterwards only when the holder is invalidated.
    if (!m_loaded) {
        m_loaded = true;
        refresh();
    }
}

void ExternalDispatchesTab::refresh()
{
    try {
        QList<Sale> sales = m_state.dispatchedSales().value();
        m_model->setSales(std::move(sales));
        if (m_model->rowCount() == 0) {
            m_message->setText(QStringLiteral("No hay despachos externos."));
            m_views->setCurrentWidget(m_message);
        } else {
            m_views->setCurrentWidget(m_list);
        }
    } catch (const DatabaseError &e) {
        // Old cards are dropped, so the model does not keep sales that the failed read could not
        // confirm.
        m_model->setSales({});
        m_message->setText(QStringLiteral("Error: ") + e.message());
        m_views->setCurrentWidget(m_message);
    }
}

// The dialog holds the sale by value. Its save triggers refresh(), which resets the model while
// the dialog is still open, so it must not depend on the model's row.
void ExternalDispatchesTab::openDialog(int row)
{
    ModalDialog<DispatchEditDialog> dialog(m_model->sale(row), this);
    dialog.exec();
}
