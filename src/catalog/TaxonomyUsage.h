#pragma once

#include <QHash>
#include <QList>
#include <QString>

struct Product;

// How many products carry each normalizeName key of one kind ("category", "brand",
// "attribute", "tag"); a product counts once per key. Made once per list value for the
// counts of a taxonomy tab.
QHash<QString, int> taxonomyUsageCounts(const QList<Product> &products, const QString &type);
