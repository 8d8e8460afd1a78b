/*
 * Splits a VAT-inclusive price into net amount and tax, and supplies the rates and labels shown
 * with it.
 */
#include "ProductVat.h"

#include "app/TypedNumber.h"

#include <cmath>

VatBreakdown vatBreakdown(const QString &salePrice, double rate)
{
    const double price = parseTypedNumber(salePrice).value_or(0);
    VatBreakdown split{price, price, 0};
    if (rate > 0) {
        // The price already holds the tax, so it is divided by the factor: 121 at 21 gives 121 /
        // 1.21 = 100 net and 21 VAT. Taking the VAT as the difference keeps both parts adding up
        // to the price; nothing is rounded here.
        split.net = price / (rate / 100 + 1);
        split.vat = price - split.net;
    }
    return split;
}

QList<double> vatChoicesWith(double rate)
{
    QList<double> choices{21, 10.5, 27, 5, 2.5, 0};
    // NaN compares unequal even to itself, so contains would miss it and it needs its own test.
    if (!std::isnan(rate) && !choices.contains(rate))
        choices.append(rate);
    return choices;
}

QString vatChoiceLabel(double rate)
{
    if (rate == 0)
        return QStringLiteral("0% — Exento / No Gravado");
    if (rate == 21)
        return QStringLiteral("21% — Tasa General (Default)");
    if (rate == 10.5)
        return QStringLiteral("10.5% — Tasa Reducida");
    if (rate == 27)
        return QStringLiteral("27% — Servicios / Energía");
    if (rate == 5)
        return QStringLiteral("5% — Tasa Especial");
    if (rate == 2.5)
        return QStringLiteral("2.5% — Tasa Especial Reducida");
    // A whole rate keeps one decimal, 19 giving "19.0%", while 13.5 gives "13.5%".
    const bool whole = rate == std::floor(rate);
    return (whole ? QString::number(rate, 'f', 1) : QString::number(rate)) + QLatin1Char('%');
}

QString vatLineLabel(double rate)
{
    if (rate == 0)
        return QStringLiteral("IVA (Exento)");
    const bool whole = rate == std::floor(rate);
    return QStringLiteral("IVA ") + QString::number(rate, 'f', whole ? 0 : 1) + QLatin1Char('%');
}
