#pragma once

#include "app/ProfileEntry.h"

#include <QString>

// "Vendrix - " and the profile's name: the shortcut's name on the desktop.
QString desktopShortcutTitle(const ProfileEntry &entry);
// Creates (or replaces) the desktop shortcut that starts this executable from its folder with
// "--perfil=" and the profile's id: a launcher file in the Desktop folder. Returns its path;
// throws ProfileError "No se pudo crear el acceso directo: " and the reason.
QString createDesktopShortcut(const ProfileEntry &entry);
