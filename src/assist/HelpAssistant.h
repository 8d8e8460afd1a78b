#pragma once

#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <chrono>
#include <optional>

// One message of the help centre's chat.
struct AssistantMessage
{
    QString text;
    bool fromUser = false;
    QStringList suggestions;
    // The model's answers are shown as they came, never as Markdown.
    bool plainText = false;
};

// Answers a question: the best keyword rule; else, with a Gemini key, the model's answer;
// else (or when the model gives none) the list of topics.
class HelpAssistant
{
public:
    std::chrono::milliseconds geminiTimeLimit{30000};
    std::chrono::milliseconds fallbackDelay{350};

    QCoro::Task<AssistantMessage> answer(QString question, std::optional<QString> geminiKey) const;
};

// The prompt sent to the model for the question.
QString helpPrompt(const QString &question);
