#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <QCoroTask>

#include <chrono>
#include <optional>

// The program's one client of Gemini's generateContent: the key travels in the
// "x-goog-api-key" header, never in the address, and no text here holds either.
struct GeminiAnswer
{
    int status = 0;         // 0: no answer came
    QString body;           // decoded as UTF-8
    QString failureReason;  // no usable answer: "código N", "sin respuesta a tiempo", …
};

// Base address + "/v1beta/models/<model>:generateContent".
QUrl geminiModelUrl(QUrl base, const QString &model);

// POSTs the JSON body, giving up after the time limit.
QCoro::Task<GeminiAnswer> postToGemini(QUrl url, QString key, QByteArray body, std::chrono::milliseconds timeLimit);

// The text of the first candidate's first part; none when the answer has no candidate.
std::optional<QString> candidateText(const QString &body);
