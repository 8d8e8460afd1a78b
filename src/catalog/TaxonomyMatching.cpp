/*
 * Decides when a product's text stands for a taxonomy item, by exact text or by equal
 * normalizeName keys, and labels the kinds for display.
 */
#include "TaxonomyMatching.h"

#include "data/NormalizeName.h"
#include "data/TaxonomyItem.h"

QString taxonomyKindLabel(const QString &type)
{
    if (type == QLatin1String("category"))
        return QStringLiteral("Categoría");
    if (type == QLatin1String("brand"))
        return QStringLiteral("Marca");
    if (type == QLatin1String("attribute"))
        return QStringLiteral("Atributo");
    if (type == QLatin1String("tag"))
        return QStringLiteral("Etiqueta");
    return QStringLiteral("Elemento");
}

bool matchesTaxonomyName(const QString &value, const QString &oldName)
{
    return value == oldName || normalizeName(value) == normalizeName(oldName);
}

// Tests the item's stored key instead of folding its name again; either match alone is enough to
// drop the value.
bool keepsTaxonomyValue(const QString &value, const TaxonomyItem &item)
{
    return value != item.name && normalizeName(value) != item.normalized;
}
