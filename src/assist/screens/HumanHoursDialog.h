#pragma once

#include "app/HumanHours.h"

#include <QString>
#include <QTime>

#include <optional>

class QWidget;

// "HH:mm" read leniently: the hour and minute of the parts around ":" (9 and 0 when missing
// or not numbers), clamped to 0..23 and 0..59.
QTime parseTimeText(const QString &text);
// The hour and minute as "HH:mm".
QString formatTimeText(const QTime &time);

// The dialog "Burbuja y horarios de atención" over a copy of the settings: the banner switch
// and message, the hours switch with its times and days. The edited settings when "Guardar"
// closed it (an empty message gives the default one), else none.
std::optional<HumanHoursSettings> openHumanHoursDialog(QWidget *parent,
                                                       const HumanHoursSettings &current);
