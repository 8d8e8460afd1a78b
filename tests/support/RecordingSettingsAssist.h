#pragma once

#include "shell/SettingsAssist.h"

#include <QLatin1Char>
#include <QStringList>

// Installed as the settings assist while it lives: records the tours the screens schedule as
// "screen key:highlight,keys"; guide mode is on and nothing else answers.
class RecordingSettingsAssist final : public SettingsAssist
{
public:
    RecordingSettingsAssist() { SettingsAssist::setInstance(this); }
    ~RecordingSettingsAssist() override { SettingsAssist::setInstance(nullptr); }

    QCoro::Task<std::optional<QString>> fetchChatConfigKey() override { co_return std::nullopt; }
    QCoro::Task<GeminiKeyPushResult> pushGeminiKeyToStore() override { co_return {}; }
    bool isGuideModeEnabled() override { return true; }
    void scheduleScreenGuide(QWidget *, const QString &screenKey,
                             const QStringList &highlightKeys) override
    {
        scheduled.append(screenKey + QLatin1Char(':') + highlightKeys.join(QLatin1Char(',')));
    }

    QStringList scheduled;
};
