#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <QCoroTask>

#include <chrono>
#include <optional>

// The texts of a vendor-service call that got no usable answer.
inline const QString kNoConnectionText = QStringLiteral("Sin conexión. Revisá tu internet e intentá de nuevo.");
inline const QString kTimedOutText = QStringLiteral("No se pudo completar: el servicio no respondió a tiempo.");
inline const QString kInvalidReplyText = QStringLiteral("No se pudo completar: respuesta inválida del servicio.");

// The answer of one JSON request: the body decoded by the charset the reply declares (UTF-8
// without one), whatever the status, or the failure's text when no answer came or the body
// could not be decoded. The text never holds the URL nor the network's own error text.
struct JsonExchange
{
    std::optional<QString> failure;
    QString text;
};

// Sends one request with "Content-Type" and "Accept" set to JSON; a POST when body is given,
// else a GET. The whole exchange is bounded by the time limit.
QCoro::Task<JsonExchange> exchangeCloudJson(QUrl url, std::optional<QByteArray> body,
                                            std::chrono::milliseconds timeLimit);
