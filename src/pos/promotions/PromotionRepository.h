#pragma once

#include "app/Outcome.h"
#include "app/StateHolder.h"
#include "data/Promotion.h"

#include <QList>

#include <functional>

class Database;

// The company's promotions that are not deleted, active or not, in id order: what the
// promotions screen lists.
class PromotionList final : public StateHolder<QList<Promotion>>
{
public:
    explicit PromotionList(Database &db, QObject *parent = nullptr);
};

// The writes of promotions. Each needs "promotions.manage" (asked at every call, so one
// repository follows logins), runs in one write transaction, asks for a record sync and
// invalidates the list and the counter's ActivePromotions; a refusal writes nothing. Storage
// failures throw DatabaseError and invalidate nothing.
class PromotionRepository
{
public:
    using PermissionTest = std::function<bool(const QString &)>;

    // list: the holder to invalidate after each write (nullptr: none).
    PromotionRepository(Database &db, PermissionTest hasPermission, PromotionList *list = nullptr);

    // Over the process's database and shell permissions, with the process's own list.
    static PromotionRepository &instance();
    PromotionList *list() const { return m_list; }
    bool mayManage() const;

    // Stores a new or changed promotion: a new syncId when it has none, not deleted, not
    // synced, lastUpdated now; a new one gets its id.
    Outcome savePromotion(Promotion &promotion);
    // A missing promotion changes nothing.
    Outcome setPromotionActive(qint64 id, bool active);
    // Soft delete: kept with isDeleted, until the sync sends it.
    Outcome deletePromotion(qint64 id);

private:
    Outcome refusal() const;
    Outcome changeStored(qint64 id, const std::function<void(Promotion &)> &change,
                         const QString &reason);
    void afterWrite(const QString &reason);

    Database &m_db;
    PermissionTest m_hasPermission;
    PromotionList *m_list;
};
