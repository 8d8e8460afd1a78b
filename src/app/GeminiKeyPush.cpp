/*
 * Keeps the process-wide pointer to the installed pusher and forwards key texts to it; with none
 * installed, the default result, whose ok is true, is returned.
 */
#include "GeminiKeyPush.h"

#include "data/ProcessInstance.h"

namespace {

ProcessInstance<GeminiKeyPusher> installedPusher;

} // namespace

GeminiKeyPusher *GeminiKeyPusher::installed()
{
    return installedPusher.installed();
}

void GeminiKeyPusher::install(GeminiKeyPusher *pusher)
{
    installedPusher.setInstance(pusher);
}

QCoro::Task<GeminiKeyPushResult> pushGeminiKeyToStore(QString keyText)
{
    GeminiKeyPusher *pusher = GeminiKeyPusher::installed();
    if (!pusher)
        co_return GeminiKeyPushResult{};
    co_return co_await pusher->push(keyText);
}
