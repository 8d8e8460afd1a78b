/*
 * Asks the account server whether this installation has a published store. The server's root is
 * derived from the configured addresses, the machine identifier is awaited, and a status request
 * carrying the account key and that identifier is sent. The caller gets a store address or
 * nothing, so it needs no error handling for standard exceptions.
 */
#include "StoreStatus.h"

#include "CloudHttp.h"
#include "CloudReplies.h"

#include "app/JsonValueText.h"
#include "StoreBuilderService.h"

#include "app/InstallationSettings.h"
#include "sync/MachineIdentifier.h"

QString accountServerBase(const QString &cloudServerUrl, const QString &vendorWebUrl,
                          const QString &placeholderHost)
{
    // For example, "host/api/" loses five characters and "host/api" four; both give "host", and
    // the caller appends its own "/api/store/status".
    QString rest = cloudServerUrl.trimmed();
    if (rest.endsWith(QLatin1String("/api/")))
        rest.chop(5);
    else if (rest.endsWith(QLatin1String("/api")))
        rest.chop(4);
    while (rest.endsWith(QLatin1Char('/')))
        rest.chop(1);
    // A URL that was only "/api" or slashes is empty by now, so this test must follow the
    // trimming.
    if (rest.isEmpty() || (!placeholderHost.isEmpty() && rest.contains(placeholderHost)))
        return vendorWebUrl.trimmed() + QStringLiteral("/licencias");
    return rest;
}

QCoro::Task<std::optional<QString>> fetchStoreStatus()
{
    const InstallationSettings &installation = InstallationSettings::instance();
    try {
        const QString machineId = co_await machineIdentifier();
        HttpRequest request;
        request.url =
            cloudUrl(accountServerBase(installation.cloudServerUrl, installation.vendorWebUrl,
                                       installation.cloudServerPlaceholderHost),
                     QStringLiteral("/api/store/status"),
                     queryItem(QStringLiteral("license_key"), installation.cloudAccountKey)
                         + QLatin1Char('&') + queryItem(QStringLiteral("machine_id"), machineId));
        request.timeLimit = StoreBuilderService::instance().timeLimit();
        const HttpReply reply = co_await sendHttpRequest(request);
        const QJsonObject object = decodeJsonObject(reply.body);
        const QString storeUrl = jsonValueText(object.value(QStringLiteral("store_url"))).trimmed();
        if (isHttpSuccess(reply.status) && object.value(QStringLiteral("success")).toBool()
            && object.value(QStringLiteral("has_store")).toBool() && !storeUrl.isEmpty())
            co_return storeUrl;
    } catch (const std::exception &) {
    }
    // A refused reply, a missing address and a caught exception all end here, indistinguishable to
    // the caller.
    co_return std::nullopt;
}
