/*
 * Keeps the one process-wide channel pointer, null until install is given one.
 */
#include "WebStoreChannel.h"

namespace {

WebStoreChannel *g_channel = nullptr;

} // namespace

WebStoreChannel *WebStoreChannel::installed()
{
    return g_channel;
}

void WebStoreChannel::install(WebStoreChannel *channel)
{
    g_channel = channel;
}
