#pragma once

#include "fiscal/ArcaRecords.h"
#include "CaeAttempt.h"
#include "CaeJournal.h"
#include "WsfeOperations.h"

#include <QCoroTask>

#include <optional>

// The request the attempt is about to send. A number sent before without an answer keeps the
// moment of its first sending (the last-attempt record's).
SentCaeRequest requestToSend(const CaeAttempt &attempt);

// What ARCA holds under the number of a request this computer sent without reading the
// answer (FECompUltimoAutorizado, then FECompConsultar). Only a receipt that holds what was
// sent (date, concept, receiver, net, VAT, exempt, other taxes and total) and that ARCA
// processed no earlier than the request was first sent, on ARCA's clock, is the request's;
// any other receipt under that number belongs to someone else.
struct OwnReceiptSearch
{
    std::optional<AuthorisedReceipt> receipt; // the request's receipt, when found
    // False when ARCA could not tell: unreachable, the number held but not readable, or not
    // held yet while the request may still be on its way.
    bool known = true;
    QString failure; // why ARCA could not tell
};
QCoro::Task<OwnReceiptSearch> searchOwnReceipt(ArcaIssuer issuer, SentCaeRequest request);

// The request's receipt, or nothing (also when ARCA cannot tell).
QCoro::Task<std::optional<AuthorisedReceipt>> findOwnReceipt(ArcaIssuer issuer,
                                                             SentCaeRequest request);
