/*
 * Prepares lower-cased search keys for a product list and answers from them which products pass
 * the filters and how many use each name. The index runs parallel to the list: position i in
 * m_keys belongs to product i, so the caller must pass the same list, in the same order, on every
 * call. Preparing the keys also collects the dropdown values, which the entry functions merge with
 * the taxonomy items. After update() reports a rename, gatherFilterValues() has to run before
 * those values are current again. The last functions derive the texts and counts shown for
 * products.
 */
#include "InventoryFilter.h"

#include "catalog/ProductCategories.h"

#include "data/Money.h"
#include "data/NormalizeName.h"
#include "data/Product.h"
#include "data/ProductStock.h"
#include "data/TaxonomyItem.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cmath>

namespace {

QStringList lowered(const QStringList &texts)
{
    QStringList result;
    result.reserve(texts.size());
    for (const QString &text : texts)
        result.append(text.toLower());
    return result;
}

// kAllFilter, the item names, then the given values, each once (first kept).
QStringList entries(const QList<TaxonomyItem> &items, const QStringList &values)
{
    QStringList result{kAllFilter};
    for (const TaxonomyItem &item : items)
        result.append(item.name);
    result.append(values);
    // removeDuplicates compares exact spelling and keeps the first, so an item's name takes its
    // place ahead of the same value found on a product, while a different capitalisation stays as
    // a separate entry.
    result.removeDuplicates();
    return result;
}

// Appends the text to the list unless it is empty or was seen already.
void addOnce(QStringList &list, QSet<QString> &seen, const QString &text)
{
    if (text.isEmpty())
        return;
    // The set growing tells that the text is new, which takes one insertion instead of a lookup
    // followed by an insertion.
    const qsizetype before = seen.size();
    seen.insert(text);
    if (seen.size() != before)
        list.append(text);
}

} // namespace

InventoryFilterValues::InventoryFilterValues(const QList<Product> &products)
{
    for (const Product &product : products)
        add(product, productCategories(product));
}

void InventoryFilterValues::add(const Product &product, const QStringList &categories)
{
    // m_seen holds one set per kind: 0 for categories, 1 for brands, 2 for tags. A text used both
    // as a brand and as a tag is therefore listed under both.
    for (const QString &category : categories)
        addOnce(m_categories, m_seen[0], category);
    if (product.brand)
        addOnce(m_brands, m_seen[1], product.brand->trimmed());
    for (const QString &tag : product.tags.value_or(QStringList()))
        addOnce(m_tags, m_seen[2], tag.trimmed());
}

InventoryIndex::InventoryIndex(const QList<Product> &products)
{
    prepareNext(products, products.size());
}

bool InventoryIndex::prepareNext(const QList<Product> &products, qsizetype count)
{
    m_keys.reserve(products.size());
    // The number of keys already held is where this step starts. With 250 products and a count of
    // 100, three calls end at 100, 200 and 250, and the third returns true.
    const qsizetype end = std::min(products.size(), m_keys.size() + count);
    for (qsizetype i = m_keys.size(); i < end; ++i) {
        const Product &product = products.at(i);
        // Worked out once and used for both the keys and the dropdown values.
        const QStringList categories = productCategories(product);
        m_keys.append(keysOf(product, categories));
        m_values.add(product, categories);
    }
    return m_keys.size() == products.size();
}

void InventoryIndex::gatherFilterValues(const QList<Product> &products)
{
    // Built afresh from the whole list, since the collected values can be added to but not taken
    // away: a name that its last product dropped would otherwise stay.
    m_values = InventoryFilterValues(products);
}

InventoryIndex::Keys InventoryIndex::keysOf(const Product &product, const QStringList &categories)
{
    const QString brand = product.brand.value_or(QString());
    const QStringList tags = product.tags.value_or(QStringList());
    const QStringList attributes = product.attributes.value_or(QStringList());
    // The hash is taken from the names as spelled, not from the lowered keys, so changing
    // "bebidas" to "Bebidas" counts as a rename although the search keys stay equal. The product's
    // own name and barcode are not part of it.
    return {product.id,
            product.name.toLower(),
            product.barcode.toLower(),
            lowered(categories),
            brand.toLower(),
            lowered(tags),
            lowered(attributes),
            qHashMulti(0, categories, brand, tags, attributes)};
}

bool InventoryIndex::update(qsizetype position, const Product &product)
{
    Keys keys = keysOf(product, productCategories(product));
    // Compared before the old keys are overwritten on the next line. The position must be one
    // already prepared. The dropdown values are left as they were, so that a caller updating
    // several products can gather them once at the end.
    const bool renamed = keys.names != m_keys[position].names;
    m_keys[position] = std::move(keys);
    return renamed;
}

QHash<QString, int> InventoryIndex::usageCounts(const QString &type) const
{
    const auto namesOf = [&type](const Keys &keys) -> const QStringList * {
        if (type == QLatin1String("category"))
            return &keys.categories;
        if (type == QLatin1String("tag"))
            return &keys.tags;
        if (type == QLatin1String("attribute"))
            return &keys.attributes;
        // An unknown type has no names, so the result is an empty hash.
        return nullptr;
    };
    const bool brands = type == QLatin1String("brand");
    QHash<QString, int> counts;
    QHash<QString, QString> keyOf; // names repeat across products: each is folded once
    QVarLengthArray<QString, 8> keys; // of one product, each once
    const auto take = [&](const QString &name) {
        auto known = keyOf.constFind(name);
        if (known == keyOf.constEnd())
            known = keyOf.insert(name, normalizeName(name));
        // Two names of one product can fold to the same key; the check keeps that product from
        // counting twice. Names that fold to nothing are not counted.
        if (!known->isEmpty() && !keys.contains(*known))
            keys.append(*known);
    };
    for (const Keys &product : m_keys) {
        // Emptied for each product, whereas keyOf lives through the whole walk.
        keys.clear();
        if (brands)
            take(product.brand);
        else if (const QStringList *names = namesOf(product))
            for (const QString &name : *names)
                take(name);
        for (const QString &key : keys)
            ++counts[key];
    }
    return counts;
}

bool InventoryIndex::passes(qsizetype position, const InventoryFilters &filters) const
{
    const Keys &keys = m_keys[position];
    // The query is compared as it is, so it must arrive lower-cased. An empty query lets every
    // product through.
    if (!filters.query.isEmpty() && !keys.name.contains(filters.query)
        && !keys.barcode.contains(filters.query))
        return false;
    if (filters.category != kAllFilter) {
        const QString category = filters.category.trimmed().toLower();
        // A category that is blank once trimmed matches nothing, unlike kAllFilter, which skips
        // the test. The match is on the whole name, not on a part of it.
        if (category.isEmpty() || !keys.categories.contains(category))
            return false;
    }
    if (filters.brand != kAllFilter
        && (keys.brand.isEmpty() || keys.brand != filters.brand.toLower()))
        return false;
    return filters.tag == kAllFilter || keys.tags.contains(filters.tag.toLower());
}

QList<qsizetype> InventoryIndex::visible(const InventoryFilters &filters) const
{
    QList<qsizetype> result;
    for (qsizetype i = 0; i < m_keys.size(); ++i)
        if (passes(i, filters))
            result.append(i);
    return result;
}

QList<qint64> InventoryIndex::visibleIds(const InventoryFilters &filters) const
{
    QList<qint64> result;
    // Walks the keys in the same order as visible(), so the ids line up with its positions.
    for (qsizetype i = 0; i < m_keys.size(); ++i)
        if (passes(i, filters))
            result.append(m_keys[i].id);
    return result;
}

qsizetype InventoryIndex::memoryBytes() const
{
    const auto bytes = [](const QString &text) { return text.capacity() * qsizetype(sizeof(QChar)); };
    // Counts capacity rather than length, as reserved room takes memory too: a text with room for
    // 20 characters adds 40 bytes. The Keys structs are counted here, and the texts and lists they
    // point to in the loop.
    qsizetype total = m_keys.capacity() * qsizetype(sizeof(Keys));
    for (const Keys &keys : m_keys) {
        total += bytes(keys.name) + bytes(keys.barcode) + bytes(keys.brand);
        for (const QStringList *list : {&keys.categories, &keys.tags, &keys.attributes}) {
            total += list->capacity() * qsizetype(sizeof(QString));
            for (const QString &text : *list)
                total += bytes(text);
        }
    }
    return total;
}

QStringList categoryFilterEntries(const InventoryFilterValues &values,
                                  const QList<TaxonomyItem> &items)
{
    return entries(items, values.categories());
}

QStringList brandFilterEntries(const InventoryFilterValues &values,
                               const QList<TaxonomyItem> &items)
{
    return entries(items, values.brands());
}

QStringList tagFilterEntries(const InventoryFilterValues &values, const QList<TaxonomyItem> &items)
{
    return entries(items, values.tags());
}

QStringList categoryFilterEntries(const QList<Product> &products, const QList<TaxonomyItem> &items)
{
    // Collects the values from the whole list on each call; the overload that takes
    // InventoryFilterValues reuses values already gathered.
    return categoryFilterEntries(InventoryFilterValues(products), items);
}

QStringList brandFilterEntries(const QList<Product> &products, const QList<TaxonomyItem> &items)
{
    return brandFilterEntries(InventoryFilterValues(products), items);
}

QStringList tagFilterEntries(const QList<Product> &products, const QList<TaxonomyItem> &items)
{
    return tagFilterEntries(InventoryFilterValues(products), items);
}

QString shownFilterEntry(const QStringList &entries, const QString &filter)
{
    return entries.contains(filter) ? filter : kAllFilter;
}

QString productTileSubtitle(const Product &product)
{
    const double stock = effectiveStock(product);
    // A stock of 3 gives "3" and 2.5 gives "2.50".
    const QString stockText = stock == std::floor(stock) ? QString::number(stock, 'f', 0)
                                                         : QString::number(stock, 'f', 2);
    return QStringLiteral("SKU: %1 | Stock: %2 %3 | $%4")
        .arg(product.barcode, stockText, product.unitOfMeasure, shortestDecimalText(product.price));
}

qsizetype variantBadgeCount(const Product &product)
{
    // Both the flag and the list are needed: variants kept on a product whose flag is off give no
    // badge.
    return product.hasVariants && product.variants ? product.variants->size() : 0;
}

qsizetype stockAlertCount(const QList<Product> &products)
{
    qsizetype count = 0;
    // A product without a minimum is not counted, and reaching the minimum is enough: stock 5 with
    // minimum 5 counts.
    for (const Product &product : products)
        if (product.minStock && product.stock <= *product.minStock)
            ++count;
    return count;
}
