#pragma once

#include "reports/ReportPeriod.h"
#include "reports/SalesAnalytics.h"

#include "data/User.h"

#include <QCoroTask>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

class ReportService;

// How an export ended: the path of the file written, or none when nothing was written; when
// the user cancelled its progress window, nothing was written either.
struct ReportExport
{
    std::optional<QString> path;
    bool cancelled = false;
};

// The exports build their file in steps under a progress window over the screen (see
// runSteppedWork); without a screen they run without one. A cancel writes nothing: the file at
// the chosen place stays as it was.

// Asks where the profitability CSV of the period goes, then writes it there, or in Documents
// when that fails. Nothing is written when the user cancelled the dialog or even Documents
// failed; it never throws.
QCoro::Task<ReportExport> exportProfitabilityCsv(QPointer<QWidget> screen, ReportPeriod period,
                                                 SalesAnalytics analytics);

// Asks where the VAT sales book of the period goes, then reads it as the user may see it and
// writes it there, or in Documents when that fails. Throws DatabaseError when the sales cannot
// be read.
QCoro::Task<ReportExport> exportVatSalesBookCsv(ReportService &service, QPointer<QWidget> screen,
                                                ReportPeriod period, std::optional<User> user,
                                                bool holdsFiscalReports);

// Builds the report's PDF, issued now, and hands it to the share sink; false when the user
// cancelled the building. Failures reach the caller; a declined save is no failure.
QCoro::Task<bool> exportReportPdf(QPointer<QWidget> screen, ReportPeriod period, QString title,
                                  SalesAnalytics analytics);
