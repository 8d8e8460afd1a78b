#include "TaxonomyUsage.h"

#include "TaxonomyNames.h"

#include "data/NormalizeName.h"
#include "data/Product.h"

#include <QSet>

QHash<QString, int> taxonomyUsageCounts(const QList<Product> &products, const QString &type)
{
    QHash<QString, int> counts;
    for (const Product &product : products) {
        QSet<QString> keys;
        for (const QString &name : taxonomyNamesOf(product, type))
            keys.insert(normalizeName(name));
        for (const QString &key : std::as_const(keys))
            ++counts[key];
    }
    return counts;
}
