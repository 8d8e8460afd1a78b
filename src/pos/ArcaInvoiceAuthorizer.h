#pragma once

#include "InvoiceAuthorizer.h"

// The authorizer over the ARCA client: the one place of the point of sale that calls it.
class ArcaInvoiceAuthorizer final : public InvoiceAuthorizer
{
public:
    QCoro::Task<InvoiceAuthorization> requestCae(BusinessProfile issuer, CaeRequest request) override;
    QString lastArcaReport() const override;
};
