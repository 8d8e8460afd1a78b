#pragma once

#include "data/storage/DateTime.h"
#include "RecordConventions.h"

#include <QString>
#include <QStringList>

#include <optional>

// A known name of one kind ("category", "brand", "attribute" or "tag") with which products
// are classified. Member defaults are the values a stored record reads back when a property
// is missing; initTaxonomyItem() gives the values of a new item.
struct TaxonomyItem
{
    qint64 id = kAutoId;
    QString companyId;
    std::optional<QString> description;
    bool isDeleted = false;
    bool isSynced = false;
    DateTime lastUpdated;
    QString name;
    QString normalized; // normalizeName(name), set together with name
    std::optional<QString> syncId;
    QString type;
    std::optional<QStringList> values; // suggested values of an attribute
};

// A new item: automatic id, not synced, not deleted, lastUpdated now. The creator sets
// companyId, name, normalized and type before the first store.
TaxonomyItem initTaxonomyItem();
