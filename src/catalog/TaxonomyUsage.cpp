/*
 * Counts products per name key in one pass, folding each distinct spelling once.
 */
#include "TaxonomyUsage.h"

#include "TaxonomyNames.h"

#include "data/NormalizeName.h"
#include "data/Product.h"

#include <QSet>

QHash<QString, int> taxonomyUsageCounts(const QList<Product> &products, const QString &type)
{
    QHash<QString, int> counts;
    QHash<QString, QString> keyOf; // names repeat across products: each is folded once
    for (const Product &product : products) {
        // A set for each product: one carrying "Nike" and "NIKE" adds 1 to their shared key, not
        // 2.
        QSet<QString> keys;
        for (const QString &name : taxonomyNamesOf(product, type)) {
            auto known = keyOf.constFind(name);
            if (known == keyOf.constEnd())
                known = keyOf.insert(name, normalizeName(name));
            keys.insert(*known);
        }
        for (const QString &key : std::as_const(keys))
            ++counts[key];
    }
    return counts;
}
