#pragma once

#include "CaeRequest.h"

#include "data/BusinessProfile.h"

#include <QCoroTask>

// Asks ARCA to authorise one receipt (FECAESolicitar) and never raises: every failure comes
// back as a result with a Spanish error. Requests of the process run one at a time. When
// ARCA refuses the configured point of sale and exactly one other one is usable, the
// profile's pointOfSale is changed (in memory) and the request is sent once more. An answer
// that is lost, or a refusal of the very number asked for as already used, is resolved by
// asking ARCA whether that number was authorised, and then its CAE is returned.
// The profile must outlive the request.
QCoro::Task<CaeResult> requestCae(BusinessProfile &profile, CaeRequest request);
