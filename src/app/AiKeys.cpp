/*
 * Finds Gemini keys in a free-form setting that may also hold other providers' keys, comments and
 * labels, and edits the first of them in place. One pattern cuts the text into entries and
 * geminiKeyOfEntry() decides what each one holds. Reading and replacing share both, so the key
 * that is replaced is the one firstGeminiKey() answers.
 */
#include "AiKeys.h"

#include <QRegularExpression>

namespace {

// Prefixes the providers give their keys; OpenRouter's ("sk-or-") begins with OpenAI's.
const QString kGroqPrefix = QStringLiteral("gsk_");
const QString kOpenAiPrefix = QStringLiteral("sk-");

// The Gemini key one entry of the setting holds, if it holds one.
std::optional<QString> geminiKeyOfEntry(const QString &part)
{
    static const QRegularExpression labelled(QStringLiteral("^([a-zA-Z0-9_-]+)\\s*:\\s*(.+)$"));
    QString entry = part.trimmed();
    if (entry.isEmpty() || entry.startsWith(QLatin1Char('#')))
        return std::nullopt;
    // A label decides the provider in any letter case: "Google: AB12" yields "AB12", while an
    // entry labelled for another provider is skipped.
    const QRegularExpressionMatch label = labelled.match(entry);
    if (label.hasMatch()) {
        const QString provider = label.captured(1).toLower();
        if (provider != QLatin1String("gemini") && provider != QLatin1String("google"))
            return std::nullopt;
        entry = label.captured(2).trimmed();
    }
    const qsizetype bar = entry.indexOf(QLatin1Char('|'));
    // Cuts off what follows a bar: "gemini: AB12|casa" gives "AB12".
    if (bar > 0)
        entry = entry.left(bar).trimmed();
    // Tested after the label is removed, so "gemini: gsk_1" is refused too.
    if (entry.isEmpty() || entry.startsWith(kGroqPrefix) || entry.startsWith(kOpenAiPrefix))
        return std::nullopt;
    return entry;
}

// An entry is a run without line breaks, commas or semicolons, so doubled separators produce no
// empty entries.
const QRegularExpression &entries()
{
    static const QRegularExpression entry(QStringLiteral("[^\\r\\n,;]+"));
    return entry;
}

} // namespace

// Keys keep the order of the setting, and repeated ones are kept.
QStringList parseAiKeys(const std::optional<QString> &setting)
{
    QStringList keys;
    if (!setting)
        return keys;
    for (auto it = entries().globalMatch(*setting); it.hasNext();) {
        if (const std::optional<QString> key = geminiKeyOfEntry(it.next().captured()))
            keys.append(*key);
    }
    return keys;
}

std::optional<QString> firstGeminiKey(const std::optional<QString> &setting)
{
    const QStringList keys = parseAiKeys(setting);
    if (keys.isEmpty())
        return std::nullopt;
    return keys.first();
}

std::optional<QString> replaceFirstGeminiKey(const std::optional<QString> &setting, const QString &key)
{
    QString text = setting.value_or(QString());
    const QString newKey = key.trimmed();
    bool replaced = false;
    for (auto it = entries().globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch entry = it.next();
        if (!geminiKeyOfEntry(entry.captured()))
            continue;
        if (!newKey.isEmpty()) {
            // The whole entry is replaced, label and note included: "gemini: AB12|casa" becomes
            // just the new key.
            text.replace(entry.capturedStart(), entry.capturedLength(), newKey);
        } else {
            // The entry goes with the line break or separator after it.
            qsizetype end = entry.capturedEnd();
            while (end < text.size() && QStringLiteral("\r\n,;").contains(text.at(end)))
                ++end;
            text.remove(entry.capturedStart(), end - entry.capturedStart());
        }
        replaced = true;
        // Needed after the edit, because the remaining matches hold positions in the old text.
        break;
    }
    // With no Gemini key to replace, the new one goes on a line above the rest: "gsk_1" becomes
    // the key, a line break and "gsk_1".
    if (!replaced && !newKey.isEmpty())
        text = text.trimmed().isEmpty() ? newKey : newKey + QLatin1Char('\n') + text;
    text = text.trimmed();
    // Removing the only entry answers nothing instead of an empty text.
    if (text.isEmpty())
        return std::nullopt;
    return text;
}
