/*
 * Answers address searches from the places table through the server's handler. answer() checks the
 * request, looks the query up, cuts the list to the limit asked for and has placesAnswer() build
 * the JSON, which json() wraps as a 200 reply. Replies that a test queues go out without reaching
 * these checks or the table.
 */
#include "FakeGeocoder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

FakeGeocoder::FakeGeocoder()
{
    m_server.setHandler([this](const RecordedRequest &request) { return answer(request); });
}

ScriptedAnswer FakeGeocoder::json(QByteArray body, int delayMs)
{
    ScriptedAnswer answer = ScriptedAnswer::withStatus(200, std::move(body));
    answer.contentType = QByteArrayLiteral("application/json; charset=utf-8");
    answer.delayMs = delayMs;
    return answer;
}

ScriptedAnswer FakeGeocoder::placesAnswer(const QStringList &names, int delayMs)
{
    QJsonArray list;
    // Incremented before use, so the first place gets 1001.
    int placeId = 1000;
    for (const QString &name : names) {
        list.append(
            QJsonObject{{QStringLiteral("place_id"), ++placeId},
                        {QStringLiteral("display_name"), name},
                        {QStringLiteral("address"),
                         QJsonObject{{QStringLiteral("country"), QStringLiteral("Argentina")}}}});
    }
    return json(QJsonDocument(list).toJson(QJsonDocument::Compact), delayMs);
}

ScriptedAnswer FakeGeocoder::answer(const RecordedRequest &request) const
{
    if (request.method != "GET" || request.path != QLatin1String("/search"))
        return ScriptedAnswer::withStatus(404);
    if (request.query.queryItemValue(QStringLiteral("format")) != QLatin1String("json")
        || !request.query.hasQueryItem(QStringLiteral("q")))
        return ScriptedAnswer::withStatus(400, QByteArrayLiteral("Bad Request"));
    const QString q = request.query.queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded);
    bool limited = false;
    // A missing or non-numeric limit leaves limited false; then, as with a limit of 0 or less, the
    // whole list is returned.
    const int limit = request.query.queryItemValue(QStringLiteral("limit")).toInt(&limited);
    QStringList found = places.value(q);
    if (limited && limit > 0)
        found = found.mid(0, limit);
    return placesAnswer(found, delayMs);
}
