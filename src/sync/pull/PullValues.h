#pragma once

#include "data/storage/DateTime.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

// Tolerant readers of the loose values in pulled rows; none of them fails, an unreadable
// value gives none.

// The value's text form as jsonValueText gives it, but a whole number sent as 1.0 gives "1";
// none for null or a missing key.
std::optional<QString> pulledText(const QJsonValue &value);
// Present and of length above 0.
std::optional<QString> pulledNonEmptyText(const QJsonValue &value);
// ISO-8601, with or without zone (local time without one), after trimming.
std::optional<DateTime> readTime(const QJsonValue &value);
std::optional<qint64> readMicros(const QJsonValue &value);
// A number truncated, or a text holding a decimal whole number ("1.0" gives none).
std::optional<qint64> readInt(const QJsonValue &value);
std::optional<double> readDouble(const QJsonValue &value);
// True exactly when readInt gives 1: 1, "1" and 1.0 are true; true, "true" and 2 are not.
bool readFlag(const QJsonValue &value);
// A JSON list, or a text that parses as one; anything else gives an empty list.
QJsonArray readJsonList(const QJsonValue &value);
// The elements of readJsonList as texts (null elements dropped).
QStringList readTextList(const QJsonValue &value);
