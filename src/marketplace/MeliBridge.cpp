/*
 * Translates typed calls into requests to the "/meli/" endpoints and offers tolerant readers for
 * the loosely typed JSON that comes back. Apart from the status query, the requests go through
 * client.post with a field list, where optional values are appended only when present. The request
 * functions do not look at "success"; a caller passes the reply to requireBridgeSuccess or
 * bridgeSucceeded before reading fields with the other helpers. The readers answer wrong types
 * with zero, an empty list or no value instead of raising.
 */
#include "MeliBridge.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QVariant>

#include <cmath>

// The client is taken by value, here and in the other requests, so the suspended coroutine owns
// what it uses while waiting, whatever happens to the caller's copy.
QCoro::Task<QJsonObject> connectMeliAccount(CloudApiClient client)
{
    co_return co_await client.post(QStringLiteral("/meli/connect"), JsonFields());
}

QCoro::Task<QJsonObject> fetchMeliStatus(CloudApiClient client)
{
    // Each value goes through queryItem separately, while the separators are added outside it, so
    // a value cannot be mistaken for another parameter.
    const QString query =
        queryItem(QStringLiteral("license_key"), client.accountKey) + QLatin1Char('&')
        + queryItem(QStringLiteral("machine_id"), client.machineId) + QLatin1Char('&')
        + queryItem(QStringLiteral("_t"), QString::number(QDateTime::currentMSecsSinceEpoch()));
    // This request does not use client.post, so the address, headers and time limit have to be set
    // here; without the last one the client's own limit would not apply.
    HttpRequest request;
    request.method = QByteArrayLiteral("GET");
    request.url = cloudUrl(client.baseUrl, QStringLiteral("/meli/status"), query);
    request.headers = cloudJsonHeaders();
    request.timeLimit = client.timeLimit;
    const HttpReply reply = co_await sendHttpRequest(request);
    const QJsonDocument document = QJsonDocument::fromJson(reply.body);
    // A body that is not JSON and a JSON array both stop here. The error object of an unsuccessful
    // reply passes through, for the caller to judge by "success".
    if (!document.isObject())
        throw CloudReplyError();
    co_return document.object();
}

QCoro::Task<QJsonObject> disconnectMeliAccount(CloudApiClient client, qint64 connectionId)
{
    const JsonFields fields = {{QStringLiteral("connection_id"), connectionId}};
    co_return co_await client.post(QStringLiteral("/meli/disconnect"), fields);
}

QCoro::Task<QJsonObject> listMeliQuestions(CloudApiClient client, QString status, bool sync)
{
    const JsonFields fields = {{QStringLiteral("status"), status},
                               {QStringLiteral("sync"), sync},
                               {QStringLiteral("limit"), 200}};
    co_return co_await client.post(QStringLiteral("/meli/questions"), fields);
}

QCoro::Task<QJsonObject> answerMeliQuestion(CloudApiClient client, QString answer,
                                            qint64 connectionId, qint64 questionId)
{
    // Surrounding blanks are removed from the answer only, so "  Sí " is sent as "Sí"; inner
    // spaces and line breaks stay.
    const JsonFields fields = {{QStringLiteral("question_id"), questionId},
                               {QStringLiteral("connection_id"), connectionId},
                               {QStringLiteral("answer"), answer.trimmed()}};
    co_return co_await client.post(QStringLiteral("/meli/answer"), fields);
}

QCoro::Task<QJsonObject> fetchMeliItemsMap(CloudApiClient client)
{
    co_return co_await client.post(QStringLiteral("/meli/items_map"), JsonFields());
}

QCoro::Task<QJsonObject> setMeliItemStatus(CloudApiClient client, QString mlItemId, QString status)
{
    JsonFields fields = {{QStringLiteral("status"), status}};
    if (!mlItemId.isEmpty())
        fields.append({QStringLiteral("ml_item_id"), mlItemId});
    co_return co_await client.post(QStringLiteral("/meli/item/status"), fields);
}

QCoro::Task<QJsonObject> unpublishMeliItem(CloudApiClient client, QString mlItemId)
{
    JsonFields fields;
    // As in setMeliItemStatus, an empty id is omitted instead of being sent as empty text; the
    // body then has no fields.
    if (!mlItemId.isEmpty())
        fields.append({QStringLiteral("ml_item_id"), mlItemId});
    co_return co_await client.post(QStringLiteral("/meli/item/unpublish"), fields);
}

QCoro::Task<QJsonObject> updateMeliItem(CloudApiClient client, std::optional<double> price,
                                        QString productSyncId, std::optional<qint64> stock,
                                        std::optional<qint64> connectionId)
{
    // The product's sync id is sent unconditionally because it names what to update. The optionals
    // are tested for presence and not for value, so a stock of 0 is sent as 0 while an absent
    // stock leaves the field out.
    JsonFields fields = {{QStringLiteral("product_sync_id"), productSyncId}};
    if (connectionId)
        fields.append({QStringLiteral("connection_id"), *connectionId});
    if (price)
        fields.append({QStringLiteral("price"), *price});
    if (stock)
        fields.append({QStringLiteral("stock"), *stock});
    co_return co_await client.post(QStringLiteral("/meli/item/update"), fields);
}

QCoro::Task<QJsonObject> listMeliCategories(CloudApiClient client, QString parentId)
{
    // An empty parent is sent as it is, not left out; MeliCategoryBrowser asks for the top level
    // this way.
    const JsonFields fields = {{QStringLiteral("parent_id"), parentId}};
    co_return co_await client.post(QStringLiteral("/meli/categories"), fields);
}

QCoro::Task<QJsonObject> publishMeliItem(CloudApiClient client, MeliPublication publication)
{
    JsonFields fields = {{QStringLiteral("product_sync_id"), publication.productSyncId},
                         {QStringLiteral("category_id"), publication.categoryId}};
    if (!publication.title.isEmpty())
        fields.append({QStringLiteral("title"), publication.title});
    if (!publication.description.isEmpty())
        fields.append({QStringLiteral("description"), publication.description});
    // Price and quantity are sent even when they are zero, as are the condition and the shipping
    // flag. Only the empty texts above and an empty picture list below are dropped.
    fields.append({QStringLiteral("price"), publication.price});
    fields.append({QStringLiteral("available_quantity"), publication.availableQuantity});
    fields.append({QStringLiteral("condition"), publication.condition});
    fields.append({QStringLiteral("free_shipping"), publication.freeShipping});
    if (!publication.pictures.isEmpty())
        fields.append(
            {QStringLiteral("pictures"), QJsonArray::fromStringList(publication.pictures)});
    co_return co_await client.post(QStringLiteral("/meli/publish"), fields);
}

QCoro::Task<QJsonObject> fetchMeliOrders(CloudApiClient client, bool sync)
{
    const JsonFields fields = {{QStringLiteral("sync"), sync}, {QStringLiteral("limit"), 100}};
    co_return co_await client.post(QStringLiteral("/meli/orders"), fields);
}

QCoro::Task<QJsonObject> fetchMeliShipments(CloudApiClient client, bool sync)
{
    const JsonFields fields = {{QStringLiteral("sync"), sync}};
    co_return co_await client.post(QStringLiteral("/meli/shipments"), fields);
}

QCoro::Task<QJsonObject> createMeliShipment(CloudApiClient client, qint64 meliOrderId)
{
    const JsonFields fields = {{QStringLiteral("meli_order_id"), meliOrderId}};
    co_return co_await client.post(QStringLiteral("/meli/shipment/create"), fields);
}

QCoro::Task<QJsonObject> fetchMeliShipmentLabel(CloudApiClient client, qint64 shipmentId)
{
    const JsonFields fields = {{QStringLiteral("shipment_id"), shipmentId}};
    co_return co_await client.post(QStringLiteral("/meli/shipment/label"), fields);
}

QCoro::Task<QJsonObject> markMeliOrderReceived(CloudApiClient client, qint64 meliOrderId,
                                               QString saleSyncId, QString error)
{
    // Which of the two optional fields is present tells the outcome: runImport passes a sale id or
    // a marker word for a settled order, and an empty id with the error text for a failed one.
    JsonFields fields = {{QStringLiteral("meli_order_id"), meliOrderId}};
    if (!saleSyncId.isEmpty())
        fields.append({QStringLiteral("sale_sync_id"), saleSyncId});
    if (!error.isEmpty())
        fields.append({QStringLiteral("error"), error});
    co_return co_await client.post(QStringLiteral("/meli/orders/received"), fields);
}

// The type is tested as well as the value, so 1, "true" and a missing field all count as failure.
bool bridgeSucceeded(const QJsonObject &reply)
{
    const QJsonValue success = reply.value(QStringLiteral("success"));
    return success.isBool() && success.toBool();
}

QString bridgeFailureText(const QJsonObject &reply, const QString &fallback)
{
    const QJsonValue error = reply.value(QStringLiteral("error"));
    if (error.isUndefined() || error.isNull())
        return fallback;
    // An error that is not text is converted through a variant, so the number 404 becomes "404".
    return error.isString() ? error.toString() : error.toVariant().toString();
}

void requireBridgeSuccess(const QJsonObject &reply, const QString &fallback)
{
    if (!bridgeSucceeded(reply))
        throw MessageError(bridgeFailureText(reply, fallback));
}

qint64 bridgeCount(const QJsonObject &reply, const QString &key)
{
    const QJsonValue value = reply.value(key);
    // Text is not parsed here, unlike in bridgeWholeNumber: 3.9 gives 3, but "3" gives 0.
    return value.isDouble() ? qint64(value.toDouble()) : 0;
}

QList<QJsonObject> bridgeList(const QJsonObject &reply, const QString &key)
{
    QList<QJsonObject> objects;
    const QJsonArray list = reply.value(key).toArray();
    // An element that is not an object becomes an empty object, so the result keeps the length and
    // order of the list.
    for (const QJsonValue &element : list)
        objects.append(element.toObject());
    return objects;
}

// Takes identifiers that may arrive as number or as text: 12, 12.0 and " 12 " all give 12, while
// 12.5, "12.5" and null give none.
std::optional<qint64> bridgeWholeNumber(const QJsonValue &value)
{
    if (value.isDouble()) {
        // An integer that Qt kept as 64 bits is taken directly. Going through double would lose
        // digits above 2^53: 9007199254740993 would come back as 9007199254740992.
        const QVariant exact = value.toVariant();
        if (exact.typeId() == QMetaType::LongLong)
            return exact.toLongLong();
        const double number = value.toDouble();
        // The round trip through qint64 detects a fraction: 12.5 becomes 12, which differs, so it
        // is refused instead of truncated.
        if (number == double(qint64(number)))
            return qint64(number);
        return std::nullopt;
    }
    bool ok = false;
    const qint64 number = value.toString().trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(number) : std::nullopt;
}

// Text is read with a decimal point in any locale, so "12.5" gives 12.5. Null, a missing value and
// blank text fail to parse and give none.
std::optional<double> bridgeAmount(const QJsonValue &value)
{
    if (value.isDouble())
        return value.toDouble();
    bool ok = false;
    const double number = value.toString().trimmed().toDouble(&ok);
    // Qt parses "inf" and "nan" successfully, so the finite test is needed to keep them out of
    // prices and stock.
    return ok && std::isfinite(number) ? std::optional<double>(number) : std::nullopt;
}
