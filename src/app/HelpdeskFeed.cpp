/*
 * Keeps the process-wide pointer to the installed support chat feed, null while none is installed.
 */
#include "HelpdeskFeed.h"

#include "data/ProcessInstance.h"

namespace {

ProcessInstance<HelpdeskFeed> installedFeed;

} // namespace

HelpdeskFeed *HelpdeskFeed::instance()
{
    return installedFeed.installed();
}

void HelpdeskFeed::setInstance(HelpdeskFeed *feed)
{
    installedFeed.setInstance(feed);
}
