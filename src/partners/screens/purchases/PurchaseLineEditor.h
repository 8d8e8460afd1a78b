#pragma once

#include "partners/screens/suppliers/SupplierDialogKit.h"

#include "data/Product.h"
#include "data/PurchaseOrder.h"

#include <QHash>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class ToggleSwitch;

// Edits one purchase line: its unit cost (against the product's current cost), its quantity
// (fractional quantities too), the variant of a product sold through variants, and
// optionally a new sale price. A line whose product is not known opens from the line alone.
// A text that is not a number keeps the editor open with the reader's message.
class PurchaseLineEditor final : public SupplierDialog
{
    Q_OBJECT

public:
    PurchaseLineEditor(const PurchaseItem &line, const std::optional<Product> &product,
                       QWidget *parent);

    // "Actualizar": true when every typed number read (the editor is then accepted).
    bool apply();
    const PurchaseItem &line() const { return m_line; }
    // The new sale price chosen, when the switch was on and the price above 0.
    const std::optional<double> &newSalePrice() const { return m_newPrice; }

private:
    void costEdited();
    void showCostChange();

    PurchaseItem m_line;
    double m_previousCost = 0;
    double m_salePrice = 0;
    QLineEdit *m_cost;
    QLabel *m_change;
    QLineEdit *m_quantity;
    QComboBox *m_variant = nullptr;
    ToggleSwitch *m_updatePrice;
    QWidget *m_priceField;
    QLineEdit *m_price;
    QLabel *m_error;
    std::optional<double> m_newPrice;
};

// Opens the editor for the line over the widget; on "Actualizar" changes the line and puts
// a chosen price into the map under the line's product id.
bool editPurchaseLine(QWidget *over, PurchaseItem &line, const std::optional<Product> &product,
                      QHash<qint64, double> &newSalePrices);
