#pragma once

#include "catalog/documents/ProductLabels.h"
#include "data/Product.h"

#include <QDialog>

class QComboBox;
class QLineEdit;

// "Imprimir Etiquetas": how many labels of a product, with which code. "Generar PDF" closes
// it and sends the sheet to the printer.
class ProductLabelsDialog final : public QDialog
{
    Q_OBJECT

public:
    ProductLabelsDialog(QWidget *parent, Product product);

private:
    void generate();

    Product m_product;
    QLineEdit *m_quantity;
    QComboBox *m_code;
};

// Opens the labels dialog of a product over the screen; returns at once.
ProductLabelsDialog *showProductLabelsDialog(QWidget *parent, const Product &product);

// Prints the quantity's labels of the product; a code that cannot be encoded is told in red
// over the screen and nothing is printed.
void printProductLabels(QWidget *screen, const Product &product, LabelCode code,
                        const QString &quantity);
