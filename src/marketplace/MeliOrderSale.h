#pragma once

#include "data/Product.h"
#include "pos/sales/ImportedOrder.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// How one Mercado Libre order of the bridge becomes an X sale.

// The order number from "meli_order_id" (a JSON integer or its text, kept exact); 0 when it
// is neither.
qint64 meliOrderNumber(const QJsonObject &order);
// "ML:" and the order number: the sale's marketplaceOrderId and the root of its syncIds.
QString meliOrderReference(qint64 orderNumber);
// Whether the order's "status" is "cancelled" in any letter case.
bool isCancelledMeliOrder(const QJsonObject &order);
// Whether the bridge has the order as reported already ("processed" true or 1).
bool isProcessedMeliOrder(const QJsonObject &order);

// Publication id → local product syncId from the items map's "items"; entries with an empty
// id are left out, a later one for the same publication wins.
QHash<QString, QString> meliItemsMap(const QList<QJsonObject> &items);

// The text of an order whose items or amounts cannot make a sale.
QString invalidMeliAmountsText();

// The order's sale, as completeSale's imported-order request: "Mercado Pago", "Mercado Libre",
// receipt "X", the commission and shipping when above 0, lines matched to local products through
// the items map (else named by their title at 21 %), net and VAT per line, the residue balanced
// into the exempt amount; each linked product loses its summed units ("Venta Mercado Libre").
// The sale's, lines' and movements' syncIds derive from the order reference and the products'
// syncIds. An undecodable "items_json" gives a sale without lines. Throws
// MessageError(invalidMeliAmountsText()) for a quantity that is not a finite number above 0, or a
// price or amount that is negative or not finite.
ImportedOrderRequest buildMeliOrderSale(
    const QJsonObject &order, const QHash<QString, QString> &itemsMap,
    const std::function<std::optional<Product>(const QString &syncId)> &productBySyncId);
