#pragma once

#include "fiscal/ArcaPointOfSale.h"
#include "fiscal/ArcaRecords.h"
#include "fiscal/wsaa/WsaaTicket.h"
#include "WsfeMessages.h"

#include "data/storage/DateTime.h"

#include <QDate>
#include <QList>
#include <QString>

#include <QCoroTask>

#include <functional>
#include <optional>

// WSFE's error code for a token and sign that are no longer valid.
inline constexpr int kArcaInvalidCredentials = 600;

// Writes a whole WSFE request with the credentials it is to carry.
using WsfeRequestBuilder = std::function<QByteArray(const WsfeAuth &)>;

// An answer of WSFE and the ticket its request carried.
struct WsfeExchange
{
    HttpAnswer answer;
    WsaaTicket ticket;
};

// Posts one WSFE operation with the issuer's login ticket and CUIT (digits only). An Err 600
// drops the ticket; after a new login the operation is sent once more, so no request goes out
// with a ticket just refused. Raises the login's ArcaFailure unchanged (after an Err 600:
// "La sesión con ARCA venció y no se pudo renovar: " + its text), and ArcaNoAnswer when no
// answer arrives.
QCoro::Task<WsfeExchange> exchangeWsfe(QString operation, ArcaIssuer issuer,
                                       WsfeRequestBuilder build);

// exchangeWsfe for an operation of ar:Auth and the parameters, its answer read.
QCoro::Task<WsfeResponse> callWsfe(QString operation, ArcaIssuer issuer,
                                   WsfeParameters parameters = {});

// The points of sale with a number above 0, in ARCA's order. Raises ArcaFailure.
QCoro::Task<QList<ArcaPointOfSale>> getPointsOfSale(ArcaIssuer issuer);

// FECompUltimoAutorizado's result, and ARCA's clock against ours when its answer told it.
struct LastNumberAnswer
{
    LastNumberResult result;
    std::optional<qint64> arcaClockOffsetUs;
};

QCoro::Task<LastNumberAnswer> queryLastNumber(int receiptType, qint64 pointOfSale,
                                              ArcaIssuer issuer);
QCoro::Task<LastNumberResult> getLastAuthorizedNumber(int receiptType, qint64 pointOfSale,
                                                      ArcaIssuer issuer);
QCoro::Task<qint64> lastAuthorizedNumberOrZero(int receiptType, qint64 pointOfSale,
                                               ArcaIssuer issuer);

// An authorised receipt as ARCA keeps it (FECompConsultar); a field ARCA left out or that is
// not a number stays empty.
struct AuthorisedReceipt
{
    QString cae;
    QDate caeDueDate;
    QString date;                   // CbteFch, yyyyMMdd
    std::optional<int> conceptCode; // Concepto
    std::optional<int> documentType;
    std::optional<qint64> documentNumber;
    std::optional<double> net;
    std::optional<double> vat;
    std::optional<double> exempt;
    std::optional<double> otherTaxes;
    std::optional<double> total;
    // FchProceso: when ARCA processed it, on ARCA's clock.
    std::optional<DateTime> processedAt;
};

// The authorised receipt with that number, or nothing when ARCA holds no CAE for it.
QCoro::Task<std::optional<AuthorisedReceipt>> consultReceipt(int receiptType, qint64 pointOfSale,
                                                             qint64 number, ArcaIssuer issuer);

// Reads ARCA's yyyyMMdd dates.
QDate parseArcaDate(const QString &text);
// Reads ARCA's yyyyMMddHHmmss times, written in Argentina's time (UTC−3).
std::optional<DateTime> parseArcaTime(const QString &text);
