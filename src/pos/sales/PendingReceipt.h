#pragma once

#include "CreditNote.h"
#include "ReceiptAuthorization.h"
#include "SaleRecords.h"

#include "fiscal/ArcaClient.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>
#include <variant>

// A receipt of this computer on its way through ARCA, as its pending file keeps it: what will
// be stored (an invoice with its letter and type already set), the amount asked, the
// FECAESolicitar sent for it once it went out, and, once ARCA authorised it, its CAE in the
// content's fiscal fields.
struct PendingReceipt
{
    // A checkout's sale; a stored X receipt becoming an invoice; a credit note.
    std::variant<PreparedSale, Sale, PendingCreditNote> content;
    double amount = 0; // what ARCA is asked to authorise
    std::optional<SentCaeRequest> request;

    // The syncId the file is kept under.
    QString key() const;
    int receiptType() const;
    bool isAuthorised() const;
    // Adds ARCA's authorisation to what will be stored.
    void authorise(const ReceiptAuthorization &authorization);
    // ARCA's answer to the request as that authorisation.
    ReceiptAuthorization authorisationOf(const CaeResult &result) const;
};

// The key of a stored sale being invoiced.
QString invoicedSaleKey(const Sale &sale);

// Pending files written before requests were kept hold an authorised receipt alone; they read
// back as one without request.
QByteArray encodePendingReceipt(const PendingReceipt &receipt);
std::optional<PendingReceipt> decodePendingReceipt(const QByteArray &content);

// The name of ARCA's receipt type: "Factura B", "Nota de Crédito C"; "Comprobante" + the type
// for another.
QString receiptTypeName(int receiptType);

// What a pending file's name tells of its receipt, so that the user learns which receipt a
// damaged file was for: made of digits only.
struct PendingReceiptLabel
{
    QDateTime savedAt; // local time
    int receiptType = 0;
    double amount = 0;
};
QString labelText(const PendingReceipt &receipt, const QDateTime &savedAt);
std::optional<PendingReceiptLabel> parseLabelText(const QString &text);
