#include "CsvWriter.h"

#include "OrderedJsonWriter.h"

CsvWriter::CsvWriter(CsvFormat format) : m_delimiter(char(format.delimiter))
{
    Q_ASSERT(format.delimiter < 0x80);
    if (format.mark == ByteOrderMark::with)
        m_bytes.append("\xEF\xBB\xBF");
}

void CsvWriter::startRow()
{
    if (m_inRow)
        return;
    if (m_rows > 0)
        m_bytes.append("\r\n");
    m_inRow = true;
    m_fields = 0;
}

void CsvWriter::addField(QByteArrayView utf8)
{
    startRow();
    if (m_fields++ > 0)
        m_bytes.append(m_delimiter);
    bool quoted = false;
    for (char c : utf8) {
        if (c == m_delimiter || c == '"' || c == '\r' || c == '\n') {
            quoted = true;
            break;
        }
    }
    if (!quoted) {
        m_bytes.append(utf8);
        return;
    }
    m_bytes.append('"');
    for (char c : utf8) {
        if (c == '"')
            m_bytes.append('"');
        m_bytes.append(c);
    }
    m_bytes.append('"');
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
