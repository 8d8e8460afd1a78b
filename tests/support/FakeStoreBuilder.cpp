/*
 * Answers every request of an in-memory store builder from one handler that tries the paths in a
 * fixed order. The store status, image upload, registration and login paths check their own
 * credentials; whatever comes after them must first pass refusal(), which accepts a known device
 * token or the account key from a registered computer. Registration and login feed the token and
 * computer sets that refusal() reads, so a client has to go through one of them, or the test has
 * to fill the sets, before any site call works. Site calls then read and change the one linked
 * site, which later calls see.
 */
#include "FakeStoreBuilder.h"

#include <QJsonDocument>
#include <QUuid>

ScriptedAnswer jsonAnswer(int status, const QJsonObject &body)
{
    ScriptedAnswer answer =
        ScriptedAnswer::withStatus(status, QJsonDocument(body).toJson(QJsonDocument::Compact));
    answer.contentType = QByteArrayLiteral("application/json");
    return answer;
}

namespace {

// The builder's own replies wrap their result in "data" and have no "success" field, unlike the
// account server and cloud API paths, which call jsonAnswer() directly.
ScriptedAnswer data(const QJsonValue &value)
{
    return jsonAnswer(200, {{QStringLiteral("data"), value}});
}

ScriptedAnswer error(int status, const QString &text)
{
    return jsonAnswer(status, {{QStringLiteral("error"), text}});
}

} // namespace

FakeStoreBuilder::FakeStoreBuilder()
{
    // All the services share this one server, so only the path prefix tells them apart: "/api" for
    // the account server, "/licencias/api" for the cloud API and no prefix for the builder.
    // answer() matches on these prefixes, so both places have to change together.
    const QString base = m_http.url().toString();
    m_installation.storeBuilderApiUrl = base;
    m_installation.cloudServerUrl = base + QStringLiteral("/api");
    m_installation.cloudApiBaseUrl = base + QStringLiteral("/licencias/api");
    // The key holds "&", "=" and "+" on purpose of comparison: put unescaped into a query, it
    // would end at the "&" and no longer equal accountKey(), so a client that forgets to encode it
    // gets a 401.
    m_installation.cloudAccountKey = QStringLiteral("LIC-9f&k=1+2");
    m_installation.storeBuilderBootstrapKey = QString(64, QLatin1Char('b'));
    m_installation.storeBuilderWebHost = QStringLiteral("tienda.test");
    m_installation.storeBuilderBaseDomain = QStringLiteral("tienda.test");
    m_installation.vendorWebUrl = base;
    // The handler keeps a pointer to this object, which therefore has to stay at the same address
    // for as long as the server answers.
    m_http.setHandler([this](const RecordedRequest &request) { return answer(request); });
}

void FakeStoreBuilder::addAccount(const QString &email, const QString &password,
                                  const QList<Tenant> &tenants)
{
    // Adding an email that is already known replaces its password and its stores.
    m_accounts.insert(email, {password, tenants});
}

QList<RecordedRequest> FakeStoreBuilder::requestsTo(const QString &path) const
{
    QList<RecordedRequest> found;
    for (const RecordedRequest &request : m_http.requests()) {
        if (request.path == path)
            found.append(request);
    }
    return found;
}

ScriptedAnswer FakeStoreBuilder::answer(const RecordedRequest &request)
{
    // A body that is not a JSON object, such as a multipart upload or the empty body of a GET,
    // becomes an empty object here. Its fields then read as empty strings instead of failing.
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    const QString path = request.path;
    if (path == QLatin1String("/api/store/status")) {
        if (request.query.queryItemValue(QStringLiteral("license_key"), QUrl::FullyDecoded)
            != accountKey())
            return jsonAnswer(401, {{QStringLiteral("success"), false}});
        // "store_url" is sent even without a store, as an empty string, so "has_store" is the
        // field that tells the two cases apart.
        return jsonAnswer(200, {{QStringLiteral("success"), true},
                                {QStringLiteral("has_store"), m_storeUrl.has_value()},
                                {QStringLiteral("store_url"), m_storeUrl.value_or(QString())}});
    }
    // A wrong key is refused with HTTP 200 and "success" false, so a client has to read the body
    // and not just the status. An accepted file is not kept: the address is only built from the
    // "filename" sent.
    if (path == QLatin1String("/licencias/api/store/upload-image")) {
        if (body.value(QStringLiteral("license_key")).toString() != accountKey())
            return jsonAnswer(200,
                              {{QStringLiteral("success"), false},
                               {QStringLiteral("error"), QStringLiteral("Licencia inválida")}});
        return jsonAnswer(200, {{QStringLiteral("success"), true},
                                {QStringLiteral("public_url"),
                                 QStringLiteral("https://mi-local.tienda.test/stores/media/")
                                     + body.value(QStringLiteral("filename")).toString()}});
    }
    // These two paths stand before the refusal() check because a new computer has neither a token
    // nor a registration yet; behind it, no computer could ever sign in.
    if (path == QLatin1String("/erp/register"))
        return registration(body);
    if (path == QLatin1String("/erp/login"))
        return login(body);
    if (const std::optional<ScriptedAnswer> refused = refusal(request, body))
        return *refused;
    // The counter is raised before use, so the first upload gets "/media/1.png", the second
    // "/media/2.png", and no two uploads share an address.
    if (path == QLatin1String("/media/upload"))
        return data(
            QJsonObject{{QStringLiteral("url"),
                         m_http.url(QStringLiteral("/media/%1.png").arg(++m_media)).toString()}});
    if (path == QLatin1String("/sync/push"))
        return jsonAnswer(200,
                          {{QStringLiteral("status"), QStringLiteral("success")},
                           {QStringLiteral("message"), QStringLiteral("Catálogo sincronizado")},
                           {QStringLiteral("results"),
                            QJsonObject{{QStringLiteral("products"), QStringLiteral("ok")}}}});
    if (path == QLatin1String("/erp/chat/config")) {
        QJsonObject config;
        // Undefined leaves the key out altogether, while null or an empty string is sent as it is,
        // so a test can tell a missing key from an empty one.
        if (!m_chatGeminiKey.isUndefined())
            config.insert(QStringLiteral("geminiApiKey"), m_chatGeminiKey);
        return data(config);
    }
    // The chat paths also begin with "/erp/", so the chat service must have its turn first;
    // otherwise siteCall() would take them for unknown actions.
    if (const std::optional<ScriptedAnswer> chat = m_chat.answer(request))
        return *chat;
    // Cutting the five characters of "/erp/" leaves the action: "/erp/orders/o-1" becomes
    // "orders/o-1". The HTTP method is not passed on, so siteCall() tells requests apart by action
    // and body alone.
    if (path.startsWith(QLatin1String("/erp/")))
        return siteCall(path.mid(5), body);
    return ScriptedAnswer::withStatus(404,
                                      QByteArrayLiteral("<html><body>Not found</body></html>"));
}

ScriptedAnswer FakeStoreBuilder::registration(const QJsonObject &body)
{
    if (body.value(QStringLiteral("bootstrap_key")).toString() != bootstrapKey())
        return error(403, QStringLiteral("Clave de registro inválida."));
    if (body.value(QStringLiteral("license_key")).toString() != accountKey())
        return error(401, QStringLiteral("Licencia desconocida."));
    const QString machineId = body.value(QStringLiteral("machine_id")).toString();
    const QString email = body.value(QStringLiteral("email")).toString();
    // Without an email only the computer is registered, and "created" is true the first time and
    // false on a repeat. With an email the request also creates an account with one store and
    // signs it in.
    if (email.isEmpty()) {
        const bool created = !m_registered.contains(machineId);
        m_registered.insert(machineId);
        return data(QJsonObject{{QStringLiteral("created"), created}});
    }
    // This check comes before anything is stored, so a duplicate email leaves both the existing
    // account and the registered computers untouched.
    if (m_accounts.contains(email))
        return error(409, QStringLiteral("Ya existe una cuenta con ese email."));
    const Tenant tenant{QStringLiteral("t-nueva"), QStringLiteral("Tienda nueva"), QString()};
    m_accounts.insert(email, {body.value(QStringLiteral("password")).toString(), {tenant}});
    m_registered.insert(machineId);
    return session(email, tenant, machineId);
}

ScriptedAnswer FakeStoreBuilder::login(const QJsonObject &body)
{
    const QString email = body.value(QStringLiteral("email")).toString();
    const auto account = m_accounts.constFind(email);
    // An unknown email and a wrong password get the same answer, so a client cannot tell which one
    // failed.
    if (account == m_accounts.constEnd()
        || account->password != body.value(QStringLiteral("password")).toString())
        return error(401, QStringLiteral("Email o clave incorrectos."));
    if (account->tenants.isEmpty())
        return error(404, QStringLiteral("Tu cuenta no tiene ninguna tienda todavía."));
    const QString chosen = body.value(QStringLiteral("tenant_id")).toString();
    const QString machineId = body.value(QStringLiteral("machine_id")).toString();
    // A single store needs no choice. With several stores, or when an id was sent, the id has to
    // match one of them; an empty or unknown id falls through to the list below.
    if (account->tenants.size() == 1 && chosen.isEmpty())
        return session(email, account->tenants.first(), machineId);
    for (const Tenant &tenant : account->tenants) {
        if (tenant.id == chosen)
            return session(email, tenant, machineId);
    }
    QJsonArray tenants;
    for (const Tenant &tenant : account->tenants) {
        QJsonObject entry{{QStringLiteral("id"), tenant.id}, {QStringLiteral("name"), tenant.name}};
        if (!tenant.planCode.isEmpty())
            entry.insert(QStringLiteral("planCode"), tenant.planCode);
        tenants.append(entry);
    }
    // Asking for a choice is a 200 without a token, and the computer is not registered by it. The
    // client repeats the login with "tenant_id" set to one of these ids.
    return data(QJsonObject{{QStringLiteral("requires_selection"), true},
                            {QStringLiteral("tenants"), tenants}});
}

QString FakeStoreBuilder::issueDeviceToken()
{
    // Id128 writes the UUID as 32 hex digits without braces or dashes. Tokens are only added to
    // the set, so a new login leaves the earlier ones valid.
    const QString token = QStringLiteral("tok-") + QUuid::createUuid().toString(QUuid::Id128);
    m_tokens.insert(token);
    return token;
}

ScriptedAnswer FakeStoreBuilder::session(const QString &email, const Tenant &tenant,
                                         const QString &machineId)
{
    const QString token = issueDeviceToken();
    // Signing in also registers the computer, so later requests may use the account key with this
    // "machine_id" instead of the token.
    m_registered.insert(machineId);
    return data(
        QJsonObject{{QStringLiteral("device_token"), token},
                    {QStringLiteral("tenant_id"), tenant.id},
                    {QStringLiteral("tenant_name"), tenant.name},
                    {QStringLiteral("account"), QJsonObject{{QStringLiteral("email"), email}}}});
}

std::optional<ScriptedAnswer> FakeStoreBuilder::refusal(const RecordedRequest &request,
                                                        const QJsonObject &body) const
{
    const QByteArray token = request.header(QByteArrayLiteral("device-token"));
    // A token, when present, decides alone: an unknown one gives 401 even if the request also
    // carries a valid account key and a registered computer.
    if (!token.isEmpty())
        return m_tokens.contains(QString::fromUtf8(token))
                   ? std::nullopt
                   : std::optional(error(401, QStringLiteral("Sesión vencida.")));
    // A GET carries its credentials in the query and any other method in the JSON body, so the
    // same two checks below serve both.
    const auto value = [&](const QString &key) {
        return request.method == "GET" ? request.query.queryItemValue(key, QUrl::FullyDecoded)
                                       : body.value(key).toString();
    };
    if (value(QStringLiteral("license_key")) != accountKey())
        return error(401, QStringLiteral("Licencia desconocida."));
    if (!m_registered.contains(value(QStringLiteral("machine_id"))))
        return error(403, QStringLiteral("Terminal no registrada para esta licencia."));
    return std::nullopt;
}

// The actions down to the check for a linked site work without one, since they read the account's
// data or are the way to get a site. Those after it use m_site directly, so a new action that
// needs the site belongs below that check.
ScriptedAnswer FakeStoreBuilder::siteCall(const QString &action, const QJsonObject &body)
{
    if (action == QLatin1String("site"))
        return data(m_site.value_or(
            QJsonObject{{QStringLiteral("base_domain"), QStringLiteral("tienda.test")}}));
    if (action == QLatin1String("orders")) {
        // Prepending from the highest number down gives ascending order: for a count of 2, "o-2"
        // goes in first and "o-1" before it, so the list reads "o-1", "o-2" and then the added
        // orders.
        QJsonArray all = m_orders;
        for (int i = m_newOrders; i > 0; --i)
            all.prepend(QJsonObject{{QStringLiteral("id"), QStringLiteral("o-%1").arg(i)}});
        QJsonArray orders;
        // Ids are compared as text, because the confirmed ones come from a path: an order with the
        // number 7 as its id is matched by "orders/7".
        for (const QJsonValue &order : std::as_const(all))
            if (!m_confirmed.contains(order.toObject().value(QStringLiteral("id")).toVariant().toString()))
                orders.append(order);
        return data(QJsonObject{{QStringLiteral("orders"), orders}});
    }
    if (action.startsWith(QLatin1String("orders/"))
        && body.value(QStringLiteral("status")).toString() == QLatin1String("confirmed")) {
        // The seven characters of "orders/" are cut and the rest is percent-decoded, so
        // "orders/a%20b" confirms the order "a b". The order stays in m_orders and is only
        // filtered out of later lists.
        m_confirmed.insert(QUrl::fromPercentEncoding(action.mid(7).toUtf8()));
        return data(QJsonObject{{QStringLiteral("status"), QStringLiteral("confirmed")}});
    }
    if (action == QLatin1String("templates"))
        return data(m_templates);
    if (action == QLatin1String("editor-link"))
        return data(QJsonObject{{QStringLiteral("url"), m_editorUrl}});
    // An empty body asks for the list of sites; a body with fields creates one. The order of these
    // two conditions keeps a listing from replacing m_site with a nameless site.
    if (action == QLatin1String("sites") && body.isEmpty())
        return data(m_sites);
    if (action == QLatin1String("sites")) {
        const QString slug = body.value(QStringLiteral("slug")).toString();
        m_site = QJsonObject{{QStringLiteral("name"), body.value(QStringLiteral("name"))},
                             {QStringLiteral("slug"), slug},
                             {QStringLiteral("publishedVersion"), 0},
                             {QStringLiteral("base_domain"), QStringLiteral("tienda.test")}};
        return data(QJsonObject{{QStringLiteral("slug"), slug}});
    }
    if (action == QLatin1String("link")) {
        for (const QJsonValue &site : m_sites) {
            if (site.toObject().value(QStringLiteral("id")).toVariant().toString()
                == body.value(QStringLiteral("site_id")).toVariant().toString()) {
                // The linked site is a copy, so publishing it or changing its slug or domains
                // later does not alter the entry in m_sites.
                m_site = site.toObject();
                return data(QJsonObject());
            }
        }
        return error(404, QStringLiteral("Sitio inexistente."));
    }
    if (!m_site)
        return error(409, QStringLiteral("Todavía no hay un sitio vinculado."));
    if (action == QLatin1String("publish")) {
        // A site without "publishedVersion" counts as version 0, so its first publication gives 1
        // and the next 2. Unpublishing puts it back to 0, and counting starts again from there.
        const int version = m_site->value(QStringLiteral("publishedVersion")).toInt() + 1;
        m_site->insert(QStringLiteral("publishedVersion"), version);
        return data(QJsonObject{{QStringLiteral("publishedVersion"), version}});
    }
    if (action == QLatin1String("unpublish")) {
        m_site->insert(QStringLiteral("publishedVersion"), 0);
        return data(QJsonObject());
    }
    if (action == QLatin1String("slug")) {
        m_site->insert(QStringLiteral("slug"), body.value(QStringLiteral("slug")));
        return data(QJsonObject{{QStringLiteral("slug"), body.value(QStringLiteral("slug"))}});
    }
    if (action.startsWith(QLatin1String("domains")))
        return domainCall(action, body.value(QStringLiteral("domain")).toString());
    return error(404, QStringLiteral("Acción desconocida."));
}

// Needs a linked site, which siteCall() has checked. It works on a copy of the domain list, and a
// change only takes effect when the list is written back at the end.
ScriptedAnswer FakeStoreBuilder::domainCall(const QString &action, const QString &domain)
{
    QJsonArray domains = m_site->value(QStringLiteral("domains")).toArray();
    qsizetype found = -1;
    for (qsizetype i = 0; i < domains.size(); ++i) {
        if (domains.at(i).toObject().value(QStringLiteral("domain")).toString() == domain)
            found = i;
    }
    QJsonObject entry{{QStringLiteral("domain"), domain},
                      {QStringLiteral("verified"), false},
                      {QStringLiteral("detail"), QStringLiteral("falta el registro DNS")}};
    // Removing an unknown domain succeeds and changes nothing, while verifying one is a 404 that
    // leaves before the list is written back.
    if (action == QLatin1String("domains/remove")) {
        if (found >= 0)
            domains.removeAt(found);
        entry = QJsonObject();
    } else if (action == QLatin1String("domains/verify")) {
        if (found < 0)
            return error(404, QStringLiteral("Dominio desconocido."));
        entry = QJsonObject{{QStringLiteral("domain"), domain},
                            {QStringLiteral("verified"), true},
                            {QStringLiteral("detail"), QString()}};
        domains.replace(found, entry);
    } else if (found < 0) {
        domains.append(entry);
    }
    m_site->insert(QStringLiteral("domains"), domains);
    return data(entry);
}
