#include "SyncStatus.h"

QString syncStatusLabel(const SyncStatus &status)
{
    switch (status.phase) {
    case SyncPhase::offline:
        return QStringLiteral("Sin conexión");
    case SyncPhase::syncing:
        return QStringLiteral("Sincronizando…");
    case SyncPhase::idle:
        break;
    }
    if (status.pendingCount < 1)
        return QStringLiteral("Sincronizado");
    return QString::number(status.pendingCount) + QStringLiteral(" pendientes");
}

void SyncStatusNotifier::updateSyncStatus(const std::function<SyncStatus(SyncStatus)> &change)
{
    m_status = change(m_status);
    Q_EMIT changed();
}
