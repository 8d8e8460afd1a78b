/*
 * Stores the company's taxonomy items and carries their renames and deletions into the products.
 * Those two change the item and the products in one write transaction, collect the ids of the
 * changed products, and call announce only after the write returns, which asks for a sync and runs
 * the hooks. Seeding goes the other way, from the names in products to items, and skips announce.
 * Counting compares normalizeName keys, so different spellings of one name count together.
 */
#include "TaxonomyRepository.h"

#include "CatalogRights.h"
#include "SimilarName.h"
#include "TaxonomyMatching.h"
#include "TaxonomyNames.h"

#include "app/SyncRequests.h"
#include "data/NormalizeName.h"
#include "data/ProductQueries.h"
#include "data/TaxonomyItemQueries.h"

#include <QHash>
#include <QSet>
#include <QUuid>

namespace {

const QString kSyncReason = QStringLiteral("taxonomía");

QString newSyncId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// Deleted items are included, which lets getOrCreateTaxonomyItem find and revive one;
// listTaxonomyItems filters them out.
Query<TaxonomyItem> companyItems(Database &db, const QString &type)
{
    return filterTaxonomyByType(
        filterTaxonomyItemsByCompany(taxonomyItemCollection(db).query(), companyIdValue()), type);
}

// The caller passes the time so that the item and the products of one write share it.
void markChanged(Product &product, DateTime now)
{
    product.isSynced = false;
    product.lastUpdated = now;
}

} // namespace

const QStringList &taxonomyTypes()
{
    static const QStringList types = {QStringLiteral("category"), QStringLiteral("brand"),
                                      QStringLiteral("attribute"), QStringLiteral("tag")};
    return types;
}

// Both references are kept, so the database and the permissions must outlive the repository.
TaxonomyRepository::TaxonomyRepository(Database &db, const PermissionSet &permissions)
    : m_db(db), m_permissions(permissions) {}

QList<Product> TaxonomyRepository::companyProducts() const
{
    return filterProductsByCompany(productCollection(m_db).query(), companyIdValue()).all();
}

// Call it only after the write has returned, or holders would be told of a change that may still
// fail. Either hook may be unset; the products hook runs only when there are ids.
void TaxonomyRepository::announce(const QList<qint64> &productIds)
{
    requestSync(kSyncReason);
    if (m_itemsWritten)
        m_itemsWritten();
    if (m_productsWritten && !productIds.isEmpty())
        m_productsWritten(productIds);
}

TaxonomyItem TaxonomyRepository::getOrCreateTaxonomyItem(const QString &type, const QString &name,
                                                         const std::optional<QString> &description,
                                                         const std::optional<QStringList> &values)
{
    requireCatalogRight(m_permissions, kInventoryManage);
    const QString trimmed = name.trimmed();
    const QString key = normalizeName(trimmed);
    std::optional<TaxonomyItem> item = filterTaxonomyByNormalized(companyItems(m_db, type), key).first();
    // A found item is written too, even when nothing in it differs: it becomes live again and
    // unsynced.
    m_db.write([&](WriteTxn &txn) {
        const DateTime now = DateTime::now();
        if (!item) {
            item = initTaxonomyItem();
            item->companyId = companyIdValue();
            item->syncId = newSyncId();
            item->type = type;
            item->name = trimmed;
            item->normalized = key;
            item->description = description;
            item->values = values;
        } else if (values && !values->isEmpty()) {
            item->values = values;
        }
        item->isDeleted = false;
        item->isSynced = false;
        item->lastUpdated = now;
        taxonomyItemCollection(m_db).put(txn, *item);
    });
    announce({});
    return *item;
}

QList<TaxonomyItem> TaxonomyRepository::listTaxonomyItems(const QString &type) const
{
    return sortTaxonomyItemsByName(filterTaxonomyItemsNotDeleted(companyItems(m_db, type))).all();
}

std::optional<TaxonomyItem> TaxonomyRepository::findSimilarTaxonomyItem(const QString &type,
                                                                        const QString &text) const
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    // The first match in name order wins, not the closest: for "queso", an item "beso" at distance
    // 2 is returned before an item "queso".
    for (const TaxonomyItem &item : listTaxonomyItems(type)) {
        if (isSimilarName(item.name, trimmed))
            return item;
    }
    return std::nullopt;
}

int TaxonomyRepository::seedTaxonomyFromProducts(const QList<Product> &products)
{
    QList<TaxonomyItem> created;
    const DateTime now = DateTime::now();
    for (const QString &type : taxonomyTypes()) {
        // Keys of live items only, extended below with each item created, so that "NIKE" after
        // "Nike" adds nothing.
        QSet<QString> known;
        for (const TaxonomyItem &item : listTaxonomyItems(type))
            known.insert(item.normalized);
        for (const Product &product : products) {
            if (product.companyId != companyIdValue())
                continue;
            for (const QString &name : taxonomyNamesOf(product, type)) {
                const QString key = normalizeName(name);
                if (known.contains(key))
                    continue;
                known.insert(key);
                TaxonomyItem item = initTaxonomyItem();
                item.companyId = companyIdValue();
                item.syncId = newSyncId();
                item.type = type;
                item.name = name;
                item.normalized = key;
                item.lastUpdated = now;
                created.append(item);
            }
        }
    }
    if (!created.isEmpty())
        m_db.write([&](WriteTxn &txn) { taxonomyItemCollection(m_db).putAll(txn, created); });
    return int(created.size());
}

int TaxonomyRepository::seedTaxonomyFromProducts()
{
    return seedTaxonomyFromProducts(companyProducts());
}

int TaxonomyRepository::seedTaxonomyFromProductIds(qint64 from, qint64 to)
{
    Query<Product> part = filterProductsByCompany(productCollection(m_db).query(),
                                                  companyIdValue());
    part.where(QueryCondition::between(QStringLiteral("id"), from, to));
    // Id order lets the spelling of the lowest id win, also across consecutive parts.
    part.orderBy(QStringLiteral("id"));
    // Only what the seed reads of a product.
    part.onlyProperties({QStringLiteral("companyId"), QStringLiteral("category"),
                         QStringLiteral("categories"), QStringLiteral("brand"),
                         QStringLiteral("attributes"), QStringLiteral("tags")});
    // These products are loaded in part, so they must not be stored back; a field that the seed
    // starts to read has to join the list above.
    return seedTaxonomyFromProducts(part.all());
}

void TaxonomyRepository::ensureTaxonomySeeded()
{
    if (m_seeded)
        return;
    // The flag is set only after the seed succeeds: if it throws, the next call tries again. It
    // lives in memory, so a new repository seeds anew.
    seedTaxonomyFromProducts();
    m_seeded = true;
}

int TaxonomyRepository::countProductsWithTaxonomy(const QString &type, const QString &name) const
{
    const QString key = normalizeName(name);
    if (key.isEmpty())
        return 0;
    const bool isTag = type == QLatin1String("tag");
    // Categories and brands are counted by loading the products, tags and attributes by a query on
    // exact elements.
    if (!isTag && type != QLatin1String("attribute"))
        return countProductsMatching(type, key);
    // Every stored spelling with the key ("NIKE", " nike ") is one exact element to look for.
    const Query<Product> company = filterProductsByCompany(productCollection(m_db).query(), companyIdValue());
    QStringList spellings;
    for (const QString &element : company.distinctElements(isTag ? QStringLiteral("tags") : QStringLiteral("attributes"))) {
        if (normalizeName(element) == key)
            spellings.append(element);
    }
    if (spellings.isEmpty())
        return 0;
    Query<Product> linked = company;
    // Each spelling joins the group with OR, inside the company filter: "NIKE" and " nike " give
    // company and (first or second). A product with both is counted once.
    linked.group([&](Query<Product> &any) {
        for (const QString &spelling : std::as_const(spellings)) {
            any.orElse();
            any = isTag ? filterProductsByTag(std::move(any), spelling)
                        : filterProductsByAttribute(std::move(any), spelling);
        }
    });
    return int(linked.count());
}

int TaxonomyRepository::countProductsMatching(const QString &type, const QString &key) const
{
    int count = 0;
    for (const Product &product : companyProducts()) {
        for (const QString &entry : taxonomyNamesOf(product, type)) {
            // One hit is enough: a product with two spellings of the name counts once.
            if (normalizeName(entry) == key) {
                ++count;
                break;
            }
        }
    }
    return count;
}

void TaxonomyRepository::renameTaxonomyItem(qint64 id, const QString &newName,
                                            const std::optional<QString> &description,
                                            const std::optional<QStringList> &values)
{
    requireCatalogRight(m_permissions, kInventoryManage);
    const QString trimmed = newName.trimmed();
    QList<qint64> changedIds;
    const bool found = m_db.write([&](WriteTxn &txn) {
        std::optional<TaxonomyItem> item = taxonomyItemCollection(m_db).get(id);
        if (!item)
            return false;
        // Kept before the name is overwritten, because the products still carry it.
        const QString oldName = item->name;
        const DateTime now = DateTime::now();
        item->name = trimmed;
        item->normalized = normalizeName(trimmed);
        // A null description clears the stored one, while null values leave theirs in place.
        item->description = description;
        if (values)
            item->values = values;
        item->isSynced = false;
        item->lastUpdated = now;
        taxonomyItemCollection(m_db).put(txn, *item);
        // With the name unchanged only the item is stored; a change of case, such as "nike" to
        // "Nike", still goes on to the products.
        if (oldName == trimmed)
            return true;
        const Collection<Product> products = productCollection(m_db);
        for (Product &product : companyProducts()) {
            // Products without the name are not stored, so they do not become unsynced.
            if (!renameTaxonomyEntries(product, item->type, oldName, trimmed))
                continue;
            markChanged(product, now);
            products.put(txn, product);
            changedIds.append(product.id);
        }
        return true;
    });
    // False when no item has the id: nothing was written, so nothing is announced.
    if (found)
        announce(changedIds);
}

void TaxonomyRepository::deleteTaxonomyItem(qint64 id)
{
    requireCatalogRight(m_permissions, kInventoryManage);
    QList<qint64> changedIds;
    const bool found = m_db.write([&](WriteTxn &txn) {
        std::optional<TaxonomyItem> item = taxonomyItemCollection(m_db).get(id);
        if (!item)
            return false;
        const DateTime now = DateTime::now();
        const Collection<Product> products = productCollection(m_db);
        // Entries are removed in the same transaction that marks the item, so neither change is
        // stored without the other. Deleted products are edited as well.
        for (Product &product : companyProducts()) {
            if (!removeTaxonomyEntries(product, *item))
                continue;
            markChanged(product, now);
            products.put(txn, product);
            changedIds.append(product.id);
        }
        // The record stays, marked and unsynced, and getOrCreateTaxonomyItem can revive it;
        // reviving does not give the products their entries back.
        item->isDeleted = true;
        item->isSynced = false;
        item->lastUpdated = now;
        taxonomyItemCollection(m_db).put(txn, *item);
        return true;
    });
    if (found)
        announce(changedIds);
}
