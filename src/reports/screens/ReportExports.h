#pragma once

#include "reports/ReportPeriod.h"
#include "reports/SalesAnalytics.h"

#include "data/User.h"

#include <QCoroTask>
#include <QString>

#include <optional>

class QWidget;
class ReportService;

// Writes the profitability CSV of the period where the save dialog says, or in Documents when
// that fails. The path written, or none when the user cancelled or nothing could be written;
// it never throws.
std::optional<QString> exportProfitabilityCsv(QWidget *parent, const ReportPeriod &period,
                                              const SalesAnalytics &analytics);

// Writes the VAT sales book of the period as the user may see it where the save dialog says, or
// in Documents when that fails. The path written, or none when the user cancelled or nothing
// could be written; throws DatabaseError when the sales cannot be read.
std::optional<QString> exportVatSalesBookCsv(ReportService &service, QWidget *parent,
                                             const ReportPeriod &period,
                                             const std::optional<User> &user,
                                             bool holdsFiscalReports);

// Hands the report's PDF, issued now, to the share sink. Failures reach the caller; a declined
// save is none.
QCoro::Task<> exportReportPdf(ReportPeriod period, QString title, SalesAnalytics analytics);
