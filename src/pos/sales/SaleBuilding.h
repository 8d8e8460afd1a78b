#pragma once

#include "InvoiceAuthorizer.h"
#include "ReceiptAuthorization.h"
#include "SaleRecords.h"
#include "SaleRequest.h"

#include "data/User.h"
#include "fiscal/wsfe/ReceiverRules.h"

#include <optional>

// The letter and ARCA type of an electronic invoice.
struct InvoiceKind
{
    QString letter;
    int invoiceType = 11;
};

// The invoice a receipt kind asks for, when ARCA billing is on: "Factura A" A/1, "Factura B"
// B/6, "Factura C" C/11, "Factura M" M/51, any other kind holding "Factura" C/11. Nothing
// for an X receipt or with ARCA billing off.
std::optional<InvoiceKind> electronicInvoiceKind(const QString &receiptKind, const BusinessProfile &settings);

// The sale of a checkout, before ARCA: lines, amounts split after the discount, seller,
// client, payment, shipping; the vouchers pay at most the total; letter "X".
PreparedSale prepareSale(const SaleRequest &request, const std::optional<User> &seller);

// The CAE request of the prepared sale as an invoice of that type.
CaeRequest invoiceCaeRequest(const Sale &sale, const InvoiceKind &kind);

// ARCA's answer as the fields of a receipt of that type.
ReceiptAuthorization receiptAuthorization(int receiptType, const InvoiceAuthorization &authorization);

// Makes the sale the authorised invoice.
void setInvoiceFields(Sale &sale, const InvoiceKind &kind, const InvoiceAuthorization &authorization);

// "Factura B 0001-00000042 (CAE 75123456789012)", for messages about an authorised invoice.
QString authorisedInvoiceText(const Sale &sale);
