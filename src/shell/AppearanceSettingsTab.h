#pragma once

#include "SettingsTabRegistry.h"

// "Apariencia": the guide-mode part its module gives, then the choice of the theme preset,
// previewed at once and stored with "Guardar Cambios".
QWidget *buildAppearanceSettingsTab(SettingsForm &form, bool wide, QPointer<SettingsScreen> screen);
