/*
 * Reduces a status to one short text by testing its fields in order of precedence, and replaces
 * the held status through a caller's function before announcing it.
 */
#include "SyncStatus.h"

QString syncChainPageText(int page)
{
    return QStringLiteral("Sincronizando (página %1)").arg(page);
}

QString syncStatusLabel(const SyncStatus &status)
{
    if (status.phase == SyncPhase::offline)
        return QStringLiteral("Sin conexión");
    // Tested before the phase, so a set page number shows even when the phase is idle.
    if (status.chainPage)
        return syncChainPageText(*status.chainPage);
    if (status.phase == SyncPhase::syncing)
        return QStringLiteral("Sincronizando…");
    if (status.pendingCount < 1)
        return QStringLiteral("Sincronizado");
    return QString::number(status.pendingCount) + QStringLiteral(" pendientes");
}

void SyncStatusNotifier::updateSyncStatus(const std::function<SyncStatus(SyncStatus)> &change)
{
    m_status = change(m_status);
    Q_EMIT changed();
}
