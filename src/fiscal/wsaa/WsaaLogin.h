#pragma once

#include "fiscal/SoapHttp.h"
#include "WsaaTicket.h"

#include "fiscal/ArcaRecords.h"

#include <QCoroTask>

#include <chrono>

// The WSFE login ticket for the settings' environment, CUIT, certificate and key: the stored
// ticket while it is valid, else a new one from WSAA. Raises ArcaFailure with a Spanish text.
QCoro::Task<WsaaTicket> wsaaLogin(ArcaIssuer issuer);

// Posts to WSAA at most twice. A SOAP fault is WSAA's final word and is returned at once, as
// is any answer below 500; a 5xx answer without a fault, or no answer, is tried once more
// after a pause. Raises the last ArcaNoAnswer when no attempt got an answer.
QCoro::Task<HttpAnswer> postWithRetry(QUrl url, QByteArray body);

// Waits at least the pause, never less.
QCoro::Task<> pausePrecisely(std::chrono::milliseconds pause);
