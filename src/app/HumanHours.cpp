/*
 * Turns the helpdesk's opening days and hours into a display text and decides whether a given
 * moment falls within them. Days are numbered from Sunday 0 to Saturday 6, and times are compared
 * as minutes since midnight.
 */
#include "HumanHours.h"

#include <QDateTime>
#include <QStringList>

#include <algorithm>

QList<int> mondayToFriday()
{
    return {1, 2, 3, 4, 5};
}

int parseClockMinutes(const QString &text)
{
    // "09:30" gives 570. A part that is not a number counts as 0, so "x:30" gives 30, and text
    // without exactly one colon gives 0.
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 2)
        return 0;
    bool ok = false;
    const int hours = parts[0].toInt(&ok);
    const int h = ok ? hours : 0;
    const int minutes = parts[1].toInt(&ok);
    return h * 60 + (ok ? minutes : 0);
}

QString humanHoursDaysText(const HumanHoursSettings &settings)
{
    // Sorted and without duplicates, so the comparisons below work for any order: {5, 1, 2, 3, 4,
    // 1} is still "Lun a Vie".
    QList<int> days = settings.days;
    std::sort(days.begin(), days.end());
    days.erase(std::unique(days.begin(), days.end()), days.end());

    static const QStringList names = {QStringLiteral("Dom"), QStringLiteral("Lun"), QStringLiteral("Mar"),
                                      QStringLiteral("Mié"), QStringLiteral("Jue"), QStringLiteral("Vie"),
                                      QStringLiteral("Sáb")};
    QString dayText;
    if (days == QList<int>{0, 1, 2, 3, 4, 5, 6}) {
        dayText = QStringLiteral("Todos los días");
    } else if (days == QList<int>{1, 2, 3, 4, 5}) {
        dayText = QStringLiteral("Lun a Vie");
    } else if (days == QList<int>{1, 2, 3, 4, 5, 6}) {
        dayText = QStringLiteral("Lun a Sáb");
    } else {
        QStringList shown;
        for (int day : days) {
            if (day >= 0 && day <= 6)
                shown << names[day];
        }
        dayText = shown.join(QStringLiteral(", "));
    }
    const QString hours = settings.startTime + QStringLiteral(" a ") + settings.endTime;
    return dayText.isEmpty() ? hours : dayText + QLatin1Char(' ') + hours;
}

bool isWithinHumanHours(const HumanHoursSettings &settings, const QDateTime &localNow)
{
    if (!settings.humanHoursEnabled)
        return true;
    const int today = localNow.date().dayOfWeek() % 7; // Qt counts Monday 1 … Sunday 7
    if (!settings.days.contains(today))
        return false;
    const int now = localNow.time().hour() * 60 + localNow.time().minute();
    const int start = parseClockMinutes(settings.startTime);
    const int end = parseClockMinutes(settings.endTime);
    // The span crosses midnight. From "22:00" to "02:00" start is 1320 and end 120, so 23:00
    // (1380) and 01:00 (60) are inside and 02:00 is not.
    if (end < start)
        return now >= start || now < end;
    return start <= now && now < end;
}
