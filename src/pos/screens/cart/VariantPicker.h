#pragma once

#include "data/Product.h"

#include <QDialog>

#include <optional>

// "Seleccionar Variante": one card per variant of the product, in its order, with its sku,
// price (the product's when it has none) and a stock badge, green above 0 and red otherwise.
// Every card can be chosen; "Cancelar" chooses none.
class VariantPicker final : public QDialog
{
    Q_OBJECT

public:
    VariantPicker(QWidget *parent, const Product &product);

    const std::optional<ProductVariant> &chosen() const { return m_chosen; }

private:
    QWidget *variantCard(const Product &product, const ProductVariant &variant, int index);

    std::optional<ProductVariant> m_chosen;
};

// Runs the picker over the parent; the variant chosen, or none.
std::optional<ProductVariant> pickVariant(QWidget *parent, const Product &product);
