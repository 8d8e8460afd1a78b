#pragma once

// Gives the settings screen its print tab, and makes the print and save dialogs the sinks that
// documents go to while no other is installed.
void registerPrintingModule();
