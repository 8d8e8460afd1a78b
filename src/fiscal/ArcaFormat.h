#pragma once

#include "data/storage/DateTime.h"

#include <QString>

// The decimal digits of a text, every other character removed.
QString digitsOnly(const QString &text);

// ISO 8601 in UTC: date, "T", time with seconds, a point and milliseconds, then
// microseconds when they are not zero, and "Z".
QString isoUtc(const DateTime &instant);
