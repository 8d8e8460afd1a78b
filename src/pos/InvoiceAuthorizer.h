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
    // Never raises: every failure comes back as a result that is not ok, with its text.
    virtual QCoro::Task<InvoiceAuthorization> requestCae(BusinessProfile issuer, CaeRequest request) = 0;
    // The technical report of the last attempt; empty when it succeeded or none was made.
    virtual QString lastArcaReport() const = 0;
};
