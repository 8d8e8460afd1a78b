/*
 * Declares access to the stored promotions and the filters that narrow a query on them.
 */
#pragma once

#include "data/storage/Collection.h"
#include "PromotionStorage.h"
#include "data/storage/SyncQueries.h"

Collection<Promotion> promotionCollection(Database &db);

// companyId equals the text exactly.
Query<Promotion> filterPromotionsByCompany(Query<Promotion> query, const QString &companyId);
// isActive is true.
Query<Promotion> filterActivePromotions(Query<Promotion> query);
// Leaves inactive promotions in; combine with filterActivePromotions to drop those as well.
Query<Promotion> filterPromotionsNotDeleted(Query<Promotion> query);
Query<Promotion> filterPromotionsNotSynced(Query<Promotion> query);
