#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QUrl>

#include <QCoroTask>

#include <chrono>
#include <stdexcept>

// An exchange with the sync server that got no answer; reason is the short Spanish text the
// status shows ("tiempo de espera agotado", "sin red", "error de conexión", "error TLS").
class SyncNetworkError : public std::runtime_error
{
public:
    explicit SyncNetworkError(const QString &reason)
        : std::runtime_error(reason.toStdString()), m_reason(reason) {}
    const QString &reason() const { return m_reason; }

private:
    QString m_reason;
};

struct SyncHttpAnswer
{
    int status = 0;
    QByteArray body;
};

// Posts a JSON body and returns the answer of any status; the whole exchange has the time
// limit. Throws SyncNetworkError when no answer comes. The URL is never put in an error.
QCoro::Task<SyncHttpAnswer> postSyncJson(QUrl url, QByteArray body, std::chrono::milliseconds timeLimit);

// A value of the server's reply as text (a text as it is, anything else as its JSON), with the
// account key masked should the server repeat it.
QString syncServerText(const QJsonValue &value, const QString &accountKey);
// Why the server refused an exchange, as the status and the log show it: the reply's "error"
// (a text, else its JSON); without one "HTTP " + the status, or for a status 200 refusal
// "rechazado por el servidor".
QString syncRefusalReason(int status, const QJsonObject &reply, const QString &accountKey);
