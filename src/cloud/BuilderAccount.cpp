#include "BuilderAccount.h"

#include "CloudReplies.h"

#include "app/JsonValueText.h"
#include "StoreBuilderService.h"

#include "app/InstallationSettings.h"
#include "app/ShellState.h"
#include "sync/MachineIdentifier.h"

#include <QJsonArray>

namespace {

const QString kOffline = QStringLiteral("Sin conexión. Revisá tu internet.");

BuilderLoginResult loginError(QString text)
{
    return BuilderLoginResult{std::nullopt, {}, std::move(text)};
}

// Sends a login or creation body to the builder path; reads the reply.
QCoro::Task<BuilderLoginResult> sendLogin(QString path, JsonFields fields, QString email)
{
    const StoreBuilderService &service = StoreBuilderService::instance();
    HttpReply reply;
    try {
        HttpRequest request;
        request.method = QByteArrayLiteral("POST");
        request.url = cloudUrl(service.builderApiBase(), path);
        request.headers = {
            {QByteArrayLiteral("content-type"), QByteArrayLiteral("application/json")}};
        request.body = jsonBody(fields);
        request.timeLimit = service.timeLimit();
        reply = co_await sendHttpRequest(request);
    } catch (const HttpTransportError &) {
        co_return loginError(kOffline);
    } catch (const MessageError &e) {
        co_return loginError(localConfigurationText(e.message()));
    }
    const QJsonObject object = decodeJsonObject(reply.body);
    if (!isHttpSuccess(reply.status))
        co_return loginError(cloudErrorMessage(reply.status, object));
    co_return parseBuilderLogin(object, email);
}

QList<BuilderTenant> tenantsOf(const QJsonArray &list)
{
    QList<BuilderTenant> tenants;
    for (const QJsonValue &entry : list) {
        if (!entry.isObject())
            continue;
        const QJsonObject tenant = entry.toObject();
        const QJsonValue plan = tenant.value(QStringLiteral("planCode"));
        tenants.append({jsonValueText(tenant.value(QStringLiteral("id"))),
                        jsonValueText(tenant.value(QStringLiteral("name"))),
                        plan.isString() ? std::optional<QString>(plan.toString()) : std::nullopt});
    }
    return tenants;
}

} // namespace

QString webStoreManageRefusal()
{
    return QStringLiteral("Tu usuario no tiene permiso para gestionar la tienda web.");
}

bool canManageWebStore()
{
    return hasPermission(QStringLiteral("webstore.manage"));
}

QCoro::Task<BuilderLoginResult> loginBuilder(QString email, QString password,
                                             std::optional<QString> tenantId)
{
    if (!canManageWebStore())
        co_return loginError(webStoreManageRefusal());
    const QString machineId = co_await machineIdentifier();
    const QString trimmed = email.trimmed();
    JsonFields fields = {{QStringLiteral("email"), trimmed},
                         {QStringLiteral("password"), password},
                         {QStringLiteral("machine_id"), machineId}};
    if (tenantId && !tenantId->isEmpty())
        fields.append({QStringLiteral("tenant_id"), *tenantId});
    const QString path = QStringLiteral("/erp/login");
    co_return co_await sendLogin(path, fields, trimmed);
}

QCoro::Task<BuilderLoginResult> createBuilderAccount(QString email, QString password)
{
    if (!canManageWebStore())
        co_return loginError(webStoreManageRefusal());
    const QString machineId = co_await machineIdentifier();
    const InstallationSettings &installation = InstallationSettings::instance();
    const QString trimmed = email.trimmed();
    const JsonFields fields = {
        {QStringLiteral("license_key"), installation.cloudAccountKey},
        {QStringLiteral("machine_id"), machineId},
        {QStringLiteral("bootstrap_key"), installation.storeBuilderBootstrapKey},
        {QStringLiteral("email"), trimmed},
        {QStringLiteral("password"), password}};
    const QString path = QStringLiteral("/erp/register");
    co_return co_await sendLogin(path, fields, trimmed);
}

BuilderLoginResult parseBuilderLogin(const QJsonObject &reply, const QString &typedEmail)
{
    const QJsonObject data = replyData(reply);
    if (data.value(QStringLiteral("requires_selection")).toBool()) {
        const QList<BuilderTenant> tenants =
            tenantsOf(data.value(QStringLiteral("tenants")).toArray());
        if (tenants.isEmpty())
            return loginError(QStringLiteral("El servidor no devolvió tus tiendas."));
        return BuilderLoginResult{std::nullopt, tenants, QString()};
    }
    BuilderSession session;
    session.deviceToken = jsonValueText(data.value(QStringLiteral("device_token")));
    session.tenantId = jsonValueText(data.value(QStringLiteral("tenant_id")));
    session.tenantName = jsonValueText(data.value(QStringLiteral("tenant_name")));
    const QJsonValue accountEmail =
        data.value(QStringLiteral("account")).toObject().value(QStringLiteral("email"));
    session.email = accountEmail.isUndefined() ? typedEmail : jsonValueText(accountEmail);
    // A token without a store would be a session that every later call ignores.
    if (session.deviceToken.isEmpty() || session.tenantId.isEmpty())
        return loginError(QStringLiteral("El servidor no devolvió la sesión."));
    try {
        saveBuilderSession(session);
    } catch (const MessageError &e) {
        return loginError(QStringLiteral("No se pudo guardar la sesión: ") + e.message());
    }
    return BuilderLoginResult{session, {}, QString()};
}

Outcome disconnectBuilderAccount()
{
    if (!canManageWebStore())
        return Outcome::failure(webStoreManageRefusal());
    try {
        clearBuilderSession();
    } catch (const MessageError &e) {
        return Outcome::failure(QStringLiteral("No se pudo desconectar la cuenta: ") + e.message());
    }
    return Outcome::success(QStringLiteral("Cuenta desconectada de este POS."));
}
