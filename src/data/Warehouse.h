#pragma once

#include "RecordConventions.h"

#include <QString>

#include <optional>

// A place where stock is held. Kept in the registry; nothing in the program uses it yet.
// Member defaults are both the read-back values and those of a new warehouse.
struct Warehouse
{
    qint64 id = kAutoId;
    std::optional<QString> address;
    QString companyId;
    std::optional<QString> description;
    bool isMain = false;
    QString name; // unique
};
