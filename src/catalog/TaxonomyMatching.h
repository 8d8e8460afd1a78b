#pragma once

#include <QString>

struct TaxonomyItem;

// The label of a taxonomy kind: "Categoría", "Marca", "Atributo", "Etiqueta", else "Elemento".
QString taxonomyKindLabel(const QString &type);

// Whether a product's value names the item called oldName: the same text or the same
// normalizeName key.
bool matchesTaxonomyName(const QString &value, const QString &oldName);
// False when the value is the item's name or has the item's key.
bool keepsTaxonomyValue(const QString &value, const TaxonomyItem &item);
