#pragma once

#include "ArcaPointOfSale.h"
#include "WsaaTicket.h"
#include "WsfeMessages.h"

#include "data/BusinessProfile.h"

#include <QDate>
#include <QList>
#include <QString>

#include <QCoroTask>

#include <optional>

// WSFE's error code for a token and sign that are no longer valid.
inline constexpr int kArcaInvalidCredentials = 600;

// Posts one WSFE operation with the settings' login ticket and CUIT (digits only). Raises the
// login's ArcaFailure unchanged, and ArcaNoAnswer when no answer arrives. An Err 600 drops
// the stored ticket so that the next request logs in again.
QCoro::Task<WsfeResponse> callWsfe(QString operation, BusinessProfile profile, WsfeParameters parameters = {});

// Forgets the ticket the request used when the answer says it is no longer valid.
void dropTicketOnInvalidCredentials(const BusinessProfile &profile, const WsaaTicket &ticket,
                                    const XmlDocument &answer);

// The points of sale with a number above 0, in ARCA's order. Raises ArcaFailure.
QCoro::Task<QList<ArcaPointOfSale>> getPointsOfSale(BusinessProfile profile);

// The last number ARCA authorised, or the text of why it could not be read.
struct LastNumberResult
{
    std::optional<qint64> number;
    std::optional<QString> error;
};

QCoro::Task<LastNumberResult> getLastAuthorizedNumber(int receiptType, qint64 pointOfSale, BusinessProfile profile);
QCoro::Task<qint64> lastAuthorizedNumberOrZero(int receiptType, qint64 pointOfSale, BusinessProfile profile);

// An authorised receipt as ARCA keeps it (FECompConsultar).
struct AuthorisedReceipt
{
    QString cae;
    QDate caeDueDate;
    std::optional<double> total;
    std::optional<QString> documentNumber;
};

// The authorised receipt with that number, or nothing when ARCA holds no CAE for it.
QCoro::Task<std::optional<AuthorisedReceipt>> consultReceipt(int receiptType, qint64 pointOfSale, qint64 number,
                                                             BusinessProfile profile);

// Reads ARCA's yyyyMMdd dates.
QDate parseArcaDate(const QString &text);
