/*
 * Holds the open profile's id in one static shared by the whole process, so the one-argument
 * profileKey depends on when it is called.
 */
#include "ProfileKey.h"

namespace {

QString &profileIdStorage()
{
    static QString id;
    return id;
}

} // namespace

QString currentProfileId()
{
    return profileIdStorage();
}

void setCurrentProfileId(const QString &id)
{
    profileIdStorage() = id;
}

QString profileKey(const QString &key)
{
    return profileKey(profileIdStorage(), key);
}

QString profileKey(const QString &profileId, const QString &key)
{
    return profileId.isEmpty() ? key : profileId + QLatin1Char(':') + key;
}
