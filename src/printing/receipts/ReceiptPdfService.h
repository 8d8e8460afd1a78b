#pragma once

#include "data/BusinessProfile.h"
#include "data/Sale.h"
#include "printing/layout/LayoutDocument.h"

#include <QCoroTask>

// The receipt of a sale (invoice, X receipt, credit note or exchange ticket) as a PDF,
// printed through the print dialog or shared as a file.

// The document of the receipt: a 72 mm roll page as long as its content, or an A4 page.
// A missing font or logo never stops it.
LayoutDocument buildReceiptPdf(bool exchangeTicket, bool thermal, const BusinessProfile &settings,
                               const Sale &sale);

// The printed file's name, by kind and page, so that the roll and the A4 copies of one sale
// never take the same name: "Ticket_42.pdf" or "Factura_A4_42.pdf", "Nota_de_Credito_42.pdf"
// or "Nota_de_Credito_A4_42.pdf", "Ticket_Cambio_42.pdf" or "Ticket_Cambio_A4_42.pdf".
QString receiptPrintName(bool exchangeTicket, bool thermal, const Sale &sale);
// The shared roll's name: "Nota_de_Credito_42.pdf" or "Comprobante_42.pdf"; a shared exchange
// ticket keeps the name of the receipt it copies.
QString receiptShareName(const Sale &sale);

// Builds the receipt (the exchange ticket, without prices; the 72 mm roll or the A4 page) and
// offers it to the print sink.
QCoro::Task<> printReceipt(BusinessProfile settings, Sale sale, bool exchangeTicket, bool thermal);
// Builds the roll receipt and hands its bytes to the share sink.
QCoro::Task<> shareReceiptPdf(BusinessProfile settings, Sale sale, bool exchangeTicket = false);
