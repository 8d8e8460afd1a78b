/*
 * Performs the writes of promotions: permission first, then one transaction, then the sync request
 * and the invalidation of the holders. savePromotion() stores a whole record given by the caller,
 * while switching and deleting go through changeStored(), which edits the stored record. Deleting
 * only sets a flag, so the record remains for the sync.
 */
#include "PromotionRepository.h"

#include "ActivePromotions.h"

#include "app/ShellState.h"
#include "app/SyncRequests.h"
#include "data/AppDatabase.h"
#include "data/PromotionQueries.h"

#include <QUuid>

#include <algorithm>

namespace {

const QString kManageKey = QStringLiteral("promotions.manage");

// Leaves out the active filter that the counter's loader applies, so a promotion switched off
// stays listed and can be switched on again.
QList<Promotion> loadPromotionList(Database &db)
{
    Query<Promotion> query = promotionCollection(db).query();
    query = filterPromotionsByCompany(std::move(query), companyIdValue());
    query = filterPromotionsNotDeleted(std::move(query));
    QList<Promotion> promotions = query.all();
    std::sort(promotions.begin(), promotions.end(),
              [](const Promotion &a, const Promotion &b) { return a.id < b.id; });
    return promotions;
}

// Every write must pass through here before its put, or the changed record would keep its former
// sync mark and time.
void markChanged(Promotion &promotion)
{
    promotion.isSynced = false;
    promotion.lastUpdated = DateTime::now();
}

} // namespace

PromotionList::PromotionList(Database &db, QObject *parent)
    : StateHolder([&db] { return loadPromotionList(db); }, parent)
{
}

PromotionRepository::PromotionRepository(Database &db, PermissionTest hasPermission,
                                         PromotionList *list)
    : m_db(db), m_hasPermission(std::move(hasPermission)), m_list(list)
{
}

PromotionRepository &PromotionRepository::instance()
{
    // Built before the repository that points to it; statics are destroyed in reverse order, so
    // the list outlives the repository.
    static PromotionList processList(appDatabase());
    static PromotionRepository processRepository(appDatabase(), &hasPermission, &processList);
    return processRepository;
}

bool PromotionRepository::mayManage() const
{
    return m_hasPermission(kManageKey);
}

Outcome PromotionRepository::savePromotion(Promotion &promotion)
{
    if (!mayManage())
        return refusal();
    // The work is done on a copy that is handed back after the write, so if the write throws, the
    // caller's promotion keeps its former id, syncId and flags.
    Promotion stored = promotion;
    // An existing syncId is kept, so saving an edited promotion does not give it a new identity.
    if (!stored.syncId || stored.syncId->isEmpty())
        stored.syncId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    stored.isDeleted = false;
    markChanged(stored);
    m_db.write([&](WriteTxn &txn) { promotionCollection(m_db).put(txn, stored); });
    promotion = stored;
    afterWrite(QStringLiteral("promoción"));
    return Outcome::success();
}

Outcome PromotionRepository::setPromotionActive(qint64 id, bool active)
{
    return changeStored(
        id, [active](Promotion &p) { p.isActive = active; }, QStringLiteral("promoción"));
}

Outcome PromotionRepository::deletePromotion(qint64 id)
{
    return changeStored(
        id, [](Promotion &p) { p.isDeleted = true; }, QStringLiteral("promoción eliminada"));
}

Outcome PromotionRepository::refusal() const
{
    return Outcome::failure(
        QStringLiteral("Tu usuario no tiene permiso para gestionar promociones."));
}

Outcome PromotionRepository::changeStored(qint64 id, const std::function<void(Promotion &)> &change,
                                          const QString &reason)
{
    if (!mayManage())
        return refusal();
    // The record is fetched by id inside the transaction, so only the fields set here change and
    // no stale copy from a screen is written over it.
    m_db.write([&](WriteTxn &txn) {
        const Collection<Promotion> promotions = promotionCollection(m_db);
        std::optional<Promotion> promotion = promotions.get(id);
        // Leaves only the lambda: nothing is put, and the method still goes on to afterWrite() and
        // reports success.
        if (!promotion)
            return;
        change(*promotion);
        markChanged(*promotion);
        promotions.put(txn, *promotion);
    });
    afterWrite(reason);
    return Outcome::success();
}

// Call only after the write has returned, so that the holders reload the stored state. The
// counter's holder is looked up at each call and so follows setInstance().
void PromotionRepository::afterWrite(const QString &reason)
{
    requestSync(reason);
    if (m_list)
        m_list->invalidate();
    ActivePromotions::instance().invalidate();
}
