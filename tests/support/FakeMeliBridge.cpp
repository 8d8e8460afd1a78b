/*
 * Imitates a JSON bridge for marketplace accounts, questions, items, orders and shipments, keeping
 * its state in JSON arrays. The handler set in the constructor strips the API prefix, applies
 * scripted breakdowns, delays and replies in that order, and otherwise calls answer(). That method
 * checks the account key and then reads or changes the arrays, so a later request sees what an
 * earlier one did. Refusals are also sent with status 200; the "success" field tells them apart.
 */
#include "FakeMeliBridge.h"

#include <QJsonDocument>

namespace {

const QString apiBase = QStringLiteral("/licencias/api");

QJsonObject succeeded(QJsonObject data = {})
{
    data.insert(QStringLiteral("success"), true);
    return data;
}

QJsonObject failed(const QString &error)
{
    return {{QStringLiteral("success"), false}, {QStringLiteral("error"), error}};
}

// Lets an id come as a number or as text: 42 and "42" both give 42. A missing or non-numeric value
// gives 0, which is then searched for like any other id.
qint64 wholeNumber(const QJsonValue &value)
{
    return value.toVariant().toLongLong();
}

} // namespace

FakeMeliBridge::FakeMeliBridge()
{
    // The server is already listening when the constructor body runs, so the address holds the
    // real port. url() without a path ends at the port, and the prefix follows directly.
    m_installation.cloudApiBaseUrl = m_http.url().toString() + apiBase;
    // The "&", "=" and "+" show whether a client encodes the key in a query: with a raw "&" the
    // value would end there and answer() would refuse it.
    m_installation.cloudAccountKey = QStringLiteral("LIC-ml&k=1+2");
    m_http.setHandler([this](const RecordedRequest &request) {
        // Leaves the route that answer() and the scripting tables use:
        // "/licencias/api/meli/status" becomes "/meli/status".
        const QString path = request.path.mid(apiBase.size());
        QJsonObject body = QJsonDocument::fromJson(request.body).object();
        if (request.method == "GET") {
            // A GET usually has no JSON body, so its key is copied from the query and answer() can
            // check both methods alike. No other query value is copied.
            body.insert(
                QStringLiteral("license_key"),
                request.query.queryItemValue(QStringLiteral("license_key"), QUrl::FullyDecoded));
        }
        // A breakdown comes before everything else, so it uses up no scripted reply and changes no
        // state. With a count of 2, two requests get 502 and the third goes on. value() avoids
        // adding an entry for routes that have none.
        if (m_breaks.value(path) > 0) {
            --m_breaks[path];
            return ScriptedAnswer::withStatus(502, QByteArrayLiteral("<html>Bad gateway</html>"));
        }
        // Categories are delayed by parent instead of by route, so replies for different parents
        // can arrive in another order than they were asked for.
        const int delay = path == QLatin1String("/meli/categories") ? m_categoryDelays.value(
                              body.value(QStringLiteral("parent_id")).toString(), 0)
                                                                    : m_delays.value(path, 0);
        // A negative delay means no reply at all. It is tested before a scripted reply is taken or
        // answer() runs, so a hanging request leaves the state as it was.
        if (delay < 0)
            return ScriptedAnswer::hang();
        QList<QJsonObject> &scripted = m_scripted[path];
        // Scripted replies are used once each, first in first out, and skip the key check and any
        // state change. answer() runs when the request arrives, so its changes are already in
        // place while a delayed reply is still waiting.
        const QJsonObject replyBody = scripted.isEmpty() ? answer(path, body) : scripted.takeFirst();
        ScriptedAnswer reply = ScriptedAnswer::withStatus(
            200, QJsonDocument(replyBody).toJson(QJsonDocument::Compact));
        reply.contentType = QByteArrayLiteral("application/json");
        reply.delayMs = delay;
        return reply;
    });
}

QString FakeMeliBridge::apiPath(const QString &path)
{
    return apiBase + path;
}

QList<RecordedRequest> FakeMeliBridge::requestsTo(const QString &path) const
{
    QList<RecordedRequest> found;
    for (const RecordedRequest &request : m_http.requests()) {
        if (request.path == apiPath(path))
            found.append(request);
    }
    return found;
}

// Bodies as sent, in the order of requestsTo(). A request without a JSON object gives an empty
// one, so the two lists keep matching positions.
QList<QJsonObject> FakeMeliBridge::bodiesTo(const QString &path) const
{
    QList<QJsonObject> bodies;
    for (const RecordedRequest &request : requestsTo(path))
        bodies.append(QJsonDocument::fromJson(request.body).object());
    return bodies;
}

QJsonObject FakeMeliBridge::answer(const QString &path, const QJsonObject &body)
{
    // Comes before the routes, so a wrong key gets this error even on an unknown path.
    if (body.value(QStringLiteral("license_key")).toString() != accountKey())
        return failed(QStringLiteral("Licencia inválida"));
    if (path == QLatin1String("/meli/connect"))
        return succeeded({{QStringLiteral("auth_url"), m_authUrl}});
    if (path == QLatin1String("/meli/status"))
        return succeeded({{QStringLiteral("app_configured"), m_appConfigured},
                          {QStringLiteral("used"), m_connections.size()},
                          {QStringLiteral("webhook_url"), m_webhookUrl},
                          {QStringLiteral("connections"), m_connections}});
    if (path == QLatin1String("/meli/disconnect")) {
        const qint64 id = wholeNumber(body.value(QStringLiteral("connection_id")));
        for (qsizetype i = 0; i < m_connections.size(); ++i) {
            if (wholeNumber(m_connections.at(i)[QStringLiteral("id")]) == id) {
                m_connections.removeAt(i);
                // Returning at once matters, as the removal has shifted the remaining indexes.
                return succeeded();
            }
        }
        return failed(QStringLiteral("Cuenta no encontrada"));
    }
    if (path == QLatin1String("/meli/questions")) {
        const QString status = body.value(QStringLiteral("status")).toString();
        QJsonArray listed;
        int unanswered = 0;
        for (const QJsonValue &question : std::as_const(m_questions)) {
            const QString its =
                question[QStringLiteral("status")].toString(QStringLiteral("UNANSWERED"));
            // Counted before the filter, and a question without a status counts as unanswered.
            // With three questions, one of them answered, asking for "ANSWERED" lists 1 and still
            // reports 2 unanswered.
            unanswered += its == QLatin1String("UNANSWERED");
            if (status.isEmpty() || its == status)
                listed.append(question);
        }
        return succeeded({{QStringLiteral("questions"), listed},
                          {QStringLiteral("unanswered"), unanswered},
                          {QStringLiteral("synced_rows"),
                           body.value(QStringLiteral("sync")).toBool() ? m_questions.size() : 0}});
    }
    if (path == QLatin1String("/meli/answer")) {
        const qint64 id = wholeNumber(body.value(QStringLiteral("question_id")));
        for (qsizetype i = 0; i < m_questions.size(); ++i) {
            QJsonObject question = m_questions.at(i).toObject();
            if (wholeNumber(question.value(QStringLiteral("question_id"))) == id) {
                question.insert(QStringLiteral("status"), QStringLiteral("ANSWERED"));
                question.insert(QStringLiteral("answer_text"),
                                body.value(QStringLiteral("answer")));
                // toObject() gave a copy, so the change is lost unless it is put back into the
                // array.
                m_questions.replace(i, question);
                return succeeded();
            }
        }
        return failed(QStringLiteral("Pregunta no encontrada"));
    }
    if (path == QLatin1String("/meli/items_map"))
        return succeeded({{QStringLiteral("items"), m_items}});
    if (path == QLatin1String("/meli/item/status"))
        return setItemField(body, body.value(QStringLiteral("status")).toString().toUpper());
    // The item stays in the list with another status, so "/meli/items_map" still returns it.
    if (path == QLatin1String("/meli/item/unpublish"))
        return setItemField(body, QStringLiteral("CLOSED"));
    if (path == QLatin1String("/meli/item/update"))
        return updateItem(body);
    if (path == QLatin1String("/meli/categories"))
        return succeeded(
            {{QStringLiteral("categories"),
              m_categories.value(body.value(QStringLiteral("parent_id")).toString())}});
    if (path == QLatin1String("/meli/publish")) {
        const QJsonObject item{
            {QStringLiteral("ml_item_id"), QStringLiteral("MLA%1").arg(1000 + m_nextItem++)},
            {QStringLiteral("product_sync_id"), body.value(QStringLiteral("product_sync_id"))},
            {QStringLiteral("title_sent"), body.value(QStringLiteral("title"))},
            {QStringLiteral("ml_status"), QStringLiteral("ACTIVE")},
            {QStringLiteral("sale_price"), body.value(QStringLiteral("price"))},
            {QStringLiteral("stock_quantity"), body.value(QStringLiteral("available_quantity"))}};
        // Stored so that later status, update and map requests find the new item.
        m_items.append(item);
        return succeeded({{QStringLiteral("item"), item}});
    }
    if (path == QLatin1String("/meli/orders")) {
        int pending = 0;
        for (const QJsonValue &order : std::as_const(m_orders))
            pending += !order[QStringLiteral("processed")].toBool();
        return succeeded(
            {{QStringLiteral("orders"), m_orders}, {QStringLiteral("pending"), pending}});
    }
    if (path == QLatin1String("/meli/orders/received"))
        return markReceived(body);
    if (path == QLatin1String("/meli/shipments"))
        return succeeded({{QStringLiteral("shipments"), m_shipments}});
    // Only confirms: the shipment list and the labels do not change.
    if (path == QLatin1String("/meli/shipment/create"))
        return succeeded({{QStringLiteral("created"), true}});
    if (path == QLatin1String("/meli/shipment/label")) {
        const qint64 id = wholeNumber(body.value(QStringLiteral("shipment_id")));
        if (!m_labels.contains(id))
            return failed(QStringLiteral("Etiqueta no disponible"));
        const auto &[content, contentType] = m_labels.value(id);
        // The label travels as base64 because JSON cannot hold raw bytes: "PDF" is sent as "UERG".
        return succeeded({{QStringLiteral("label_base64"), QString::fromLatin1(content.toBase64())},
                          {QStringLiteral("content_type"), contentType}});
    }
    if (path == QLatin1String("/store/upload-image")) {
        if (m_refuseImages)
            return failed(QStringLiteral("Imagen rechazada"));
        return succeeded({{QStringLiteral("public_url"),
                           QStringLiteral("https://media.test/%1/%2")
                               .arg(body.value(QStringLiteral("product_sync_id")).toString(),
                                    body.value(QStringLiteral("filename")).toString())}});
    }
    return failed(QStringLiteral("Ruta desconocida"));
}

// Handles both outcomes of an import. A body with "error" stores the text and leaves "processed"
// alone, so an order that was pending stays pending and can be reported again. A body without it
// marks the order processed and sets the last error to null.
QJsonObject FakeMeliBridge::markReceived(const QJsonObject &body)
{
    const qint64 id = wholeNumber(body.value(QStringLiteral("meli_order_id")));
    for (qsizetype i = 0; i < m_orders.size(); ++i) {
        QJsonObject order = m_orders.at(i).toObject();
        if (wholeNumber(order.value(QStringLiteral("meli_order_id"))) != id)
            continue;
        if (body.contains(QStringLiteral("error"))) {
            order.insert(QStringLiteral("last_error"), body.value(QStringLiteral("error")));
        } else {
            order.insert(QStringLiteral("processed"), true);
            order.insert(QStringLiteral("last_error"), QJsonValue::Null);
        }
        m_orders.replace(i, order);
        return succeeded();
    }
    return failed(QStringLiteral("Orden no encontrada"));
}

// Updates every item of the product, since one product may have several publications, so the loop
// does not stop at the first match. Only the fields present in the body are written, and they go
// to the "last_…_sent" fields; "sale_price" and "stock_quantity" keep their values from
// publishing.
QJsonObject FakeMeliBridge::updateItem(const QJsonObject &body)
{
    const QString syncId = body.value(QStringLiteral("product_sync_id")).toString();
    bool found = false;
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        QJsonObject item = m_items.at(i).toObject();
        if (item.value(QStringLiteral("product_sync_id")).toString() != syncId)
            continue;
        found = true;
        if (body.contains(QStringLiteral("price")))
            item.insert(QStringLiteral("last_price_sent"), body.value(QStringLiteral("price")));
        if (body.contains(QStringLiteral("stock")))
            item.insert(QStringLiteral("last_stock_sent"), body.value(QStringLiteral("stock")));
        m_items.replace(i, item);
    }
    return found ? succeeded() : failed(QStringLiteral("Producto sin publicación"));
}

// Changes the first item with that id. The status is stored as given, so callers pass it in upper
// case: "paused" from a request arrives here as "PAUSED".
QJsonObject FakeMeliBridge::setItemField(const QJsonObject &body, const QString &status)
{
    const QString itemId = body.value(QStringLiteral("ml_item_id")).toString();
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        QJsonObject item = m_items.at(i).toObject();
        if (item.value(QStringLiteral("ml_item_id")).toString() == itemId) {
            item.insert(QStringLiteral("ml_status"), status);
            m_items.replace(i, item);
            return succeeded();
        }
    }
    return failed(QStringLiteral("Publicación no encontrada"));
}
