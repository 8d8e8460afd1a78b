#pragma once

#include <QStringList>

// Runs the program: silences debug output, starts the toolkit with Qt's own texts in Spanish,
// shows the first window and runs the event loop; at its end, ends the profile database's
// session (AppDatabase::endSession). Returns the exit code.
int runVendrix(int argc, char *argv[]);

// Shows the first window for the command line, after removing the partial copies that
// interrupted backups, restores and creations left and offering back what an unfinished
// restore left (offerUnfinishedRestores): the profile that start-up may open by
// itself (then its main application), else the profile picker. A profile that fails to open leads
// to the picker with the error. Needs a running QApplication.
void startVendrix(const QStringList &arguments);

// Opens the profile and shows the main application over it; errors reach the caller.
void openMainApplication(const QString &profileId);
