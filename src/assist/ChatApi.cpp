/*
 * Every public call goes through exchange(), which fetches the authentication, builds the address,
 * sends the request and decodes a successful reply. The calls then test the status before they
 * read the data, and turn a refusal or an exception into their empty result. Arguments are taken
 * by value, because a coroutine can still need them after its caller has moved on.
 */
#include "ChatApi.h"

#include "cloud/CloudReplies.h"
#include "cloud/StoreBuilderService.h"

#include <QDebug>
#include <QJsonDocument>

namespace {

const QString kConversations = QStringLiteral("/erp/chat/conversations");

// What came back; `data` is the reply's "data" object. Throws UnreadableChatReply for a
// successful reply whose body is not a JSON object.
struct ChatReply
{
    // The raw body is kept beside the decoded data for logStatus; after a refusal it is the only
    // content there is.
    int status = 0;
    QByteArray body;
    QJsonObject data;

    bool ok() const { return isHttpSuccess(status); }
};

// "/erp/chat/conversations/<id><suffix>?<auth query>[&<extra query>]".
QCoro::Task<ChatReply> exchange(QByteArray method, QString id, QString suffix, QString extraQuery,
                                std::optional<JsonFields> fields, std::chrono::milliseconds limit)
{
    StoreBuilderService &builder = StoreBuilderService::instance();
    const QString base = builder.builderApiBase();
    const BuilderAuth auth = co_await builder.builderAuth();
    QString path = kConversations;
    // Null, not empty, stands for the conversation list itself, and the suffix is then left out as
    // well. An id such as "a/b" becomes "a%2Fb", so it cannot add a path segment.
    if (!id.isNull())
        path += QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(id)) + suffix;
    QString query = auth.query;
    if (!extraQuery.isEmpty())
        query += QLatin1Char('&') + extraQuery;
    HttpRequest request;
    request.method = method;
    request.url = QUrl(base + path + QLatin1Char('?') + query);
    request.headers = auth.headers;
    // Goes out with every request, also with a GET that has no body.
    request.headers.prepend(
        {QByteArrayLiteral("content-type"), QByteArrayLiteral("application/json")});
    // No fields means no body, while an empty set still sends one with the authentication's
    // fields; the copilot call relies on that.
    if (fields)
        request.body = jsonBody(withFields(*fields, auth.body));
    request.timeLimit = limit;
    const HttpReply reply = co_await sendHttpRequest(request);
    ChatReply read{reply.status, reply.body, {}};
    // Only a successful reply is parsed, so an error page that is not JSON still reaches the
    // caller with its status and body, ready for the log.
    if (read.ok()) {
        const QJsonDocument document = QJsonDocument::fromJson(reply.body);
        if (!document.isObject())
            throw UnreadableChatReply("the reply is not a JSON object");
        read.data = replyData(document.object());
    }
    co_return read;
}

void logFailure(const char *operation, const std::exception &error)
{
    // noquote() keeps qDebug from putting the text in quotes and escaping its accents and line
    // breaks.
    qDebug().noquote() << QStringLiteral("Excepción en %1: ").arg(QLatin1String(operation))
                              + QString::fromUtf8(error.what());
}

void logStatus(const QString &prefix, const ChatReply &reply)
{
    // Status 500 with the prefix "Error en X" gives "Error en X (500): " and the body. The body is
    // joined on after arg(), so a "%1" inside it stays as it came.
    qDebug().noquote() << prefix + QStringLiteral(" (%1): ").arg(reply.status)
                              + QString::fromUtf8(reply.body);
}

} // namespace

ChatApi &ChatApi::instance()
{
    static ChatApi api;
    return api;
}

void ChatApi::setTimeLimits(std::chrono::milliseconds request, std::chrono::milliseconds copilot)
{
    // Each call passes its limit on by value when it starts, so a change here leaves running
    // requests alone.
    m_request = request;
    m_copilot = copilot;
}

QCoro::Task<QList<ChatConversation>> ChatApi::fetchConversations(QString status) const
{
    QList<ChatConversation> conversations;
    try {
        // An empty status adds no query item, which asks for the conversations of every status.
        const QString query = status.isEmpty() ? QString()
                                               : queryItem(QStringLiteral("status"), status);
        const ChatReply reply = co_await exchange(QByteArrayLiteral("GET"), QString(), QString(),
                                                  query, std::nullopt, m_request);
        if (!reply.ok()) {
            logStatus(QStringLiteral("Error en fetchConversations"), reply);
            co_return conversations;
        }
        conversations = chatConversationsFromJson(reply.data.value(QStringLiteral("items")));
    } catch (const std::exception &error) {
        logFailure("fetchConversations", error);
        conversations.clear();
    }
    co_return conversations;
}

QCoro::Task<ChatThread> ChatApi::fetchMessages(QString id) const
{
    ChatThread thread;
    try {
        const ChatReply reply = co_await exchange(QByteArrayLiteral("GET"), id,
                                                  QStringLiteral("/messages"), QString(),
                                                  std::nullopt, m_request);
        // A refusal gives the same default thread as an exception does.
        if (!reply.ok())
            co_return thread;
        thread = chatThreadFromJson(reply.data);
    } catch (const std::exception &error) {
        logFailure("fetchMessages", error);
        thread = ChatThread();
    }
    co_return thread;
}

QCoro::Task<std::optional<ChatMessage>> ChatApi::sendHumanReply(QString id, QString text) const
{
    try {
        const JsonFields fields = {{QStringLiteral("content"), text.trimmed()}};
        const ChatReply reply = co_await exchange(QByteArrayLiteral("POST"), id,
                                                  QStringLiteral("/messages"), QString(), fields,
                                                  m_request);
        if (!reply.ok()) {
            logStatus(QStringLiteral("Error enviando respuesta humana"), reply);
            co_return std::nullopt;
        }
        // Built from the service's answer and not from the text sent, so the caller shows the
        // message as it was stored.
        co_return chatMessageFromJson(reply.data.value(QStringLiteral("message")).toObject());
    } catch (const std::exception &error) {
        logFailure("sendHumanReply", error);
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<QString>> ChatApi::getCopilotSuggestion(QString id) const
{
    try {
        const ChatReply reply = co_await exchange(QByteArrayLiteral("POST"), id,
                                                  QStringLiteral("/copilot"), QString(),
                                                  JsonFields(), m_copilot);
        if (!reply.ok()) {
            logStatus(QStringLiteral("Error en getCopilotSuggestion"), reply);
            co_return std::nullopt;
        }
        const QJsonValue suggestion = reply.data.value(QStringLiteral("suggestion"));
        // An empty string still counts as a suggestion; a missing or non-string value falls
        // through to none.
        if (suggestion.isString())
            co_return suggestion.toString();
    } catch (const std::exception &error) {
        logFailure("getCopilotSuggestion", error);
    }
    co_return std::nullopt;
}

QCoro::Task<bool> ChatApi::updateStatus(QString id, QString status) const
{
    try {
        const JsonFields fields = {{QStringLiteral("status"), status}};
        // The empty suffix addresses the conversation itself. The reply's data is not used, yet
        // exchange() still throws when a successful reply is no JSON object, and the result is
        // then false.
        const ChatReply reply = co_await exchange(QByteArrayLiteral("PATCH"), id, QString(),
                                                  QString(), fields, m_request);
        co_return reply.ok();
    } catch (const std::exception &error) {
        logFailure("updateStatus", error);
    }
    co_return false;
}
