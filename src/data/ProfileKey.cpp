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
    const QString &id = profileIdStorage();
    return id.isEmpty() ? key : id + QLatin1Char(':') + key;
}
