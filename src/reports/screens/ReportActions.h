#pragma once

#include "reports/ReportPeriod.h"
#include "reports/SalesAnalytics.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

class ReportsState;

// The screens' exports. Each runs under a progress window (see runSteppedWork); one at a time
// over a screen: a start while another runs there does nothing. A cancel of the window is told
// in orange while the screen is still there: nothing was written.

// "Exportar a Excel / CSV": the profitability CSV of the period; a written file is told in green
// while the screen is still there, a cancelled dialog or a failure says nothing.
QCoro::Task<> exportProfitabilityFromScreen(QPointer<QWidget> screen, ReportPeriod period,
                                            SalesAnalytics analytics);

// The report PDF of that title for sharing; a failure is told in red ("No se pudo generar el
// informe PDF: ") while the screen is still there.
QCoro::Task<> printReportPdf(QPointer<QWidget> screen, ReportPeriod period, QString title,
                             SalesAnalytics analytics);

// "Exportar Libro IVA Ventas CSV": the VAT sales book as the logged-in user may see it. A written
// file is told in green for 5 s, a cancelled dialog or an unwritten file in red; a failure to
// read the sales in red ("No se pudo generar el Libro IVA Ventas: ").
QCoro::Task<> exportVatSalesBookFromScreen(QPointer<QWidget> screen, ReportsState &reports,
                                           ReportPeriod period);

// What a cancelled export tells.
inline const QString kExportCancelledText =
    QStringLiteral("Exportación cancelada: no se guardó ningún archivo.");
