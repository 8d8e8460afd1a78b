/*
 * Connects the assist features to the shell at startup through registries and installed instances.
 * Registration stores callbacks: screens are built when the shell asks for them, and the key text
 * is read again on each use, so later changes to it are seen. The service objects are
 * function-level statics because other code holds pointers or references to them after
 * registration returns. The help screen, product texts and settings hooks turn a failed read of
 * the stored settings into a missing value or a failed result. The chat screen and the
 * waiting-clients feed share one inbox.
 */
#include "AssistModule.h"

#include "assist/AiKeyExchange.h"
#include "AiKeysTab.h"
#include "ChatHubScreen.h"
#include "assist/ChatInbox.h"
#include "GuideService.h"
#include "HelpCenterScreen.h"
#include "assist/ProductAiService.h"

#include "app/AiKeys.h"
#include "app/ShellState.h"
#include "shell/ShellPages.h"
#include "sync/SyncService.h"

#include "data/MessageError.h"
#include "shell/SettingsAssist.h"
#include "shell/SettingsTabRegistry.h"
#include "app/ShellJobs.h"

#include <QCoreApplication>

namespace {

// The stored key text to the store builder (the settings record read first).
QCoro::Task<GeminiKeyPushResult> pushStoredAiKey()
{
    // The read can throw MessageError. It is turned into a failed result here, so callers get one
    // kind of answer whether the settings or the exchange went wrong; on that path nothing is
    // sent. Blank text isn't stopped and goes on as an empty string.
    QString keyText;
    try {
        keyText = storedAiKeyText().trimmed();
    } catch (const MessageError &error) {
        co_return GeminiKeyPushResult{false, QStringLiteral("Error de sincronización de IA: ") + error.message()};
    }
    co_return co_await pushGeminiKeyToStore(keyText);
}

// The settings screen's hooks, answered by the tours and the key exchange.
class AssistSettingsHooks final : public SettingsAssist
{
public:
    // The leading :: is required: without it the name would resolve to this method and it would
    // call itself without end.
    QCoro::Task<std::optional<QString>> fetchChatConfigKey() override { return ::fetchChatConfigKey(); }

    // Takes no key, unlike the free function of the same name; the text comes from the stored
    // settings through pushStoredAiKey.
    QCoro::Task<GeminiKeyPushResult> pushGeminiKeyToStore() override { return pushStoredAiKey(); }

    bool isGuideModeEnabled() override { return GuideService::instance().isGuideModeEnabled(); }

    void scheduleScreenGuide(QWidget *screen, const QString &screenKey, const QStringList &highlightKeys) override
    {
        GuideService::instance().scheduleScreenGuide(screen, screenKey, highlightKeys);
    }
};

} // namespace

void registerAssistModule()
{
    ShellPageRegistry::instance().add(
        {HelpdeskModule, QStringLiteral("Mesa de Ayuda"), IconKind::SupportAgent, QStringLiteral("helpdesk.view"),
         [](const ShellPageContext &context, QWidget *parent) -> QWidget * {
             ShellState &state = context.state;
             // Reads the settings record anew on each call and reports a failed read as the Failed
             // state without a record, so the exception doesn't reach the help screen. It holds a
             // reference to the shell state, which must outlive the screen.
             const auto settings = [&state]() -> DiagnosticSettings {
                 try {
                     return {DiagnosticSettings::State::Loaded, state.businessProfile().value()};
                 } catch (const MessageError &) {
                     return {DiagnosticSettings::State::Failed, std::nullopt};
                 }
             };
             // The key, the permissions and the diagnostic inputs are passed as functions, not
             // values, so the screen gets their state at the time it asks. Without a record there
             // is no key, and permissions that hold no value count as an empty set.
             return new HelpCenterScreen(
                 HelpAssistant(),
                 [settings]() -> std::optional<QString> {
                     const DiagnosticSettings read = settings();
                     return read.record ? firstGeminiKey(read.record->geminiApiKey) : std::nullopt;
                 },
                 context.selectModule, [&state] { return state.permissions().value().value_or(QSet<QString>()); },
                 [settings] { return DiagnosticInputs{SyncService::instance().status(), settings()}; }, parent);
         }});
    SettingsTabRegistry::instance().setBuilder(SettingsTabKey::ai, buildAiKeysTab);
    SettingsTabRegistry::instance().registerPart(SettingsTabKey::guideModePart, buildGuideModePart);
    // Static because only the addresses are handed over below; an ordinary local would leave
    // dangling pointers once this function returned.
    static AssistSettingsHooks hooks;
    static StoreGeminiKeyPusher pusher;
    ScreenGuides::setInstance(&GuideService::instance());
    SettingsAssist::setInstance(&hooks);
    GeminiKeyPusher::install(&pusher);
    static ProductAiService productTexts;
    // A failed read becomes nullopt here, while a successful read of empty text still gives an
    // empty string, so the two can be told apart.
    productTexts.storedKeys = []() -> std::optional<QString> {
        try {
            return storedAiKeyText();
        } catch (const MessageError &) {
            return std::nullopt;
        }
    };
    productTexts.builderKeys = [] { return fetchChatConfigKey(); };
    ProductAiTexts::install(&productTexts);
    // The store chatbot's inbox feeds the main shell's waiting-clients notice; each session
    // starts it afresh.
    static ChatInbox inbox;
    HelpdeskFeed::setInstance(&inbox);
    // Only the second callback does work: it resets the one shared inbox in place, so the feed and
    // open chat screens keep a valid object.
    ShellJobRegistry::instance().addHook([] {}, [] { inbox.reset(); });
    ShellPageRegistry::instance().add({ChatModule, QStringLiteral("Atención y Chat"),
                                       IconKind::ChatBubble, QStringLiteral("webstore.view"),
                                       [](const ShellPageContext &, QWidget *parent) -> QWidget * {
                                           return new ChatHubScreen(inbox, parent);
                                       }});
    // Each login hands the stored key to the store's chatbot once, in the background.
    ShellJobRegistry::instance().addHook([] { static_cast<void>(pushStoredAiKey()); }, [] {});
}
