#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// One CSV file's rows of cells, each cell the text as written.
using CsvRows = QList<QStringList>;

enum class ByteOrderMark { without, with };

// How a CSV file is written: the field delimiter and whether the UTF-8 text starts with the
// byte order mark (for spreadsheets that read no encoding otherwise).
struct CsvFormat
{
    CsvFormat(char16_t delimiter = u',', ByteOrderMark mark = ByteOrderMark::without)
        : delimiter(delimiter), mark(mark)
    {
    }
    char16_t delimiter; // an ASCII character
    ByteOrderMark mark;
};

// The one CSV writer of the program, building the UTF-8 bytes row by row: fields separated by
// the delimiter, rows by CRLF with no line end after the last, a row without fields an empty
// line. A field is quoted when it holds the delimiter, a double quote, a carriage return or a
// line feed, and its quotes are then doubled; other fields are written bare.
class CsvWriter
{
public:
    explicit CsvWriter(CsvFormat format = {});

    void addField(QByteArrayView utf8);
    void addField(const QString &text) { addField(QByteArrayView(text.toUtf8())); }
    // The field as spreadsheetSafeText would give it, building no text unless it is guarded.
    void addSpreadsheetSafeField(QByteArrayView utf8);
    void endRow();
    void addRow(const QStringList &cells);

    QByteArray takeBytes();

private:
    // Where the next size bytes go, grown ahead in m_bytes: QByteArray's own appends cost
    // several times the copy for the short fields of a long file.
    char *room(qsizetype size)
    {
        if (m_size + size > m_bytes.size())
            grow(size);
        return m_bytes.data() + m_size;
    }
    void grow(qsizetype size);
    // The line end before a row's first field, when it is not the file's first row.
    char *startRow(char *out);

    char m_delimiter;
    std::array<bool, 256> m_quotes{}; // the bytes that make a field quoted
    QByteArray m_bytes;               // written up to m_size
    qsizetype m_size = 0;
    qsizetype m_rows = 0;
    int m_fields = 0;
    bool m_inRow = false;
};

QByteArray csvBytes(const CsvRows &rows, CsvFormat format = {});
// The same file as text (a byte order mark is its first character).
QString csvText(const CsvRows &rows, CsvFormat format = {});

// A text from records as a spreadsheet should show it, not run it: one that begins with "=",
// "+", "-", "@", a tab or a carriage return gets a leading "'" (a lone "-" stays as it is).
QString spreadsheetSafeText(const QString &text);

// A number as the CSV exports write it: the shortest text that reads back as the same double,
// with a point and at least one decimal, in exponent form from 1e21 and below 1e-6 ("150.0",
// "0.3333333333333333", "1e-7", "1e+21"); zero of either sign is "0.0".
QString csvNumberText(double value);
