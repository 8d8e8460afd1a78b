/*
 * Fills in a new provider's starting values and reads a balance that may be absent.
 */
#include "LogisticsProvider.h"

#include <cmath>

LogisticsProvider initLogisticsProvider()
{
    LogisticsProvider provider;
    // Replaces the NaN default, which would otherwise mark the balance as absent.
    provider.balance = 0;
    provider.lastUpdated = DateTime::now();
    provider.paymentRate = 0;
    provider.paymentType = QStringLiteral("FIXED_AMOUNT");
    return provider;
}

double storedDriverBalance(const LogisticsProvider &driver)
{
    return std::isnan(driver.balance) ? 0 : driver.balance;
}
