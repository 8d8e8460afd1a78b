/*
 * Gives a new Collection over the caller's database on each call.
 */
#include "BusinessProfileQueries.h"

Collection<BusinessProfile> businessProfileCollection(Database &db)
{
    return Collection<BusinessProfile>(db);
}
