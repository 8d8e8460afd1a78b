#pragma once

#include "data/storage/DateTime.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

#include <functional>
#include <optional>

enum class SyncPhase { idle, syncing, offline };

// What the sync service last did and what waits to be sent.
struct SyncStatus
{
    SyncPhase phase = SyncPhase::idle;
    qint64 pendingCount = 0; // the sum of pendingByCollection
    // Collection key and pending count, non-zero entries only, in the push's collection order.
    QList<QPair<QString, qint64>> pendingByCollection;
    std::optional<DateTime> lastSync;
    std::optional<DateTime> nextRetry;
    std::optional<QString> lastError;
    std::optional<QString> message; // the reason of the last run started
    // The page a pull chain of more than one page is at, until its last page is in.
    std::optional<int> chainPage;
};

// Short Spanish text of the status: "Sin conexión", "Sincronizando (página N)" while a pull
// chain is under way, "Sincronizando…", "Sincronizado" or the pending count followed by
// " pendientes".
QString syncStatusLabel(const SyncStatus &status);
// "Sincronizando (página N)".
QString syncChainPageText(int page);

// Holds the current status; every update notifies changed(), also when nothing differs.
class SyncStatusNotifier final : public QObject
{
    Q_OBJECT

public:
    const SyncStatus &value() const { return m_status; }
    void updateSyncStatus(const std::function<SyncStatus(SyncStatus)> &change);

Q_SIGNALS:
    void changed();

private:
    SyncStatus m_status;
};
