/*
 * Fills a purchase draft and turns it into the request that bookPurchase takes. Lines enter
 * through addPurchaseLine or, from a scanned invoice, through mergeScannedPurchase.
 * saveScannedProducts has to run before that merge for the ids of new products to reach the draft,
 * since the merge copies the scanned lines.
 */
#include "PurchaseDraft.h"

#include "catalog/ProductRepository.h"
#include "data/Money.h"

#include <cmath>

void addPurchaseLine(PurchaseDraft &draft, const Product &product,
                     const std::optional<QString> &variantSku)
{
    for (PurchaseItem &line : draft.lines) {
        // The variant is part of the match, so two variants of one product keep separate lines.
        if (line.productId == product.id && line.variantSku == variantSku) {
            line.quantity = line.quantity.value_or(0) + 1;
            // Recomputed from the cost, replacing any subtotal the line had: 2 units at 50 become
            // 3 with a subtotal of 150.
            line.subtotal = *line.quantity * line.costPrice.value_or(0);
            return;
        }
    }
    PurchaseItem line;
    line.productId = product.id;
    line.productName = product.name;
    line.costPrice = product.costPrice.value_or(0);
    line.quantity = 1;
    line.subtotal = *line.costPrice;
    line.variantSku = variantSku;
    draft.lines.append(line);
}

double purchaseTotal(const PurchaseDraft &draft)
{
    double total = 0;
    for (const PurchaseItem &line : draft.lines)
        total += line.subtotal.value_or(0);
    return total;
}

PurchaseRequest purchaseRequest(const PurchaseDraft &draft, const Supplier &supplier)
{
    PurchaseRequest request;
    request.supplier = supplier;
    request.lines = draft.lines;
    request.total = purchaseTotal(draft);
    request.paymentMethod = draft.paymentMethod;
    const QString invoice = draft.invoiceNumber.trimmed();
    if (!invoice.isEmpty())
        request.invoiceNumber = invoice;
    if (draft.paymentMethod == kCurrentAccount)
        request.dueDate = draft.dueDate;
    request.receiptAttachmentPath = draft.receiptAttachmentPath;
    request.newSalePrices = draft.newSalePrices;
    return request;
}

void saveScannedProducts(ProductRepository &products, ScannedPurchase &scanned)
{
    // Works on a copy: if saveProducts throws, `scanned` is still untouched.
    QList<Product> created = scanned.newProducts;
    products.saveProducts(created);
    for (const Product &product : created) {
        for (PurchaseItem &line : scanned.items) {
            // Only a line without an id is taken, and one per product. With two new products of
            // the same name, the first takes the first line and the second the next.
            if (line.productName == product.name && line.productId.value_or(0) == 0) {
                line.productId = product.id;
                break;
            }
        }
    }
    scanned.newProducts = created;
}

void mergeScannedPurchase(PurchaseDraft &draft, const ScannedPurchase &scanned)
{
    if (scanned.invoiceNumber && !scanned.invoiceNumber->trimmed().isEmpty())
        draft.invoiceNumber = *scanned.invoiceNumber;
    draft.receiptAttachmentPath = scanned.receiptAttachmentPath;
    for (const PurchaseItem &item : scanned.items) {
        PurchaseItem *same = nullptr;
        for (PurchaseItem &line : draft.lines) {
            // An absent id or name is ruled out first, because two empty optionals compare equal
            // and would match unrelated lines.
            if ((item.productId && line.productId == item.productId)
                || (item.productName && line.productName == item.productName)) {
                same = &line;
                break;
            }
        }
        if (!same) {
            draft.lines.append(item);
            continue;
        }
        // The figures are replaced, not added: 3 in the draft and 5 scanned give 5, so merging the
        // same invoice twice does not double it.
        same->quantity = item.quantity;
        same->costPrice = item.costPrice;
        same->subtotal = item.subtotal;
    }
    for (auto it = scanned.newSalePrices.constBegin(); it != scanned.newSalePrices.constEnd(); ++it)
        draft.newSalePrices.insert(it.key(), it.value());
}

QString purchaseQuantityText(double quantity)
{
    // The bound keeps the conversion to qint64 within range; larger values go to
    // shortestDecimalText.
    if (std::isfinite(quantity) && quantity == std::trunc(quantity) && std::abs(quantity) < 1e15)
        return QString::number(qint64(quantity));
    return shortestDecimalText(quantity);
}
