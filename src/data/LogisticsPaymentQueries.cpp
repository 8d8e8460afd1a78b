#include "LogisticsPaymentQueries.h"

Collection<LogisticsPayment> logisticsPaymentCollection(Database &db)
{
    return Collection<LogisticsPayment>(db);
}
