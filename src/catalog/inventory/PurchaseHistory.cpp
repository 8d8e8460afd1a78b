/*
 * Finds the purchase orders that contain a product and turns one order into the text of a card.
 * Both steps match lines through the same product id test, so an order returned by the list gives
 * its card a matching line. The orders come from the database, while the card is built from its
 * arguments alone.
 */
#include "PurchaseHistory.h"

#include "catalog/CatalogRights.h"

#include "app/PermissionSet.h"

#include "app/TextFormat.h"
#include "data/Money.h"
#include "data/PurchaseOrderQueries.h"

namespace {

bool holds(const PurchaseItem &item, qint64 productId)
{
    return item.productId == productId;
}

} // namespace

QList<PurchaseOrder> purchasesOfProduct(Database &db, qint64 productId)
{
    QList<PurchaseOrder> result;
    // The orders are sorted before they are filtered, so appending keeps them newest first; each
    // match is moved out of the temporary list.
    for (PurchaseOrder &order : sortPurchasesByDateDesc(purchaseOrderCollection(db).query()).all())
        if (std::any_of(order.items.cbegin(), order.items.cend(),
                        [productId](const PurchaseItem &item) { return holds(item, productId); }))
            result.append(std::move(order));
    return result;
}

PurchaseHistoryCard purchaseHistoryCard(const PurchaseOrder &order, qint64 productId,
                                        const PermissionSet &permissions)
{
    const auto found = std::find_if(order.items.cbegin(), order.items.cend(),
                                    [productId](const PurchaseItem &item) { return holds(item, productId); });
    // Only the first matching line counts: lines of 3 and 2 units show 3. An order without lines
    // falls back to a default item, since first() needs a non-empty list.
    const PurchaseItem line = found != order.items.cend() ? *found
                              : order.items.isEmpty() ? PurchaseItem() : order.items.first();
    const QString invoice = order.invoiceNumber.value_or(QString());
    QString subtitle = QStringLiteral("Fecha: ") + dateTimeText(order.date) + QStringLiteral("\nComprobante: ")
                       + (invoice.isEmpty() ? QStringLiteral("S/N") : invoice) + QStringLiteral(" • Ingresaron: ")
                       + quantityText(line.quantity.value_or(0)) + QStringLiteral(" un.");
    if (line.variantSku && !line.variantSku->isEmpty())
        subtitle += QStringLiteral(" • Variante: ") + *line.variantSku;
    // Returns before any cost is added to the text, and leaves the amount empty.
    if (!permissions.hasPermission(kInventoryCost))
        return {QStringLiteral("Proveedor: ") + order.supplierName, subtitle, QString()};
    subtitle += QStringLiteral(" • Costo: $") + shortestDecimalText(line.costPrice.value_or(0));
    return {QStringLiteral("Proveedor: ") + order.supplierName, subtitle,
            QStringLiteral("$") + formatFixed(line.subtotal.value_or(0), 2)};
}
