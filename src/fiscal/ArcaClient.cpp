/*
 * Turns the settings record into the issuer values the fiscal functions take, and forwards the
 * client's methods to free functions of the same names. The methods are not coroutines: they hand
 * back the inner function's task unchanged, so nothing is caught or translated here. A change in
 * behaviour therefore belongs in the free functions, not in this layer.
 */
#include "ArcaClient.h"

#include "ArcaDiagnostics.h"
#include "fiscal/wsfe/CaeRequester.h"
#include "fiscal/wsaa/CmsSigner.h"
#include "fiscal/wsaa/WsaaLogin.h"
#include "fiscal/wsfe/WsfeOperations.h"

#include "data/BusinessProfile.h"

ArcaIssuer arcaIssuer(const BusinessProfile &profile)
{
    // Positional initialisation: the values must stay in the order in which ArcaIssuer declares
    // its fields. The two paths are both optional strings, so swapping them would still compile.
    return ArcaIssuer{profile.taxId,           profile.pointOfSale.value_or(1),
                      profile.certificatePath, profile.privateKeyPath,
                      profile.isProduction,    profile.vatCondition};
}

QCoro::Task<WsaaTicket> ArcaClient::wsaaLogin(const ArcaIssuer &issuer)
{
    // The leading :: is needed here and in the methods below; without it the name would find the
    // member itself and call it again without end.
    return ::wsaaLogin(issuer);
}

std::optional<QString> ArcaClient::findOpenssl()
{
    return ::findOpenssl();
}

QCoro::Task<QList<ArcaPointOfSale>> ArcaClient::getPointsOfSale(const ArcaIssuer &issuer)
{
    return ::getPointsOfSale(issuer);
}

QCoro::Task<LastNumberResult> ArcaClient::getLastAuthorizedNumber(int receiptType,
                                                                  qint64 pointOfSale,
                                                                  const ArcaIssuer &issuer)
{
    return ::getLastAuthorizedNumber(receiptType, pointOfSale, issuer);
}

QCoro::Task<qint64> ArcaClient::lastAuthorizedNumberOrZero(int receiptType, qint64 pointOfSale,
                                                           const ArcaIssuer &issuer)
{
    return ::lastAuthorizedNumberOrZero(receiptType, pointOfSale, issuer);
}

QCoro::Task<CaeResult> ArcaClient::requestCae(const ArcaIssuer &issuer, CaeRequest request,
                                              CaeJournal *journal)
{
    return ::requestCae(issuer, std::move(request), journal);
}

QCoro::Task<UnansweredResolution> ArcaClient::resolveUnansweredRequest(const ArcaIssuer &issuer,
                                                                       SentCaeRequest request,
                                                                       CaeJournal &journal)
{
    // The journal is a reference here, so the pointer passed on is never null, unlike the one in
    // requestCae.
    return ::resolveUnansweredRequest(issuer, std::move(request), &journal);
}

bool ArcaClient::awaitsAnswer(const SentCaeRequest &request)
{
    return ::awaitsAnswer(request);
}

QString ArcaClient::lastArcaReport()
{
    return ::lastArcaReport();
}

QString ArcaClient::lastArcaAttemptText()
{
    return ::lastArcaAttemptText();
}
