/*
 * Turns the invoice reader's rows into a ScannedPurchase without storing anything. A row linked to
 * the catalogue gives a line with the product's id; an unlinked one gives a line without id plus a
 * new product, and saveScannedProducts later joins the two by name.
 */
#include "ScannedPurchaseBuilding.h"

#include "data/RecordConventions.h"

namespace {

constexpr double kMarkupWithoutSuggestion = 1.3;

PurchaseItem lineOf(const ParsedInvoiceLine &row, std::optional<qint64> productId, const QString &name)
{
    PurchaseItem item;
    item.productId = productId;
    item.productName = name;
    item.costPrice = row.unitCost;
    item.quantity = row.quantity;
    item.subtotal = row.subtotal;
    return item;
}

Product newProductOf(const ParsedInvoiceLine &row, const QString &barcode, const QString &supplierName)
{
    Product product = initProduct();
    product.name = row.description;
    product.barcode = barcode;
    // Without a suggestion, a unit cost of 200 gives a price of 260.
    product.price = row.suggestedPrice ? *row.suggestedPrice : row.unitCost * kMarkupWithoutSuggestion;
    product.costPrice = row.unitCost;
    product.stock = 0; // the purchase adds what it brings
    product.vatRate = 21;
    product.unitOfMeasure = QStringLiteral("Unidad");
    product.isFractional = false;
    product.hasVariants = false;
    product.companyId = companyIdValue();
    product.supplierName = supplierName;
    return product;
}

} // namespace

ScannedPurchase buildScannedPurchase(const InvoiceReaderState &state, qint64 nowMs)
{
    ScannedPurchase purchase;
    purchase.receiptAttachmentPath = state.filePath().value_or(QString());
    // Copied first, so that a row's suggested price below replaces the state's price for the same
    // product.
    purchase.newSalePrices = state.newSalePrices();
    for (const InvoiceReaderRow &entry : state.rows()) {
        const ParsedInvoiceLine &row = *entry.line;
        // Written as negated comparisons so that NaN counts as missing. A row with cost 0 and
        // subtotal 500 is kept.
        if (!(row.unitCost > 0) && !(row.subtotal > 0))
            continue;
        if (row.product) {
            purchase.items.append(lineOf(row, row.product->id, row.product->name));
            const double suggested = row.suggestedPrice.value_or(0);
            if (suggested > 0 && suggested != row.product->price)
                purchase.newSalePrices.insert(row.product->id, suggested);
            continue;
        }
        // The size is read before this row's line is appended, so it is that line's index: after
        // two lines the code ends in "-2". This keeps codes with the same nowMs distinct.
        const QString barcode = QStringLiteral("AUTO-%1-%2").arg(nowMs).arg(purchase.items.size());
        purchase.newProducts.append(newProductOf(row, barcode, state.supplier().name));
        // The name must equal the one newProductOf sets, or saveScannedProducts would not find
        // this line.
        purchase.items.append(lineOf(row, std::nullopt, row.description));
    }
    const QString number = state.invoiceNumber().trimmed();
    if (!number.isEmpty())
        purchase.invoiceNumber = number;
    return purchase;
}
