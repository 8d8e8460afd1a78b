#pragma once

#include <QString>

// A file name made from data (a profile name, a barcode, a downloaded name): path separators,
// control characters and the characters Windows refuses become "_", and blanks and dots at
// either end are dropped, and the name is cut to 150 bytes in UTF-8 so a file system takes it.
// Empty when nothing is left.
QString safeFileName(const QString &name);
// The path of the file name inside the folder, or an empty text when it would lie elsewhere.
QString pathInsideFolder(const QString &folder, const QString &fileName);
