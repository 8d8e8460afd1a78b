#pragma once

#include "ArcaPointOfSale.h"
#include "CaeRequest.h"
#include "WsaaTicket.h"
#include "WsfeMessages.h"
#include "WsfeOperations.h"

#include "data/BusinessProfile.h"

#include <QList>
#include <QString>

#include <QCoroTask>

#include <optional>

// The client of ARCA's web services WSAA and WSFE. It holds no state of its own: the login
// tickets and the diagnostics of the last CAE request are shared by the whole process, so
// callers create instances freely. Failures are ArcaFailure errors with Spanish texts;
// requestCae alone never raises.
class ArcaClient
{
public:
    QCoro::Task<WsaaTicket> wsaaLogin(const BusinessProfile &profile);
    static std::optional<QString> findOpenssl();

    QCoro::Task<WsfeResponse> callWsfe(const QString &operation, const BusinessProfile &profile,
                                       WsfeParameters parameters = {});
    QCoro::Task<QList<ArcaPointOfSale>> getPointsOfSale(const BusinessProfile &profile);
    QCoro::Task<LastNumberResult> getLastAuthorizedNumber(int receiptType, qint64 pointOfSale,
                                                          const BusinessProfile &profile);
    QCoro::Task<qint64> lastAuthorizedNumberOrZero(int receiptType, qint64 pointOfSale,
                                                   const BusinessProfile &profile);

    // The profile must outlive the request: an automatic retry with another point of sale
    // changes its pointOfSale.
    QCoro::Task<CaeResult> requestCae(BusinessProfile &profile, CaeRequest request);

    static QString lastArcaReport();
    static QString lastArcaAttemptText();
};
