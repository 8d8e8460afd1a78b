/*
 * Copies shipment data from the bridge into stored sales. applyShipmentsToSales checks the
 * permission before any request, fetches the list, then gives each shipment its own write
 * transaction through applyShipment, which finds the sale by the order reference. The ids of
 * changed sales are gathered and announced together after the loop.
 */
#include "MeliShipments.h"

#include "MeliBridge.h"
#include "MeliOrderSale.h"
#include "MeliPermission.h"

#include "cloud/CloudApiClient.h"
#include "data/SaleQueries.h"
#include "data/storage/Database.h"
#include "pos/sales/SaleRecords.h"
#include "pos/sales/SalesService.h"

namespace {

// Writes the shipment into the sale of its order: none without a sale, 0 when nothing
// changed, else the sale's id.
std::optional<qint64> applyShipment(WriteTxn &txn, qint64 orderNumber, const QJsonObject &shipment)
{
    std::optional<Sale> sale =
        filterSalesByMarketplaceOrderId(saleCollection(txn.database()).query(),
                                        meliOrderReference(orderNumber))
            .first();
    if (!sale)
        return std::nullopt;
    bool changed = false;
    // Assigns only on a difference and remembers it, so a shipment that brings nothing new leaves
    // the sale unwritten and its sync state as it was.
    const auto set = [&changed](auto &field, const auto &value) {
        if (field != value) {
            field = value;
            changed = true;
        }
    };
    set(sale->shippingProvider, std::optional<QString>(QStringLiteral("Mercado Libre")));
    const QString tracking =
        shipment.value(QStringLiteral("tracking_number")).toVariant().toString();
    // An empty tracking number keeps the one already stored.
    if (!tracking.isEmpty())
        set(sale->trackingNumber, std::optional<QString>(tracking));
    set(sale->shippingStatus, std::optional<QString>(meliShippingStatus(
                                  shipment.value(QStringLiteral("status")).toString())));
    // A missing, unreadable or zero cost reads as 0 and leaves the stored shipping cost alone.
    const double cost = bridgeAmount(shipment.value(QStringLiteral("shipping_cost"))).value_or(0);
    if (cost > 0 && sale->shippingCost.value_or(0) != cost)
        set(sale->shippingCost, std::optional<double>(cost));
    if (!changed)
        return qint64(0);
    // Marked unsynced with a new time before storing, so the change is recorded as not yet
    // synchronised.
    sale->isSynced = false;
    sale->lastUpdated = DateTime::now();
    storeSale(txn, *sale);
    return sale->id;
}

} // namespace

QString meliShippingStatus(const QString &shipmentStatus)
{
    if (shipmentStatus == QLatin1String("delivered"))
        return QStringLiteral("ENTREGADO");
    if (shipmentStatus == QLatin1String("shipped"))
        return QStringLiteral("DESPACHADO");
    if (shipmentStatus == QLatin1String("returned") || shipmentStatus == QLatin1String("cancelled"))
        return QStringLiteral("DEVUELTO");
    // Any other status, including "Shipped" with a capital or an empty text, counts as awaiting
    // dispatch.
    return QStringLiteral("PENDIENTE_DESPACHO");
}

QCoro::Task<MeliShipmentsResult> applyShipmentsToSales(Database &db, SalesService &sales)
{
    requireMarketplaceManage(sales);
    const CloudApiClient client = co_await openCloudApiClient();
    const QJsonObject reply = co_await fetchMeliShipments(client, true);
    requireBridgeSuccess(reply,
                         QStringLiteral("No se pudieron obtener los envíos de Mercado Libre."));
    MeliShipmentsResult result;
    QList<qint64> changed;
    for (const QJsonObject &shipment : bridgeList(reply, QStringLiteral("shipments"))) {
        const qint64 order =
            bridgeWholeNumber(shipment.value(QStringLiteral("meli_order_id"))).value_or(0);
        const qint64 number =
            bridgeWholeNumber(shipment.value(QStringLiteral("meli_shipment_id"))).value_or(0);
        // Both numbers must be at least 1; a missing or unreadable one became 0 above and is
        // counted without opening a transaction.
        if (order < 1 || number < 1) {
            ++result.noSale;
            continue;
        }
        const std::optional<qint64> saleId =
            db.write([&](WriteTxn &txn) { return applyShipment(txn, order, shipment); });
        // Three outcomes: no value means no sale was found, 0 means the sale was already up to
        // date and is counted nowhere, and another number is the id of the updated sale.
        if (!saleId)
            ++result.noSale;
        else if (*saleId != 0) {
            ++result.updated;
            changed.append(*saleId);
        }
    }
    if (!changed.isEmpty())
        Q_EMIT sales.salesChanged(changed);
    co_return result;
}
