/*
 * Talks to the cloud service that keeps the account's shipping carriers: lists them, and adds,
 * updates, toggles or deletes one. Writes first check the user's permission, then build a JSON
 * body that starts with the account parameters, and share one function that posts it and reads the
 * reply. Failures don't reach the caller as the runtime errors thrown while reading a reply: a
 * write returns an unsuccessful result with a message, and the listing returns an empty list.
 */
#include "ShippingApiService.h"

#include "CloudExchange.h"

#include "app/InstallationSettings.h"
#include "app/OrderedJsonWriter.h"
#include "app/ShellState.h"
#include "cloud/CloudHttp.h"
#include "sync/MachineIdentifier.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

#include <stdexcept>

namespace {

const QString kShippingPath = QStringLiteral("/shipping/providers");

QUrl shippingUrl(const QString &path)
{
    QString base = InstallationSettings::instance().cloudApiBaseUrl;
    // Trailing slashes are cut because kShippingPath starts with its own; a base ending in
    // "/api//" gives "/api/shipping/providers".
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return QUrl(base + kShippingPath + path);
}

std::runtime_error wrongType(const char *key)
{
    return std::runtime_error(std::string("el campo ") + key + " no tiene el tipo esperado");
}

// A text member of a carrier or reply: absent and null read as the empty text.
QString textMember(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull())
        return QString();
    if (!value.isString())
        throw wrongType(key);
    return value.toString();
}

// The reply as a JSON object; anything else is an invalid reply.
QJsonObject replyObject(const QString &text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        throw std::runtime_error("la respuesta no es un objeto JSON");
    return document.object();
}

// "success": a JSON boolean; absent and null read as false.
bool replySucceeded(const QJsonObject &reply)
{
    const QJsonValue value = reply.value(QLatin1String("success"));
    if (value.isUndefined() || value.isNull())
        return false;
    if (!value.isBool())
        throw wrongType("success");
    return value.toBool();
}

// A body that starts with the account parameters, then the members that fill writes.
class CarrierBody
{
public:
    // The constructor opens the root object and finish closes it, so members go in between and
    // finish is called once, last. They are written in call order, the account parameters first.
    explicit CarrierBody(const QList<QPair<QString, QString>> &params) : m_json(0)
    {
        m_json.beginObject();
        for (const auto &[key, value] : params)
            text(key, value);
    }
    void text(const QString &key, const QString &value)
    {
        m_json.key(key);
        m_json.string(value);
    }
    void integer(const QString &key, qint64 value)
    {
        m_json.key(key);
        m_json.integer(value);
    }
    // The carrier's credentials go into a nested object. text writes into whichever object is
    // open, so the inner one must be closed before further members are added.
    void credentials(const CarrierCredentials &credentials)
    {
        m_json.key(QStringLiteral("credentials"));
        m_json.beginObject();
        for (const auto &[key, value] : credentials)
            text(key, value);
        m_json.endObject();
    }
    QByteArray finish()
    {
        m_json.endObject();
        return m_json.toUtf8();
    }

private:
    OrderedJsonWriter m_json;
};

// Each write asks this before it gathers the account parameters, so a refused user causes no
// request. The listing doesn't ask.
bool mayManageCarriers()
{
    return hasPermission(QStringLiteral("shipping.manage"));
}

CarrierResult refusal()
{
    return {false, kCarrierPermissionRefusal, std::nullopt, std::nullopt};
}

// Posts one write and reads its reply: "success", "message", and "provider_id" or
// "is_active" when asked for.
QCoro::Task<CarrierResult> postCarrierWrite(QString path, QByteArray body,
                                            std::chrono::milliseconds timeLimit,
                                            bool readsProviderId, bool readsActive)
{
    const QUrl url = shippingUrl(path);
    const std::optional<QByteArray> json = std::move(body);
    const JsonExchange reply = co_await exchangeCloudJson(url, json, timeLimit);
    CarrierResult result;
    // Without a usable exchange there is nothing to parse; the failure's text becomes the message
    // and success keeps its default.
    if (reply.failure) {
        result.message = *reply.failure;
        co_return result;
    }
    try {
        const QJsonObject object = replyObject(reply.text);
        result.success = replySucceeded(object);
        result.message = textMember(object, "message");
        const QJsonValue providerId = object.value(QLatin1String("provider_id"));
        // An absent or null id is accepted and leaves providerId unset, so a caller must test for
        // it even after a successful add.
        if (readsProviderId && !providerId.isUndefined() && !providerId.isNull()) {
            if (!providerId.isDouble())
                throw wrongType("provider_id");
            // JSON numbers arrive as doubles, so ids are exact up to 2 to the power of 53, and a
            // fraction would be cut off.
            result.providerId = qint64(providerId.toDouble());
        }
        const QJsonValue active = object.value(QLatin1String("is_active"));
        if (readsActive && !active.isUndefined() && !active.isNull()) {
            if (!active.isBool())
                throw wrongType("is_active");
            result.isActive = active.toBool();
        }
    } catch (const std::runtime_error &) {
        // The whole result is replaced because fields may already be filled: a reply with success
        // true but a text in a requested "is_active" ends as a failure, not as a half-read
        // success.
        result = CarrierResult{false, kInvalidReplyText, std::nullopt, std::nullopt};
    }
    co_return result;
}

} // namespace

// Gathers the two values that identify the installation to the service. The listing sends them as
// query items and the writes as the first body members. The account key is read from the settings
// on every call, so a changed key applies from the next request.
QCoro::Task<QList<QPair<QString, QString>>> shippingAccountParams()
{
    const QString machineId = co_await machineIdentifier();
    co_return QList<QPair<QString, QString>>{
        {QStringLiteral("license_key"), InstallationSettings::instance().cloudAccountKey},
        {QStringLiteral("machine_id"), machineId},
    };
}

// Reads one carrier strictly by type: the id must be a number, and a wrong type in any field read
// here throws. Missing texts become empty, and a missing "is_active" means inactive. The caller
// has to catch the error.
ShippingCarrier parseShippingCarrier(const QJsonValue &element)
{
    if (!element.isObject())
        throw std::runtime_error("un carrier no es un objeto");
    const QJsonObject object = element.toObject();
    const QJsonValue id = object.value(QLatin1String("id"));
    if (!id.isDouble())
        throw wrongType("id");
    const QJsonValue active = object.value(QLatin1String("is_active"));
    if (!active.isUndefined() && !active.isNull() && !active.isDouble())
        throw wrongType("is_active");
    ShippingCarrier carrier;
    carrier.id = qint64(id.toDouble());
    carrier.providerName = textMember(object, "provider_name");
    carrier.displayName = textMember(object, "display_name");
    carrier.defaultServiceType = textMember(object, "default_service_type");
    // The service sends this flag as a number here, and only 1 counts as active; 0, 2 or a missing
    // value give false.
    carrier.isActive = active.isDouble() && qint64(active.toDouble()) == 1;
    return carrier;
}

QCoro::Task<QList<ShippingCarrier>> ShippingApiService::listCarriers() const
{
    // The limit is copied before the first co_await, and no member is read after it, so the
    // resumed coroutine doesn't depend on the service object still existing. The writes below do
    // the same.
    const std::chrono::milliseconds timeLimit = m_timeLimit;
    const QList<QPair<QString, QString>> params = co_await shippingAccountParams();
    QStringList query;
    for (const QPair<QString, QString> &param : params)
        query.append(queryItem(param.first, param.second));
    QUrl url = shippingUrl(QString());
    // The items are joined in encoded form, and StrictMode makes QUrl take them without trying to
    // repair them.
    url.setQuery(query.join(QLatin1Char('&')), QUrl::StrictMode);
    const std::optional<QByteArray> noBody;

    const JsonExchange reply = co_await exchangeCloudJson(url, noBody, timeLimit);
    QList<ShippingCarrier> carriers;
    try {
        // A failed exchange is thrown so that it takes the same path as a malformed reply: logged,
        // then an empty list.
        if (reply.failure)
            throw std::runtime_error(reply.failure->toStdString());
        const QJsonObject object = replyObject(reply.text);
        // Only the JSON boolean true passes. A false, missing or numeric success returns the empty
        // list without a log line, so the caller can't tell it from an account without carriers.
        if (object.value(QLatin1String("success")) != QJsonValue(true))
            co_return carriers;
        const QJsonValue providers = object.value(QLatin1String("providers"));
        if (!providers.isUndefined() && !providers.isNull() && !providers.isArray())
            throw wrongType("providers");
        // An absent or null "providers" turns into an empty array, so the loop simply doesn't run.
        for (const QJsonValue &element : providers.toArray())
            carriers.append(parseShippingCarrier(element));
    } catch (const std::runtime_error &e) {
        // The failure's kind only: the URL and the network's texts carry the account key.
        qDebug().noquote() << QStringLiteral("[ShippingApiService] listCarriers error: ")
                                  + QString::fromUtf8(e.what());
        // Carriers read before the error are dropped: if the third of five is malformed, the
        // caller gets none rather than two.
        carriers.clear();
    }
    co_return carriers;
}

// Creates a carrier and is the one write that reads "provider_id" back from the reply. The names
// and service type are sent as given, with no check here for empty texts, and the credentials
// object is sent even when it has no entries.
QCoro::Task<CarrierResult> ShippingApiService::addCarrier(QString providerName, QString displayName,
                                                          QString serviceType,
                                                          CarrierCredentials credentials) const
{
    const std::chrono::milliseconds timeLimit = m_timeLimit;
    if (!mayManageCarriers())
        co_return refusal();
    CarrierBody body(co_await shippingAccountParams());
    body.text(QStringLiteral("provider_name"), providerName);
    body.text(QStringLiteral("display_name"), displayName);
    body.text(QStringLiteral("service_type"), serviceType);
    body.credentials(credentials);
    const QString path = QStringLiteral("/add");
    const QByteArray json = body.finish();
    co_return co_await postCarrierWrite(path, json, timeLimit, true, false);
}

QCoro::Task<CarrierResult> ShippingApiService::updateCarrier(
    qint64 id, QString displayName, QString defaultServiceType, bool isActive,
    std::optional<CarrierCredentials> credentials) const
{
    const std::chrono::milliseconds timeLimit = m_timeLimit;
    if (!mayManageCarriers())
        co_return refusal();
    CarrierBody body(co_await shippingAccountParams());
    body.integer(QStringLiteral("id"), id);
    body.text(QStringLiteral("display_name"), displayName);
    body.text(QStringLiteral("default_service_type"), defaultServiceType);
    // The flag is sent as the number 1 or 0, the form parseShippingCarrier expects when listing,
    // not as a JSON boolean.
    body.integer(QStringLiteral("is_active"), isActive ? 1 : 0);
    // Absent and empty credentials both leave the member out of the body, so an update can be sent
    // without them; an empty set can't be sent this way.
    if (credentials && !credentials->isEmpty())
        body.credentials(*credentials);
    const QString path = QStringLiteral("/update");
    const QByteArray json = body.finish();
    co_return co_await postCarrierWrite(path, json, timeLimit, false, false);
}

// Changes only the active flag, so the body needs just the id and the wanted state. The reply's
// "is_active" is read as a JSON boolean, unlike the number sent, and isActive stays unset when the
// reply omits it.
QCoro::Task<CarrierResult> ShippingApiService::toggleCarrier(qint64 id, bool isActive) const
{
    const std::chrono::milliseconds timeLimit = m_timeLimit;
    if (!mayManageCarriers())
        co_return refusal();
    CarrierBody body(co_await shippingAccountParams());
    body.integer(QStringLiteral("id"), id);
    body.integer(QStringLiteral("is_active"), isActive ? 1 : 0);
    const QString path = QStringLiteral("/toggle");
    const QByteArray json = body.finish();
    co_return co_await postCarrierWrite(path, json, timeLimit, false, true);
}

// Sends only the id beside the account parameters. Neither optional reply field is requested, so
// the result carries just success and message.
QCoro::Task<CarrierResult> ShippingApiService::deleteCarrier(qint64 id) const
{
    const std::chrono::milliseconds timeLimit = m_timeLimit;
    if (!mayManageCarriers())
        co_return refusal();
    CarrierBody body(co_await shippingAccountParams());
    body.integer(QStringLiteral("id"), id);
    const QString path = QStringLiteral("/delete");
    const QByteArray json = body.finish();
    co_return co_await postCarrierWrite(path, json, timeLimit, false, false);
}
