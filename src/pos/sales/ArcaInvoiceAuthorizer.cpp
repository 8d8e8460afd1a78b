/*
 * Passes the point of sale's invoice requests on to ArcaClient, turning the business profile into
 * the client's issuer on the way. It keeps no state of its own: the journal comes from the caller.
 */
#include "ArcaInvoiceAuthorizer.h"

#include "fiscal/ArcaClient.h"

// The journal is held by reference across the wait, so the caller must keep it alive until the
// task ends; issuer and request are copies owned by the coroutine.
QCoro::Task<InvoiceAuthorization> ArcaInvoiceAuthorizer::requestCae(BusinessProfile issuer,
                                                                    CaeRequest request,
                                                                    CaeJournal &journal)
{
    InvoiceAuthorization authorization;
    // The point of sale reported below is the one in the result, else the one in the settings,
    // else 1.
    authorization.result = co_await ArcaClient().requestCae(arcaIssuer(issuer), std::move(request),
                                                            &journal);
    // After ARCA refused the settings' point of sale the client may have used another one.
    authorization.pointOfSale =
        authorization.result.pointOfSale.value_or(issuer.pointOfSale.value_or(1));
    co_return authorization;
}

QCoro::Task<UnansweredResolution> ArcaInvoiceAuthorizer::resolveUnanswered(BusinessProfile issuer,
                                                                           SentCaeRequest request,
                                                                           CaeJournal &journal)
{
    co_return co_await ArcaClient().resolveUnansweredRequest(arcaIssuer(issuer), std::move(request),
                                                             journal);
}

bool ArcaInvoiceAuthorizer::awaitsAnswer(const SentCaeRequest &request) const
{
    // Asked of the class itself, so no client is created and nothing is awaited.
    return ArcaClient::awaitsAnswer(request);
}

QString ArcaInvoiceAuthorizer::lastArcaReport() const
{
    return ArcaClient::lastArcaReport();
}
