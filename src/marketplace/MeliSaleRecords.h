#pragma once

#include "data/Sale.h"

#include <QHash>
#include <QJsonObject>
#include <QString>

#include <optional>

class WriteTxn;

// The body of an order's one write transaction: none when a stored sale (deleted ones too)
// has the order's syncId or marketplaceOrderId; else the order's sale is stored and each
// linked product still stored loses the units sold through recordStockMovement ("Venta
// Mercado Libre", the movement's syncId derived from the order). Variant stocks stay; a
// stock may go below zero. Throws what buildMeliOrderSale and the database throw.
std::optional<Sale> saveMeliSaleRecords(WriteTxn &txn, const QJsonObject &order,
                                        const QHash<QString, QString> &itemsMap);
