#pragma once

#include "app/GeminiKeyPush.h"

#include <QString>

#include <QCoroTask>

#include <optional>

// The AI key text exchanged with the store builder, whose chatbot uses every key of it.
class StoreGeminiKeyPusher final : public GeminiKeyPusher
{
public:
    // Sends the text (as written, every entry) in the "ai" member of a sync push; an empty text
    // clears the store's key.
    QCoro::Task<GeminiKeyPushResult> push(QString keyText) override;
};

// The key text of the settings record, "" without one.
QString storedAiKeyText();

// The key the store builder holds for this account, trimmed; none when there is none or on any
// failure. A key it returns is stored when the settings record holds none yet.
QCoro::Task<std::optional<QString>> fetchChatConfigKey();
