/*
 * Copies two old onboarding flags of the profile to the guided tour flags, then marks the profile
 * as done.
 */
#include "GuideFlagsMigration.h"

#include "data/PreferenceStore.h"
#include "data/ProfileKey.h"

void migrateGuideFlags()
{
    PreferenceStore &preferences = PreferenceStore::instance();
    const QString doneKey = profileKey(QStringLiteral("guide_migrated_v1"));
    if (preferences.boolValue(doneKey).value_or(false))
        return;
    if (preferences.boolValue(profileKey(QStringLiteral("hasSeenOnboarding"))).value_or(false))
        preferences.setBool(profileKey(QStringLiteral("guide_seen_dashboard")), true);
    if (preferences.boolValue(profileKey(QStringLiteral("hasSeenPosOnboarding"))).value_or(false))
        preferences.setBool(profileKey(QStringLiteral("guide_seen_pos")), true);
    // Written last, so an interrupted run is repeated; that does no harm, as it sets the same
    // flags again.
    preferences.setBool(doneKey, true);
}
