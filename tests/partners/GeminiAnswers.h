/*
 * Builds scripted HTTP replies in Gemini's JSON shape. Model text is wrapped in a one-candidate
 * envelope, while raw bodies and errors share one helper that sets status and content type.
 */
#pragma once

#include "support/FakeHttpServer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// Answers of Google's generateContent endpoint as the fake Gemini gives them.
inline ScriptedAnswer geminiAnswer(const QString &modelText)
{
    const QJsonObject part{{QStringLiteral("text"), modelText}};
    const QJsonObject content{{QStringLiteral("parts"), QJsonArray{part}}, {QStringLiteral("role"), QStringLiteral("model")}};
    const QJsonObject candidate{{QStringLiteral("content"), content}, {QStringLiteral("finishReason"), QStringLiteral("STOP")}};
    ScriptedAnswer answer;
    answer.contentType = QByteArrayLiteral("application/json; charset=UTF-8");
    // The text ends up at candidates[0].content.parts[0].text, escaped, so model text that is
    // itself JSON arrives as one string.
    answer.body = QJsonDocument(QJsonObject{{QStringLiteral("candidates"), QJsonArray{candidate}}}).toJson();
    return answer;
}

inline ScriptedAnswer geminiJson(const QByteArray &body, int status = 200)
{
    ScriptedAnswer answer = ScriptedAnswer::withStatus(status, body);
    answer.contentType = QByteArrayLiteral("application/json; charset=UTF-8");
    return answer;
}

inline ScriptedAnswer geminiError(int status)
{
    // The status goes into both the body and the HTTP status: 400 gives "code": 400 under a 400.
    return geminiJson(QByteArrayLiteral(R"({"error": {"code": )") + QByteArray::number(status)
                          + QByteArrayLiteral(R"(, "message": "API key not valid", "status": "INVALID_ARGUMENT"}})"),
                      status);
}
