#pragma once

#include "data/Product.h"

#include <QDialog>
#include <QHash>
#include <QList>

#include <functional>
#include <optional>

class QLineEdit;
class QListWidget;

// Where a product picker takes its products from; throws when they cannot be read.
using ProductSource = std::function<QList<Product>()>;
// The names of the source's products by id; none when it is empty or cannot be read.
QHash<qint64, QString> productNames(const ProductSource &products);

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
