#include "SyncStopping.h"

#include "data/ProcessInstance.h"

namespace {

ProcessInstance<SyncStopping> installedSync;

} // namespace

SyncStopping *SyncStopping::installed()
{
    return installedSync.installed();
}

void SyncStopping::setInstance(SyncStopping *sync)
{
    installedSync.setInstance(sync);
}
