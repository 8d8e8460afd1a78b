#pragma once

#include "ArcaRecords.h"
#include "CaeAttempt.h"
#include "WsfeOperations.h"

#include <QCoroTask>

#include <optional>

// Notes the attempt as sent and not yet answered, just before it goes out. A number sent
// before without an answer keeps the moment of its first sending.
void noteSending(const CaeAttempt &attempt);
// Forgets the unanswered request once ARCA's answer to it has been read.
void noteAnswerRead();

// The receipt ARCA authorised for this attempt when its answer was lost or when ARCA refused
// the number as already used (FECompUltimoAutorizado, then FECompConsultar). Only a receipt
// under the number this computer sent without reading the answer counts, only when it holds
// what was sent (date, concept, receiver, net, VAT, exempt, other taxes and total) and when
// ARCA processed it no earlier than the request was sent, on ARCA's clock; otherwise the
// number belongs to another receipt. Nothing when ARCA cannot tell.
QCoro::Task<std::optional<AuthorisedReceipt>> findOwnReceipt(ArcaIssuer issuer, CaeAttempt attempt);
