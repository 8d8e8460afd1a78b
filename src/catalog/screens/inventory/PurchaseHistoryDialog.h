#pragma once

#include "app/StateHolder.h"
#include "data/PurchaseOrder.h"

#include <QDialog>

class QLabel;
class PermissionSet;
class QListWidget;
struct Product;

// "Historial de Ingresos": the product's purchases from suppliers, newest first, read-only.
// It shows the product's purchase history holder and follows its changes; costs only with
// "inventory.cost".
class PurchaseHistoryDialog final : public QDialog
{
    Q_OBJECT

public:
    PurchaseHistoryDialog(StateHolder<QList<PurchaseOrder>> &history, const Product &product,
                          const PermissionSet &permissions, QWidget *parent = nullptr);

private:
    void refresh();

    StateHolder<QList<PurchaseOrder>> &m_history;
    const qint64 m_productId;
    const PermissionSet &m_permissions;
    QListWidget *m_list;
    QLabel *m_message;
};
