#pragma once

#include "data/Product.h"

#include <QDialog>
#include <QList>

#include <functional>
#include <optional>

class QLineEdit;
class QListWidget;

// Where a product picker takes its products from; throws when they cannot be read.
using ProductSource = std::function<QList<Product>()>;

// "Seleccionar Producto": the products whose name holds the search text (letter case
// ignored), each with its barcode; a click on one chooses it.
class ProductPickerDialog final : public QDialog
{
    Q_OBJECT

public:
    ProductPickerDialog(QWidget *parent, QList<Product> products);

    const std::optional<Product> &chosen() const { return m_chosen; }

private:
    void filter(const QString &text);

    QList<Product> m_products;
    QList<qsizetype> m_shown; // indexes into m_products of the listed rows
    QLineEdit *m_search;
    QListWidget *m_list;
    std::optional<Product> m_chosen;
};

// Shows the picker over parent: the chosen product, or nothing when it is cancelled.
std::optional<Product> pickProduct(QWidget *parent, const QList<Product> &products);
