#pragma once

#include "SupplierDialogKit.h"

#include "data/Product.h"

#include <QHash>
#include <QList>

// "Pedido de Reposición": the supplier's products at or below their minimum, each with a
// quantity the user raises or lowers, and "Copiar Pedido", which puts the order text on the
// clipboard and closes the dialog.
class RestockOrderDialog final : public SupplierDialog
{
    Q_OBJECT

public:
    RestockOrderDialog(const QString &supplierName, const QList<Product> &products,
                       QWidget *parent);

    QString orderText() const;
    // "Copiar Pedido".
    void copyOrder();

private:
    void changeQuantity(qint64 id, double step);

    QString m_supplierName;
    QList<Product> m_products;
    QHash<qint64, double> m_quantities;
    QHash<qint64, QWidget *> m_rows;
};

// Reads the supplier's low products and opens the dialog over the widget.
void showRestockOrder(QWidget *over, const QString &supplierName);
