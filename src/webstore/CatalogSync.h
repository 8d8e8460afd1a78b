#pragma once

#include "cloud/StoreBuilderService.h"

#include <QCoroTask>

// Why a cycle pushes nothing, shown in orange: the switch "Sincronización automática" is off;
// or this computer has neither a builder session nor the account key to push with.
QString catalogSyncOffText();
QString catalogSyncUnlinkedText();

// The catalogue push to the store builder: one cycle at a time, and a request that comes in
// while one runs makes exactly one more cycle after it. It authenticates with the builder
// session, or with the account key while there is none.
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
