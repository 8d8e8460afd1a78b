#include "HtmlText.h"

#include <QRegularExpression>

namespace {

bool isValidCodePoint(uint code)
{
    return code > 0 && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
}

// Replaces each match of the pattern whose captured number (in the base) is a valid character.
QString decodeNumeric(const QString &text, const QRegularExpression &pattern, int base)
{
    QString out;
    qsizetype last = 0;
    for (const QRegularExpressionMatch &m : pattern.globalMatch(text)) {
        bool ok = false;
        const uint code = m.captured(1).toUInt(&ok, base);
        if (!ok || !isValidCodePoint(code))
            continue;
        out += QStringView(text).mid(last, m.capturedStart() - last);
        const char32_t c = code;
        out += QString::fromUcs4(&c, 1);
        last = m.capturedEnd();
    }
    out += QStringView(text).mid(last);
    return out;
}

} // namespace

QString htmlToPlainText(const QString &html)
{
    static const QRegularExpression blocks(
        QStringLiteral("<(script|style)\\b[^>]*>.*?</\\1\\s*>"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tags(QStringLiteral("<[^>]+>"));
    static const QRegularExpression hex(QStringLiteral("&#[xX]([0-9a-fA-F]+);"));
    static const QRegularExpression decimal(QStringLiteral("&#([0-9]+);"));
    static const QList<QPair<QString, QString>> named = {
        {QStringLiteral("&nbsp;"), QStringLiteral(" ")},   {QStringLiteral("&amp;"), QStringLiteral("&")},
        {QStringLiteral("&lt;"), QStringLiteral("<")},     {QStringLiteral("&gt;"), QStringLiteral(">")},
        {QStringLiteral("&quot;"), QStringLiteral("\"")},  {QStringLiteral("&apos;"), QStringLiteral("'")},
        {QStringLiteral("&#39;"), QStringLiteral("'")},    {QStringLiteral("&ndash;"), QStringLiteral("–")},
        {QStringLiteral("&mdash;"), QStringLiteral("—")},  {QStringLiteral("&hellip;"), QStringLiteral("…")},
        {QStringLiteral("&copy;"), QStringLiteral("©")},   {QStringLiteral("&reg;"), QStringLiteral("®")},
        {QStringLiteral("&deg;"), QStringLiteral("°")},
    };
    QString text = html;
    text.replace(blocks, QStringLiteral(" "));
    text.replace(tags, QStringLiteral(" "));
    for (const auto &[entity, character] : named)
        text.replace(entity, character);
    text = decodeNumeric(text, hex, 16);
    text = decodeNumeric(text, decimal, 10);
    return text.simplified();
}
