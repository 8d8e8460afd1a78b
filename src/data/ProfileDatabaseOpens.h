#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

class PreferenceStore;

// When this installation last opened a profile's database, kept in the preferences by the
// file system's clock, so that it compares with the times of files.
std::optional<QDateTime> lastDatabaseOpen(PreferenceStore &preferences, const QString &profileId);
void recordDatabaseOpen(PreferenceStore &preferences, const QString &profileId);
