#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// The values of the business that ARCA's services need, and nothing else of its settings.
struct ArcaIssuer
{
    std::optional<QString> taxId; // the CUIT as typed; only its digits are sent
    qint64 pointOfSale = 1;
    std::optional<QString> certificatePath;
    std::optional<QString> privateKeyPath;
    bool isProduction = false;
    std::optional<QString> vatCondition;
};

// The last number ARCA authorised, or the text of why it could not be read.
struct LastNumberResult
{
    std::optional<qint64> number;
    std::optional<QString> error;
};

// The net and VAT amounts of a sale at one VAT rate (percent).
struct VatBucket
{
    double rate = 0;
    double base = 0;
    double vat = 0;
};

// What ARCA is asked to authorise.
struct CaeRequest
{
    std::optional<QString> receiverVatCondition; // "Monotributo", "Responsable Inscripto", "Exento"…
    QString receiverDocument;                    // only its digits count
    int receiverDocumentType = 99;               // 80 CUIT, 96 DNI, 99 none
    int receiptType = 11;                        // ARCA's CbteTipo
    double total = 0;
    QList<VatBucket> vatBuckets;                 // in the order the caller added the rates
    bool allowPointOfSaleRetry = true;
    // The receipt a credit or debit note refers to; sent only when all three are given.
    std::optional<int> associatedType;
    std::optional<qint64> associatedPointOfSale;
    std::optional<qint64> associatedNumber;
};

// ARCA's answer: on success the CAE, its due date, the authorised number, the point of sale
// it was authorised at (another than the issuer's after an automatic switch) and the QR
// address; otherwise a Spanish text that says what went wrong.
struct CaeResult
{
    bool ok = false;
    std::optional<QString> cae;
    std::optional<QDate> caeDueDate;
    std::optional<qint64> number;
    std::optional<qint64> pointOfSale;
    std::optional<QString> qrUrl;
    std::optional<QString> error;
};
