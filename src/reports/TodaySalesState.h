#pragma once

#include "app/StateHolder.h"

#include <functional>

class CurrentUserState;
class Database;

// The takings of today's sales as the logged-in user sees them: the figure the reports show
// for "Hoy", before and after the cash register's close alike. Computed again at the next read
// after the sales or the user change.
class TodaySalesState final : public StateHolder<double>
{
    Q_OBJECT

public:
    using PermissionTest = std::function<bool(const QString &)>;

    TodaySalesState(Database &db, CurrentUserState &user, PermissionTest hasPermission,
                    QObject *parent = nullptr);
};
