/*
 * Keeps three values per profile: the last open, a marker for a session in progress and the last
 * whole check. recordDatabaseOpen sets the marker and recordDatabaseClose clears it, so
 * needsFullCheck has to be asked before the open is recorded; afterwards the marker alone would
 * make it answer true.
 */
#include "ProfileDatabaseOpens.h"

#include "Clock.h"
#include "PreferenceStore.h"
#include "ProfileKey.h"

namespace {

const QString kLastOpenKey = QStringLiteral("db_last_open_ms");
const QString kSessionOpenKey = QStringLiteral("db_session_open");
const QString kLastFullCheckKey = QStringLiteral("db_last_full_check_us");

} // namespace

std::optional<QDateTime> lastDatabaseOpen(PreferenceStore &preferences, const QString &profileId)
{
    const std::optional<qint64> ms = preferences.intValue(profileKey(profileId, kLastOpenKey));
    if (!ms)
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(*ms, Qt::UTC);
}

bool needsFullCheck(PreferenceStore &preferences, const QString &profileId)
{
    if (preferences.boolValue(profileKey(profileId, kSessionOpenKey)).value_or(false))
        return true;
    const std::optional<qint64> checked =
        preferences.intValue(profileKey(profileId, kLastFullCheckKey));
    const qint64 intervalUs =
        std::chrono::duration_cast<std::chrono::microseconds>(kFullCheckInterval).count();
    // Both sides are in microseconds, unlike the last open, which is in milliseconds. Seven days
    // are 604,800,000,000, and an age of exactly that much is already due.
    return !checked || Clock::instance().now().microsecondsSinceEpoch() - *checked >= intervalUs;
}

void recordDatabaseOpen(PreferenceStore &preferences, const QString &profileId, bool fullyChecked)
{
    preferences.setInt(profileKey(profileId, kLastOpenKey), QDateTime::currentMSecsSinceEpoch());
    preferences.setBool(profileKey(profileId, kSessionOpenKey), true);
    // Without a whole check the earlier time stays, so ordinary opens do not postpone the next
    // one.
    if (fullyChecked) {
        preferences.setInt(profileKey(profileId, kLastFullCheckKey),
                           Clock::instance().now().microsecondsSinceEpoch());
    }
}

void recordDatabaseClose(PreferenceStore &preferences, const QString &profileId)
{
    preferences.setBool(profileKey(profileId, kSessionOpenKey), false);
}
