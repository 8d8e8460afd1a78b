#pragma once

#include "ReportPeriod.h"
#include "SalesAnalytics.h"

#include <QCoroTask>
#include <QString>

#include <optional>

class QWidget;

// Writes the profitability CSV of the period where the save dialog says, or in Documents when
// that fails. The path written, or none when the user cancelled or nothing could be written;
// it never throws.
std::optional<QString> exportProfitabilityCsv(QWidget *parent, const ReportPeriod &period,
                                              const SalesAnalytics &analytics);

// Hands the report's PDF, issued now, to the share sink. Failures reach the caller; a declined
// save is none.
QCoro::Task<> exportReportPdf(ReportPeriod period, QString title, SalesAnalytics analytics);
