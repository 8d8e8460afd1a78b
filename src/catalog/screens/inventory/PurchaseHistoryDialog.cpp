/*
 * Shows the purchases of one product as cards and follows the shared history while the dialog
 * exists. The constructor builds a list and a message label, connects the history's change signal
 * to refresh() and calls it once for the first filling. Each refresh() rebuilds all rows and then
 * leaves either the list or the message visible.
 */
#include "PurchaseHistoryDialog.h"

#include "PurchaseCardDelegate.h"
#include "catalog/inventory/PurchaseHistory.h"

#include "data/MessageError.h"
#include "data/Product.h"
#include "ui/WindowMetrics.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

// The history is kept by reference and must outlive the dialog. Of the product, the id is kept for
// later refreshes, while the name is used just for the title.
PurchaseHistoryDialog::PurchaseHistoryDialog(StateHolder<QList<PurchaseOrder>> &history,
                                             const Product &product,
                                             const PermissionSet &permissions, QWidget *parent)
    : QDialog(parent), m_history(history), m_productId(product.id), m_permissions(permissions)
{
    setObjectName(QStringLiteral("purchaseHistoryDialog"));
    setWindowTitle(QStringLiteral("Historial de Ingresos"));
    setMinimumWidth(int(dialogWidth(parent, 560)));
    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(QStringLiteral("Historial de Ingresos:\n") + product.name, this);
    title->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 16px;"));
    title->setWordWrap(true);
    layout->addWidget(title);

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("purchaseHistoryList"));
    m_list->setMinimumHeight(400);
    m_list->setItemDelegate(new PurchaseCardDelegate(m_list));
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setSpacing(2);
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("purchaseHistoryMessage"));
    m_message->setAlignment(Qt::AlignCenter);
    // The same minimum height as the list, so the dialog does not jump when one replaces the
    // other.
    m_message->setMinimumHeight(400);
    layout->addWidget(m_list);
    layout->addWidget(m_message);
    auto *buttons = new QDialogButtonBox(this);
    // The reject role makes this button emit rejected(), which closes the dialog.
    buttons->addButton(QStringLiteral("Cerrar"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    connect(&m_history, &StateHolderBase::changed, this, &PurchaseHistoryDialog::refresh);
    refresh();
}

void PurchaseHistoryDialog::refresh()
{
    // Rows are rebuilt from nothing, so a repeated signal cannot add the same purchase twice.
    m_list->clear();
    try {
        // Reading the value throws when the history could not be loaded. The list is then still
        // empty, so the error message is what shows.
        for (const PurchaseOrder &order : m_history.value()) {
            const PurchaseHistoryCard card = purchaseHistoryCard(order, m_productId, m_permissions);
            const QString amount = card.amount.isEmpty() ? QString()
                                                         : QStringLiteral("   ") + card.amount;
            // Passing the list as parent also appends the row. The delegate paints from the roles
            // set below; this display text repeats the same content as one string, with three
            // spaces before an amount if there is one.
            auto *row = new QListWidgetItem(card.title + amount + QLatin1Char('\n') + card.subtitle,
                                            m_list);
            row->setData(PurchaseCardDelegate::TitleRole, card.title);
            row->setData(PurchaseCardDelegate::SubtitleRole, card.subtitle);
            row->setData(PurchaseCardDelegate::AmountRole, card.amount);
        }
        // Set even when there are rows, as the label is then hidden below.
        m_message->setText(QStringLiteral("Aún no hay compras registradas para este producto."));
    } catch (const MessageError &error) {
        m_message->setText(QStringLiteral("Error: ") + error.message());
    }
    m_list->setVisible(m_list->count() > 0);
    m_message->setVisible(m_list->count() == 0);
}
