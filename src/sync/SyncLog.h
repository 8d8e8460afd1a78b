#pragma once

#include "data/storage/DateTime.h"

#include <QList>
#include <QString>

class PreferenceStore;

// One line of the sync activity log.
struct SyncLogEntry
{
    QString time; // local ISO-8601 text
    QString message;
    bool isError = false;
    bool isWarning = false; // shown in orange
};

// The preference key of a profile's log: "sync_log_entries" under the profile's prefix.
QString syncLogKey(const QString &profileId);

// Adds a line in front of the profile's log ("t", "m", "e" and "w"), keeping the newest 50.
// Never fails: a store that cannot be read or written leaves the log as it was.
void appendSyncLog(PreferenceStore &store, const QString &profileId, const QString &message,
                   bool isError = false, bool isWarning = false);
// The same on the process's store and open profile (the WooCommerce code's entry point).
void appendSyncLog(const QString &message, bool isError = false, bool isWarning = false);

// The profile's log, newest first; entries that are not objects are left out.
QList<SyncLogEntry> readSyncLog(PreferenceStore &store, const QString &profileId);
