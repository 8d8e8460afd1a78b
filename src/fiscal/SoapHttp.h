#pragma once

#include <QByteArray>
#include <QUrl>

#include <QCoroTask>

#include <chrono>

#include <optional>

// An HTTP answer of any status.
struct HttpAnswer
{
    int status = 0;
    QByteArray body;
    // The server's clock minus ours, in microseconds, from the answer's Date header (whole
    // seconds, so up to a second low); nothing without a readable header.
    std::optional<qint64> serverClockOffsetUs;
};

// Posts one SOAP 1.1 request with its own network client and returns the answer, whatever its
// status. Raises ArcaNoAnswer when no answer arrives (no connection, connection lost, or no
// data for the transfer time-out).
QCoro::Task<HttpAnswer> postSoap(QUrl url, QByteArray soapAction, QByteArray body,
                                 std::chrono::milliseconds transferTimeout);
