#pragma once

#include "cloud/CloudApiClient.h"

#include <QJsonObject>

#include <QCoroTask>

#include <optional>

class Database;
class SalesService;
struct Sale;

// What one import did.
struct MeliImportResult
{
    int created = 0;
    int skipped = 0;
    int failed = 0;
};

// Takes the bridge's pending orders in as X sales, one order after another: a cancelled one
// is reported "CANCELLED", one stored already "EXISTING"; a new sale is invoiced (when
// invoicing is on) before it is reported; a failure is reported with its text and counted.
// Needs "marketplace.manage" and "billing.blank". One import runs at a time in the process: a call meanwhile gets
// that run's result. Throws MessageError for a refused permission, orders not obtained, or a
// failed report of a cancelled or failed order.
QCoro::Task<MeliImportResult> importMeliOrders(Database &db, SalesService &sales);

// Stores the order's sale through the sales service's imported-order request (one write
// transaction, announced as "venta meli") and returns it; none when a sale with its syncId or
// its reference is stored already. Throws MessageError when it cannot be stored.
std::optional<Sale> createSaleFromMeliOrder(Database &db, SalesService &sales,
                                            const QJsonObject &order,
                                            const QHash<QString, QString> &itemsMap);
