/*
 * Creates a new payment stamped with the current time, leaving other members at their defaults.
 */
#include "LogisticsPayment.h"

LogisticsPayment initLogisticsPayment()
{
    LogisticsPayment payment;
    payment.lastUpdated = DateTime::now();
    return payment;
}
