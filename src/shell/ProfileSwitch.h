#pragma once

class Database;
class QWidget;

// "Cambiar de perfil": asks, optionally copies the open database db to the backups folder,
// forgets the last opened profile and starts the program again into the profile picker.
// Failures show as a red message on the screen and leave the program on this profile.
void switchProfile(QWidget *screen, Database &db);
