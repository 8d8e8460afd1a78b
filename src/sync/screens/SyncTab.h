#pragma once

#include <QList>
#include <QScrollArea>
#include <QTimer>
#include <QVariantMap>

class PreferenceStore;
class QVBoxLayout;
class SyncService;

// The profile's sync activity log, newest first, each entry as stored ("t", "m", "e", "w").
// A log that is absent, not JSON, not a list, or holds anything but objects reads as empty.
QList<QVariantMap> loadSyncLog(PreferenceStore &store, const QString &profileId);
// Removes the profile's log; other profiles keep theirs.
void clearSyncLog(PreferenceStore &store, const QString &profileId);

// The settings tab "Sincronización": the status of the record sync, its activity log, and
// "Sincronizar ahora", "Actualizar pendientes" and "Limpiar". Built again at every change of
// the service's status and after each of its actions, so new log lines show by themselves.
class SyncTab final : public QScrollArea
{
    Q_OBJECT

public:
    SyncTab(SyncService &service, PreferenceStore &store, QString profileId,
            QWidget *parent = nullptr);

    void rebuild();

private:
    QWidget *statusCard();
    QWidget *activityLog();
    void syncNow();

    SyncService &m_service;
    PreferenceStore &m_store;
    QString m_profileId;
    // Status changes rebuild once the event loop turns: the service writes a run's log line
    // right after the status change that ends the run.
    QTimer m_rebuildSoon;
};

// The tab over the process's sync service, preferences and open profile.
QWidget *buildSyncTab();
