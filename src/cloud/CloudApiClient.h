#pragma once

#include "CloudHttp.h"

#include <QJsonObject>
#include <QString>

#include <QCoroTask>

#include <chrono>

// The client of the vendor's account-bound cloud API (image bridge, marketplace bridge): every
// request is a POST of the account key and this computer's identifier plus the operation's
// members. It keeps no state between calls.
struct CloudApiClient
{
    QString baseUrl; // no trailing slash
    QString accountKey;
    QString machineId;
    std::chrono::milliseconds timeLimit{60000};

    // {"license_key", "machine_id"}: the start of every body.
    JsonFields cloudAuthBody() const;
    // POSTs the auth body plus the fields to baseUrl + path and returns the reply object as it
    // is, whatever its status. Throws HttpTransportError when no answer comes and
    // CloudReplyError when the reply is not a JSON object.
    QCoro::Task<QJsonObject> post(QString path, JsonFields fields) const;
    // The image bridge: the reply, its "public_url" moved by canonicalStoreMediaUrl.
    QCoro::Task<QJsonObject> uploadProductImage(QString filename, QString imageBase64,
                                                QString productSyncId, int sortOrder = 0) const;
};

class CloudReplyError : public MessageError
{
public:
    CloudReplyError() : MessageError(QStringLiteral("El servidor devolvió una respuesta inválida."))
    {
    }
};

// {"Content-Type": "application/json; charset=utf-8"}.
HttpHeaders cloudJsonHeaders();
// The client on the installation's cloud API base URL and account key with this computer's
// identifier. Makes no request.
QCoro::Task<CloudApiClient> openCloudApiClient();
