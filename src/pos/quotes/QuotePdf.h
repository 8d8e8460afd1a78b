#pragma once

#include "data/BusinessProfile.h"
#include "data/Quote.h"

#include <QByteArray>
#include <QString>

#include <QCoroTask>

struct LayoutDocument;

// "PRESUPUESTO / COTIZACIÓN" on A4 pages: the business as receipts show it, then the number,
// date, client and notes at the top of every page, the table of items, the total box and the
// validity line.
LayoutDocument quoteDocument(const Quote &quote, const BusinessProfile &settings);
QByteArray buildQuotePdf(const Quote &quote, const BusinessProfile &settings);
// "Presupuesto_" + id + "_" + the time in milliseconds + ".pdf".
QString quotePdfName(const Quote &quote);
// Builds the PDF and hands it to the share sink.
QCoro::Task<> shareQuotePdf(Quote quote, BusinessProfile settings);
