#include "LogisticsProvider.h"

LogisticsProvider initLogisticsProvider()
{
    LogisticsProvider provider;
    provider.balance = 0;
    provider.lastUpdated = DateTime::now();
    provider.paymentRate = 0;
    provider.paymentType = QStringLiteral("FIXED_AMOUNT");
    return provider;
}
