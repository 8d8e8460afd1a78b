#include "SyncModule.h"

#include "SyncService.h"

#include "shell/ShellJobs.h"

void registerSyncModule()
{
    ShellJobRegistry::instance().addHook([] { SyncService::instance().start(); },
                                         [] { SyncService::instance().stop(); });
}
