#pragma once

#include "SettingsTabRegistry.h"

// "Usuarios": the active staff accounts as cards, with the new-user, edit and delete actions
// of the user repository.
QWidget *buildUsersSettingsTab(SettingsForm &form, bool wide, QPointer<SettingsScreen> screen);
