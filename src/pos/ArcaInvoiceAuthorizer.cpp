#include "ArcaInvoiceAuthorizer.h"

#include "fiscal/ArcaClient.h"

QCoro::Task<InvoiceAuthorization> ArcaInvoiceAuthorizer::requestCae(BusinessProfile issuer,
                                                                    CaeRequest request)
{
    // The client's retry with another point of sale changes the profile it is given.
    InvoiceAuthorization authorization;
    authorization.result = co_await ArcaClient().requestCae(issuer, std::move(request));
    authorization.pointOfSale = issuer.pointOfSale.value_or(1);
    co_return authorization;
}

QString ArcaInvoiceAuthorizer::lastArcaReport() const
{
    return ArcaClient::lastArcaReport();
}
