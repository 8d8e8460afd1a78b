#pragma once

#include "CloudHttp.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <QCoroTask>

#include <chrono>
#include <optional>

// The result of a store operation that a screen shows.
struct BuilderResult
{
    bool ok = false;
    QString message;
    int count = 0;
    std::optional<QString> url;
    bool warning = false; // nothing was done, for the reason in message (shown in orange)

    static BuilderResult success(QString text)
    {
        return {true, std::move(text), 0, std::nullopt, false};
    }
    static BuilderResult failure(QString text)
    {
        return {false, std::move(text), 0, std::nullopt, false};
    }
    static BuilderResult notice(QString text)
    {
        return {true, std::move(text), 0, std::nullopt, true};
    }
};

// How a builder request authenticates: with the account key until a device session exists,
// then with the session's device token.
struct BuilderAuth
{
    JsonFields body;
    HttpHeaders headers;
    QString query; // percent-encoded
};

struct BuilderPostResult
{
    QJsonObject data;
    QString error;
    bool ok = false;
};

struct CatalogPushResult
{
    std::optional<QString> error;
    QString message;
    QString productsSummary;
};

// The process's client of the store builder API (the web store, its orders, its chatbot):
// every request carries "content-type: application/json" and the auth of builderAuth, and has
// the time limit (20 s). A 403 "no registrada" registers this computer and repeats the request
// once. Failures come back as values; no key, token or address reaches a text.
class StoreBuilderService
{
public:
    static StoreBuilderService &instance();

    std::chrono::milliseconds timeLimit() const { return m_timeLimit; }
    void setTimeLimit(std::chrono::milliseconds limit) { m_timeLimit = limit; }

    // The installation's builder API base URL without a trailing slash. Throws MessageError
    // when it is not set.
    QString builderApiBase() const;
    QCoro::Task<BuilderAuth> builderAuth() const;
    // {"device-token", "machine-id"} with a session, else none.
    QCoro::Task<HttpHeaders> deviceHeaders() const;

    QCoro::Task<BuilderResult> registerDevice() const;
    // POSTs the auth body plus the fields to "/erp/" + action.
    QCoro::Task<BuilderPostResult> builderPost(QString action, JsonFields fields,
                                               bool retried = false) const;
    // POSTs the body as it is (the caller put the auth body in it) with the device headers.
    QCoro::Task<CatalogPushResult> pushToBuilder(QUrl url, QByteArray body) const;
    // The media address of the uploaded bytes, or none.
    QCoro::Task<std::optional<QString>> uploadMediaToBuilder(QByteArray bytes, QString mimeType,
                                                             QString fileName = QString(),
                                                             QString baseUrl = QString(),
                                                             bool retried = false) const;

    // The site calls' exchanges. GET of path + "?" + own query items and the auth query, with
    // the registration and one repeat when asked; a POST of the auth body plus the fields
    // without it. Both throw HttpTransportError when no answer comes and MessageError when
    // the configuration cannot be read.
    QCoro::Task<HttpReply> getFromBuilder(QString path, QString ownQuery = QString(),
                                          bool registerWhenUnknown = true) const;
    QCoro::Task<HttpReply> postToBuilder(QString path, JsonFields fields) const;
    // The same exchange with another method (a PATCH of an order's state).
    QCoro::Task<HttpReply> sendToBuilder(QByteArray method, QString path, JsonFields fields) const;

private:
    HttpRequest request(QByteArray method, QUrl url, HttpHeaders headers, QByteArray body) const;

    std::chrono::milliseconds m_timeLimit{20000};
};

// "Sin conexión. Revisá tu internet e intentá de nuevo.": a builder call that got no answer.
QString builderOfflineText();
// "No se pudo leer la configuración local: " and the reason.
QString localConfigurationText(const QString &reason);
