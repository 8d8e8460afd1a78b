#pragma once

#include "data/storage/Collection.h"
#include "PromotionStorage.h"
#include "data/storage/SyncQueries.h"

Collection<Promotion> promotionCollection(Database &db);

// isActive is true.
Query<Promotion> filterActivePromotions(Query<Promotion> query);
Query<Promotion> filterPromotionsNotDeleted(Query<Promotion> query);
Query<Promotion> filterPromotionsNotSynced(Query<Promotion> query);
