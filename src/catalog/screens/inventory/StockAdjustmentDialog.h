#pragma once

#include "catalog/inventory/StockAdjustment.h"

#include "data/Product.h"

#include <QDialog>

class IconView;
class ProductRepository;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Ajuste de Stock": a manual movement of one product (of one of its variants when it is sold
// through variants). "Asentar Movimiento" closes it only once the movement is written; a
// refusal keeps it open with the reason in red.
class StockAdjustmentDialog final : public QDialog
{
    Q_OBJECT

public:
    StockAdjustmentDialog(ProductRepository &products, Product product, QWidget *parent = nullptr);

    const StockAdjustmentForm &form() const { return m_form; }
    // The success text once the movement is written.
    const QString &doneMessage() const { return m_done; }

    void setKind(const QString &kind);
    void confirm();

private:
    void refresh();

    ProductRepository &m_products;
    Product m_product;
    StockAdjustmentForm m_form;
    QString m_done;
    IconView *m_kindIcon;
    QLabel *m_stock;
    QPushButton *m_out;
    QPushButton *m_in;
    QLineEdit *m_quantity;
    QComboBox *m_reason;
    QComboBox *m_variant = nullptr;
    QLabel *m_error;
    QPushButton *m_confirm;
};
