#pragma once

#include <QString>
#include <QStringList>

struct Product;
struct TaxonomyItem;

// The names of one taxonomy kind that a product carries ("category", "brand", "attribute",
// "tag"), trimmed and without empty ones.
QStringList taxonomyNamesOf(const Product &product, const QString &type);

// Replaces, in the product's entries of the kind, every entry that matchesTaxonomyName the
// old name by newName, which the product then carries once; true when the product changed.
bool renameTaxonomyEntries(Product &product, const QString &type, const QString &oldName,
                           const QString &newName);
// Drops every entry of the item's kind that keepsTaxonomyValue refuses; true when the
// product changed.
bool removeTaxonomyEntries(Product &product, const TaxonomyItem &item);
