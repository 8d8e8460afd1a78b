#include "StoreBuilderService.h"

#include "BuilderSession.h"
#include "CloudReplies.h"

#include "app/JsonValueText.h"

#include "app/InstallationSettings.h"
#include "sync/MachineIdentifier.h"

namespace {

const QByteArray kJsonType = QByteArrayLiteral("application/json");

HttpHeaders withJsonType(HttpHeaders headers)
{
    headers.prepend({QByteArrayLiteral("content-type"), kJsonType});
    return headers;
}

} // namespace

StoreBuilderService &StoreBuilderService::instance()
{
    static StoreBuilderService service;
    return service;
}

QString builderOfflineText()
{
    return QStringLiteral("Sin conexión. Revisá tu internet e intentá de nuevo.");
}

QString localConfigurationText(const QString &reason)
{
    return QStringLiteral("No se pudo leer la configuración local: ") + reason;
}

QString StoreBuilderService::builderApiBase() const
{
    QString base = InstallationSettings::instance().storeBuilderApiUrl.trimmed();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    if (base.isEmpty())
        throw MessageError(QStringLiteral("falta la dirección del servicio de tiendas."));
    return base;
}

QCoro::Task<BuilderAuth> StoreBuilderService::builderAuth() const
{
    const QString machineId = co_await machineIdentifier();
    const std::optional<BuilderSession> session = loadBuilderSession();
    BuilderAuth auth;
    if (session) {
        auth.body = {{QStringLiteral("machine_id"), machineId},
                     {QStringLiteral("device_token"), session->deviceToken}};
        auth.headers = {{QByteArrayLiteral("device-token"), session->deviceToken.toUtf8()},
                        {QByteArrayLiteral("machine-id"), machineId.toUtf8()}};
        auth.query = queryItem(QStringLiteral("machine_id"), machineId);
    } else {
        const QString accountKey = InstallationSettings::instance().cloudAccountKey;
        auth.body = {{QStringLiteral("license_key"), accountKey},
                     {QStringLiteral("machine_id"), machineId}};
        auth.query = queryItem(QStringLiteral("license_key"), accountKey) + QLatin1Char('&')
                     + queryItem(QStringLiteral("machine_id"), machineId);
    }
    co_return auth;
}

QCoro::Task<HttpHeaders> StoreBuilderService::deviceHeaders() const
{
    const BuilderAuth auth = co_await builderAuth();
    co_return auth.headers;
}

HttpRequest StoreBuilderService::request(QByteArray method, QUrl url, HttpHeaders headers,
                                         QByteArray body) const
{
    return HttpRequest{std::move(method), std::move(url), withJsonType(std::move(headers)),
                       std::move(body), m_timeLimit};
}

QCoro::Task<BuilderResult> StoreBuilderService::registerDevice() const
{
    try {
        const QString machineId = co_await machineIdentifier();
        const InstallationSettings &installation = InstallationSettings::instance();
        const JsonFields fields = {
            {QStringLiteral("license_key"), installation.cloudAccountKey},
            {QStringLiteral("machine_id"), machineId},
            {QStringLiteral("bootstrap_key"), installation.storeBuilderBootstrapKey}};
        const HttpRequest registration = request(
            QByteArrayLiteral("POST"), cloudUrl(builderApiBase(), QStringLiteral("/erp/register")),
            {}, jsonBody(fields));
        const HttpReply reply = co_await sendHttpRequest(registration);
        const QJsonObject object = decodeJsonObject(reply.body);
        if (!isHttpSuccess(reply.status))
            co_return BuilderResult::failure(cloudErrorMessage(reply.status, object));
        const bool created = replyData(object).value(QStringLiteral("created")).toBool();
        co_return BuilderResult::success(created
                                             ? QStringLiteral("Listo, tu equipo quedó registrado.")
                                             : QStringLiteral("Tu equipo ya estaba registrado."));
    } catch (const std::exception &) {
        co_return BuilderResult::failure(QStringLiteral("Sin conexión. Revisá tu internet."));
    }
}

QCoro::Task<BuilderPostResult> StoreBuilderService::builderPost(QString action, JsonFields fields,
                                                                bool retried) const
{
    QUrl url;
    BuilderAuth auth;
    try {
        url = cloudUrl(builderApiBase(), QStringLiteral("/erp/") + action);
        auth = co_await builderAuth();
    } catch (const MessageError &e) {
        co_return BuilderPostResult{{}, localConfigurationText(e.message()), false};
    }
    HttpReply reply;
    try {
        const HttpRequest post = request(QByteArrayLiteral("POST"), url, auth.headers,
                                         jsonBody(withFields(auth.body, fields)));
        reply = co_await sendHttpRequest(post);
    } catch (const HttpTransportError &) {
        co_return BuilderPostResult{{}, builderOfflineText(), false};
    }
    const QJsonObject object = decodeJsonObject(reply.body);
    if (isHttpSuccess(reply.status))
        co_return BuilderPostResult{replyData(object), QString(), true};
    if (!retried && isDeviceNotRegistered(reply.status, reply.body)) {
        const BuilderResult registration = co_await registerDevice();
        if (registration.ok)
            co_return co_await builderPost(action, fields, true);
    }
    co_return BuilderPostResult{{}, cloudErrorMessage(reply.status, object), false};
}

QCoro::Task<CatalogPushResult> StoreBuilderService::pushToBuilder(QUrl url, QByteArray body) const
{
    HttpReply reply;
    try {
        const HttpHeaders headers = co_await deviceHeaders();
        const HttpRequest push = request(QByteArrayLiteral("POST"), url, headers, body);
        reply = co_await sendHttpRequest(push);
    } catch (const HttpTransportError &) {
        co_return CatalogPushResult{builderOfflineText(), QString(), QString()};
    }
    const QJsonObject object = decodeJsonObject(reply.body);
    if (!isHttpSuccess(reply.status))
        co_return CatalogPushResult{cloudErrorMessage(reply.status, object), QString(), QString()};
    if (object.value(QStringLiteral("status")).toString() != QLatin1String("success")) {
        QString error = jsonValueText(object.value(QStringLiteral("message")));
        if (error.isEmpty())
            error = jsonValueText(object.value(QStringLiteral("error")));
        if (error.isEmpty())
            error = QStringLiteral("Respuesta inválida del Builder");
        co_return CatalogPushResult{error, QString(), QString()};
    }
    const QJsonValue message = object.value(QStringLiteral("message"));
    const QJsonValue products =
        object.value(QStringLiteral("results")).toObject().value(QStringLiteral("products"));
    co_return CatalogPushResult{
        std::nullopt,
        message.isUndefined() ? QStringLiteral("Catálogo sincronizado") : jsonValueText(message),
        products.isUndefined() ? QStringLiteral("ok") : jsonValueText(products)};
}

QCoro::Task<std::optional<QString>> StoreBuilderService::uploadMediaToBuilder(
    QByteArray bytes, QString mimeType, QString fileName, QString baseUrl, bool retried) const
{
    HttpReply reply;
    try {
        const QString base = baseUrl.isEmpty() ? builderApiBase() : baseUrl;
        const BuilderAuth auth = co_await builderAuth();
        JsonFields fields = {{QStringLiteral("dataUrl"),
                              QStringLiteral("data:") + mimeType + QStringLiteral(";base64,")
                                  + QString::fromLatin1(bytes.toBase64())}};
        if (!fileName.isEmpty())
            fields.append({QStringLiteral("filename"), fileName});
        const HttpRequest upload = request(QByteArrayLiteral("POST"),
                                           cloudUrl(base, QStringLiteral("/media/upload")),
                                           auth.headers, jsonBody(withFields(fields, auth.body)));
        reply = co_await sendHttpRequest(upload);
    } catch (const std::exception &) {
        co_return std::nullopt;
    }
    if (!isHttpSuccess(reply.status)) {
        if (retried || !isDeviceNotRegistered(reply.status, reply.body))
            co_return std::nullopt;
        const BuilderResult registration = co_await registerDevice();
        if (!registration.ok)
            co_return std::nullopt;
        co_return co_await uploadMediaToBuilder(bytes, mimeType, fileName, baseUrl, true);
    }
    const QString url =
        jsonValueText(replyData(decodeJsonObject(reply.body)).value(QStringLiteral("url")));
    co_return url.isEmpty() ? std::nullopt : std::optional<QString>(url);
}

QCoro::Task<HttpReply> StoreBuilderService::getFromBuilder(QString path, QString ownQuery,
                                                           bool registerWhenUnknown) const
{
    const QString base = builderApiBase();
    const BuilderAuth auth = co_await builderAuth();
    const QString query = ownQuery.isEmpty() ? auth.query
                                             : ownQuery + QLatin1Char('&') + auth.query;
    const HttpRequest get = request(QByteArrayLiteral("GET"), cloudUrl(base, path, query),
                                    auth.headers, QByteArray());
    const HttpReply reply = co_await sendHttpRequest(get);
    if (registerWhenUnknown && isDeviceNotRegistered(reply.status, reply.body)) {
        const BuilderResult registration = co_await registerDevice();
        if (registration.ok)
            co_return co_await getFromBuilder(path, ownQuery, false);
    }
    co_return reply;
}

QCoro::Task<HttpReply> StoreBuilderService::postToBuilder(QString path, JsonFields fields) const
{
    co_return co_await sendToBuilder(QByteArrayLiteral("POST"), std::move(path), std::move(fields));
}

QCoro::Task<HttpReply> StoreBuilderService::sendToBuilder(QByteArray method, QString path, JsonFields fields) const
{
    const QString base = builderApiBase();
    const BuilderAuth auth = co_await builderAuth();
    const HttpRequest sent = request(std::move(method), cloudUrl(base, path), auth.headers,
                                     jsonBody(withFields(auth.body, fields)));
    co_return co_await sendHttpRequest(sent);
}
