/*
 * Builds the text rows of the reorder alerts from a product list. The same reorder rules decide
 * whether a product gets a row and which of its variants are named in it, so the two agree.
 */
#include "StockAlerts.h"

#include "InventoryFilter.h"
#include "ReorderRules.h"

#include "data/Money.h"
#include "data/Product.h"
#include "data/ProductStock.h"

QList<StockAlertRow> stockAlertRows(const QList<Product> &products)
{
    QList<StockAlertRow> rows;
    for (const Product &product : products) {
        if (product.isDeleted || !needsReorder(product))
            continue;
        StockAlertRow row;
        row.productId = product.id;
        row.title = product.name;
        row.variantBadge = variantBadgeCount(product);
        const QString supplier = product.supplierName.value_or(QString());
        row.subtitle = QStringLiteral("SKU: ") + product.barcode + QStringLiteral(" | Proveedor: ")
                       + (supplier.isEmpty() ? QStringLiteral("No asignado") : supplier);
        // The list can stay empty for a product with variants, when only their total is at or
        // under the product's minimum. The three-text arg() fills its markers in one pass, so a %2
        // inside a variant's name stays as typed. The final 0 is not reached, because a low
        // variant has a minimum of its own or the product's.
        if (product.hasVariants && product.variants)
            for (const ProductVariant &variant : *product.variants)
                if (variantNeedsReorder(variant, product))
                    row.lowVariants << QStringLiteral("%1: %2 u. (mín %3)")
                                           .arg(variant.name, shortestDecimalText(variant.stock),
                                                shortestDecimalText(variant.minStock.value_or(
                                                    product.minStock.value_or(0))));
        row.stock = QStringLiteral("Stock: ") + shortestDecimalText(effectiveStock(product));
        if (product.minStock)
            row.minimum = QStringLiteral("Mínimo: ") + shortestDecimalText(*product.minStock);
        rows.append(row);
    }
    return rows;
}

QString stockAlertBanner(qsizetype count)
{
    return QStringLiteral("Tenés %1 productos que necesitan reposición urgente.").arg(count);
}
