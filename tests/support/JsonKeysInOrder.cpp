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

QByteArray memberText(const QByteArray &body, const QString &name)
{
    const QString text = QString::fromUtf8(body);
    int depth = 0;
    bool inString = false;
    qsizetype start = -1;
    qsizetype valueStart = -1;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text.at(at);
        if (inString) {
            if (c == QLatin1Char('\\'))
                ++at;
            else if (c == QLatin1Char('"')) {
                inString = false;
                if (valueStart < 0 && depth == 1 && text.mid(at + 1).startsWith(QLatin1Char(':'))
                    && text.mid(start, at - start) == name)
                    valueStart = at + 2;
            }
        } else if (c == QLatin1Char('"')) {
            inString = true;
            start = at + 1;
        } else if (c == QLatin1Char('{') || c == QLatin1Char('[')) {
            ++depth;
        } else if (c == QLatin1Char('}') || c == QLatin1Char(']') || c == QLatin1Char(',')) {
            if (valueStart >= 0 && depth == 1)
                return text.mid(valueStart, at - valueStart).toUtf8();
            if (c != QLatin1Char(','))
                --depth;
        }
    }
    return QByteArray();
}
