#pragma once

#include <QString>

// The key under which taxonomy names count as the same: trimmed, lower case, with "á", "é",
// "í", "ó", "ú" and "ü" replaced by the plain vowel ("ñ" and every other character stay).
QString normalizeName(const QString &name);
