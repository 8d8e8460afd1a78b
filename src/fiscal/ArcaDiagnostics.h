#pragma once

#include <QString>

#include <optional>

// The evidence of the last CAE request, shared by the whole process: a short report after a
// refusal or failure, and the full diagnostic text, also kept in the last-attempt file of the
// user's private ARCA folder, beside the login tickets. Neither ever holds the login token or
// sign.

QString lastArcaReport();
void setLastArcaReport(const QString &report);

QString lastArcaAttemptText();
// Keeps the text as lastArcaAttemptText and writes it to the last-attempt file (owner-only),
// replacing it with a checked write; a failure to write goes only to the debug output.
void writeArcaAttemptFile(const QString &text);

QString arcaAttemptFilePath();
