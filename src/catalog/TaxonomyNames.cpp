/*
 * Reads, renames and removes the taxonomy names inside a product held in memory; storing it is
 * left to the caller. Rename and removal share editEntries, which finds the field of the kind,
 * runs a list edit on it and writes the result back. The edits report through a changed flag that
 * they only ever set, so it must start as false.
 */
#include "TaxonomyNames.h"

#include "ProductCategories.h"
#include "TaxonomyMatching.h"

#include "data/NormalizeName.h"
#include "data/Product.h"
#include "data/TaxonomyItem.h"

namespace {

// The list with the matching entries replaced by newName, which appears once.
QStringList renamedList(const QStringList &values, const QString &oldName, const QString &newName,
                        bool *changed)
{
    // An entry that already has the new key counts as the new name, or the product would carry it
    // twice. Renaming "Adidas" to "Nike" turns ["Adidas", "nike"] into ["Nike"]; with "nike"
    // first, that entry stays as it is spelled and "Adidas" goes.
    const QString newKey = normalizeName(newName);
    QStringList result;
    bool placed = false;
    for (const QString &value : values) {
        const bool matches = matchesTaxonomyName(value, oldName);
        if (!matches && normalizeName(value) != newKey) {
            result.append(value);
            continue;
        }
        if (matches)
            *changed = true;
        if (!placed) {
            result.append(matches ? newName : value);
            placed = true;
        } else {
            *changed = true;
        }
    }
    return result;
}

QStringList remainingList(const QStringList &values, const TaxonomyItem &item, bool *changed)
{
    QStringList result;
    for (const QString &value : values) {
        if (!keepsTaxonomyValue(value, item))
            *changed = true;
        else
            result.append(value);
    }
    return result;
}

// Null for a kind that is not one of these two lists; editEntries then leaves the product
// unchanged.
std::optional<QStringList> *listField(Product &product, const QString &type)
{
    if (type == QLatin1String("tag"))
        return &product.tags;
    if (type == QLatin1String("attribute"))
        return &product.attributes;
    return nullptr;
}

// Applies edit to the product's entries of the kind; entry tells which brand to edit.
template<typename Entry, typename Edit>
bool editEntries(Product &product, const QString &type, Entry entry, Edit edit)
{
    bool changed = false;
    if (type == QLatin1String("category")) {
        const QStringList current = productCategories(product);
        const QStringList edited = edit(current, &changed);
        // Written back only on a change, so an untouched product keeps its stored form.
        if (changed)
            setProductCategories(product, edited);
    } else if (type == QLatin1String("brand")) {
        const QString brand = product.brand.value_or(QString());
        if (!brand.isEmpty() && entry(brand)) {
            // A brand is a single value, edited as a list of one; when the edit drops it, the
            // brand becomes null.
            const QStringList edited = edit(QStringList{brand}, &changed);
            product.brand = edited.isEmpty() ? std::nullopt : std::optional<QString>(edited.first());
        }
    } else if (std::optional<QStringList> *list = listField(product, type); list && *list) {
        // An unset list is skipped, while one that loses its last entry stays set and empty.
        const QStringList edited = edit(**list, &changed);
        if (changed)
            *list = edited;
    }
    return changed;
}

} // namespace

QStringList taxonomyNamesOf(const Product &product, const QString &type)
{
    if (type == QLatin1String("category"))
        return productCategories(product);
    QStringList names;
    if (type == QLatin1String("brand")) {
        names.append(product.brand.value_or(QString()));
    } else if (type == QLatin1String("tag")) {
        names = product.tags.value_or(QStringList());
    } else if (type == QLatin1String("attribute")) {
        names = product.attributes.value_or(QStringList());
    }
    QStringList result;
    // A missing brand arrives as empty text and is dropped here.
    for (const QString &name : names) {
        if (!name.trimmed().isEmpty())
            result.append(name.trimmed());
    }
    return result;
}

bool renameTaxonomyEntries(Product &product, const QString &type, const QString &oldName,
                           const QString &newName)
{
    const auto entry = [&](const QString &value) { return matchesTaxonomyName(value, oldName); };
    return editEntries(product, type, entry, [&](const QStringList &values, bool *changed) {
        return renamedList(values, oldName, newName, changed);
    });
}

bool removeTaxonomyEntries(Product &product, const TaxonomyItem &item)
{
    const auto entry = [&](const QString &value) { return !keepsTaxonomyValue(value, item); };
    return editEntries(product, item.type, entry, [&](const QStringList &values, bool *changed) {
        return remainingList(values, item, changed);
    });
}
