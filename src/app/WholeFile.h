#pragma once

#include <QByteArray>
#include <QString>

// Writes the bytes to the path, replacing the file only once they are all written; a failure
// throws a MessageError with the system's error text.
void writeWholeFile(const QString &path, const QByteArray &bytes);
