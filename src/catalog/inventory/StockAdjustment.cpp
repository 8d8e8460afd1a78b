/*
 * Holds the rules behind the stock adjustment dialog: it fills the form, keeps the reason in step
 * with the kind, and turns the typed text into one signed quantity for the repository. The sign is
 * decided in a single place, which the confirmation reuses, so the movement and the success
 * message carry the same number. The form is plain data; stock changes only on confirmation.
 */
#include "StockAdjustment.h"

#include "catalog/ProductRepository.h"

#include "app/TypedNumber.h"
#include "data/MessageError.h"
#include "data/Money.h"
#include "data/Product.h"

namespace {

// Must match the form's default kind; any other text is handled as stock coming in.
const QString kOut = QStringLiteral("Baja");

QString failureText(const QString &why)
{
    return QStringLiteral("No se pudo ajustar el stock: ") + why;
}

} // namespace

QStringList stockAdjustmentReasons(const QString &kind)
{
    if (kind == kOut)
        return {QStringLiteral("Merma: Rotura / Dañado"), QStringLiteral("Merma: Vencimiento"),
                QStringLiteral("Merma: Pérdida / Robo"), QStringLiteral("Merma: Consumo Interno"),
                QStringLiteral("Ajuste por Conteo Físico (Faltante)")};
    return {QStringLiteral("Ajuste por Conteo Físico (Sobrante)"),
            QStringLiteral("Devolución de Cliente sin comprobante"),
            QStringLiteral("Corrección de Inventario")};
}

void setAdjustmentKind(StockAdjustmentForm &form, const QString &kind)
{
    form.kind = kind;
    const QStringList reasons = stockAdjustmentReasons(kind);
    // A reason that is also valid for the new kind is kept. Both lists of reasons are non-empty,
    // so first() has an entry to return.
    if (!reasons.contains(form.reason))
        form.reason = reasons.first();
}

StockAdjustmentForm stockAdjustmentFormFor(const Product &product)
{
    StockAdjustmentForm form;
    if (product.hasVariants && product.variants && !product.variants->isEmpty())
        form.variantSku = product.variants->first().sku;
    return form;
}

double adjustedStock(const Product &product, const QString &variantSku)
{
    // An SKU that matches no variant falls through to the product's own stock.
    if (!variantSku.isEmpty() && product.variants)
        for (const ProductVariant &variant : *product.variants)
            if (variant.sku == variantSku)
                return variant.stock;
    return product.stock;
}

std::optional<double> signedAdjustmentQuantity(const StockAdjustmentForm &form)
{
    const std::optional<double> quantity = parseTypedNumber(form.quantityText);
    // The negated comparison refuses NaN along with 0 and negatives. With "Baja", a typed 2,5
    // becomes -2.5.
    if (!quantity || !(*quantity > 0))
        return std::nullopt;
    return form.kind == kOut ? -*quantity : *quantity;
}

std::optional<Outcome> confirmStockAdjustment(ProductRepository &products, qint64 productId,
                                              const StockAdjustmentForm &form)
{
    const std::optional<double> quantity = signedAdjustmentQuantity(form);
    if (!quantity)
        return std::nullopt;
    try {
        // A false result is reported as a missing product; other failures arrive as exceptions and
        // become failure texts below.
        if (!products.adjustProductStock(productId, form.reason, *quantity, form.variantSku))
            return Outcome::failure(failureText(QStringLiteral("el producto ya no existe.")));
    } catch (const MessageError &error) { // also a DatabaseError of the write
        return Outcome::failure(failureText(error.message()));
    }
    return Outcome::success(QStringLiteral("¡Stock ajustado! Movimiento asentado: ") + form.reason
                            + QStringLiteral(" (") + shortestDecimalText(*quantity)
                            + QStringLiteral(")"));
}
