/*
 * Converts between a count of microseconds since the epoch and QDateTime, local fields or ISO
 * text. QDateTime carries whole milliseconds only, so the finer digits travel beside it:
 * fromQDateTime() adds them on the way in, isoText() appends them on the way out.
 */
#include "DateTime.h"

#include "data/Clock.h"

#include <QRegularExpression>
#include <QTimeZone>

namespace {

// Rounds down where / truncates towards zero, so instants before 1970 split correctly: -1 by 1000
// gives -1, not 0.
qint64 floorDiv(qint64 a, qint64 b)
{
    qint64 q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

} // namespace

DateTime DateTime::fromQDateTime(const QDateTime &dt, int extraMicroseconds)
{
    return DateTime(dt.toMSecsSinceEpoch() * 1000 + extraMicroseconds);
}

DateTime DateTime::fromLocal(int year, int month, int day, int hour, int minute, int second,
                             int microsecond)
{
    // Of 123456 microseconds, 123 ms go into the QTime and 456 are passed on as the extra part.
    const QDateTime local(QDate(year, month, day),
                          QTime(hour, minute, second, microsecond / 1000), Qt::LocalTime);
    return fromQDateTime(local, microsecond % 1000);
}

DateTime DateTime::now()
{
    return Clock::instance().now();
}

QDateTime DateTime::toLocalQDateTime() const
{
    return QDateTime::fromMSecsSinceEpoch(floorDiv(m_us, 1000), Qt::LocalTime);
}

int DateTime::microsecondOfSecond() const
{
    // Stays within 0 to 999999 even before the epoch: an m_us of -1 gives 999999.
    return int(m_us - floorDiv(m_us, 1000000) * 1000000);
}

QString DateTime::toIsoLocal() const
{
    return isoText(toLocalQDateTime());
}

QString DateTime::toIsoUtc() const
{
    return isoText(toLocalQDateTime().toUTC()) + QLatin1Char('Z');
}

// wallClock must be this same instant, in either zone, because the last three digits are taken
// from m_us.
QString DateTime::isoText(const QDateTime &wallClock) const
{
    QString text = wallClock.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    const int micro = microsecondOfSecond() % 1000;
    if (micro != 0)
        text += QStringLiteral("%1").arg(micro, 3, 10, QLatin1Char('0'));
    return text;
}

std::optional<DateTime> DateTime::parseIso(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral(
        R"(^\s*(\d{4})-(\d{2})-(\d{2})(?:[T ](\d{2}):(\d{2})(?::(\d{2})(?:[.,](\d{1,9}))?)?)?)"
        R"(\s*(Z|[+-]\d{2}(?::?\d{2})?)?\s*$)"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    // Groups that matched nothing convert to 0, so a date alone means midnight.
    const int hour = m.captured(4).toInt();
    const int minute = m.captured(5).toInt();
    const int second = m.captured(6).toInt();
    const QTime time(hour, minute, second);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    const QString fraction = m.captured(7);
    // Padded, then cut to six digits: "5" gives 500000, while "123456789" is truncated to 123456.
    const int micro = fraction.isEmpty() ? 0 : (fraction + QStringLiteral("000000")).left(6).toInt();

    const QString zone = m.captured(8);
    QDateTime dt;
    if (zone.isEmpty()) {
        dt = QDateTime(date, time, Qt::LocalTime);
    } else if (zone == QLatin1String("Z")) {
        dt = QDateTime(date, time, QTimeZone::utc());
    } else {
        // Without the colon the digits sit at fixed places: "+05:30" becomes "+0530", or 19800
        // seconds; "-03" has no minutes and gives -10800.
        const QString digits = QString(zone).remove(QLatin1Char(':'));
        const int sign = digits.startsWith(QLatin1Char('-')) ? -1 : 1;
        const int hours = digits.mid(1, 2).toInt();
        const int minutes = digits.size() > 3 ? digits.mid(3, 2).toInt() : 0;
        dt = QDateTime(date, time, QTimeZone(sign * (hours * 3600 + minutes * 60)));
    }
    if (!dt.isValid())
        return std::nullopt;
    return fromQDateTime(dt, micro);
}
