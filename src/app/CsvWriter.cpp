#include "CsvWriter.h"

#include "OrderedJsonWriter.h"

#include <algorithm>
#include <cstring>

CsvWriter::CsvWriter(CsvFormat format) : m_delimiter(char(format.delimiter))
{
    Q_ASSERT(format.delimiter < 0x80);
    for (char c : {m_delimiter, '"', '\r', '\n'})
        m_quotes[uchar(c)] = true;
    if (format.mark == ByteOrderMark::with)
        put("\xEF\xBB\xBF", 3);
}

void CsvWriter::put(const char *text, qsizetype size)
{
    if (m_size + size > m_bytes.size())
        m_bytes.resize(std::max(2 * m_bytes.size(), m_size + size + 256));
    std::memcpy(m_bytes.data() + m_size, text, size);
    m_size += size;
}

QByteArray CsvWriter::takeBytes()
{
    m_bytes.truncate(m_size);
    m_size = 0;
    return std::move(m_bytes);
}

void CsvWriter::startRow()
{
    if (m_inRow)
        return;
    if (m_rows > 0)
        put("\r\n", 2);
    m_inRow = true;
    m_fields = 0;
}

void CsvWriter::addField(QByteArrayView utf8)
{
    startRow();
    if (m_fields++ > 0)
        put(m_delimiter);
    if (std::none_of(utf8.begin(), utf8.end(), [this](char c) { return m_quotes[uchar(c)]; })) {
        put(utf8.data(), utf8.size());
        return;
    }
    put('"');
    for (char c : utf8) {
        if (c == '"')
            put('"');
        put(c);
    }
    put('"');
}

void CsvWriter::endRow()
{
    startRow();
    m_inRow = false;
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
    return format.mark == ByteOrderMark::with ? QChar(0xFEFF) + text : text;
}

namespace {

// Whether a spreadsheet would take a cell of this length beginning so for a formula.
bool runsAsFormula(char16_t first, qsizetype length)
{
    const bool risky = first == u'=' || first == u'+' || first == u'-' || first == u'@'
                       || first == u'\t' || first == u'\r';
    return risky && !(first == u'-' && length == 1);
}

} // namespace

QString spreadsheetSafeText(const QString &text)
{
    return !text.isEmpty() && runsAsFormula(text.front().unicode(), text.size())
               ? QStringLiteral("'") + text
               : text;
}

QByteArray spreadsheetSafeUtf8(const QByteArray &utf8)
{
    return !utf8.isEmpty() && runsAsFormula(char16_t(uchar(utf8.front())), utf8.size())
               ? '\'' + utf8
               : utf8;
}

QString csvNumberText(double value)
{
    return OrderedJsonWriter::numberText(value == 0 ? 0.0 : value);
}
