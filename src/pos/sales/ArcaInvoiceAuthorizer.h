#pragma once

#include "InvoiceAuthorizer.h"

// The authorizer over the ARCA client: the one place of the point of sale that calls it.
class ArcaInvoiceAuthorizer final : public InvoiceAuthorizer
{
public:
    QCoro::Task<InvoiceAuthorization> requestCae(BusinessProfile issuer, CaeRequest request,
                                                 CaeJournal &journal) override;
    QCoro::Task<UnansweredResolution> resolveUnanswered(BusinessProfile issuer,
                                                        SentCaeRequest request,
                                                        CaeJournal &journal) override;
    bool awaitsAnswer(const SentCaeRequest &request) const override;
    QString lastArcaReport() const override;
};
