/*
 * Reads and changes the store site through StoreBuilderService and turns each outcome into a
 * status, a list or a result with a Spanish text for the user. Most changes go through change,
 * which checks the permission, posts the fields and builds the success text from the reply's data.
 * The status, the editor link and the site link talk to the service directly and translate its
 * exceptions themselves. The two list calls share listOf, which answers any standard exception
 * with an empty list. Nothing is kept here between calls.
 */
#include "StoreSite.h"

#include "StoreTexts.h"

#include "cloud/BuilderAccount.h"
#include "app/JsonValueText.h"
#include "cloud/CloudReplies.h"

namespace {

StoreBuilderService &service()
{
    return StoreBuilderService::instance();
}

// The objects of the reply's "data" list.
QList<QJsonObject> dataObjects(const HttpReply &reply)
{
    QList<QJsonObject> objects;
    // A failed status and a missing or non-list "data" both end as an empty list, so the caller
    // can't tell a failure from an account with no entries. Entries that are not objects are left
    // out.
    if (!isHttpSuccess(reply.status))
        return objects;
    const QJsonArray list = decodeJsonObject(reply.body).value(QStringLiteral("data")).toArray();
    for (const QJsonValue &entry : list) {
        if (entry.isObject())
            objects.append(entry.toObject());
    }
    return objects;
}

// The path is taken by value so that it lives in the coroutine's own frame while the request is
// pending; a reference could outlive the caller's string.
QCoro::Task<QList<QJsonObject>> listOf(QString path)
{
    try {
        const QString noQuery;
        const HttpReply reply = co_await service().getFromBuilder(path, noQuery, true);
        co_return dataObjects(reply);
    } catch (const std::exception &) {
        co_return QList<QJsonObject>();
    }
}

// Runs a change through builderPost; the success text comes from the reply's data.
template<typename SuccessText>
QCoro::Task<BuilderResult> change(const char *action, JsonFields fields, SuccessText successText)
{
    // Checked before the post, so a user without the permission causes no request. The success
    // text function runs only on an ok reply and may count on having the reply's data.
    if (!canManageWebStore())
        co_return BuilderResult::failure(webStoreManageRefusal());
    const QString path = QString::fromLatin1(action);
    const BuilderPostResult reply = co_await service().builderPost(path, fields);
    if (!reply.ok)
        co_return BuilderResult::failure(reply.error);
    co_return BuilderResult::success(successText(reply.data));
}

// Shared by adding and verifying a domain, whose replies are both worded by domainResultText.
QCoro::Task<BuilderResult> domainChange(const char *action, QString domain)
{
    const JsonFields fields = {{QStringLiteral("domain"), domain.trimmed()}};
    co_return co_await change(action, fields,
                              [](const QJsonObject &data) { return domainResultText(data); });
}

SiteStatus siteOf(const QJsonObject &data)
{
    SiteStatus status;
    // A reply without a slug still counts as ok: the account simply has no store yet. The slug
    // then stays unset, which makes linked() false, while the base domain, the address and the
    // domains are already filled in.
    status.ok = true;
    status.baseDomain = jsonValueText(data.value(QStringLiteral("base_domain")));
    status.siteIp = jsonValueText(data.value(QStringLiteral("site_ip")));
    status.domains = data.value(QStringLiteral("domains")).toArray();
    const QString slug = jsonValueText(data.value(QStringLiteral("slug")));
    if (slug.isEmpty()) {
        status.message = QStringLiteral(
            "Todavía no creaste tu tienda. Con el botón de abajo la tenés lista en un minuto.");
        return status;
    }
    status.message = QStringLiteral("Sitio actualizado.");
    status.slug = slug;
    status.name = jsonValueText(data.value(QStringLiteral("name")));
    status.publicUrl = jsonValueText(data.value(QStringLiteral("public_url")));
    const QJsonValue version = data.value(QStringLiteral("publishedVersion"));
    // A null, missing or text version leaves the field unset, and published() then reads it as 0
    // and gives false.
    if (version.isDouble())
        status.publishedVersion = qint64(version.toDouble());
    return status;
}

SiteStatus failedStatus(QString message)
{
    SiteStatus status;
    status.message = std::move(message);
    return status;
}

} // namespace

QCoro::Task<SiteStatus> fetchSiteStatus()
{
    try {
        const QString sitePath = QStringLiteral("/erp/site");
        const QString noQuery;
        const HttpReply reply = co_await service().getFromBuilder(sitePath, noQuery, true);
        // Decoded before the status check because the error text is built from the decoded object
        // as well.
        const QJsonObject object = decodeJsonObject(reply.body);
        if (!isHttpSuccess(reply.status))
            co_return failedStatus(storeServiceErrorText(reply.status, reply.body, object));
        SiteStatus status = siteOf(replyData(object));
        // Without a linked site there are no orders to ask for, so the second request is skipped.
        if (!status.linked())
            co_return status;
        // The order count is an extra: a transport error or a failed status here leaves newOrders
        // at 0 and keeps the site status already obtained. The outer handler would turn the same
        // transport error into a failed status.
        try {
            const QString ordersPath = QStringLiteral("/erp/orders");
            const QString newOnly = QStringLiteral("status=new");
            const HttpReply orders = co_await service().getFromBuilder(ordersPath, newOnly, true);
            if (isHttpSuccess(orders.status))
                status.newOrders = int(replyData(decodeJsonObject(orders.body))
                                           .value(QStringLiteral("orders"))
                                           .toArray()
                                           .size());
        } catch (const HttpTransportError &) {
        }
        co_return status;
    } catch (const HttpTransportError &) {
        co_return failedStatus(builderOfflineText());
    } catch (const MessageError &e) {
        co_return failedStatus(localConfigurationText(e.message()));
    }
}

QCoro::Task<QList<QJsonObject>> listBuilderSites()
{
    const QString path = QStringLiteral("/erp/sites");
    co_return co_await listOf(path);
}

QCoro::Task<QList<QJsonObject>> listSiteTemplates()
{
    const QString path = QStringLiteral("/erp/templates");
    co_return co_await listOf(path);
}

QCoro::Task<BuilderResult> fetchEditorLink()
{
    // This call doesn't go through change, so it makes the permission check itself, ahead of the
    // request.
    if (!canManageWebStore())
        co_return BuilderResult::failure(webStoreManageRefusal());
    try {
        const QString path = QStringLiteral("/erp/editor-link");
        const JsonFields none;
        const HttpReply reply = co_await service().postToBuilder(path, none);
        const QJsonObject object = decodeJsonObject(reply.body);
        if (!isHttpSuccess(reply.status))
            co_return BuilderResult::failure(
                storeServiceErrorText(reply.status, reply.body, object));
        const QString url = jsonValueText(replyData(object).value(QStringLiteral("url"))).trimmed();
        // A successful status is not enough: without an address there is nothing to open, so a
        // blank one is reported as a failure.
        if (url.isEmpty())
            co_return BuilderResult::failure(
                QStringLiteral("El Builder no devolvió la URL del editor."));
        // The message is left empty on purpose of the caller's use of url, which carries the
        // actual answer.
        BuilderResult result = BuilderResult::success(QString());
        result.url = url;
        co_return result;
    } catch (const HttpTransportError &) {
        co_return BuilderResult::failure(builderOfflineText());
    } catch (const MessageError &e) {
        co_return BuilderResult::failure(localConfigurationText(e.message()));
    }
}

QCoro::Task<BuilderResult> createStoreSite(QString name, QString slug, QString templateKey)
{
    // The name is sent in any case, while a blank slug or template is left out of the fields
    // altogether instead of being sent as an empty text.
    JsonFields fields = {{QStringLiteral("name"), name.trimmed()}};
    if (!slug.trimmed().isEmpty())
        fields.append({QStringLiteral("slug"), slug.trimmed()});
    if (!templateKey.trimmed().isEmpty())
        fields.append({QStringLiteral("template_key"), templateKey.trimmed()});
    co_return co_await change("sites", fields, [](const QJsonObject &data) {
        // The slug shown is the one in the reply, not the one typed, which may have been blank. A
        // reply with "mi-tienda" gives "Tienda creada en mi-tienda (aún sin publicar)."
        const QString created = jsonValueText(data.value(QStringLiteral("slug")));
        return created.isEmpty()
                   ? QStringLiteral("Tienda creada.")
                   : QStringLiteral("Tienda creada en %1 (aún sin publicar).").arg(created);
    });
}

QCoro::Task<BuilderResult> linkBuilderSite(QString siteId)
{
    if (!canManageWebStore())
        co_return BuilderResult::failure(webStoreManageRefusal());
    try {
        const JsonFields fields = {{QStringLiteral("site_id"), siteId}};
        const QString path = QStringLiteral("/erp/link");
        const HttpReply reply = co_await service().postToBuilder(path, fields);
        // Success depends on the HTTP status alone; the body is decoded only to word an error.
        if (!isHttpSuccess(reply.status))
            co_return BuilderResult::failure(
                cloudErrorMessage(reply.status, decodeJsonObject(reply.body)));
        co_return BuilderResult::success(QStringLiteral("Sitio vinculado."));
    } catch (const HttpTransportError &) {
        co_return BuilderResult::failure(builderOfflineText());
    } catch (const MessageError &e) {
        co_return BuilderResult::failure(localConfigurationText(e.message()));
    }
}

QCoro::Task<BuilderResult> publishSite()
{
    const JsonFields none;
    co_return co_await change("publish", none, [](const QJsonObject &data) {
        const QJsonValue version = data.value(QStringLiteral("publishedVersion"));
        // Only a missing or null version drops the number from the text; a version of 0 would
        // still be shown.
        return version.isUndefined() || version.isNull()
                   ? QStringLiteral("Sitio publicado.")
                   : QStringLiteral("Sitio publicado (versión %1).").arg(jsonValueText(version));
    });
}

QCoro::Task<BuilderResult> unpublishSite()
{
    const JsonFields none;
    co_return co_await change("unpublish", none, [](const QJsonObject &) {
        return QStringLiteral("Sitio despublicado.");
    });
}

QCoro::Task<BuilderResult> changeSubdomain(QString slug)
{
    const QString trimmed = slug.trimmed();
    // Tested before change is called, so a blank entry gets this hint with no request, even for a
    // user who lacks the permission.
    if (trimmed.isEmpty())
        co_return BuilderResult::failure(QStringLiteral("Escribí un subdominio."));
    const JsonFields fields = {{QStringLiteral("slug"), trimmed}};
    co_return co_await change("slug", fields, [](const QJsonObject &data) {
        const QString now = jsonValueText(data.value(QStringLiteral("slug")));
        // The text names the address the builder reports after the change; if the reply has none,
        // a general text is used rather than repeating the input.
        return now.isEmpty()
                   ? QStringLiteral("Subdominio actualizado.")
                   : QStringLiteral("Tu web ahora vive en %1 (el anterior dejó de funcionar).")
                         .arg(now);
    });
}

QCoro::Task<BuilderResult> addSiteDomain(QString domain)
{
    // Same early exit as for the subdomain: blank input ends here, ahead of the permission check.
    if (domain.trimmed().isEmpty())
        co_return BuilderResult::failure(QStringLiteral("Cargá el dominio a vincular."));
    co_return co_await domainChange("domains", domain);
}

QCoro::Task<BuilderResult> verifySiteDomain(QString domain)
{
    co_return co_await domainChange("domains/verify", domain);
}

QCoro::Task<BuilderResult> removeSiteDomain(QString domain)
{
    const JsonFields fields = {{QStringLiteral("domain"), domain.trimmed()}};
    // Posts through change directly because the success text is fixed and the reply's data is not
    // needed.
    co_return co_await change("domains/remove", fields, [](const QJsonObject &) {
        return QStringLiteral("Dominio eliminado.");
    });
}
