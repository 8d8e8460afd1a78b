#pragma once

#include <QString>

#include <QCoroTask>

// Hands the AI key text to the web store, whose chatbot uses it. The web store module
// installs the pusher when it starts; until then nothing is sent and the push counts as done.
struct GeminiKeyPushResult
{
    bool ok = true;
    QString message;
};

class GeminiKeyPusher
{
public:
    virtual ~GeminiKeyPusher() = default;
    virtual QCoro::Task<GeminiKeyPushResult> push(QString keyText) = 0;

    // The installed pusher, or nullptr. The installer keeps ownership.
    static GeminiKeyPusher *installed();
    static void install(GeminiKeyPusher *pusher);
};

// Pushes through the installed pusher; without one, answers done without sending.
QCoro::Task<GeminiKeyPushResult> pushGeminiKeyToStore(QString keyText);
