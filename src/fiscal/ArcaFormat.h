#pragma once

#include "data/storage/DateTime.h"

#include <QString>

// ISO 8601 in UTC: date, "T", time with seconds, a point and milliseconds, then
// microseconds when they are not zero, and "Z".
QString isoUtc(const DateTime &instant);
