/*
 * Answers chat requests from conversations and messages held in memory, choosing the action by
 * path and method. Successful answers carry their payload under "data", while refusals are a 404
 * with a top-level "error". Replies and status changes alter the held data, so later lists and
 * threads show them.
 */
#include "FakeChatService.h"

#include "FakeStoreBuilder.h"

#include <QDateTime>
#include <QJsonDocument>

namespace {

const QString kPrefix = QStringLiteral("/erp/chat/conversations");

ScriptedAnswer data(const QJsonObject &value)
{
    return jsonAnswer(200, {{QStringLiteral("data"), value}});
}

} // namespace

QJsonObject chatConversationJson(const QString &id, const QString &status, const QString &name,
                                 const QString &visitorId, const QString &channel)
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("status"), status},
            {QStringLiteral("channel"), channel},
            {QStringLiteral("lastMessageAt"), QStringLiteral("2026-03-02T13:45:00.000Z")},
            {QStringLiteral("contact"), QJsonObject{{QStringLiteral("name"), name},
                                                    {QStringLiteral("visitorId"), visitorId}}}};
}

// The minute sets both the id and the time: 125 gives "m-125" created at 12:05 UTC. Two messages
// with the same minute therefore share an id.
QJsonObject chatMessageJson(const QString &role, const QString &content, int minute)
{
    const QDateTime at = QDateTime(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC).addSecs(minute * 60);
    return {{QStringLiteral("id"), QStringLiteral("m-%1").arg(minute)},
            {QStringLiteral("role"), role},
            {QStringLiteral("content"), content},
            {QStringLiteral("createdAt"), at.toString(Qt::ISODateWithMs)}};
}

std::optional<ScriptedAnswer> FakeChatService::answer(const RecordedRequest &request)
{
    const QString path = request.encodedPath;
    if (path == kPrefix && request.method == "GET")
        return list(request);
    // The slash keeps out longer names that merely begin with the prefix. The bare prefix with a
    // method other than GET also ends here, with no answer.
    if (!path.startsWith(kPrefix + QLatin1Char('/')))
        return std::nullopt;
    // Splitting happens while the path is still encoded, so a slash inside an id stays in its
    // segment: "a%2Fb/messages" splits into "a%2Fb" and "messages", and only then is the id
    // decoded to "a/b".
    const QStringList rest = path.mid(kPrefix.size() + 1).split(QLatin1Char('/'));
    const QString id = QUrl::fromPercentEncoding(rest[0].toUtf8());
    const QString action = rest.size() > 1 ? rest[1] : QString();
    // A body that is empty or not a JSON object becomes an empty object, which suits the GET
    // routes.
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    if (action == QLatin1String("messages") && request.method == "GET")
        return thread(id);
    if (action == QLatin1String("messages") && request.method == "POST")
        return reply(id, body);
    // The id plays no part here: one suggestion serves every conversation.
    if (action == QLatin1String("copilot") && request.method == "POST")
        return data(m_suggestion ? QJsonObject{{QStringLiteral("suggestion"), *m_suggestion}}
                                 : QJsonObject());
    if (action.isEmpty() && request.method == "PATCH")
        return setStatus(id, body);
    return jsonAnswer(404, {{QStringLiteral("error"), QStringLiteral("Ruta desconocida")}});
}

ScriptedAnswer FakeChatService::list(const RecordedRequest &request) const
{
    const QString status = request.query.queryItemValue(QStringLiteral("status"),
                                                        QUrl::FullyDecoded);
    QJsonArray items;
    for (const QJsonValue &conversation : m_conversations) {
        // Without a status in the query, all conversations are listed.
        if (status.isEmpty() || conversation[QStringLiteral("status")].toString() == status)
            items.append(conversation);
    }
    return data({{QStringLiteral("items"), items}});
}

ScriptedAnswer FakeChatService::thread(const QString &id) const
{
    for (const QJsonValue &conversation : m_conversations) {
        if (conversation[QStringLiteral("id")].toString() != id)
            continue;
        QJsonObject bare = conversation.toObject();
        // The held conversation nests its contact, but a thread answer gives the two side by side,
        // so the contact is taken out of a copy. A conversation without stored messages gets an
        // empty array.
        const QJsonValue contact = bare.take(QStringLiteral("contact"));
        return data({{QStringLiteral("conversation"), bare},
                     {QStringLiteral("contact"), contact},
                     {QStringLiteral("messages"), m_messages.value(id)}});
    }
    return jsonAnswer(404, {{QStringLiteral("error"), QStringLiteral("Conversación inexistente")}});
}

ScriptedAnswer FakeChatService::reply(const QString &id, const QJsonObject &body)
{
    // The reference creates the array on the first reply, and appending through it changes the
    // stored messages.
    QJsonArray &messages = m_messages[id];
    // The number is the count plus one: after two stored messages the reply is "m-3", created at
    // 10:03.
    const QJsonObject message = chatMessageJson(QStringLiteral("humano"),
                                                body.value(QStringLiteral("content")).toString(),
                                                int(messages.size()) + 1);
    messages.append(message);
    return data({{QStringLiteral("message"), message}});
}

ScriptedAnswer FakeChatService::setStatus(const QString &id, const QJsonObject &body)
{
    for (qsizetype i = 0; i < m_conversations.size(); ++i) {
        QJsonObject conversation = m_conversations[i].toObject();
        if (conversation.value(QStringLiteral("id")).toString() != id)
            continue;
        // If the body has no status the value is undefined, and inserting that removes the member
        // from the conversation.
        conversation.insert(QStringLiteral("status"), body.value(QStringLiteral("status")));
        // The object above is a copy, so the change counts only once it is written back.
        m_conversations[i] = conversation;
        return data({});
    }
    return jsonAnswer(404, {{QStringLiteral("error"), QStringLiteral("Conversación inexistente")}});
}
