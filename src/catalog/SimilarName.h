#pragma once

#include <QString>

// The Levenshtein distance of two texts (one insertion, deletion or substitution costs 1).
int editDistance(const QString &a, const QString &b);

// Whether two names may be the same thing written differently: equal normalizeName keys, a
// plural in "s" or "es", or a small edit distance (1 below five letters, else 2).
bool isSimilarName(const QString &a, const QString &b);
