#pragma once

#include "app/HumanHours.h"

#include <QJsonObject>
#include <QString>

// The preference (shared by every business profile) that holds the hours as JSON text.
inline const QString kHumanHoursPreference = QStringLiteral("vdx_erp_chat_human_schedule_v1");

// The six members in the order of the settings' fields, as compact JSON text.
QString humanHoursToJson(const HumanHoursSettings &settings);
// Member by member, defaults where a member is missing or of another kind: days keeps the
// numbers 0 to 6 in order (texts of whole numbers too), a blank message gives the default one,
// times keep the "dd:dd" shape. Throws std::runtime_error for a message that is not text.
HumanHoursSettings humanHoursFromJson(const QJsonObject &object);
// The trimmed text when it has the shape "dd:dd", else the fallback.
QString timeTextOrDefault(const QString &text, const QString &fallback);

// The stored settings; the defaults when none are stored or they cannot be read.
HumanHoursSettings loadHumanHours();
// Stores the settings; a failed write is left unreported (the caller keeps the value).
void storeHumanHours(const HumanHoursSettings &settings);
