#pragma once

#include "StartupArguments.h"

#include <QString>

#include <optional>

class ProfileStore;

// The profile that start-up opens without asking: a requested id that exists, else the only
// listed profile unless "--elegir" was given. Adopts the data of older installations first;
// when that fails, start-up goes on to the picker (no profile).
std::optional<QString> chooseStartupProfile(const StartupArguments &arguments, const ProfileStore &store);

// Makes id the current profile: remembers it as the last one, prefixes every preference
// key with it, opens its database once for the process and runs its one-time migrations.
// Errors of the database reach the caller unchanged.
void openProfile(const QString &id);
