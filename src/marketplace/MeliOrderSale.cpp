/*
 * Turns one bridge order, given as JSON, into the request that stores its sale. buildMeliOrderSale
 * derives the order reference first, because the syncIds of the sale, its lines and its stock
 * movements are built from it, then reads the order's amounts and works through the lines, summing
 * net, VAT and exempt parts for the totals. Products are looked up through a callback, so the code
 * holds no database handle of its own. A missing amount gets a default, while a present but
 * unacceptable one throws before any request is returned.
 */
#include "MeliOrderSale.h"

#include "MeliBridge.h"

#include "data/Money.h"
#include "pos/sales/SaleAmounts.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>

namespace {

double round2(double value)
{
    return roundHalfAwayFromZero(value, 2);
}

// The number under the key, or the default when missing; throws when it is not a finite
// number the rule accepts.
double orderNumberField(const QJsonObject &object, const QString &key, double missing,
                        bool mustBePositive)
{
    // The default goes back unchecked, so it may lie outside the accepted range. The order's total
    // relies on this: its default of -1 can only mean "missing", since a negative number in the
    // JSON throws.
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull())
        return missing;
    const std::optional<double> number = bridgeAmount(value);
    if (!number || !std::isfinite(*number) || *number < 0 || (mustBePositive && *number <= 0))
        throw MessageError(invalidMeliAmountsText());
    return *number;
}

QList<QJsonObject> orderItems(const QJsonObject &order)
{
    // "items_json" is a string holding a JSON array, so it is parsed a second time here. Text that
    // is no array gives an empty list, and an entry that is no object becomes an empty object,
    // which later makes a line of quantity 1 at price 0.
    const QByteArray text = order.value(QStringLiteral("items_json")).toString().toUtf8();
    const QJsonDocument document = QJsonDocument::fromJson(text);
    QList<QJsonObject> items;
    for (const QJsonValue &item : document.array())
        items.append(item.toObject());
    return items;
}

DateTime orderDate(const QJsonObject &order)
{
    QString text = order.value(QStringLiteral("order_date")).toString().trimmed();
    // The ISO parser expects a "T" between date and time, so "2024-05-01 10:30:00" is read as
    // "2024-05-01T10:30:00". A date that is missing or cannot be parsed becomes the current time.
    text.replace(QLatin1Char(' '), QLatin1Char('T'));
    const QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
    return parsed.isValid() ? DateTime::fromQDateTime(parsed) : DateTime::now();
}

} // namespace

qint64 meliOrderNumber(const QJsonObject &order)
{
    return bridgeWholeNumber(order.value(QStringLiteral("meli_order_id"))).value_or(0);
}

QString meliOrderReference(qint64 orderNumber)
{
    return QStringLiteral("ML:") + QString::number(orderNumber);
}

bool isCancelledMeliOrder(const QJsonObject &order)
{
    return order.value(QStringLiteral("status")).toString().toLower() == QLatin1String("cancelled");
}

bool isProcessedMeliOrder(const QJsonObject &order)
{
    const QJsonValue processed = order.value(QStringLiteral("processed"));
    // A number must be exactly 1 and a boolean must be true; the text "1" does not count as
    // processed.
    return processed == QJsonValue(true) || (processed.isDouble() && processed.toDouble() == 1);
}

QHash<QString, QString> meliItemsMap(const QList<QJsonObject> &items)
{
    QHash<QString, QString> map;
    for (const QJsonObject &item : items) {
        const QString itemId = item.value(QStringLiteral("ml_item_id")).toString();
        const QString syncId = item.value(QStringLiteral("product_sync_id")).toString();
        // Leaving empty ids out lets a lookup with an empty item id find nothing, so such a line
        // stays unlinked.
        if (!itemId.isEmpty() && !syncId.isEmpty())
            map.insert(itemId, syncId);
    }
    return map;
}

QString invalidMeliAmountsText()
{
    return QStringLiteral("La orden tiene cantidades o importes inválidos.");
}

ImportedOrderRequest buildMeliOrderSale(
    const QJsonObject &order, const QHash<QString, QString> &itemsMap,
    const std::function<std::optional<Product>(const QString &syncId)> &productBySyncId)
{
    const QString reference = meliOrderReference(meliOrderNumber(order));
    const double total = orderNumberField(order, QStringLiteral("total_amount"), -1, false);
    const double fees = orderNumberField(order, QStringLiteral("fees_amount"), 0, false);
    const double shipping = orderNumberField(order, QStringLiteral("shipping_amount"), 0, false);

    ImportedOrderRequest result;
    result.movementReason = QStringLiteral("Venta Mercado Libre");
    result.changeReason = QStringLiteral("venta meli");
    Sale &sale = result.sale;
    sale = initSale();
    sale.syncId = importedOrderSaleSyncId(reference);
    sale.marketplaceOrderId = reference;
    sale.date = orderDate(order);
    sale.paymentMethod = QStringLiteral("Mercado Pago");
    sale.shippingProvider = QStringLiteral("Mercado Libre");
    sale.invoiceLetter = QStringLiteral("X");
    // The fallback to "nickname" applies when "buyer_nickname" is not a string; an empty string
    // there is kept, and the client name from initSale then stays.
    const QString buyer = order.value(QStringLiteral("buyer_nickname"))
                              .toString(order.value(QStringLiteral("nickname")).toString());
    if (!buyer.isEmpty())
        sale.clientName = buyer;
    if (fees > 0)
        sale.marketplaceCommission = fees;
    if (shipping > 0)
        sale.shippingCost = shipping;

    double net = 0, vat = 0, exempt = 0;
    qsizetype lineIndex = 0;
    for (const QJsonObject &item : orderItems(order)) {
        const double quantity = orderNumberField(item, QStringLiteral("quantity"), 1, true);
        const double unitPrice = orderNumberField(item, QStringLiteral("unit_price"), 0, false);
        const QString syncId = itemsMap.value(item.value(QStringLiteral("item_id")).toString());
        // A publication missing from the map and a mapped product that is not found end the same
        // way: the line takes the order's title and 21 %, and no stock is decreased.
        const std::optional<Product> product = syncId.isEmpty() ? std::nullopt
                                                                : productBySyncId(syncId);

        SaleItem line = initSaleItem();
        // The index is the line's position in the order, so the same items in the same order give
        // the same line syncIds again.
        line.syncId = importedOrderLineSyncId(reference, lineIndex++);
        line.unitPrice = unitPrice;
        line.quantity = quantity;
        line.subtotal = round2(unitPrice * quantity);
        line.vatRate = product ? product->vatRate : 21.0;
        line.productName = product ? product->name
                                   : item.value(QStringLiteral("title"))
                                         .toString(QStringLiteral("Ítem de Mercado Libre"));
        // Subtotals include VAT. For 3 units at 333.33 and 21 %, the subtotal is 999.99, the net
        // 826.44 and the VAT 173.55; taking VAT as the difference keeps net plus VAT equal to the
        // subtotal after rounding. A line with a zero rate counts wholly as exempt.
        if (*line.vatRate > 0 && *line.subtotal > 0) {
            line.netAmount = round2(*line.subtotal / (1 + *line.vatRate / 100));
            line.vatAmount = round2(*line.subtotal - *line.netAmount);
            net += *line.netAmount;
            vat += *line.vatAmount;
        } else {
            line.netAmount = 0.0;
            line.vatAmount = 0.0;
            exempt += *line.subtotal;
        }
        if (product) {
            line.productId = product->id;
            // One entry per product: lines of 2 and 3 units of the same product become a single
            // decrease of 5, with one movement syncId.
            auto sold =
                std::find_if(result.decreases.begin(), result.decreases.end(),
                             [&](const auto &entry) { return entry.productId == product->id; });
            if (sold == result.decreases.end())
                result.decreases.append(
                    {product->id, quantity, importedOrderMovementSyncId(reference, syncId)});
            else
                sold->quantity += quantity;
        }
        sale.items.append(line);
    }
    sale.total = total < 0 ? net + vat + exempt : total; // -1: no "total_amount"
    sale.netAmount = round2(net);
    sale.vatAmount = round2(vat);
    sale.exemptAmount = round2(exempt);
    // Runs last because it needs the total and the three rounded sums in place.
    balanceSaleAmounts(sale);
    return result;
}
