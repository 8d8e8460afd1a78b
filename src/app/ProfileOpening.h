#pragma once

#include "StartupArguments.h"

#include <QString>

#include <optional>

class ProfileStore;

// What start-up shows first.
struct StartupChoice
{
    std::optional<QString> profileId; // the profile to open; nothing: the picker
    std::optional<QString> notice;    // a warning for the picker to show
};

// The profile that start-up opens without asking: a requested id that exists, else the only
// listed profile unless "--elegir" was given. Adopts the data of older installations first;
// when that fails, start-up goes on to the picker (no profile). The picker comes with a notice
// when the profile list was damaged and rebuilt, and when the only listed profile has lost its
// database file.
StartupChoice chooseStartupProfile(const StartupArguments &arguments, ProfileStore &store);

// Makes id the current profile: prefixes every preference key with it, opens its database
// once for the process, runs its one-time migrations and remembers it as the last one. All
// or nothing: on any failure the database it opened is closed, the current profile id is
// put back and the error reaches the caller unchanged. A process whose database belongs to
// another profile refuses with a ProfileError.
void openProfile(const QString &id);
