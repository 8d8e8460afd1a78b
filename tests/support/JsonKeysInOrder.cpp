/*
 * Scans JSON text by hand, tracking nesting depth and whether it is inside a string, so members
 * come out in written order, repeated names included. Both public functions decode the body as
 * UTF-8 and run the same scan: one keeps the names, the other cuts out the first matching value.
 */
#include "JsonKeysInOrder.h"

#include <QList>
#include <QString>

namespace {

// A member of the object at the text's top level: its name and where its value lies.
struct TopMember
{
    QString name;
    qsizetype valueStart = 0;
    qsizetype valueEnd = 0;
};

QList<TopMember> topMembers(const QString &text)
{
    QList<TopMember> members;
    int depth = 0;
    bool inString = false;
    qsizetype start = -1;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text.at(at);
        if (inString) {
            if (c == QLatin1Char('\\'))
                ++at;
            else if (c == QLatin1Char('"')) {
                inString = false;
                // A colon right after the closing quote tells a name from a string value. In
                // {"a":[1,2]} that quote is at 3, so the value runs from 5 up to 10, the closing
                // brace.
                if (depth == 1 && text.mid(at + 1).startsWith(QLatin1Char(':')))
                    members.append({text.mid(start, at - start), at + 2, -1});
            }
        } else if (c == QLatin1Char('"')) {
            inString = true;
            start = at + 1;
        } else if (c == QLatin1Char('{') || c == QLatin1Char('[')) {
            ++depth;
        } else if (c == QLatin1Char('}') || c == QLatin1Char(']') || c == QLatin1Char(',')) {
            // Checked before depth drops, so the object's own closing brace still ends its last
            // member.
            if (depth == 1 && !members.isEmpty() && members.last().valueEnd < 0)
                members.last().valueEnd = at;
            if (c != QLatin1Char(','))
                --depth;
        }
    }
    return members;
}

} // namespace

QStringList keysInOrder(const QByteArray &body)
{
    QStringList keys;
    for (const TopMember &member : topMembers(QString::fromUtf8(body)))
        keys.append(member.name);
    return keys;
}

QByteArray memberText(const QByteArray &body, const QString &name)
{
    const QString text = QString::fromUtf8(body);
    for (const TopMember &member : topMembers(text)) {
        if (member.name == name && member.valueEnd >= 0)
            return text.mid(member.valueStart, member.valueEnd - member.valueStart).toUtf8();
    }
    return QByteArray();
}
