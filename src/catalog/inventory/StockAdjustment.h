#pragma once

#include "app/Outcome.h"

#include <QString>
#include <QStringList>

#include <optional>

class ProductRepository;
struct Product;

// What the stock adjustment dialog holds while it is open: "Baja" takes stock out, "Alta"
// brings it in; the reason becomes the movement's description (reports count those beginning
// with "Merma:" as shrinkage). variantSku names the variant adjusted of a product sold through
// variants, empty for any other product.
struct StockAdjustmentForm
{
    QString kind = QStringLiteral("Baja");
    QString reason = QStringLiteral("Merma: Rotura / Dañado");
    QString quantityText = QStringLiteral("1");
    QString variantSku;
};

// The fixed reasons of "Baja" or "Alta", in the order offered.
QStringList stockAdjustmentReasons(const QString &kind);
// Sets the kind, and the reason to the kind's first one when it is not among the kind's reasons.
void setAdjustmentKind(StockAdjustmentForm &form, const QString &kind);
// The form of a product: its first variant chosen when it is sold through variants.
StockAdjustmentForm stockAdjustmentFormFor(const Product &product);
// The stock shown as "Stock actual": the chosen variant's, else the product's own.
double adjustedStock(const Product &product, const QString &variantSku);
// The typed quantity (decimal comma or point) with the kind's sign; nothing when it is not
// a number above 0.
std::optional<double> signedAdjustmentQuantity(const StockAdjustmentForm &form);

// "Asentar Movimiento": nothing when the quantity is not above 0 (the dialog stays, silent);
// else the adjustment's outcome with its text: the success message, or why nothing changed
// (the product is gone, the user lacks the right, the write failed).
std::optional<Outcome> confirmStockAdjustment(ProductRepository &products, qint64 productId,
                                              const StockAdjustmentForm &form);
