#include "JsonKeysInOrder.h"

#include <QString>

QStringList keysInOrder(const QByteArray &body)
{
    QStringList keys;
    const QString text = QString::fromUtf8(body);
    qsizetype at = 0;
    int depth = 0;
    bool inString = false;
    qsizetype start = -1;
    for (at = 0; at < text.size(); ++at) {
        const QChar c = text.at(at);
        if (inString) {
            if (c == QLatin1Char('\\'))
                ++at;
            else if (c == QLatin1Char('"')) {
                inString = false;
                if (depth == 1 && text.mid(at + 1).startsWith(QLatin1Char(':')))
                    keys.append(text.mid(start, at - start));
            }
        } else if (c == QLatin1Char('"')) {
            inString = true;
            start = at + 1;
        } else if (c == QLatin1Char('{') || c == QLatin1Char('[')) {
            ++depth;
        } else if (c == QLatin1Char('}') || c == QLatin1Char(']')) {
            --depth;
        }
    }
    return keys;
}
