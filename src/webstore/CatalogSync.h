#pragma once

#include "cloud/StoreBuilderService.h"

#include <QCoroTask>

// The catalogue push to the store builder: one cycle at a time, and a request that comes in
// while one runs makes exactly one more cycle after it.
class CatalogSync
{
public:
    static CatalogSync &instance();

    QCoro::Task<BuilderResult> runCatalogSync();

private:
    QCoro::Task<BuilderResult> catalogSyncCycle();

    bool m_cycleRunning = false;
    bool m_repeatRequested = false;
};
