#pragma once

#include "app/GeminiKeyPush.h"

#include <QCoroTask>

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

// What the settings screen asks of the help centre and AI module, which installs it at
// start-up. Without it the screen has no AI-key look-up or push and no guided tour, and the
// guide mode counts as on.
class SettingsAssist
{
public:
    virtual ~SettingsAssist() = default;

    // The account's AI key from the web store service, trimmed; none on any failure.
    virtual QCoro::Task<std::optional<QString>> fetchChatConfigKey() = 0;
    // Sends the stored AI key text to the web store service.
    virtual QCoro::Task<GeminiKeyPushResult> pushGeminiKeyToStore() = 0;
    virtual bool isGuideModeEnabled() = 0;
    // Registers the screen's highlight targets (widgets whose "guideKey" property holds the
    // key and "guideText" the explanation) for its guided tour.
    virtual void scheduleScreenGuide(QWidget *screen, const QString &screenKey, const QStringList &highlightKeys) = 0;

    // The installed assist, or nullptr.
    static SettingsAssist *instance();
    static void setInstance(SettingsAssist *assist);
};
