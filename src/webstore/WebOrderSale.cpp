/*
 * Turns a builder order's JSON into the sale and stock decreases that SalesService stores. The
 * helpers at the top read loosely shaped fields, and createSaleFromWebOrder() checks each value
 * before using it. One pass over the items builds the lines and gathers the net, VAT and exempt
 * sums together with the quantity per known product. The sale's header is filled from these sums
 * afterwards, and the decreases come last. Nothing is written here: the database is only read, to
 * match items with local products.
 */
#include "WebOrderSale.h"

#include "data/Money.h"
#include "data/Product.h"
#include "data/ProductQueries.h"
#include "data/storage/SyncQueries.h"
#include "pos/sales/SaleAmounts.h"

#include <QHash>
#include <QJsonArray>

#include <cmath>

namespace {

QString valueText(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    // Seventeen digits write whole ids up to 2^53 exactly and without an exponent, so 1234 gives
    // "1234" and the reference built from it stays the same from run to run.
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 17);
    return QString();
}

// The number under the first of the keys that is present, else the fallback; none when it is
// not a number.
std::optional<double> numberOf(const QJsonObject &object, std::initializer_list<const char *> keys, double fallback)
{
    for (const char *key : keys) {
        const QJsonValue value = object.value(QLatin1String(key));
        // A null counts as missing and lets the next key try, while a text such as "12" ends the
        // search with none, which makes the order malformed.
        if (value.isUndefined() || value.isNull())
            continue;
        if (!value.isDouble())
            return std::nullopt;
        return value.toDouble();
    }
    return fallback;
}

bool isAmount(const std::optional<double> &value)
{
    return value && std::isfinite(*value) && *value >= 0;
}

QString textOf(const QJsonObject &object, std::initializer_list<const char *> keys, const QString &fallback)
{
    for (const char *key : keys) {
        const QString text = object.value(QLatin1String(key)).toString();
        if (!text.isEmpty())
            return text;
    }
    return fallback;
}

} // namespace

QString webOrderId(const QJsonObject &order)
{
    return valueText(order.value(QStringLiteral("id")));
}

QString webOrderReference(const QJsonObject &order)
{
    const QString id = webOrderId(order);
    return id.isEmpty() ? QString() : QStringLiteral("BUILDER:") + id;
}

std::variant<ImportedOrderRequest, QString> createSaleFromWebOrder(Database &db, const QJsonObject &order)
{
    const QString reference = webOrderReference(order);
    if (reference.isEmpty())
        return QStringLiteral("order without id");
    // A missing total or shipping cost counts as 0 and passes; only a value of the wrong kind,
    // negative or not finite is refused.
    const std::optional<double> total = numberOf(order, {"total"}, 0);
    const std::optional<double> shipping = numberOf(order, {"shipping_cost"}, 0);
    if (!isAmount(total) || !isAmount(shipping))
        return QStringLiteral("invalid total or shipping cost");

    ImportedOrderRequest request;
    Sale &sale = request.sale;
    sale = initSale();
    double net = 0;
    double vat = 0;
    double exempt = 0;
    QHash<qint64, double> quantities;
    QHash<qint64, QString> productSyncIds;
    QList<qint64> productOrder;
    const QJsonArray items = order.value(QStringLiteral("items")).toArray();
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QJsonObject item = items.at(i).toObject();
        const std::optional<double> quantity = numberOf(item, {"quantity"}, 1);
        const std::optional<double> price = numberOf(item, {"price", "unit_price"}, 0);
        if (!quantity || !std::isfinite(*quantity) || *quantity <= 0 || !isAmount(price))
            return QStringLiteral("invalid line");
        const QString localId = item.value(QStringLiteral("product_local_id")).toString();
        // An item without a local id skips the lookup; one whose id matches no product is handled
        // the same way, as a line with no productId and no stock decrease.
        const std::optional<Product> product =
            localId.isEmpty() ? std::nullopt : filterBySyncId(productCollection(db).query(), localId).first();
        SaleItem line = initSaleItem();
        line.productId = product ? std::optional(product->id) : std::nullopt;
        line.productName = product ? product->name : textOf(item, {"name", "title"}, QStringLiteral("Producto"));
        line.unitPrice = *price;
        line.quantity = *quantity;
        const double lineTotal = roundHalfAwayFromZero(*price * *quantity, 2);
        line.subtotal = lineTotal;
        // A product without a rate holds NaN, which would spread through every sum, so it falls
        // back to 21 as an unknown product does.
        const double rate = product && !std::isnan(product->vatRate) ? product->vatRate : 21.0;
        line.vatRate = rate;
        // The price includes VAT, so the net is divided out: 2 at 605 with 21 % give 1210, net
        // 1000 and VAT 210. Taking the VAT as the rounded difference makes both add up to the line
        // total. At rate 0 the whole line goes to the exempt sum.
        if (rate > 0 && lineTotal > 0) {
            const double lineNet = roundHalfAwayFromZero(lineTotal / (1 + rate / 100), 2);
            line.netAmount = lineNet;
            line.vatAmount = roundHalfAwayFromZero(lineTotal - lineNet, 2);
            net += lineNet;
            vat += *line.vatAmount;
        } else {
            line.netAmount = 0.0;
            line.vatAmount = 0.0;
            exempt += lineTotal;
        }
        // The position tells apart two lines of the same product.
        line.syncId = importedOrderLineSyncId(reference, i);
        sale.items << line;
        if (product) {
            // The hash has no order of its own, so the list keeps the products as first met. Lines
            // of 2 and 3 of one product end as a single decrease of 5.
            if (!quantities.contains(product->id))
                productOrder << product->id;
            quantities[product->id] += *quantity;
            productSyncIds.insert(product->id, product->syncId.value_or(QString::number(product->id)));
        }
    }

    sale.marketplaceOrderId = reference;
    const std::optional<DateTime> created = DateTime::parseIso(order.value(QStringLiteral("created_at")).toString());
    // A missing or unreadable date becomes the time of the import.
    sale.date = created.value_or(DateTime::now());
    sale.total = *total;
    const QString customer = order.value(QStringLiteral("customer_name")).toString();
    sale.clientName = customer.isEmpty() ? std::nullopt : std::optional(customer);
    sale.paymentMethod = QStringLiteral("Tienda web");
    sale.invoiceLetter = QStringLiteral("X");
    sale.isFiscal = false;
    if (*shipping > 0) {
        sale.shippingCost = *shipping;
        sale.shippingProvider = QStringLiteral("Tienda web");
    }
    sale.netAmount = roundHalfAwayFromZero(net, 2);
    sale.vatAmount = roundHalfAwayFromZero(vat, 2);
    sale.exemptAmount = roundHalfAwayFromZero(exempt, 2);
    // Needs the total, the shipping cost and the three rounded amounts already set on the sale.
    balanceSaleAmounts(sale);
    sale.syncId = importedOrderSaleSyncId(reference);
    sale.isSynced = false;
    sale.lastUpdated = DateTime::now();

    for (const qint64 id : std::as_const(productOrder))
        request.decreases << ImportedOrderRequest::Decrease{
            id, quantities.value(id),
            importedOrderMovementSyncId(reference, productSyncIds.value(id))};
    request.movementReason = QStringLiteral("Venta tienda web");
    request.changeReason = QStringLiteral("venta tienda web");
    return request;
}
