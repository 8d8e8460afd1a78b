#pragma once

#include "data/Product.h"

#include <QDialog>
#include <QList>

#include <optional>

class ProductLinkModel;
class QLabel;
class QLineEdit;
class QListView;

// Chooses the catalogue product an invoice row is (name or code containing the search, any
// case), or marks the row as a new product.
class ProductLinkDialog final : public QDialog
{
    Q_OBJECT

public:
    enum class Choice { None, Product, NewProduct };

    ProductLinkDialog(const QList<Product> &products, QWidget *parent = nullptr);

    Choice choice() const { return m_choice; }
    // Chooses the listed product at that position, as its "Seleccionar" does.
    void selectListed(int row);
    const std::optional<Product> &chosen() const { return m_chosen; }

private:
    void refill();

    const QList<Product> &m_products;
    ProductLinkModel *m_model;
    QLineEdit *m_search;
    QListView *m_list;
    QLabel *m_empty;
    Choice m_choice = Choice::None;
    std::optional<Product> m_chosen;
};

// "Stock: 12.0 | Costo ant.: $800.0 | Venta: $1200.0": shortest plain decimals, whole ones
// with one decimal.
QString productLinkSummary(const Product &product);
