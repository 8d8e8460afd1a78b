#pragma once

#include "app/StateHolder.h"
#include "data/Sale.h"
#include "data/User.h"
#include "reports/ReportPeriod.h"

#include <QList>

#include <optional>

class CurrentUserState;
class Database;
class ReportPeriodState;

// The sales dated within the period's window (reportPeriodWindow: to the end day's last
// microsecond), newest first, that the user may see: all for nobody or an "ADMIN", else
// those of the user and those without a seller.
QList<Sale> loadPeriodSales(Database &db, const ReportPeriod &period,
                            const std::optional<User> &user);

// The receipts of the chosen period that the logged-in user may see; read again when the
// period or the user changes, and when invalidated (an annulment does).
class PeriodSalesList final : public StateHolder<QList<Sale>>
{
public:
    PeriodSalesList(Database &db, ReportPeriodState &period, CurrentUserState &user,
                    QObject *parent = nullptr);
};
