#include "SyncModule.h"

#include "SyncService.h"

#include "app/ShellJobs.h"

void registerSyncModule()
{
    ShellJobRegistry::instance().addHook([] { SyncService::instance().start(); },
                                         [] { SyncService::instance().stop(); });
}
