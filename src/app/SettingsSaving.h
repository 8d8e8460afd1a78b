#pragma once

#include "Outcome.h"

class SettingsForm;
class ShellState;

// The writes of the settings screen. Each checks its own permission; a failure comes back
// as the text to show, and the stored values stay as they were.

// Puts the form over a fresh read of the stored record and stores it ("settings.manage"),
// then tells BusinessProfileState. The failure text starts "No se pudo guardar la
// configuración: ".
Outcome saveSettingsForm(ShellState &state, const SettingsForm &form);

// Whether each start of this profile asks for a login ("require_login_on_start", absent or
// unreadable: yes).
bool requireLoginOnStart();
// Stores that choice for this profile ("users.manage").
Outcome setRequireLoginOnStart(ShellState &state, bool required);
