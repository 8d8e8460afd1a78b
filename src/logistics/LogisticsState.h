#pragma once

#include "DriverRepository.h"
#include "LogisticsRepository.h"

#include "app/StateHolder.h"

#include <QList>

#include <map>
#include <memory>

class Database;

using DispatchedSalesState = StateHolder<QList<Sale>>;         // listDispatchedSales
using DeliveryRoutesState = StateHolder<QList<DeliveryRoute>>; // listDeliveryRoutes
using DriversState = StateHolder<QList<LogisticsProvider>>;    // listDrivers
using DriverPaymentsState =
    StateHolder<QList<LogisticsPayment>>;                    // listDriverPayments of one driver
using DriverRoutesState = StateHolder<QList<DeliveryRoute>>; // listDriverRoutes of one driver

// The delivery side's shared state over one database: the two repositories every screen
// shares and the holders of their lists. A screen that changes data invalidates the holders
// whose data it changed.
class LogisticsState
{
public:
    explicit LogisticsState(Database &db);
    LogisticsState(const LogisticsState &) = delete;
    LogisticsState &operator=(const LogisticsState &) = delete;

    // The state a session installed over its profile's database; throws DatabaseError while
    // none is (no profile open).
    static LogisticsState &instance();
    // Installs the state (nullptr: none). The caller keeps ownership.
    static void setInstance(LogisticsState *state);

    LogisticsRepository &logistics() { return m_logistics; }
    DriverRepository &drivers() { return m_drivers; }
    DispatchedSalesState &dispatchedSales() { return m_dispatchedSales; }
    DeliveryRoutesState &deliveryRoutes() { return m_deliveryRoutes; }
    DriversState &driverList() { return m_driverList; }
    // One holder per driver, made on first use.
    DriverPaymentsState &driverPayments(qint64 driverId);
    DriverRoutesState &driverRoutes(qint64 driverId);

private:
    LogisticsRepository m_logistics;
    DriverRepository m_drivers;
    DispatchedSalesState m_dispatchedSales;
    DeliveryRoutesState m_deliveryRoutes;
    DriversState m_driverList;
    std::map<qint64, std::unique_ptr<DriverPaymentsState>> m_driverPayments;
    std::map<qint64, std::unique_ptr<DriverRoutesState>> m_driverRoutes;
};
