/*
 * Builds JSON text by appending to one string, with a stack of open objects and arrays that tells
 * where commas, line breaks and indentation go. Each value passes through beginValue(), which
 * either completes a key or starts a new array element. Calls must nest properly, with a key
 * before each value in an object; only assertions check this, so a build without them writes
 * malformed text instead of stopping.
 */
#include "OrderedJsonWriter.h"

#include <charconv>
#include <cmath>

// Shortest round-trip digits; fixed notation for decimal exponents from -6 to 20,
// exponent notation otherwise.
QString OrderedJsonWriter::numberText(double value)
{
    // The longest shortest-form double, such as -1.7976931348623157e+308, takes 24 characters.
    // to_chars adds no terminating zero, so the length comes from result.ptr.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::scientific);
    // buffer: [-]d[.ddd]e(+|-)xx
    const QString scientific = QString::fromLatin1(buffer, result.ptr - buffer);
    const qsizetype ePos = scientific.indexOf(QLatin1Char('e'));
    const bool negative = scientific.startsWith(QLatin1Char('-'));
    // The digits without sign and point, to be placed again by exponent: 150 arrives as "1.5e+02"
    // and gives "15" with exponent 2.
    const QString digits = scientific.mid(negative ? 1 : 0, ePos - (negative ? 1 : 0))
                               .remove(QLatin1Char('.'));
    const int exponent = scientific.mid(ePos + 1).toInt();

    QString text = negative ? QStringLiteral("-") : QString();
    if (exponent < -6 || exponent >= 21) {
        text += digits.left(1);
        if (digits.size() > 1)
            text += QLatin1Char('.') + digits.mid(1);
        text += QLatin1Char('e') + QLatin1String(exponent < 0 ? "-" : "+")
                + QString::number(std::abs(exponent));
    } else if (exponent < 0) {
        // 0.0025 has digits "25" and exponent -3, so two zeros go in between.
        text += QStringLiteral("0.") + QString(-exponent - 1, QLatin1Char('0')) + digits;
    } else {
        const int whole = exponent + 1;
        // Pads or cuts to the whole part: "15" with exponent 2 becomes "150" and then "150.0",
        // while "1234" with exponent 1 is cut to "12" and then gives "12.34". Without the final
        // true, the digits would not be cut and the fraction would appear twice.
        text += digits.leftJustified(whole, QLatin1Char('0'), true);
        const QString fraction = digits.mid(whole);
        text += QLatin1Char('.') + (fraction.isEmpty() ? QStringLiteral("0") : fraction);
    }
    return text;
}

OrderedJsonWriter::OrderedJsonWriter(int indentation)
    : m_indentation(indentation)
{
}

void OrderedJsonWriter::beginObject()
{
    // Must come before the new level is added, because the comma and line break belong to the
    // enclosing level.
    beginValue();
    m_text += QLatin1Char('{');
    m_levels.append(Level{true});
}

void OrderedJsonWriter::endObject()
{
    close(true, QLatin1Char('}'));
}

void OrderedJsonWriter::beginArray()
{
    beginValue();
    m_text += QLatin1Char('[');
    m_levels.append(Level{false});
}

void OrderedJsonWriter::endArray()
{
    close(false, QLatin1Char(']'));
}

void OrderedJsonWriter::key(const QString &name)
{
    Q_ASSERT(!m_levels.isEmpty() && m_levels.last().isObject && !m_afterKey);
    beginItem();
    writeEscaped(name);
    m_text += m_indentation > 0 ? QLatin1String(": ") : QLatin1String(":");
    // Makes the next beginValue() skip the comma and line break, which the key has already
    // written.
    m_afterKey = true;
}

void OrderedJsonWriter::string(const QString &text)
{
    beginValue();
    writeEscaped(text);
}

void OrderedJsonWriter::boolean(bool value)
{
    beginValue();
    m_text += value ? QLatin1String("true") : QLatin1String("false");
}

void OrderedJsonWriter::integer(qint64 value)
{
    beginValue();
    m_text += QString::number(value);
}

void OrderedJsonWriter::number(double value)
{
    if (!std::isfinite(value)) {
        null();
        return;
    }
    beginValue();
    m_text += numberText(value);
}

void OrderedJsonWriter::null()
{
    beginValue();
    m_text += QLatin1String("null");
}

void OrderedJsonWriter::encoded(const QString &json)
{
    beginValue();
    // The text is neither checked nor indented again, so it has to be one complete JSON value.
    m_text += json;
}

// Inside an object a value follows its key; inside an array it starts a new element.
void OrderedJsonWriter::beginValue()
{
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    // Outside any object or array just one value may be written, and in an object a value without
    // a key is refused.
    Q_ASSERT(m_levels.isEmpty() ? m_text.isEmpty() : !m_levels.last().isObject);
    if (!m_levels.isEmpty())
        beginItem();
}

void OrderedJsonWriter::beginItem()
{
    Level &level = m_levels.last();
    if (!level.empty)
        m_text += QLatin1Char(',');
    level.empty = false;
    newLine();
}

void OrderedJsonWriter::close(bool isObject, QChar bracket)
{
    Q_ASSERT(!m_levels.isEmpty() && m_levels.last().isObject == isObject && !m_afterKey);
    // The level is removed before the line break, so the closing bracket lines up with the line
    // that opened it. An empty level gets no break and stays {} or [].
    const Level level = m_levels.takeLast();
    if (!level.empty)
        newLine();
    m_text += bracket;
}

void OrderedJsonWriter::newLine()
{
    if (m_indentation <= 0)
        return;
    m_text += QLatin1Char('\n');
    m_text += QString(m_indentation * m_levels.size(), QLatin1Char(' '));
}

void OrderedJsonWriter::writeEscaped(const QString &text)
{
    static const char hexDigits[] = "0123456789abcdef";
    const auto writeUnicodeEscape = [this](char16_t unit) {
        m_text += QLatin1String("\\u");
        for (int shift = 12; shift >= 0; shift -= 4)
            m_text += QLatin1Char(hexDigits[(unit >> shift) & 0xf]);
    };

    m_text += QLatin1Char('"');
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text.at(i).unicode();
        switch (unit) {
        case u'"': m_text += QLatin1String("\\\""); continue;
        case u'\\': m_text += QLatin1String("\\\\"); continue;
        case u'\n': m_text += QLatin1String("\\n"); continue;
        case u'\r': m_text += QLatin1String("\\r"); continue;
        case u'\t': m_text += QLatin1String("\\t"); continue;
        case u'\b': m_text += QLatin1String("\\b"); continue;
        case u'\f': m_text += QLatin1String("\\f"); continue;
        default: break;
        }
        // JSON forbids raw control characters in a text; those without a short escape above end
        // here.
        if (unit < 0x20) {
            writeUnicodeEscape(unit);
        } else if (QChar::isHighSurrogate(unit) && i + 1 < text.size()
                   && text.at(i + 1).isLowSurrogate()) {
            m_text += text.at(i);
            // Steps past the low half, which would otherwise be met again on its own and escaped
            // as a lone surrogate.
            m_text += text.at(++i);
        } else if (QChar::isSurrogate(unit)) {
            // A lone surrogate has no UTF-8 form; the escape keeps it.
            writeUnicodeEscape(unit);
        } else {
            m_text += text.at(i);
        }
    }
    m_text += QLatin1Char('"');
}
