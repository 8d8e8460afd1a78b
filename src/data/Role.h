#pragma once

#include "RecordConventions.h"

#include <QString>
#include <QStringList>

#include <optional>

// A role whose permission keys its users receive. Local to this computer: no sync fields.
// Member defaults are the values a stored record reads back when a property is missing
// (absent key lists read as empty lists); initRole() gives the values of a new role.
struct Role
{
    qint64 id = kAutoId;
    QString code; // upper case, unique
    std::optional<QString> description;
    bool grantsAll = false;
    bool isActive = false;
    bool isSystem = false;
    QString name;
    QStringList permissions;
    // The default keys last merged into permissions by the seeding of the default roles.
    QStringList seedSynced;
};

// A new role: automatic id, active, a system role, granting only its (empty) key lists.
// The creator sets code and name before the first store.
Role initRole();
