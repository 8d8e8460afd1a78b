#include "CloudApiClient.h"

#include "CloudReplies.h"

#include "app/InstallationSettings.h"
#include "sync/MachineIdentifier.h"

#include <QJsonDocument>

JsonFields CloudApiClient::cloudAuthBody() const
{
    return {{QStringLiteral("license_key"), accountKey}, {QStringLiteral("machine_id"), machineId}};
}

QCoro::Task<QJsonObject> CloudApiClient::post(QString path, JsonFields fields) const
{
    HttpRequest request;
    request.method = QByteArrayLiteral("POST");
    request.url = cloudUrl(baseUrl, path);
    request.headers = cloudJsonHeaders();
    request.body = jsonBody(withFields(cloudAuthBody(), fields));
    request.timeLimit = timeLimit;
    const HttpReply reply = co_await sendHttpRequest(request);
    const QJsonDocument document = QJsonDocument::fromJson(reply.body);
    if (!document.isObject())
        throw CloudReplyError();
    co_return document.object();
}

QCoro::Task<QJsonObject> CloudApiClient::uploadProductImage(QString filename, QString imageBase64,
                                                            QString productSyncId,
                                                            int sortOrder) const
{
    const JsonFields fields = {{QStringLiteral("product_sync_id"), productSyncId},
                               {QStringLiteral("image_base64"), imageBase64},
                               {QStringLiteral("filename"), filename},
                               {QStringLiteral("sort_order"), sortOrder}};
    QJsonObject reply = co_await post(QStringLiteral("/store/upload-image"), fields);
    const QString publicUrl = reply.value(QStringLiteral("public_url")).toString().trimmed();
    if (!publicUrl.isEmpty())
        reply.insert(QStringLiteral("public_url"), canonicalStoreMediaUrl(publicUrl));
    co_return reply;
}

HttpHeaders cloudJsonHeaders()
{
    return {
        {QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json; charset=utf-8")}};
}

QCoro::Task<CloudApiClient> openCloudApiClient()
{
    const InstallationSettings &installation = InstallationSettings::instance();
    CloudApiClient client;
    client.baseUrl = installation.cloudApiBaseUrl;
    client.accountKey = installation.cloudAccountKey;
    client.machineId = co_await machineIdentifier();
    co_return client;
}
