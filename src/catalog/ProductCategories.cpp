/*
 * Cleans category name lists and keeps a product's category list and its single main category in
 * step; reading, storing and matching go through normalizeNameList(), so they agree on trimming,
 * repeats and the limit.
 */
#include "ProductCategories.h"

#include "data/Product.h"

namespace {

constexpr qsizetype kMaxNames = 20;

} // namespace

QStringList normalizeNameList(const QStringList &names)
{
    // At most 20 names: a list of keys is cheaper than a hash set, and an import calls this
    // for every row.
    QStringList result;
    // Lower-cased twins of the kept names, used only to compare: " Bazar", "bazar" and "Hogar"
    // give Bazar and Hogar.
    QStringList keys;
    for (const QString &name : names) {
        const QString trimmed = name.trimmed();
        if (trimmed.isEmpty())
            continue;
        QString key = trimmed.toLower();
        if (keys.contains(key))
            continue;
        keys.append(std::move(key));
        result.append(trimmed);
        if (result.size() == kMaxNames)
            break;
    }
    return result;
}

QStringList productCategories(const Product &product)
{
    // A product without a list, or with only blank names in it, falls back to the single category.
    QStringList names = normalizeNameList(product.categories.value_or(QStringList()));
    if (!names.isEmpty())
        return names;
    const QString single = product.category.value_or(QString()).trimmed();
    if (single.isEmpty())
        return {};
    return {single};
}

void setProductCategories(Product &product, const QStringList &names)
{
    const QStringList list = normalizeNameList(names);
    if (list.isEmpty()) {
        product.categories.reset();
        product.category.reset();
        return;
    }
    product.categories = list;
    // normalizeNameList() keeps the order, so the first chosen name becomes the main one.
    product.category = list.first();
}

bool productInCategory(const Product &product, const QString &name)
{
    const QString wanted = name.trimmed().toLower();
    if (wanted.isEmpty())
        return false;
    for (const QString &category : productCategories(product)) {
        if (category.toLower() == wanted)
            return true;
    }
    return false;
}
