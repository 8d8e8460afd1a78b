/*
 * Builds a dialog whose content is read once, in the constructor: each purchase order becomes a
 * card and each card a list row. A centred message takes the list's place when there is no row,
 * either because there are no purchases or because the read failed.
 */
#include "PurchaseHistoryDialog.h"

#include "PurchaseHistory.h"

#include "data/MessageError.h"
#include "data/Product.h"
#include "ui/WindowMetrics.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

PurchaseHistoryDialog::PurchaseHistoryDialog(Database &db, const Product &product, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("purchaseHistoryDialog"));
    setWindowTitle(QStringLiteral("Historial de Ingresos"));
    setMinimumWidth(int(dialogWidth(parent, 480)));
    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(QStringLiteral("Historial de Ingresos:\n") + product.name, this);
    title->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 16px;"));
    title->setWordWrap(true);
    layout->addWidget(title);

    auto *list = new QListWidget(this);
    list->setObjectName(QStringLiteral("purchaseHistoryList"));
    list->setMinimumHeight(400);
    auto *message = new QLabel(this);
    message->setObjectName(QStringLiteral("purchaseHistoryMessage"));
    message->setAlignment(Qt::AlignCenter);
    message->setMinimumHeight(400);
    // A MessageError from the read becomes the message text, so the dialog still opens; any other
    // exception leaves the constructor.
    try {
        const QList<PurchaseOrder> orders = productPurchaseHistory(db, product.id);
        for (const PurchaseOrder &order : orders) {
            const PurchaseHistoryCard card = purchaseHistoryCard(order, product.id);
            // Passing the list as parent appends the row and makes the list its owner.
            auto *row = new QListWidgetItem(card.title + QStringLiteral("   ") + card.amount + QLatin1Char('\n')
                                                + card.subtitle,
                                            list);
            row->setData(Qt::UserRole, card.subtitle);
        }
        message->setText(QStringLiteral("Aún no hay compras registradas para este producto."));
    } catch (const MessageError &error) {
        message->setText(QStringLiteral("Error: ") + error.message());
    }
    // Exactly one of the two is shown; both have the same minimum height, so the dialog needs the
    // same room either way.
    list->setVisible(list->count() > 0);
    message->setVisible(list->count() == 0);
    layout->addWidget(list);
    layout->addWidget(message);
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("Cerrar"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}
