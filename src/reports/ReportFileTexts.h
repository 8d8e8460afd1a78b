#pragma once

#include "ReportPeriod.h"

#include <QString>

// Texts shared by the report files.

// The shown period, its start and end days without padding: "1/3/2025 al 15/3/2025".
QString reportPeriodText(const ReportPeriod &period);
// When a file was made, local, with milliseconds and microseconds when not zero:
// "2025-03-15 14:30:05.087903".
QString reportStampText(const DateTime &at);
// A proposed file name from the period's start day without padding: "Rentabilidad_2025_3_1.csv".
QString reportFileName(const QString &prefix, const ReportPeriod &period);
