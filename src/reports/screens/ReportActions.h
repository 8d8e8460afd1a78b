#pragma once

#include "reports/ReportPeriod.h"
#include "reports/SalesAnalytics.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

class ReportsState;

// "Exportar a Excel / CSV": the profitability CSV of the period; a written file is told in green
// while the screen is still there, a cancel or a failure says nothing.
void exportProfitabilityFromScreen(QWidget *screen, const ReportPeriod &period,
                                   const SalesAnalytics &analytics);

// The report PDF of that title for sharing; a failure is told in red ("No se pudo generar el
// informe PDF: ") while the screen is still there.
QCoro::Task<> printReportPdf(QPointer<QWidget> screen, ReportPeriod period, QString title,
                             SalesAnalytics analytics);

// "Exportar Libro IVA Ventas CSV": the VAT sales book as the logged-in user may see it. A written
// file is told in green for 5 s, a cancel or an unwritten file in red; a failure to read the
// sales in red ("No se pudo generar el Libro IVA Ventas: ").
void exportVatSalesBookFromScreen(QWidget *screen, ReportsState &reports,
                                  const ReportPeriod &period);
