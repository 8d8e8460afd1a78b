#pragma once

#include "ReportPeriod.h"
#include "SalesAnalytics.h"

#include "printing/PdfFile.h"
#include "printing/layout/LayoutDocument.h"

// One report of a period as an A4 PDF, chosen by its title: "Libro IVA Ventas y Débito Fiscal"
// (the VAT position), "Rentabilidad y Márgenes" or "General" (the profitability summary),
// "Ranking de Productos", "Ranking de Clientes", and any other title the supplier ranking.
// Every page starts with the report's header; tables continue on the next page.
// Named "Informe_" + the title with blanks as "_" + "_" + the milliseconds of issuedAt + ".pdf".
PdfFile reportPdf(const ReportPeriod &period, const QString &title, const SalesAnalytics &analytics,
                  const DateTime &issuedAt);

// The same report as a document to be drawn (in steps, say), and the name of its file.
LayoutDocument reportPdfDocument(const ReportPeriod &period, const QString &title,
                                 const SalesAnalytics &analytics, const DateTime &issuedAt);
QString reportPdfName(const QString &title, const DateTime &issuedAt);
