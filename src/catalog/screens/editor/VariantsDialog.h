#pragma once

#include "data/Product.h"

#include <QDialog>

// One variant's card of the variants dialog.
struct VariantCard
{
    QString title;    // the variant's name
    QString subtitle; // "SKU: …"
    QString price;    // its price, else the product's, with two decimals
    QString stock;    // "Stock: 5" (whole) or "Stock: 2.5"
    bool inStock = false;
};
VariantCard variantCard(const ProductVariant &variant, const Product &product);
// "n variantes • Stock total: 12.0 Unidad"
QString variantsSummary(const Product &product);

// The read-only list of a product's variants; "Editar en Producto" (offered when asked)
// closes it with editRequested().
class VariantsDialog final : public QDialog
{
    Q_OBJECT

public:
    VariantsDialog(const Product &product, bool canEdit, QWidget *parent = nullptr);

    bool editRequested() const { return m_edit; }

private:
    bool m_edit = false;
};
