/*
 * Plugs the tours and the key exchange into the interfaces through which the shell reaches them.
 */
#include "AssistModule.h"

#include "AiKeyExchange.h"
#include "GuideService.h"

#include "shell/SettingsAssist.h"

namespace {

// The settings screen's hooks, answered by the tours and the key exchange.
class AssistSettingsHooks final : public SettingsAssist
{
public:
    // Without the leading "::" the name would find this member and call itself without end.
    QCoro::Task<std::optional<QString>> fetchChatConfigKey() override { return ::fetchChatConfigKey(); }

    QCoro::Task<bool> pushGeminiKeyToStore() override
    {
        // Sends the stored key, so an edited one must be saved first.
        const GeminiKeyPushResult pushed = co_await ::pushGeminiKeyToStore(storedAiKeyText().trimmed());
        co_return pushed.ok;
    }

    bool isGuideModeEnabled() override { return GuideService::instance().isGuideModeEnabled(); }

    void scheduleScreenGuide(QWidget *screen, const QString &screenKey, const QStringList &highlightKeys) override
    {
        GuideService::instance().scheduleScreenGuide(screen, screenKey, highlightKeys);
    }
};

} // namespace

void registerAssistModule()
{
    // Static, because only the addresses are handed over and they must outlive this call.
    static AssistSettingsHooks hooks;
    static StoreGeminiKeyPusher pusher;
    ScreenGuides::setInstance(&GuideService::instance());
    SettingsAssist::setInstance(&hooks);
    GeminiKeyPusher::install(&pusher);
}
