#pragma once

#include "data/BusinessProfile.h"
#include "fiscal/ArcaClient.h"

#include <QString>

#include <QCoroTask>

// ARCA's answer to one receipt, and the point of sale it was authorised at (another one
// than the settings' when ARCA's automatic retry switched to the only active one).
struct InvoiceAuthorization
{
    CaeResult result;
    qint64 pointOfSale = 1;
};

// Asks ARCA to authorise a receipt. The sales service talks to ARCA only through this.
class InvoiceAuthorizer
{
public:
    virtual ~InvoiceAuthorizer() = default;
    // Never raises: every failure comes back as a result that is not ok, with its text. Each
    // FECAESolicitar is kept in the journal before it goes out, and ARCA's authorisation once
    // read (see CaeJournal).
    virtual QCoro::Task<InvoiceAuthorization> requestCae(BusinessProfile issuer, CaeRequest request,
                                                         CaeJournal &journal) = 0;
    // A request kept in a journal whose answer was never read: what ARCA holds of it. An
    // authorisation found is given to the journal first.
    virtual QCoro::Task<UnansweredResolution> resolveUnanswered(BusinessProfile issuer,
                                                                SentCaeRequest request,
                                                                CaeJournal &journal) = 0;
    // Whether the request went out and its answer was never read (or that cannot be told).
    virtual bool awaitsAnswer(const SentCaeRequest &request) const = 0;
    // The technical report of the last attempt; empty when it succeeded or none was made.
    virtual QString lastArcaReport() const = 0;
};
