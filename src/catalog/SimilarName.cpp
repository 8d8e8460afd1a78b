/*
 * Compares names by their normalizeName keys: equality and plural forms first, then an edit
 * distance whose limit depends on the longer key.
 */
#include "SimilarName.h"

#include "data/NormalizeName.h"

#include <QList>

#include <algorithm>

int editDistance(const QString &a, const QString &b)
{
    if (a == b)
        return 0;
    if (a.isEmpty())
        return int(b.size());
    if (b.isEmpty())
        return int(a.size());
    // Two rows replace the full table: previous[j] is the distance from the first i letters of a
    // to the first j of b. For "ab" and "b" the rows go [0,1], [1,1], [2,1], which gives 1.
    QList<int> previous(b.size() + 1);
    QList<int> current(b.size() + 1);
    for (qsizetype j = 0; j <= b.size(); ++j)
        previous[j] = int(j);
    for (qsizetype i = 0; i < a.size(); ++i) {
        current[0] = int(i) + 1;
        for (qsizetype j = 0; j < b.size(); ++j) {
            const int substitution = previous[j] + (a[i] == b[j] ? 0 : 1);
            current[j + 1] = std::min({current[j] + 1, previous[j + 1] + 1, substitution});
        }
        std::swap(previous, current);
    }
    return previous[b.size()];
}

namespace {

bool isPluralOf(const QString &plural, const QString &singular)
{
    if (plural == singular + QLatin1Char('s') || plural == singular + QStringLiteral("es"))
        return true;
    return plural.size() >= 2 && plural.endsWith(QStringLiteral("es"))
           && plural.chopped(2) == singular;
}

} // namespace

bool isSimilarName(const QString &a, const QString &b)
{
    const QString x = normalizeName(a);
    const QString y = normalizeName(b);
    // Without this test an empty key would match any one-letter key at distance 1.
    if (x.isEmpty() || y.isEmpty())
        return false;
    if (x == y || isPluralOf(x, y) || isPluralOf(y, x))
        return true;
    // The keys "queso" and "beso" differ by 2 and match, the longer having five letters; "gato"
    // and "pata" also differ by 2 but have four, so they do not.
    const int distance = editDistance(x, y);
    const qsizetype longer = std::max(x.size(), y.size());
    return longer < 5 ? distance <= 1 : distance <= 2;
}
