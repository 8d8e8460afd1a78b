#pragma once

#include "data/TaxonomyItem.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class Database;
class PermissionSet;
struct Product;

// Keeps the taxonomy items (categories, brands, attributes, tags of the company
// "EMPRESA_A") in step with the names that products carry. Names match by their
// normalizeName key for every kind; each write but the seed asks for a sync ("taxonomía").
// Products of other companies are never read or changed.
class TaxonomyRepository
{
public:
    using ProductsWrittenHook = std::function<void(const QList<qint64> &ids)>;

    TaxonomyRepository(Database &db, const PermissionSet &permissions);

    // Told the ids of the products that a rename or a delete changed.
    void setProductsWrittenHook(ProductsWrittenHook hook) { m_productsWritten = std::move(hook); }
    // Runs after every write of items (the item list holders follow it).
    void setItemsWrittenHook(std::function<void()> hook) { m_itemsWritten = std::move(hook); }

    // The item of that type and key, created when missing; a deleted one comes back, and
    // non-empty values replace its values. Its name and description stay as stored. Needs
    // "inventory.manage".
    TaxonomyItem getOrCreateTaxonomyItem(const QString &type, const QString &name,
                                         const std::optional<QString> &description = std::nullopt,
                                         const std::optional<QStringList> &values = std::nullopt);
    // Live items of the type, by name.
    QList<TaxonomyItem> listTaxonomyItems(const QString &type) const;
    // The first listed item whose name isSimilarName to the trimmed text.
    std::optional<TaxonomyItem> findSimilarTaxonomyItem(const QString &type, const QString &text) const;

    // Creates, in one write, the items missing for names that the products carry (the first
    // spelling met wins). Returns how many were created.
    int seedTaxonomyFromProducts(const QList<Product> &products);
    // The same over every product of the company, deleted ones included.
    int seedTaxonomyFromProducts();
    // The same over the company's products with ids from `from` up to `to` only: made over
    // every id range in id order, the parts make the whole seed (the items one part creates
    // are known to the next), which a caller seeding in steps then records with markSeeded().
    int seedTaxonomyFromProductIds(qint64 from, qint64 to);
    // Seeds from every product once, until markSeedNeeded().
    void ensureTaxonomySeeded();
    bool isSeeded() const { return m_seeded; }
    void markSeeded() { m_seeded = true; }
    void markSeedNeeded() { m_seeded = false; }

    // Products of the company (deleted ones included) that carry the name, by key.
    int countProductsWithTaxonomy(const QString &type, const QString &name) const;
    // Renames the item and, when the name changes, every product's entry with the old key;
    // a product that ends with the new name twice keeps it once. Needs "inventory.manage".
    void renameTaxonomyItem(qint64 id, const QString &newName,
                            const std::optional<QString> &description,
                            const std::optional<QStringList> &values = std::nullopt);
    // Removes every product entry with the item's key and marks the item deleted.
    // Needs "inventory.manage".
    void deleteTaxonomyItem(qint64 id);

private:
    QList<Product> companyProducts() const;
    // The company's products with a category or brand whose normalizeName key is key.
    int countProductsMatching(const QString &type, const QString &key) const;
    void announce(const QList<qint64> &productIds);

    Database &m_db;
    const PermissionSet &m_permissions;
    ProductsWrittenHook m_productsWritten;
    std::function<void()> m_itemsWritten;
    bool m_seeded = false;
};

// The four kinds, in the inventory's tab order.
const QStringList &taxonomyTypes();
