/*
 * Shows one supplier's past purchases and payments in a modal window with two tabs. The
 * constructor asks the shared SupplierState for the two holders belonging to the supplier's id and
 * hands each to holderPage, which reads it once and yields a list, an empty text or an error
 * label. Purchases become a tree whose rows open onto details, payments a flat list. Nothing here
 * listens for later changes, so the pages show what the holders had at opening.
 */
#include "SupplierHistoryDialog.h"

#include "partners/purchases/PurchaseDraft.h"
#include "partners/suppliers/SupplierState.h"

#include "app/TextFormat.h"
#include "data/Money.h"
#include "ui/ModalDialog.h"
#include "ui/WindowMetrics.h"

#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The page's list, or the holder's error or the empty text in its place.
template<typename T, typename Build>
QWidget *holderPage(StateHolder<T> &holder, const QString &name, const QString &emptyText,
                    Build build)
{
    // A holder that throws costs its own tab only: the error becomes that page's label, and the
    // constructor goes on to build the other tab.
    try {
        const T &records = holder.value();
        // The suffix tells the outcomes apart by object name, for example historyPayments,
        // historyPaymentsEmpty and historyPaymentsError. The builder names its own list, so the
        // name passed in must match the one set there.
        if (records.isEmpty())
            return emptyListLabel(emptyText, name + QStringLiteral("Empty"), nullptr);
        // The page is made without a parent; addTab reparents it, and the tab widget then owns it.
        return build(records);
    } catch (const std::exception &e) {
        return emptyListLabel(QStringLiteral("Error: ") + QString::fromUtf8(e.what()),
                              name + QStringLiteral("Error"), nullptr);
    }
}

QWidget *purchasesList(const QList<PurchaseOrder> &purchases)
{
    auto *tree = new QTreeWidget;
    tree->setObjectName(QStringLiteral("historyPurchases"));
    tree->setColumnCount(2);
    tree->setHeaderHidden(true);
    // The last section would otherwise stretch regardless of its resize mode. With that off, the
    // text column takes the spare width and the amount column stays as wide as its contents.
    tree->header()->setStretchLastSection(false);
    tree->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    tree->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    for (const PurchaseOrder &order : purchases) {
        QString subtitle = QStringLiteral("Pago: ") + order.paymentMethod;
        if (order.dueDate)
            subtitle += QStringLiteral(" • Vence: ") + dateText(*order.dueDate);
        // Passing the tree, or this row for the children below, as parent both inserts the item
        // and gives it its owner. A purchase without an invoice number reads "Remito: S/N - " and
        // its date.
        auto *item = new QTreeWidgetItem(
            tree,
            {QStringLiteral("Remito: ") + order.invoiceNumber.value_or(QStringLiteral("S/N"))
                 + QStringLiteral(" - ") + dateTimeText(order.date) + QLatin1Char('\n') + subtitle,
             moneyText(order.total)});
        QFont bold = item->font(1);
        bold.setBold(true);
        item->setFont(1, bold);
        // The attachment path, when there is one, comes first among the children, ahead of the
        // product lines. A line without quantity or subtotal counts as 0, and one without a name
        // leaves that text blank.
        if (order.receiptAttachmentPath)
            new QTreeWidgetItem(item, {QStringLiteral("Ruta: ") + *order.receiptAttachmentPath});
        for (const PurchaseItem &line : order.items) {
            new QTreeWidgetItem(item,
                                {purchaseQuantityText(line.quantity.value_or(0))
                                     + QStringLiteral("x ") + line.productName.value_or(QString()),
                                 moneyText(line.subtotal.value_or(0))});
        }
    }
    return tree;
}

QWidget *paymentsList(const QList<SupplierPayment> &payments)
{
    auto *list = new QListWidget;
    list->setObjectName(QStringLiteral("historyPayments"));
    list->setSpacing(6);
    for (const SupplierPayment &payment : payments) {
        QString subtitle = dateTimeText(payment.date);
        if (payment.note && !payment.note->isEmpty())
            subtitle += QStringLiteral(" • ") + *payment.note;
        auto *item = new QListWidgetItem(themedIcon(IconKind::Check, IconTone::Success),
                                         QStringLiteral("Pago de ") + moneyText(payment.amount)
                                             + QLatin1Char('\n') + subtitle,
                                         list);
        item->setSizeHint(QSize(0, 52));
    }
    return list;
}

} // namespace

SupplierHistoryDialog::SupplierHistoryDialog(const Supplier &supplier, QWidget *parent)
    : SupplierDialog(parent, QStringLiteral("supplierHistoryDialog"), IconKind::Receipt,
                     IconTone::Primary, QStringLiteral("Historial: ") + supplier.name, 650,
                     int(dialogHeight(parent, 0.7)))
{
    SupplierState &state = SupplierState::instance();
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("historyTabs"));
    m_tabs->addTab(holderPage(state.purchases().of(supplier.id), QStringLiteral("historyPurchases"),
                              QStringLiteral("No hay facturas/remitos cargados de este proveedor."),
                              purchasesList),
                   themedIcon(IconKind::Receipt), QStringLiteral("Facturas / Remitos"));
    m_tabs->addTab(holderPage(state.payments().of(supplier.id), QStringLiteral("historyPayments"),
                              QStringLiteral("No hay pagos registrados a este proveedor."),
                              paymentsList),
                   themedIcon(IconKind::Wallet), QStringLiteral("Pagos Realizados"));
    body()->addWidget(m_tabs);
    connect(
        addButton(QStringLiteral("Cerrar"), QStringLiteral("historyClose"), QStringLiteral("text")),
        &QPushButton::clicked, this, &QDialog::accept);
}

void showSupplierHistory(QWidget *over, const Supplier &supplier)
{
    ModalDialog<SupplierHistoryDialog> dialog(supplier, over);
    dialog.exec();
}
