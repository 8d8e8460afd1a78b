#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

struct Product;
struct TaxonomyItem;

// The value of a filter that filters nothing.
inline const QString kAllFilter = QStringLiteral("Todas");

// The search and the three filters of the products tab. The query is kept lower-cased as
// typed (not trimmed); each filter is kAllFilter or a value chosen in its dropdown.
struct InventoryFilters
{
    QString query;
    QString category = kAllFilter;
    QString brand = kAllFilter;
    QString tag = kAllFilter;

    bool anyActive() const
    {
        return category != kAllFilter || brand != kAllFilter || tag != kAllFilter;
    }
};

// The values a product list carries for the dropdowns, each once in the order first met:
// category names, and brands and tags trimmed with empty ones left out.
class InventoryFilterValues
{
public:
    InventoryFilterValues() = default;
    explicit InventoryFilterValues(const QList<Product> &products);

    // Takes in one product's values, its categories as productCategories gives them.
    void add(const Product &product, const QStringList &categories);

    const QStringList &categories() const { return m_categories; }
    const QStringList &brands() const { return m_brands; }
    const QStringList &tags() const { return m_tags; }

private:
    QStringList m_categories;
    QStringList m_brands;
    QStringList m_tags;
    QSet<QString> m_seen[3];
};

// The lower-cased keys of a product list, made once per list value so that a keystroke, a
// filter change or a taxonomy tab's counts compare prepared texts only.
class InventoryIndex
{
public:
    InventoryIndex() = default;
    explicit InventoryIndex(const QList<Product> &products);

    // Adds the keys of up to `count` more products of the list the index is made for (it holds
    // those of its first size() products), so a long list is prepared a part at a time; true
    // once it holds every product's.
    bool prepareNext(const QList<Product> &products, qsizetype count);
    // The dropdowns' values of the products prepared.
    const InventoryFilterValues &filterValues() const { return m_values; }
    // Gathers the dropdowns' values of the list again (after an update() that renamed).
    void gatherFilterValues(const QList<Product> &products);

    qsizetype size() const { return m_keys.size(); }
    qint64 idAt(qsizetype position) const { return m_keys[position].id; }
    // Prepares the keys of the product at that position again; true when its category, brand,
    // tag or attribute names changed (in any way, capitals included).
    bool update(qsizetype position, const Product &product);
    bool passes(qsizetype position, const InventoryFilters &filters) const;
    // How many products carry each normalizeName key of one kind ("category", "brand",
    // "attribute", "tag"); a product counts once per key.
    QHash<QString, int> usageCounts(const QString &type) const;
    // The positions in the list of the products that pass, in list order.
    QList<qsizetype> visible(const InventoryFilters &filters) const;
    QList<qint64> visibleIds(const InventoryFilters &filters) const;
    // The bytes held by the keys (for the benchmarks).
    qsizetype memoryBytes() const;

private:
    struct Keys
    {
        qint64 id = 0;
        QString name;
        QString barcode;
        QStringList categories;
        QString brand;
        QStringList tags;
        QStringList attributes;
        size_t names = 0; // hash of the names as the product spells them
    };
    static Keys keysOf(const Product &product, const QStringList &categories);

    QList<Keys> m_keys;
    InventoryFilterValues m_values;
};

// The dropdown entries: kAllFilter, the items' names, then the values found on the products
// (category names; brands and tags trimmed, empty ones left out), each once, first kept.
QStringList categoryFilterEntries(const InventoryFilterValues &values,
                                  const QList<TaxonomyItem> &items);
QStringList brandFilterEntries(const InventoryFilterValues &values,
                               const QList<TaxonomyItem> &items);
QStringList tagFilterEntries(const InventoryFilterValues &values, const QList<TaxonomyItem> &items);
// The same with the values of the products.
QStringList categoryFilterEntries(const QList<Product> &products, const QList<TaxonomyItem> &items);
QStringList brandFilterEntries(const QList<Product> &products, const QList<TaxonomyItem> &items);
QStringList tagFilterEntries(const QList<Product> &products, const QList<TaxonomyItem> &items);
// The entry a dropdown shows: the filter when it is an entry, else kAllFilter (a value that
// is gone still filters).
QString shownFilterEntry(const QStringList &entries, const QString &filter);

// "SKU: 779 | Stock: 2.50 Unidad | $1500.0": the total stock with two decimals when it has a
// fraction, else whole; the price in its shortest decimal form.
QString productTileSubtitle(const Product &product);
// The number of variants the tile's badge shows; 0 for no badge.
qsizetype variantBadgeCount(const Product &product);
// The products whose minimum is set and whose own stock is at or below it.
qsizetype stockAlertCount(const QList<Product> &products);
