/*
 * Keeps the process-wide feed pointer, null until set and never deleted here.
 */
#include "HelpdeskFeed.h"

namespace {

HelpdeskFeed *installedFeed = nullptr;

} // namespace

HelpdeskFeed *HelpdeskFeed::instance()
{
    return installedFeed;
}

void HelpdeskFeed::setInstance(HelpdeskFeed *feed)
{
    installedFeed = feed;
}
