#include "ArcaInvoiceAuthorizer.h"

#include "fiscal/ArcaClient.h"

QCoro::Task<InvoiceAuthorization> ArcaInvoiceAuthorizer::requestCae(BusinessProfile issuer,
                                                                    CaeRequest request)
{
    InvoiceAuthorization authorization;
    authorization.result = co_await ArcaClient().requestCae(arcaIssuer(issuer), std::move(request));
    // After ARCA refused the settings' point of sale the client may have used another one.
    authorization.pointOfSale =
        authorization.result.pointOfSale.value_or(issuer.pointOfSale.value_or(1));
    co_return authorization;
}

QString ArcaInvoiceAuthorizer::lastArcaReport() const
{
    return ArcaClient::lastArcaReport();
}
