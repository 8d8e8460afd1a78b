/*
 * Writes JSON text into a caller's byte array and reads it back one value at a time, with no
 * document tree in between. The writer keeps one flag, m_needsComma, which separate() consults
 * before a value or key and the other calls set for what comes next. The reader moves a single
 * pointer through the text: peek() names the next value from its first character, and the read,
 * enter and next calls consume it. A value of an unexpected kind goes to skip(), while broken text
 * sets m_failed, after which peek() answers Invalid, so loops end and reads give fallbacks. Check
 * failed() once reading is done.
 */
#include "JsonText.h"

#include <charconv>
#include <cmath>
#include <cstring>

// Leaves the flag set for the value about to be written; open() and key() clear it again because
// what follows them takes no comma.
void JsonWriter::separate()
{
    if (m_needsComma)
        m_out.append(',');
    m_needsComma = true;
}

void JsonWriter::open(char bracket)
{
    separate();
    m_out.append(bracket);
    m_needsComma = false;
}

// Sets the flag rather than calling separate(), so no comma lands before the bracket, and an empty
// array is still followed by one: [[],1].
void JsonWriter::close(char bracket)
{
    m_out.append(bracket);
    m_needsComma = true;
}

// For {"a":1,"b":2}: string() puts the comma before "b" and sets the flag, and clearing it here
// keeps a comma from appearing between the colon and 2.
void JsonWriter::key(const QString &name)
{
    string(name);
    m_out.append(':');
    m_needsComma = false;
}

void JsonWriter::string(const QString &value)
{
    separate();
    m_out.append('"');
    const QByteArray utf8 = value.toUtf8();
    for (const char c : utf8) {
        // char may be signed, so without the cast the bytes of a non-ASCII character would be
        // negative, pass the test below 0x20 and be escaped one by one.
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '"': m_out.append("\\\""); break;
        case '\\': m_out.append("\\\\"); break;
        case '\n': m_out.append("\\n"); break;
        case '\r': m_out.append("\\r"); break;
        case '\t': m_out.append("\\t"); break;
        case '\b': m_out.append("\\b"); break;
        case '\f': m_out.append("\\f"); break;
        default:
            if (u < 0x20) {
                char escaped[7];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
                m_out.append(escaped);
            } else {
                m_out.append(c);
            }
        }
    }
    m_out.append('"');
}

void JsonWriter::integer(qint64 value)
{
    separate();
    // The longest value, the least qint64, takes 20 characters; to_chars adds no terminating zero,
    // hence the explicit length.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    m_out.append(buffer, int(result.ptr - buffer));
}

void JsonWriter::number(double value)
{
    // JSON has no NaN or infinity. This comes before separate() because null() calls it itself;
    // calling it twice would write two commas.
    if (!std::isfinite(value)) {
        null();
        return;
    }
    separate();
    char buffer[32];
    // Without a precision, to_chars gives the shortest text that reads back as the same double, at
    // most 24 characters.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    m_out.append(buffer, int(result.ptr - buffer));
}

void JsonWriter::boolean(bool value)
{
    separate();
    m_out.append(value ? "true" : "false");
}

void JsonWriter::null()
{
    separate();
    m_out.append("null");
}

// Keeps pointers into text and no copy, so the array must outlive the reader and stay unmodified
// meanwhile.
JsonReader::JsonReader(const QByteArray &text)
    : m_pos(text.constData()), m_end(text.constData() + text.size())
{
}

void JsonReader::skipSpace()
{
    while (m_pos < m_end && (*m_pos == ' ' || *m_pos == '\n' || *m_pos == '\r' || *m_pos == '\t'))
        ++m_pos;
}

// Consumes only white space, so it can be repeated. The first character alone decides: "nul" is
// announced as Null and fails when it is consumed.
JsonReader::Kind JsonReader::peek()
{
    skipSpace();
    if (m_failed || m_pos >= m_end)
        return Kind::Invalid;
    switch (*m_pos) {
    case 'n': return Kind::Null;
    case 't':
    case 'f': return Kind::Bool;
    case '"': return Kind::String;
    case '[': return Kind::Array;
    case '{': return Kind::Object;
    default:
        return (*m_pos == '-' || (*m_pos >= '0' && *m_pos <= '9')) ? Kind::Number : Kind::Invalid;
    }
}

bool JsonReader::expectLiteral(const char *literal)
{
    const size_t length = std::strlen(literal);
    // The length is compared first so that memcmp does not read past the end of the text.
    if (size_t(m_end - m_pos) < length || std::memcmp(m_pos, literal, length) != 0) {
        m_failed = true;
        return false;
    }
    m_pos += length;
    return true;
}

namespace {

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

// Expects m_pos on the opening quote and leaves it after the closing one. On failure out keeps its
// earlier value.
bool JsonReader::parseString(QString &out)
{
    ++m_pos; // the opening quote
    const char *start = m_pos;
    // Searching byte by byte is sound in UTF-8: the codes of the quote and the backslash do not
    // occur inside a multibyte character, so a run never cuts one in two.
    while (m_pos < m_end && *m_pos != '"' && *m_pos != '\\')
        ++m_pos;
    if (m_pos < m_end && *m_pos == '"') {
        out = QString::fromUtf8(start, m_pos - start);
        ++m_pos;
        return true;
    }
    // Escapes: decode into UTF-16 code units.
    QByteArray plain(start, m_pos - start);
    QString text = QString::fromUtf8(plain);
    while (m_pos < m_end && *m_pos != '"') {
        if (*m_pos != '\\') {
            const char *run = m_pos;
            while (m_pos < m_end && *m_pos != '"' && *m_pos != '\\')
                ++m_pos;
            text += QString::fromUtf8(run, m_pos - run);
            continue;
        }
        if (++m_pos >= m_end)
            break;
        const char escape = *m_pos++;
        switch (escape) {
        case '"': text += QLatin1Char('"'); break;
        case '\\': text += QLatin1Char('\\'); break;
        case '/': text += QLatin1Char('/'); break;
        case 'b': text += QLatin1Char('\b'); break;
        case 'f': text += QLatin1Char('\f'); break;
        case 'n': text += QLatin1Char('\n'); break;
        case 'r': text += QLatin1Char('\r'); break;
        case 't': text += QLatin1Char('\t'); break;
        case 'u': {
            if (m_end - m_pos < 4) {
                m_failed = true;
                return false;
            }
            int unit = 0;
            for (int i = 0; i < 4; ++i) {
                const int digit = hexValue(m_pos[i]);
                if (digit < 0) {
                    m_failed = true;
                    return false;
                }
                unit = unit * 16 + digit;
            }
            m_pos += 4;
            // A character beyond U+FFFF comes as two escapes; each adds its half, and the adjacent
            // halves form the surrogate pair that UTF-16 needs.
            text += QChar(char16_t(unit));
            break;
        }
        default:
            m_failed = true;
            return false;
        }
    }
    // Reached without a closing quote, also when the text ends right after a backslash.
    if (m_pos >= m_end) {
        m_failed = true;
        return false;
    }
    ++m_pos;
    out = text;
    return true;
}

QString JsonReader::readString()
{
    if (peek() != Kind::String) {
        skip();
        return QString();
    }
    QString text;
    parseString(text);
    return text;
}

double JsonReader::readNumber(double fallback)
{
    if (peek() != Kind::Number) {
        skip();
        return fallback;
    }
    double value = fallback;
    const auto result = std::from_chars(m_pos, m_end, value);
    if (result.ec != std::errc()) {
        m_failed = true;
        return fallback;
    }
    m_pos = result.ptr;
    return value;
}

qint64 JsonReader::readInteger(qint64 fallback)
{
    if (peek() != Kind::Number) {
        skip();
        return fallback;
    }
    qint64 value = fallback;
    const auto result = std::from_chars(m_pos, m_end, value);
    // A point or exponent after the digits means only part of the number was read. For 2.75 the
    // first pass stops at the point with 2, m_pos stays put, and readNumber takes the whole 2.75,
    // which is then cut to 2; 1e3 gives 1000.
    if (result.ec == std::errc() && (result.ptr == m_end || (*result.ptr != '.' && *result.ptr != 'e' && *result.ptr != 'E'))) {
        m_pos = result.ptr;
        return value;
    }
    // Written as a real (or out of range): take its whole part.
    const double real = readNumber(double(fallback));
    // Casting a double outside the qint64 range is undefined, so the limit lies just under 2^63,
    // about 9.223e18. Larger values give the fallback without marking the text as failed.
    return std::isfinite(real) && std::abs(real) < 9.2e18 ? qint64(real) : fallback;
}

bool JsonReader::readBool(bool fallback)
{
    if (peek() != Kind::Bool) {
        skip();
        return fallback;
    }
    return *m_pos == 't' ? expectLiteral("true") : !expectLiteral("false");
}

namespace {

// Deeper nesting in skipped text counts as broken, so that damaged text cannot exhaust the stack.
constexpr int kMaxSkipDepth = 256;

} // namespace

// Recurses through nested values. The read and enter calls made here match the kind just peeked,
// so they do not come back to skip() for the same value.
void JsonReader::skip()
{
    const Kind kind = peek();
    if (kind == Kind::Array || kind == Kind::Object) {
        if (m_skipDepth >= kMaxSkipDepth) {
            m_failed = true;
            return;
        }
        ++m_skipDepth;
    }
    switch (kind) {
    case Kind::Null:
        expectLiteral("null");
        break;
    case Kind::Bool:
        readBool(false);
        break;
    case Kind::Number:
        readNumber(0);
        break;
    case Kind::String:
        readString();
        break;
    case Kind::Array:
        if (enterArray()) {
            while (nextElement())
                skip();
        }
        --m_skipDepth;
        break;
    case Kind::Object:
        if (enterObject()) {
            QString key;
            while (nextMember(key))
                skip();
        }
        --m_skipDepth;
        break;
    case Kind::Invalid:
        m_failed = true;
        break;
    }
}

// After false the value is already consumed, so the caller must not go on to nextElement() or
// nextMember(): they would act on the enclosing array or object.
bool JsonReader::enter(Kind kind)
{
    if (peek() != kind) {
        skip();
        return false;
    }
    ++m_pos;
    m_first = true;
    return true;
}

bool JsonReader::next(char closing)
{
    skipSpace();
    if (m_failed || m_pos >= m_end) {
        m_failed = true;
        return false;
    }
    if (*m_pos == closing) {
        ++m_pos;
        // One flag serves all nesting levels. Closing an inner array clears it, even an empty one,
        // because the outer level has then read an element and needs a comma next.
        m_first = false;
        return false;
    }
    if (!m_first) {
        if (*m_pos != ',') {
            m_failed = true;
            return false;
        }
        ++m_pos;
        skipSpace();
    }
    m_first = false;
    return true;
}

bool JsonReader::enterArray()
{
    return enter(Kind::Array);
}

bool JsonReader::nextElement()
{
    return next(']');
}

bool JsonReader::enterObject()
{
    return enter(Kind::Object);
}

bool JsonReader::nextMember(QString &key)
{
    if (!next('}'))
        return false;
    // next() has already skipped the white space before the key, so the quote must be right here.
    if (m_pos >= m_end || *m_pos != '"' || !parseString(key)) {
        m_failed = true;
        return false;
    }
    skipSpace();
    if (m_pos >= m_end || *m_pos != ':') {
        m_failed = true;
        return false;
    }
    ++m_pos;
    return true;
}
