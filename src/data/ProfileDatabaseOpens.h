#pragma once

#include "data/storage/DateTime.h"

#include <QDateTime>
#include <QString>

#include <chrono>
#include <optional>

class PreferenceStore;

// What this installation keeps in the preferences about the opens of a profile's database.

// When it last opened the database, by the file system's clock, so that it compares with the
// times of files.
std::optional<QDateTime> lastDatabaseOpen(PreferenceStore &preferences, const QString &profileId);

// How often the whole file is checked when nothing else asks for it.
inline constexpr std::chrono::days kFullCheckInterval{7};

// Whether the next open checks the whole file: the last session did not end with the normal
// close, the file was never checked here, or its last whole check is kFullCheckInterval old.
bool needsFullCheck(PreferenceStore &preferences, const QString &profileId);
// Records an open at now (Clock): the last open, the session as not yet closed and, when
// fullyChecked, the whole check.
void recordDatabaseOpen(PreferenceStore &preferences, const QString &profileId,
                        bool fullyChecked = false);
// Records that the session ended with the normal close.
void recordDatabaseClose(PreferenceStore &preferences, const QString &profileId);
