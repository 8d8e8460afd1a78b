/*
 * Posts one SOAP request through a network manager made for that call and turns the reply into a
 * plain value. The presence of an HTTP status decides the path: with one, the body is returned
 * even for a 500; without one, ArcaNoAnswer is thrown.
 */
#include "SoapHttp.h"

#include "ArcaFailure.h"

#include "data/storage/DateTime.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QScopedPointer>

#include <QCoroNetworkReply>

namespace {

std::optional<qint64> serverClockOffset(const QNetworkReply &reply, const DateTime &received)
{
    const QDateTime date = QDateTime::fromString(QString::fromLatin1(reply.rawHeader(QByteArrayLiteral("Date"))),
                                                 Qt::RFC2822Date);
    if (!date.isValid())
        return std::nullopt;
    // Positive when the server is ahead: a header of 12:00:05 received at 12:00:03.4 gives
    // 1,600,000.
    return DateTime::fromQDateTime(date).microsecondsSinceEpoch() - received.microsecondsSinceEpoch();
}

} // namespace

QCoro::Task<HttpAnswer> postSoap(QUrl url, QByteArray soapAction, QByteArray body,
                                 std::chrono::milliseconds transferTimeout)
{
    // Deleted later: the coroutine resumes inside the reply's finished signal.
    const QScopedPointer<QNetworkAccessManager, QScopedPointerDeleteLater> network(new QNetworkAccessManager);
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/xml; charset=utf-8"));
    request.setRawHeader(QByteArrayLiteral("SOAPAction"), soapAction);
    request.setTransferTimeout(int(transferTimeout.count()));
    QNetworkReply *reply = network->post(request, body);
    co_await reply;

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // The status is tested rather than error(), because Qt also reports 4xx and 5xx answers as
    // errors, and their bodies must still reach the caller.
    if (!status.isValid()) {
        const QNetworkReply::NetworkError error = reply->error();
        // Qt aborts the reply when the transfer time-out expires, which can show up as a cancelled
        // operation.
        if (error == QNetworkReply::TimeoutError || error == QNetworkReply::OperationCanceledError)
            throw ArcaNoAnswer(QStringLiteral("ARCA no respondió a tiempo (%1).").arg(url.host()));
        throw ArcaNoAnswer(QStringLiteral("No se pudo conectar con ARCA (%1): %2")
                               .arg(url.host(), reply->errorString()));
    }
    co_return HttpAnswer{status.toInt(), reply->readAll(), serverClockOffset(*reply, DateTime::now())};
}
