#include "CatalogNames.h"

#include "data/Product.h"

#include <QSet>

namespace {

constexpr qsizetype kMaxNames = 20;

} // namespace

QStringList syncNormalizeNameList(const QStringList &names)
{
    QStringList kept;
    QSet<QString> seen;
    for (const QString &name : names) {
        const QString trimmed = name.trimmed();
        if (trimmed.isEmpty() || seen.contains(trimmed.toLower()))
            continue;
        seen.insert(trimmed.toLower());
        kept.append(trimmed);
        if (kept.size() == kMaxNames)
            break;
    }
    return kept;
}

QStringList syncProductCategories(const Product &product)
{
    const QStringList names = syncNormalizeNameList(product.categories.value_or(QStringList()));
    if (!names.isEmpty())
        return names;
    const QString main = product.category.value_or(QString()).trimmed();
    return main.isEmpty() ? QStringList() : QStringList{main};
}
