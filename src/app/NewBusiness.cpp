#include "NewBusiness.h"

QString newBusinessName()
{
    return QStringLiteral("Mi Negocio");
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
