#pragma once

// Starts the program: chooses the profile from "--perfil=" (or the last or a default one),
// opens its database and shows the main window. Returns the exit code.
int runVendrix(int argc, char *argv[]);
