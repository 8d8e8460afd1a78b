#include "AiKeys.h"

#include <QRegularExpression>

namespace {

// Prefixes the providers give their keys; OpenRouter's ("sk-or-") begins with OpenAI's.
const QString kGroqPrefix = QStringLiteral("gsk_");
const QString kOpenAiPrefix = QStringLiteral("sk-");

} // namespace

QStringList parseAiKeys(const std::optional<QString> &setting)
{
    QStringList keys;
    if (!setting || setting->trimmed().isEmpty())
        return keys;
    static const QRegularExpression separators(QStringLiteral("[\\r\\n,;]+"));
    static const QRegularExpression labelled(QStringLiteral("^([a-zA-Z0-9_-]+)\\s*:\\s*(.+)$"));
    for (const QString &part : setting->split(separators)) {
        QString entry = part.trimmed();
        if (entry.isEmpty() || entry.startsWith(QLatin1Char('#')))
            continue;
        const QRegularExpressionMatch label = labelled.match(entry);
        if (label.hasMatch()) {
            const QString provider = label.captured(1).toLower();
            if (provider != QLatin1String("gemini") && provider != QLatin1String("google"))
                continue;
            entry = label.captured(2).trimmed();
        }
        const qsizetype bar = entry.indexOf(QLatin1Char('|'));
        if (bar > 0)
            entry = entry.left(bar).trimmed();
        if (entry.isEmpty() || entry.startsWith(kGroqPrefix) || entry.startsWith(kOpenAiPrefix))
            continue;
        keys.append(entry);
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
