/*
 * Builds CSV as UTF-8 bytes in one buffer that is kept larger than its content, with m_size
 * marking where the written part ends. A field first reserves its worst-case space, is then
 * written through a plain pointer, and m_size moves on last. The first field opens a row and
 * endRow closes it; without that call the next field would join the same row. takeBytes cuts off
 * the spare space and hands the buffer over.
 */
#include "CsvWriter.h"

#include "OrderedJsonWriter.h"

#include <algorithm>
#include <cstring>

namespace {

// Whether a spreadsheet would take a cell of this length beginning so for a formula.
bool runsAsFormula(char16_t first, qsizetype length)
{
    const bool risky = first == u'=' || first == u'+' || first == u'-' || first == u'@'
                       || first == u'\t' || first == u'\r';
    return risky && !(first == u'-' && length == 1);
}

} // namespace

CsvWriter::CsvWriter(CsvFormat format) : m_delimiter(char(format.delimiter))
{
    // The delimiter must be a single UTF-8 byte: an ASCII byte never occurs inside a multi-byte
    // character, so fields can be checked byte by byte.
    Q_ASSERT(format.delimiter < 0x80);
    for (char c : {m_delimiter, '"', '\r', '\n'})
        m_quotes[uchar(c)] = true;
    if (format.mark == ByteOrderMark::with) {
        std::memcpy(room(3), "\xEF\xBB\xBF", 3);
        m_size = 3;
    }
}

void CsvWriter::grow(qsizetype size)
{
    // Doubling keeps reallocations rare in a long file, and the second term covers a field too big
    // for that. An empty buffer asked for 3 bytes grows to 259.
    m_bytes.resize(std::max(2 * m_bytes.size(), m_size + size + 256));
}

QByteArray CsvWriter::takeBytes()
{
    m_bytes.truncate(m_size);
    m_size = 0;
    return std::move(m_bytes);
}

char *CsvWriter::startRow(char *out)
{
    if (m_rows > 0) {
        *out++ = '\r';
        *out++ = '\n';
    }
    m_inRow = true;
    m_fields = 0;
    return out;
}

void CsvWriter::addField(QByteArrayView utf8)
{
    // Room for the line end, the delimiter, and the field quoted with every byte doubled.
    char *const start = room(4 + 2 * utf8.size());
    char *out = m_inRow ? start : startRow(start);
    if (m_fields++ > 0)
        *out++ = m_delimiter;
    // Copied bare while looking for a byte that makes it quoted, most fields having none.
    char *const field = out;
    bool quoted = false;
    for (char c : utf8) {
        *out++ = c;
        quoted |= m_quotes[uchar(c)];
    }
    // The field is written again from its start. a"b was copied as 3 bytes and becomes "a""b" with
    // 6, so nothing of the bare copy is left behind.
    if (quoted) {
        out = field;
        *out++ = '"';
        for (char c : utf8) {
            if (c == '"')
                *out++ = '"';
            *out++ = c;
        }
        *out++ = '"';
    }
    m_size += out - start;
}

void CsvWriter::addSpreadsheetSafeField(QByteArrayView utf8)
{
    // The first byte is enough, since the characters looked for are all ASCII. "-5" gets the
    // guard, "-" does not.
    if (!utf8.isEmpty() && runsAsFormula(char16_t(uchar(utf8.front())), utf8.size()))
        addField(QByteArrayView('\'' + utf8.toByteArray()));
    else
        addField(utf8);
}

void CsvWriter::endRow()
{
    if (!m_inRow)
        m_size = startRow(room(2)) - m_bytes.data();
    m_inRow = false;
    // A row without fields counts too, so the next row still begins with a line end.
    ++m_rows;
}

void CsvWriter::addRow(const QStringList &cells)
{
    for (const QString &cell : cells)
        addField(cell);
    endRow();
}

QByteArray csvBytes(const CsvRows &rows, CsvFormat format)
{
    CsvWriter writer(format);
    for (const QStringList &row : rows)
        writer.addRow(row);
    return writer.takeBytes();
}

QString csvText(const CsvRows &rows, CsvFormat format)
{
    // QString::fromUtf8 drops a leading byte order mark.
    const QString text = QString::fromUtf8(csvBytes(rows, format.delimiter));
    // Only the delimiter was passed on above, so the bytes carry no mark and it is added once,
    // here.
    return format.mark == ByteOrderMark::with ? QChar(0xFEFF) + text : text;
}

QString spreadsheetSafeText(const QString &text)
{
    return !text.isEmpty() && runsAsFormula(text.front().unicode(), text.size())
               ? QStringLiteral("'") + text
               : text;
}

QString csvNumberText(double value)
{
    // -0.0 == 0 holds, so negative zero loses its sign here.
    return OrderedJsonWriter::numberText(value == 0 ? 0.0 : value);
}
