#pragma once

#include "app/Outcome.h"

#include "data/DeliveryRoute.h"
#include "data/LogisticsPayment.h"
#include "data/LogisticsProvider.h"
#include "data/Sale.h"

#include <QList>

#include <optional>

class Database;

// The refusal of a driver or payment write to a user without "logistics.manage".
inline const QString kDriverPermissionRefusal =
    QStringLiteral("Tu usuario no tiene permiso para gestionar choferes y pagos.");

// Every database read and write of the drivers and transports and their payments. Writes
// check "logistics.manage" and refuse as a value; each is one write transaction followed,
// once committed, by a sync request. A failing write throws DatabaseError and requests nothing.
class DriverRepository
{
public:
    explicit DriverRepository(Database &db) : m_db(db) {}

    std::optional<LogisticsProvider> findDriver(qint64 driverId) const;
    // Gives the driver a syncId when it has none and stores it live and unsynced; the id of a
    // new one is written back. "transportista".
    Outcome saveDriver(LogisticsProvider &driver);
    // Stores a cash payment to the driver, lowers its balance by the amount and books the
    // drawer expense "Pago Logística: <name> - <description>", all in one transaction. An
    // unknown driver writes nothing and requests no sync. "pago de logística".
    Outcome registerDriverPayment(qint64 driverId, const QString &description, double amount);

    // The live drivers in id order.
    QList<LogisticsProvider> listDrivers() const;
    // The driver's payments, newest first.
    QList<LogisticsPayment> listDriverPayments(qint64 driverId) const;
    // The driver's routes, newest first, deleted ones too.
    QList<DeliveryRoute> listDriverRoutes(qint64 driverId) const;
    // The sales with these ids in the list's order; ids without a sale are skipped.
    QList<Sale> salesByIds(const QList<qint64> &saleIds) const;

private:
    Database &m_db;
};
