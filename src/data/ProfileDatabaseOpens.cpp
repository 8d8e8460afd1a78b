#include "ProfileDatabaseOpens.h"

#include "PreferenceStore.h"
#include "ProfileKey.h"

namespace {

const QString kLastOpenKey = QStringLiteral("db_last_open_ms");

} // namespace

std::optional<QDateTime> lastDatabaseOpen(PreferenceStore &preferences, const QString &profileId)
{
    const std::optional<qint64> ms = preferences.intValue(profileKey(profileId, kLastOpenKey));
    if (!ms)
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(*ms, Qt::UTC);
}

void recordDatabaseOpen(PreferenceStore &preferences, const QString &profileId)
{
    preferences.setInt(profileKey(profileId, kLastOpenKey), QDateTime::currentMSecsSinceEpoch());
}
