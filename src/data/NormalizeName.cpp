/*
 * Builds a comparison key for names, so that " Álbum " and "album" both give "album".
 */
#include "NormalizeName.h"

QString normalizeName(const QString &name)
{
    static const struct
    {
        QChar accented;
        QChar plain;
    } replacements[] = {
        {u'á', u'a'}, {u'é', u'e'}, {u'í', u'i'}, {u'ó', u'o'}, {u'ú', u'u'}, {u'ü', u'u'},
    };
    // Lower case comes first, because the table holds only lower-case vowels: "Á" matches as "á".
    QString key = name.trimmed().toLower();
    for (const auto &r : replacements)
        key.replace(r.accented, r.plain);
    return key;
}
