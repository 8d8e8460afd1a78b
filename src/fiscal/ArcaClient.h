#pragma once

#include "ArcaFailure.h"
#include "ArcaPointOfSale.h"
#include "ArcaRecords.h"
#include "fiscal/wsfe/CaeJournal.h"
#include "fiscal/wsaa/WsaaTicket.h"

#include <QList>
#include <QString>

#include <QCoroTask>

#include <optional>

struct BusinessProfile;

// The issuer values of the settings record: CUIT, point of sale (1 when unset), certificate and
// key paths, environment and VAT condition. The record's secrets stay out of the fiscal client.
ArcaIssuer arcaIssuer(const BusinessProfile &profile);

// The client of ARCA's web services WSAA and WSFE, and the one header other modules include.
// It holds no state of its own: the login tickets and the diagnostics of the last CAE request
// are shared by the whole process, so callers create instances freely. Failures are
// ArcaFailure errors with Spanish texts; requestCae alone never raises.
class ArcaClient
{
public:
    QCoro::Task<WsaaTicket> wsaaLogin(const ArcaIssuer &issuer);
    static std::optional<QString> findOpenssl();

    QCoro::Task<QList<ArcaPointOfSale>> getPointsOfSale(const ArcaIssuer &issuer);
    QCoro::Task<LastNumberResult> getLastAuthorizedNumber(int receiptType, qint64 pointOfSale,
                                                          const ArcaIssuer &issuer);
    QCoro::Task<qint64> lastAuthorizedNumberOrZero(int receiptType, qint64 pointOfSale,
                                                   const ArcaIssuer &issuer);

    // The result names the point of sale used: after ARCA refused the issuer's, it may be the
    // only other one usable; a caller keeps it in its settings when it differs. A journal keeps
    // each request before it goes out, and ARCA's authorisation (see CaeJournal).
    QCoro::Task<CaeResult> requestCae(const ArcaIssuer &issuer, CaeRequest request,
                                      CaeJournal *journal = nullptr);
    // A request kept in a journal whose answer was never read: what ARCA holds of it.
    QCoro::Task<UnansweredResolution> resolveUnansweredRequest(const ArcaIssuer &issuer,
                                                               SentCaeRequest request,
                                                               CaeJournal &journal);
    static bool awaitsAnswer(const SentCaeRequest &request);

    static QString lastArcaReport();
    static QString lastArcaAttemptText();
};
