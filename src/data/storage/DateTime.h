#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <compare>
#include <optional>

// An instant with microsecond precision (QDateTime holds only milliseconds).
// Stored as microseconds since 1970-01-01 00:00:00 UTC; shown in local time.
class DateTime
{
public:
    constexpr DateTime() = default;
    static constexpr DateTime fromMicrosecondsSinceEpoch(qint64 us) { return DateTime(us); }
    static DateTime fromQDateTime(const QDateTime &dt, int extraMicroseconds = 0);
    // Builds an instant from local wall-clock fields.
    static DateTime fromLocal(int year, int month, int day, int hour = 0, int minute = 0,
                              int second = 0, int microsecond = 0);
    // The present instant, from the process clock (see Clock).
    static DateTime now();
    // Reads ISO-8601 ("2026-12-31T08:55:00.123456", with or without "Z" or an offset;
    // without a zone the text is local time). Returns nothing when the text is not a date-time.
    static std::optional<DateTime> parseIso(const QString &text);

    constexpr qint64 microsecondsSinceEpoch() const { return m_us; }
    // Local time, to the millisecond; microsecondOfSecond() gives the full precision.
    QDateTime toLocalQDateTime() const;
    int microsecondOfSecond() const;
    // Local time without a zone, with milliseconds, and microseconds when they are not zero.
    QString toIsoLocal() const;
    // The same form in UTC, followed by "Z".
    QString toIsoUtc() const;

    DateTime addMicroseconds(qint64 us) const { return DateTime(m_us + us); }

    constexpr auto operator<=>(const DateTime &) const = default;

private:
    constexpr explicit DateTime(qint64 us) : m_us(us) {}
    // The wall-clock fields of the instant with milliseconds, and microseconds when not zero.
    QString isoText(const QDateTime &wallClock) const;
    qint64 m_us = 0;
};
