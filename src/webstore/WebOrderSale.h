#pragma once

#include "pos/sales/ImportedOrder.h"

#include <QJsonObject>
#include <QString>

#include <variant>

class Database;

// The web order's reference: "BUILDER:" and its "id" (a text, or a number written out); empty
// when the order has none.
QString webOrderReference(const QJsonObject &order);
// The order's "id" as text, empty when missing.
QString webOrderId(const QJsonObject &order);

// The X sale of a builder order, with its stock decreases ("Venta tienda web"): its date and
// total as sent, one line per item at its own price and rate (a line without a local product
// keeps its name at 21 %), the amounts balanced. Its syncId and its lines' and movements' ids
// derive from the reference. A malformed order (no id; a quantity that is not a finite number
// above 0; a price, total or shipping cost that is negative or not finite) gives why instead.
std::variant<ImportedOrderRequest, QString> createSaleFromWebOrder(Database &db, const QJsonObject &order);
