/*
 * Loads the company's active, undeleted promotions in id order and shares them through one holder,
 * whose loader runs over the database it was built with. Callers reach it through instance(),
 * which prefers a holder set by setInstance().
 */
#include "ActivePromotions.h"

#include "data/AppDatabase.h"
#include "data/PromotionQueries.h"

#include <algorithm>

namespace {

ActivePromotions *installedHolder = nullptr;

} // namespace

QList<Promotion> loadActivePromotions(Database &db)
{
    Query<Promotion> query = promotionCollection(db).query();
    query = filterPromotionsByCompany(std::move(query), companyIdValue());
    query = filterActivePromotions(std::move(query));
    query = filterPromotionsNotDeleted(std::move(query));
    QList<Promotion> promotions = query.all();
    std::sort(promotions.begin(), promotions.end(),
              [](const Promotion &a, const Promotion &b) { return a.id < b.id; });
    return promotions;
}

ActivePromotions::ActivePromotions(Database &db, QObject *parent)
    : StateHolder([&db] { return loadActivePromotions(db); }, parent)
{
}

ActivePromotions &ActivePromotions::instance()
{
    if (installedHolder)
        return *installedHolder;
    static ActivePromotions processHolder(appDatabase());
    return processHolder;
}

void ActivePromotions::setInstance(ActivePromotions *holder)
{
    // Only the pointer is kept, so reset it to nullptr before the holder is destroyed, or
    // instance() returns a dangling reference.
    installedHolder = holder;
}
