#pragma once

#include "SettingsTabRegistry.h"

// "Seguridad": whether each start of the program asks for the PIN, stored at once.
QWidget *buildSecuritySettingsTab(SettingsForm &form, bool wide, QPointer<SettingsScreen> screen);
