#pragma once

#include <QList>
#include <QString>

class QDateTime;

// Days 1 to 5 (Monday to Friday), the schedule's default.
QList<int> mondayToFriday();

// When the helpdesk answers as people, and what the waiting-clients notice says.
struct HumanHoursSettings
{
    bool bubbleEnabled = true;
    QString bubbleMessage = QStringLiteral("Hay clientes esperando un asistente humano en el chatbot.");
    bool humanHoursEnabled = false;
    QString startTime = QStringLiteral("09:00");
    QString endTime = QStringLiteral("18:00");
    QList<int> days = mondayToFriday(); // 0 = Sunday … 6 = Saturday, in the order they were added
};

// "H:MM" as minutes of the day; anything but two parts gives 0, a part that is not a whole
// number counts as 0.
int parseClockMinutes(const QString &text);
// The days and hours as text: "Lun a Vie 09:00 a 18:00", "Todos los días …", "Lun, Mié …".
QString humanHoursDaysText(const HumanHoursSettings &settings);
// Whether the local time falls inside the schedule; always while the schedule is off. An end
// before the start spans midnight.
bool isWithinHumanHours(const HumanHoursSettings &settings, const QDateTime &localNow);
