/*
 * Reads and writes the drivers, their payments and their routes straight on the database, with no
 * cache in between. Both writes keep one order: permission check, one write transaction, then
 * requestSync. A refused user therefore never opens a transaction, and a sync is asked for only
 * once the data is stored.
 */
#include "DriverRepository.h"

#include "app/ShellState.h"
#include "app/SyncRequests.h"

#include "data/Clock.h"
#include "data/DeliveryRouteQueries.h"
#include "data/LogisticsPaymentQueries.h"
#include "data/LogisticsProviderQueries.h"
#include "data/NewSyncId.h"
#include "data/OperatingExpenseQueries.h"
#include "data/SaleQueries.h"

namespace {

bool mayManageDrivers()
{
    return hasPermission(QStringLiteral("logistics.manage"));
}

} // namespace

std::optional<LogisticsProvider> DriverRepository::findDriver(qint64 driverId) const
{
    return logisticsProviderCollection(m_db).get(driverId);
}

Outcome DriverRepository::saveDriver(LogisticsProvider &driver)
{
    if (!mayManageDrivers())
        return Outcome::failure(kDriverPermissionRefusal);
    m_db.write([&](WriteTxn &txn) {
        // An absent and an empty syncId both count as missing; one that exists is kept across
        // edits.
        if (!driver.syncId || driver.syncId->isEmpty())
            driver.syncId = newSyncId();
        // Saving stores the driver as live, so one that was loaded as deleted comes back by being
        // saved.
        driver.isDeleted = false;
        driver.isSynced = false;
        driver.lastUpdated = Clock::instance().now();
        logisticsProviderCollection(m_db).put(txn, driver);
    });
    requestSync(QStringLiteral("transportista"));
    return Outcome::success();
}

Outcome DriverRepository::registerDriverPayment(qint64 driverId, const QString &description,
                                                double amount)
{
    if (!mayManageDrivers())
        return Outcome::failure(kDriverPermissionRefusal);
    // The payment, the lowered balance and the expense commit together or not at all. Returning
    // false before the first put leaves the stored data as it was, and the flag tells the two
    // cases apart outside.
    const bool paid = m_db.write([&](WriteTxn &txn) {
        // Read inside the transaction, so the balance lowered is the one stored now.
        std::optional<LogisticsProvider> driver = findDriver(driverId);
        if (!driver)
            return false;
        // One reading of the clock, so that the payment, the driver and the expense carry the same
        // time.
        const DateTime now = Clock::instance().now();
        LogisticsPayment payment = initLogisticsPayment();
        payment.logisticsProviderId = driverId;
        payment.amount = amount;
        payment.date = now;
        payment.paymentMethod = QStringLiteral("Efectivo");
        payment.description = description;
        payment.syncId = newSyncId();
        payment.lastUpdated = now;
        logisticsPaymentCollection(m_db).put(txn, payment);

        // A stored balance of 5000 and a payment of 1500 leave 3500. Nothing stops at zero: paying
        // 6000 would leave -1000.
        driver->balance = storedDriverBalance(*driver) - amount;
        driver->isSynced = false;
        driver->lastUpdated = now;
        logisticsProviderCollection(m_db).put(txn, *driver);

        OperatingExpense expense = initOperatingExpense();
        expense.description = QStringLiteral("Pago Logística: ") + driver->name
                              + QStringLiteral(" - ") + description;
        expense.amount = amount;
        expense.date = now;
        expense.category = QStringLiteral("Logística");
        expense.paymentMethod = QStringLiteral("Efectivo");
        expense.paidFromCashRegister = true;
        operatingExpenseCollection(m_db).put(txn, expense);
        return true;
    });
    if (!paid)
        return Outcome::failure(QStringLiteral("El chofer ya no existe."));
    requestSync(QStringLiteral("pago de logística"));
    return Outcome::success();
}

QList<LogisticsProvider> DriverRepository::listDrivers() const
{
    return filterLogisticsProvidersNotDeleted(logisticsProviderCollection(m_db).query()).all();
}

QList<LogisticsPayment> DriverRepository::listDriverPayments(qint64 driverId) const
{
    return sortLogisticsPaymentsByDateDesc(filterLogisticsPaymentsByProvider(
                                               logisticsPaymentCollection(m_db).query(), driverId))
        .all();
}

QList<DeliveryRoute> DriverRepository::listDriverRoutes(qint64 driverId) const
{
    return sortDeliveryRoutesByDateDesc(
               filterDeliveryRoutesByDriver(deliveryRouteCollection(m_db).query(), driverId))
        .all();
}

QList<Sale> DriverRepository::salesByIds(const QList<qint64> &saleIds) const
{
    const Collection<Sale> sales = saleCollection(m_db);
    QList<Sale> found;
    // Walks the ids rather than the collection, which keeps the caller's order; an id given twice
    // yields its sale twice.
    for (qint64 id : saleIds) {
        if (std::optional<Sale> sale = sales.get(id))
            found.append(std::move(*sale));
    }
    return found;
}
