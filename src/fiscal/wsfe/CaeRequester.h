#pragma once

#include "fiscal/ArcaRecords.h"
#include "CaeJournal.h"

#include <QCoroTask>

// Asks ARCA to authorise one receipt (FECAESolicitar) and never raises: every failure comes
// back as a result with a Spanish error. Requests of the process run one at a time. Nothing
// is sent while the last authorised number cannot be read. When ARCA refuses the issuer's
// point of sale and exactly one other one is usable, the request is sent once more there
// (the result names the point of sale used). An answer that is lost, or a refusal of the very
// number asked for as already used, is resolved by asking ARCA whether that number holds
// this request's receipt; a number that another computer took makes the request ask for
// the next one, once. With a journal, each request is kept there before it goes out (a
// request it cannot keep is not sent) and ARCA's authorisation once read.
QCoro::Task<CaeResult> requestCae(ArcaIssuer issuer, CaeRequest request,
                                  CaeJournal *journal = nullptr);

// Runs between CAE requests. An authorisation found is given to the journal, as requestCae does.
QCoro::Task<UnansweredResolution> resolveUnansweredRequest(ArcaIssuer issuer,
                                                           SentCaeRequest request,
                                                           CaeJournal *journal);
// Whether the request went out and its answer was never read (or that cannot be told).
bool awaitsAnswer(const SentCaeRequest &request);
