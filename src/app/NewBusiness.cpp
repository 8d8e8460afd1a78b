/*
 * Supplies the starting name and VAT condition of a business, taking the name from the open
 * profile's list entry where there is one.
 */
#include "NewBusiness.h"

#include "ProfileStore.h"

#include "data/ProfileKey.h"

QString newBusinessName()
{
    return QStringLiteral("Mi Negocio");
}

QString newBusinessNameOfProfile()
{
    const QString id = currentProfileId();
    try {
        for (const ProfileEntry &entry : ProfileStore::instance().loadProfileList().perfiles) {
            // An entry whose name is only blanks is passed over, so the result is never empty and
            // falls back to the default name.
            if (entry.id == id && !entry.nombre.trimmed().isEmpty())
                return entry.nombre.trimmed();
        }
    } catch (const ProfileError &) {
        // No Documents folder: the profile has no list to be named in.
    }
    return newBusinessName();
}

QString newBusinessVatCondition()
{
    return QStringLiteral("Monotributo");
}

BusinessProfile newBusinessProfile()
{
    BusinessProfile profile = initBusinessProfile();
    profile.businessName = newBusinessName();
    profile.vatCondition = newBusinessVatCondition();
    return profile;
}
