#pragma once

#include "data/storage/DateTime.h"

#include <QList>
#include <QString>

#include <optional>

// One business profile of the installation.
struct ProfileEntry
{
    QString id;       // never empty in a loaded list; names the database file
    QString nombre;   // the name as typed (trimmed) at creation
    DateTime creado;

    bool operator==(const ProfileEntry &) const = default;
};

// The content of "perfiles.json".
struct ProfileList
{
    std::optional<QString> activo; // the profile opened last
    QList<ProfileEntry> perfiles;  // in the order they were added

    bool operator==(const ProfileList &) const = default;
};
