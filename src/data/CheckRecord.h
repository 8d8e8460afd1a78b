#pragma once

#include "data/storage/DateTime.h"
#include "RecordConventions.h"

#include <QString>

#include <optional>

// Whose cheque it is. Stored as the member's index.
enum class CheckType : quint8 {
    ThirdParty, // received from a client or another third party
    Own,        // written by the business
};
inline constexpr int kCheckTypeMemberCount = 2;

// Where a cheque stands in the portfolio. Stored as the member's index.
enum class CheckStatus : quint8 {
    InPortfolio,
    Deposited,
    Cleared,
    TransferredToSupplier,
    Bounced,
    ReturnedToClient, // given back to the client when the sale it paid was annulled
};
inline constexpr int kCheckStatusMemberCount = 6;

// A cheque of the portfolio, received or our own. A new cheque has only the automatic id;
// its creator sets amount, bank, checkNumber, checkType, issueDate, issuerName,
// paymentDate and status before the first store.
struct CheckRecord
{
    qint64 id = kAutoId;
    double amount = kAbsentReal;
    QString bank;
    QString checkNumber;
    CheckType checkType = CheckType::ThirdParty;
    std::optional<qint64> clientId;
    std::optional<QString> clientName;
    DateTime issueDate; // when the cheque was registered
    std::optional<QString> issuerCuit;
    QString issuerName;
    std::optional<double> netAmount; // amount less taxAmount
    std::optional<QString> notes;
    DateTime paymentDate; // from when it can be cashed, or when an own cheque is debited
    std::optional<QString> recipientSupplierName;
    std::optional<QString> rejectionReason;
    std::optional<qint64> saleId;
    CheckStatus status = CheckStatus::InPortfolio;
    std::optional<DateTime> statusUpdatedAt;
    std::optional<qint64> supplierId;
    std::optional<double> taxAmount;
    std::optional<double> taxRate; // percent
};
