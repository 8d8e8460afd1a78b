#pragma once

#include <QString>
#include <QtGlobal>

#include <limits>

// The automatic id of a record that was never stored; storing it assigns a new id.
inline constexpr qint64 kAutoId = std::numeric_limits<qint64>::min();
// Stored records mark an absent integer with INT64_MIN and an absent real with NaN.
inline constexpr qint64 kAbsentInteger = std::numeric_limits<qint64>::min();
inline constexpr double kAbsentReal = std::numeric_limits<double>::quiet_NaN();

// The one company every record belongs to.
inline QString companyIdValue()
{
    return QStringLiteral("EMPRESA_A");
}
