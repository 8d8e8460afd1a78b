/*
 * Turns HTML descriptions into plain text and decodes entities. htmlToPlainText strips the markup
 * with two patterns and hands the rest to decodeHtmlEntities, which replaces the named entities
 * and then runs decodeNumeric once for hexadecimal and once for decimal references. The order of
 * these passes shapes the result, because each one works on the output of the one before.
 */
#include "HtmlText.h"

#include <QRegularExpression>

namespace {

bool isValidCodePoint(uint code)
{
    // Zero, the surrogate range and numbers above the Unicode maximum are refused, as none of them
    // stands for a character on its own.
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
        // A number too large for uint clears ok. Skipping leaves last where it was, so the refused
        // reference is copied with the next piece: in "&#0;&#66;" the second match copies "&#0;"
        // from position 0 and then adds "B".
        if (!ok || !isValidCodePoint(code))
            continue;
        out += QStringView(text).mid(last, m.capturedStart() - last);
        const char32_t c = code;
        // Goes through UCS-4 because a character above 0xFFFF takes two QChars.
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
    QString text = html;
    // Blocks go first, since the tag pattern alone would leave the script or style code behind as
    // text. The lazy match ends at the first closing tag of the same name, which keeps the text
    // between two blocks.
    text.replace(blocks, QStringLiteral(" "));
    // A blank rather than nothing keeps neighbouring words apart: "<p>uno</p><p>dos</p>" ends as
    // "uno dos" once simplified has merged the runs.
    text.replace(tags, QStringLiteral(" "));
    return decodeHtmlEntities(text).simplified();
}

QString decodeHtmlEntities(const QString &text)
{
    static const QRegularExpression hex(QStringLiteral("&#[xX]([0-9a-fA-F]+);"));
    static const QRegularExpression decimal(QStringLiteral("&#([0-9]+);"));
    static const QList<QPair<QString, QString>> named = {
        {QStringLiteral("&nbsp;"), QStringLiteral(" ")},
        {QStringLiteral("&amp;"), QStringLiteral("&")},
        {QStringLiteral("&lt;"), QStringLiteral("<")},
        {QStringLiteral("&gt;"), QStringLiteral(">")},
        {QStringLiteral("&quot;"), QStringLiteral("\"")},
        {QStringLiteral("&apos;"), QStringLiteral("'")},
        {QStringLiteral("&ndash;"), QStringLiteral("–")},
        {QStringLiteral("&mdash;"), QStringLiteral("—")},
        {QStringLiteral("&hellip;"), QStringLiteral("…")},
        {QStringLiteral("&copy;"), QStringLiteral("©")},
        {QStringLiteral("&reg;"), QStringLiteral("®")},
        {QStringLiteral("&deg;"), QStringLiteral("°")},
        {QStringLiteral("&aacute;"), QStringLiteral("á")},
        {QStringLiteral("&eacute;"), QStringLiteral("é")},
        {QStringLiteral("&iacute;"), QStringLiteral("í")},
        {QStringLiteral("&oacute;"), QStringLiteral("ó")},
        {QStringLiteral("&uacute;"), QStringLiteral("ú")},
        {QStringLiteral("&ntilde;"), QStringLiteral("ñ")},
        {QStringLiteral("&uuml;"), QStringLiteral("ü")},
        {QStringLiteral("&Aacute;"), QStringLiteral("Á")},
        {QStringLiteral("&Eacute;"), QStringLiteral("É")},
        {QStringLiteral("&Iacute;"), QStringLiteral("Í")},
        {QStringLiteral("&Oacute;"), QStringLiteral("Ó")},
        {QStringLiteral("&Uacute;"), QStringLiteral("Ú")},
        {QStringLiteral("&Ntilde;"), QStringLiteral("Ñ")},
        {QStringLiteral("&Uuml;"), QStringLiteral("Ü")},
        {QStringLiteral("&iexcl;"), QStringLiteral("¡")},
        {QStringLiteral("&iquest;"), QStringLiteral("¿")},
        {QStringLiteral("&ordm;"), QStringLiteral("º")},
        {QStringLiteral("&ordf;"), QStringLiteral("ª")},
    };
    QString decoded = text;
    // The match is case-sensitive, which keeps "&aacute;" and "&Aacute;" distinct. As "&nbsp;"
    // comes before "&amp;" in the list, "&amp;nbsp;" ends as "&nbsp;".
    for (const auto &[entity, character] : named)
        decoded.replace(entity, character);
    // Runs on the text with named entities already replaced, so "&amp;#65;" has become "&#65;" and
    // the decimal pass makes it "A".
    decoded = decodeNumeric(decoded, hex, 16);
    return decodeNumeric(decoded, decimal, 10);
}
