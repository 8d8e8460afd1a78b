/*
 * Turns numbers, dates and receipt numbers into display text with fixed patterns, independent of
 * the system's locale settings.
 */
#include "TextFormat.h"

#include "data/Money.h"
#include "data/storage/DateTime.h"

#include <cmath>

namespace {

QString padded(qint64 value, int digits)
{
    const QString text = QString::number(value);
    // The sign is set aside so that the zeros follow it and the width counts digits only: -42 at 8
    // digits gives "-00000042".
    if (value < 0)
        return QLatin1Char('-') + text.mid(1).rightJustified(digits, QLatin1Char('0'));
    return text.rightJustified(digits, QLatin1Char('0'));
}

} // namespace

QString quantityText(double quantity)
{
    // The finite test and the 1e15 bound come before the cast, which is undefined for NaN or
    // values beyond qint64.
    if (std::isfinite(quantity) && quantity == std::trunc(quantity) && std::abs(quantity) < 1e15)
        return QString::number(qint64(quantity));
    return formatFixed(quantity);
}

QString countText(qint64 count)
{
    QString digits = QString::number(count < 0 ? -count : count);
    // Working from the right keeps the remaining positions valid: "1250000" gets dots at 4, then
    // 1. Stopping above 0 spares "100" a leading dot.
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char('.'));
    return count < 0 ? QLatin1Char('-') + digits : digits;
}

QString dateText(const DateTime &at)
{
    return at.toLocalQDateTime().toString(QStringLiteral("dd/MM/yyyy"));
}

QString dateTimeText(const DateTime &at)
{
    return at.toLocalQDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm"));
}

QString timeText(const DateTime &at)
{
    return at.toLocalQDateTime().toString(QStringLiteral("HH:mm"));
}

QString unpaddedDateText(const DateTime &at)
{
    return at.toLocalQDateTime().toString(QStringLiteral("d/M/yyyy"));
}

QString receiptNumberText(qint64 pointOfSale, qint64 number)
{
    return padded(pointOfSale, 4) + QLatin1Char('-') + padded(number, 8);
}

QString digitsOnly(const QString &text)
{
    QString digits;
    for (const QChar c : text) {
        // An explicit range, because QChar::isDigit also accepts the digits of other scripts.
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits.append(c);
    }
    return digits;
}
