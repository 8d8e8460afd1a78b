/*
 * Makes the profile current before opening its database, and clears the current profile before the
 * members, the temporary home last, are destroyed.
 */
#include "ProfileDatabaseFixture.h"

#include "data/ProfileDatabaseFile.h"
#include "data/ProfileKey.h"

ProfileDatabaseFixture::ProfileDatabaseFixture(const QString &profileId)
    : m_profileId(profileId)
{
    setCurrentProfileId(profileId);
    m_holder.openProfileDatabase(profileId);
}

ProfileDatabaseFixture::~ProfileDatabaseFixture()
{
    setCurrentProfileId(QString());
}

QString ProfileDatabaseFixture::path() const
{
    return m_home.documentsFile(profileDatabaseFileName(m_profileId));
}
