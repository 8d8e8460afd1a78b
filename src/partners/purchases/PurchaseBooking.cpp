/*
 * Books a purchase step by step inside the caller's transaction. bookPurchase checks the lines,
 * then takes each one through productOfLine, raiseStock and recordStockMovement, and at the end
 * stores the order and, on current account, the supplier's new balance. One NameLookup serves the
 * whole purchase, so a product created for one line is found by the later lines of the same name.
 * Refusals are thrown as MessageError, also halfway through the lines, and undoing what was
 * written is left to the transaction.
 */
#include "PurchaseBooking.h"

#include "data/MessageError.h"
#include "data/NewSyncId.h"
#include "data/ProductQueries.h"
#include "data/ProductStock.h"
#include "data/PurchaseOrderQueries.h"
#include "data/StockMovementRecording.h"
#include "data/SupplierQueries.h"

#include <QHash>
#include <QSet>

#include <cmath>

namespace {

// The first live product of each name that the lines bring, lower-cased. The names are read
// once, when a line first needs one; only those as long as a wanted name are compared.
class NameLookup
{
public:
    // The names are trimmed here and in productOfLine alike, so that find() is asked for the same
    // keys. The lengths are taken before lower-casing, as load() measures the stored names.
    NameLookup(Database &db, const QList<PurchaseItem> &lines) : m_db(db)
    {
        for (const PurchaseItem &line : lines) {
            const QString name = line.productName.value_or(QString()).trimmed();
            if (!name.isEmpty()) {
                m_wanted.insert(name.toLower());
                m_lengths.insert(name.size());
            }
        }
    }

    std::optional<qint64> find(const QString &name)
    {
        load();
        const auto it = m_ids.constFind(name.toLower());
        return it == m_ids.constEnd() ? std::nullopt : std::optional<qint64>(*it);
    }
    void add(const Product &product)
    {
        // load() keeps a key that is already there, so a product added before it would hide the
        // stored one of the same name.
        load();
        m_ids.insert(product.name.toLower(), product.id);
    }

private:
    void load()
    {
        if (m_loaded)
            return;
        m_loaded = true;
        for (const auto &[id, name] : liveProductNames(m_db)) {
            if (!m_lengths.contains(name.size()))
                continue;
            const QString key = name.toLower();
            // The first product listed keeps the name: when ids 4 and 9 share it and 4 comes
            // first, find() gives 4.
            if (m_wanted.contains(key) && !m_ids.contains(key))
                m_ids.insert(key, id);
        }
    }

    Database &m_db;
    QSet<QString> m_wanted;
    QSet<qsizetype> m_lengths;
    QHash<QString, qint64> m_ids;
    bool m_loaded = false;
};

Product newPurchasedProduct(const QString &name, const PurchaseItem &line, qsizetype position,
                            const PurchaseRequest &request)
{
    // Dereferenced without a test: bookPurchase has already refused lines without a cost.
    const double cost = *line.costPrice;
    Product product = initProduct();
    product.name = name;
    // The position tells apart products created in the same millisecond; the third line's code
    // ends in "-2".
    product.barcode = QStringLiteral("AUTO-%1-%2")
                          .arg(DateTime::now().toLocalQDateTime().toMSecsSinceEpoch())
                          .arg(position);
    product.costPrice = cost;
    // The line may carry an id that found no product; a sale price given under that id still
    // applies. Otherwise the price is the cost plus 30%: a cost of 100 gives 130.
    const auto price = line.productId ? request.newSalePrices.constFind(*line.productId)
                                      : request.newSalePrices.constEnd();
    product.price = price != request.newSalePrices.constEnd() ? *price : cost * 1.3;
    // Starts at 0 because raiseStock adds the line's quantity afterwards; setting it here would
    // count it twice.
    product.stock = 0;
    product.companyId = QStringLiteral("1");
    product.supplierName = request.supplier.name;
    product.syncId = newSyncId();
    return product;
}

// The product that receives the line: by id, else by name, else created (and stored, so
// that it has its id). Nothing for a line without product and without a name.
std::optional<Product> productOfLine(WriteTxn &txn, PurchaseItem &line, qsizetype position,
                                     const PurchaseRequest &request, NameLookup &names)
{
    const Collection<Product> products = productCollection(txn.database());
    // An id below 1, or one that finds nothing, falls through to the search by name. A deleted
    // product throws instead, so that the line does not end up on another product of that name.
    if (line.productId && *line.productId >= 1) {
        if (std::optional<Product> product = products.get(*line.productId)) {
            if (product->isDeleted)
                throw MessageError(
                    QStringLiteral("El producto \"") + product->name
                    + QStringLiteral("\" fue eliminado del catálogo: quitá la línea."));
            return product;
        }
    }
    const QString name = line.productName.value_or(QString()).trimmed();
    if (name.isEmpty())
        return std::nullopt;
    if (const std::optional<qint64> id = names.find(name)) {
        line.productId = *id;
        return products.get(*id);
    }
    Product product = newPurchasedProduct(name, line, position, request);
    // Stored before the two steps below, which both need its id. Once it is in the lookup, a
    // second line with the same new name raises this product instead of creating another.
    products.put(txn, product);
    names.add(product);
    line.productId = product.id;
    return product;
}

// Adds the quantity to the product's stock, or to the line's variant for a product sold
// through variants (the product's stock then their sum). Returns the variant's sku.
std::optional<QString> raiseStock(Product &product, const PurchaseItem &line, double quantity)
{
    // A product marked as having variants but with none listed is handled as a plain one.
    if (!product.hasVariants || !product.variants || product.variants->isEmpty()) {
        // A stock that is not a number counts as 0, since NaN plus the quantity would stay NaN.
        product.stock = (std::isnan(product.stock) ? 0 : product.stock) + quantity;
        return std::nullopt;
    }
    for (ProductVariant &variant : *product.variants) {
        // A line without a sku matches no variant and ends in the exception below, so the quantity
        // is not put on an arbitrary variant.
        if (line.variantSku && variant.sku == *line.variantSku) {
            variant.stock = (std::isnan(variant.stock) ? 0 : variant.stock) + quantity;
            product.stock = effectiveStock(product);
            return variant.sku;
        }
    }
    throw MessageError(QStringLiteral("Elegí la variante de \"") + product.name
                       + QStringLiteral("\"."));
}

bool aboveZero(std::optional<double> value)
{
    // NaN already fails the comparison, but infinity would pass it, hence isfinite.
    return value && std::isfinite(*value) && *value > 0;
}

} // namespace

std::optional<QString> purchaseLineRefusal(const PurchaseItem &line)
{
    const QString name = line.productName.value_or(QString()).trimmed();
    const QString of = name.isEmpty() ? QString()
                                      : QStringLiteral(" de \"") + name + QLatin1Char('"');
    // The quantity is tested first, so a line with both figures wrong reports its quantity.
    if (!aboveZero(line.quantity))
        return QStringLiteral("La cantidad") + of + QStringLiteral(" debe ser mayor que 0.");
    if (!aboveZero(line.costPrice))
        return QStringLiteral("El costo") + of + QStringLiteral(" debe ser mayor que 0.");
    return std::nullopt;
}

QList<qint64> bookPurchase(WriteTxn &txn, PurchaseRequest &request)
{
    // The whole list is checked before the first write. The loop below and newPurchasedProduct
    // dereference quantity and cost relying on this.
    for (const PurchaseItem &line : std::as_const(request.lines))
        if (const std::optional<QString> refusal = purchaseLineRefusal(line))
            throw MessageError(*refusal);
    Database &db = txn.database();
    NameLookup names(db, request.lines);
    const QString reason =
        QStringLiteral("Compra a Proveedor: ") + request.supplier.name + QStringLiteral(" (Comp: ")
        + request.invoiceNumber.value_or(QStringLiteral("S/N")) + QLatin1Char(')');
    QList<qint64> written;
    for (qsizetype i = 0; i < request.lines.size(); ++i) {
        PurchaseItem &line = request.lines[i];
        std::optional<Product> product = productOfLine(txn, line, i, request, names);
        // A line without product or name moves no stock, yet it stays in request.lines and so is
        // stored with the order.
        if (!product)
            continue;
        // Each id is returned once, in the order of its first line: lines for products 5, 8 and 5
        // give 5, 8.
        if (!written.contains(product->id))
            written.append(product->id);
        const double quantity = *line.quantity;
        const std::optional<QString> sku = raiseStock(*product, line, quantity);
        product->costPrice = *line.costPrice;
        // Looked up by the final product id, so a price given for a product that the line found by
        // name applies too.
        if (const auto price = request.newSalePrices.constFind(product->id);
            price != request.newSalePrices.constEnd())
            product->price = *price;
        product->supplierName = request.supplier.name;
        StockMovementOrigin origin;
        origin.variantSku = sku;
        recordStockMovement(txn, quantity, reason, *product, origin);
    }

    PurchaseOrder order;
    order.date = DateTime::now();
    order.supplierId = request.supplier.id;
    order.supplierName = request.supplier.name;
    order.invoiceNumber = request.invoiceNumber;
    order.paymentMethod = request.paymentMethod;
    order.dueDate = request.dueDate;
    order.receiptAttachmentPath = request.receiptAttachmentPath;
    order.total = request.total;
    // Copied after the loop, because productOfLine writes the ids of products found by name or
    // created into these lines.
    order.items = request.lines;
    purchaseOrderCollection(db).put(txn, order);

    if (request.paymentMethod == kCurrentAccount) {
        // The supplier is read again by id, so the total is added to the stored balance and not to
        // the copy in the request: 1000 stored and a total of 500 give 1500. If the id finds no
        // supplier, the order is kept and no balance changes.
        if (std::optional<Supplier> supplier = supplierCollection(db).get(request.supplier.id)) {
            supplier->balance = (std::isnan(supplier->balance) ? 0 : supplier->balance)
                                + request.total;
            supplier->isSynced = false;
            supplier->lastUpdated = DateTime::now();
            supplierCollection(db).put(txn, *supplier);
        }
    }
    return written;
}
