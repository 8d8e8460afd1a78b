/*
 * Supplies the starting figures of the analytics and two small rules the reports share: growth in
 * percent and the name of a VAT rate.
 */
#include "SalesAnalytics.h"

#include <cmath>

SalesAnalytics emptySalesAnalytics()
{
    SalesAnalytics a;
    // Entering the keys up front fixes their order and keeps a key without sales in the list at 0.
    for (const char *method : {"Efectivo", "Tarjeta / Transferencia", "Cuenta Corriente"})
        a.paymentMethodTotals.append({QString::fromUtf8(method), 0.0});
    for (int hour = 0; hour < 24; ++hour)
        a.hourlyRevenue.append({hour, 0.0});
    for (int weekday = 1; weekday <= 7; ++weekday)
        a.weekdayRevenue.append({weekday, 0.0});
    for (const char *kind : {"Factura A", "Factura B", "Factura C", "Factura M", "Nota de Crédito A",
                             "Nota de Crédito B", "Nota de Crédito C", "Nota de Crédito M",
                             "Comprobante X", "Nota de Crédito X"})
        a.voucherCounts.append({QString::fromUtf8(kind), 0});
    return a;
}

double growthPercent(double current, double previous)
{
    // Dividing by the absolute value keeps the sign meaningful after a loss: from -200 to -100
    // gives 100 / 200 × 100 = 50, a rise.
    if (previous != 0)
        return (current - previous) / std::abs(previous) * 100;
    return current > 0 ? 100 : 0;
}

QString vatRateLabel(double rate)
{
    if (rate == 0)
        return QStringLiteral("Exento / No Gravado");
    // The rates compared here, 10.5 and 2.5 included, are exact in binary, so == matches them
    // reliably.
    if (rate == 21)
        return QStringLiteral("21% — Tasa General");
    if (rate == 10.5)
        return QStringLiteral("10.5% — Tasa Reducida");
    if (rate == 27)
        return QStringLiteral("27% — Servicios/Energía");
    if (rate == 5)
        return QStringLiteral("5% — Especial");
    if (rate == 2.5)
        return QStringLiteral("2.5% — Especial Reducida");
    return QString::number(rate, 'f', 1) + QLatin1Char('%');
}
