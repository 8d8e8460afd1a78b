/*
 * Builds the delivery side's shared state over one database and hands it out through one installed
 * pointer. Each list holder gets a computation that reads from one of the two repositories, and
 * the holders kept per driver are created when that driver is first asked for.
 */
#include "LogisticsState.h"

#include "data/ProcessInstance.h"
#include "data/storage/DatabaseError.h"

namespace {

ProcessInstance<LogisticsState> installedState;

// The driver's holder in the map, made with its computation on first use.
template<typename Holder, typename Compute>
Holder &holderFor(std::map<qint64, std::unique_ptr<Holder>> &holders, qint64 driverId,
                  Compute compute)
{
    // The subscript inserts an empty pointer for an unknown id, so the null test below tells a
    // first request from a repeated one.
    std::unique_ptr<Holder> &holder = holders[driverId];
    if (!holder)
        holder = std::make_unique<Holder>(compute);
    return *holder;
}

} // namespace

// The computations capture this, so they depend on the object staying at one address; the class
// forbids copying.
LogisticsState::LogisticsState(Database &db)
    : m_logistics(db),
      m_drivers(db),
      m_dispatchedSales([this] { return m_logistics.listDispatchedSales(); }),
      m_deliveryRoutes([this] { return m_logistics.listDeliveryRoutes(); }),
      m_driverList([this] { return m_drivers.listDrivers(); })
{
}

LogisticsState &LogisticsState::instance()
{
    LogisticsState *state = installedState.installed();
    if (!state)
        throw DatabaseError(QStringLiteral("No hay un perfil abierto."));
    return *state;
}

void LogisticsState::setInstance(LogisticsState *state)
{
    installedState.setInstance(state);
}

DriverPaymentsState &LogisticsState::driverPayments(qint64 driverId)
{
    return holderFor(m_driverPayments, driverId,
                     [this, driverId] { return m_drivers.listDriverPayments(driverId); });
}

DriverRoutesState &LogisticsState::driverRoutes(qint64 driverId)
{
    return holderFor(m_driverRoutes, driverId,
                     [this, driverId] { return m_drivers.listDriverRoutes(driverId); });
}
