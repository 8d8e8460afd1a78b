/*
 * Formats an instant as UTC text, adding by hand the microseconds that QDateTime's milliseconds
 * cannot carry.
 */
#include "ArcaFormat.h"

QString isoUtc(const DateTime &instant)
{
    const QDateTime utc = instant.toLocalQDateTime().toUTC();
    QString text = utc.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    // For 123045 microseconds "zzz" gives 123 and this gives 45, padded to "045".
    const int micro = instant.microsecondOfSecond() % 1000;
    if (micro != 0)
        text += QStringLiteral("%1").arg(micro, 3, 10, QLatin1Char('0'));
    return text + QLatin1Char('Z');
}
