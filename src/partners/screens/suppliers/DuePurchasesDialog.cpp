/*
 * Lists the purchases it is handed, one item each, and marks those whose due date has passed. It
 * does not select or sort them: the caller decides which orders appear and in what order. An empty
 * list gives a message in place of the list widget.
 */
#include "DuePurchasesDialog.h"

#include "app/TextFormat.h"
#include "data/Money.h"
#include "ui/ModalDialog.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

// The current time comes in as a parameter, so all rows are judged against the same instant.
DuePurchasesDialog::DuePurchasesDialog(const QList<PurchaseOrder> &purchases, DateTime now,
                                       QWidget *parent)
    : SupplierDialog(parent, QStringLiteral("duePurchasesDialog"), IconKind::Info,
                     IconTone::Warning, QStringLiteral("Facturas por Vencer / En Mora"), 550, 380)
{
    if (purchases.isEmpty()) {
        body()->addWidget(emptyListLabel(
            QStringLiteral("No hay facturas a crédito por vencer en los próximos 7 días."),
            QStringLiteral("duePurchasesEmpty"), this));
    } else {
        auto *list = new QListWidget(this);
        list->setObjectName(QStringLiteral("duePurchasesList"));
        list->setSpacing(6);
        for (const PurchaseOrder &order : purchases) {
            // An order without a due date is never overdue, and one due exactly now is not overdue
            // yet.
            const bool overdue = order.dueDate && *order.dueDate < now;
            QString text =
                order.supplierName + QStringLiteral(" - Remito: ")
                + order.invoiceNumber.value_or(QStringLiteral("S/N")) + QStringLiteral("\nVence: ")
                + (order.dueDate ? dateText(*order.dueDate) : QString()) + QLatin1Char(' ');
            if (overdue)
                text += QStringLiteral("(¡VENCIDA!)");
            text += QStringLiteral("\n") + moneyText(order.total);
            // Passing the list to the item's constructor adds the item to it and hands over
            // ownership, so no addItem() follows.
            auto *item = new QListWidgetItem(
                themedIcon(IconKind::Info, overdue ? IconTone::Error : IconTone::Warning), text,
                list);
            item->setForeground(overdue ? QColor(0xD3, 0x2F, 0x2F) : QColor(0xE6, 0x51, 0x00));
            // font() returns a copy, which must be set back to take effect.
            QFont font = item->font();
            font.setBold(true);
            item->setFont(font);
        }
        body()->addWidget(list);
    }
    connect(addButton(QStringLiteral("Cerrar"), QStringLiteral("duePurchasesClose"),
                      QStringLiteral("text")),
            &QPushButton::clicked, this, &QDialog::accept);
}

void showDuePurchases(QWidget *over, const QList<PurchaseOrder> &purchases)
{
    // Blocks until the dialog closes; the result is ignored because there is nothing to apply.
    ModalDialog<DuePurchasesDialog> dialog(purchases, DateTime::now(), over);
    dialog.exec();
}
