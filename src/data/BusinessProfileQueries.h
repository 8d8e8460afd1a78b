#pragma once

#include "BusinessProfileStorage.h"
#include "data/storage/Collection.h"

// The settings collection; its single record has the id kBusinessProfileId.
Collection<BusinessProfile> businessProfileCollection(Database &db);
