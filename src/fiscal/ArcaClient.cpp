#include "ArcaClient.h"

#include "ArcaDiagnostics.h"
#include "CaeRequester.h"
#include "CmsSigner.h"
#include "WsaaLogin.h"

QCoro::Task<WsaaTicket> ArcaClient::wsaaLogin(const BusinessProfile &profile)
{
    return ::wsaaLogin(profile);
}

std::optional<QString> ArcaClient::findOpenssl()
{
    return ::findOpenssl();
}

QCoro::Task<WsfeResponse> ArcaClient::callWsfe(const QString &operation, const BusinessProfile &profile,
                                               WsfeParameters parameters)
{
    return ::callWsfe(operation, profile, std::move(parameters));
}

QCoro::Task<QList<ArcaPointOfSale>> ArcaClient::getPointsOfSale(const BusinessProfile &profile)
{
    return ::getPointsOfSale(profile);
}

QCoro::Task<LastNumberResult> ArcaClient::getLastAuthorizedNumber(int receiptType, qint64 pointOfSale,
                                                                  const BusinessProfile &profile)
{
    return ::getLastAuthorizedNumber(receiptType, pointOfSale, profile);
}

QCoro::Task<qint64> ArcaClient::lastAuthorizedNumberOrZero(int receiptType, qint64 pointOfSale,
                                                           const BusinessProfile &profile)
{
    return ::lastAuthorizedNumberOrZero(receiptType, pointOfSale, profile);
}

QCoro::Task<CaeResult> ArcaClient::requestCae(BusinessProfile &profile, CaeRequest request)
{
    return ::requestCae(profile, std::move(request));
}

QString ArcaClient::lastArcaReport()
{
    return ::lastArcaReport();
}

QString ArcaClient::lastArcaAttemptText()
{
    return ::lastArcaAttemptText();
}
