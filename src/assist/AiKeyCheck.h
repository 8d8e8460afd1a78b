#pragma once

#include <QString>

#include <QCoroTask>

#include <chrono>

// The outcome of "Probar Conexión con Gemini": the text to show and whether it passed.
struct AiKeyCheck
{
    enum class Outcome { Valid, Refused, NoConnection };
    Outcome outcome;
    QString message;
};

// Checks the first key of the field against its provider's model list: Groq ("gsk_"),
// OpenRouter ("sk-or-") with a bearer header, any other against Gemini with the key header.
// The key is the first Gemini key, else the first entry as written.
QCoro::Task<AiKeyCheck> checkAiKey(QString fieldText, std::chrono::milliseconds timeLimit);
