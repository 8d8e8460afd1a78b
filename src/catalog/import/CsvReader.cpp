/*
 * Turns the bytes of a CSV file into rows of text cells in one chain: the file is read whole,
 * decoded to a string, the delimiter is picked from the first record, and one left-to-right scan
 * splits the text. Nothing is kept between calls. A file that cannot be opened or a quote left
 * open leaves the chain as a MessageError, so a caller gets all the rows or none.
 */
#include "CsvReader.h"

#include "data/MessageError.h"

#include <QFile>
#include <QStringDecoder>

namespace {

const QChar kQuote = u'"';

bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r';
}

// ";" when the first record holds one outside quotes, else ",". A quote opens a quoted cell
// only at the start of a cell (after either delimiter).
QChar detectDelimiter(const QString &text)
{
    bool quoted = false;
    bool atCellStart = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == kQuote && i + 1 < text.size() && text[i + 1] == kQuote)
                ++i;
            else if (c == kQuote)
                quoted = false;
            continue;
        }
        // The first semicolon outside quotes decides at once, even after commas: "a,b;c" is split
        // into "a,b" and "c".
        if (c == u';')
            return u';';
        if (isLineBreak(c))
            break;
        quoted = c == kQuote && atCellStart;
        atCellStart = c == u',';
    }
    return u',';
}

} // namespace

QString decodeCsvBytes(const QByteArray &bytes)
{
    QByteArrayView data(bytes);
    if (data.startsWith("\xEF\xBB\xBF"))
        data = data.sliced(3);
    // Stateless makes a multi-byte sequence cut off at the end of the data count as an error
    // instead of being held for a next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(data);
    if (utf8.hasError())
        text = QString::fromLatin1(data);
    return text;
}

CsvRows parseCsvText(const QString &text)
{
    const QChar delimiter = detectDelimiter(text);
    CsvRows rows;
    QStringList row;
    QString cell;
    const qsizetype size = text.size();
    qsizetype i = 0;
    bool rowStarted = false; // something of the current row has been read
    bool atCellStart = true;
    auto endCell = [&] {
        row.append(std::exchange(cell, QString()));
        atCellStart = true;
    };
    auto endRow = [&] {
        endCell();
        rows.append(std::exchange(row, QStringList()));
        rowStarted = false;
    };
    while (i < size) {
        const QChar c = text[i];
        if (c == kQuote && atCellStart) {
            // A quoted cell: up to the quote that is not doubled. Anything between the closing
            // quote and the next delimiter is kept as written.
            ++i;
            bool closed = false;
            while (i < size) {
                if (text[i] == kQuote) {
                    if (i + 1 < size && text[i + 1] == kQuote) {
                        cell.append(kQuote);
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                cell.append(text[i++]);
            }
            // Completed rows plus one: the number counts records, not text lines, since a quoted
            // cell may span several lines.
            if (!closed)
                throw MessageError(QStringLiteral("El archivo CSV tiene comillas sin cerrar (fila %1).")
                                       .arg(rows.size() + 1));
            // Set even when the quoted cell is empty, so a text ending in "" still yields its last
            // row.
            rowStarted = true;
            atCellStart = false;
            continue;
        }
        if (c == delimiter) {
            endCell();
            // A delimiter promises another cell: "a," at the end of the text gives "a" and an
            // empty cell.
            rowStarted = true;
            ++i;
        } else if (c == u'\r') {
            endRow();
            // CR and LF are passed together, or the LF would end a second, empty row.
            i += (i + 1 < size && text[i + 1] == u'\n') ? 2 : 1;
        } else if (c == u'\n') {
            endRow();
            ++i;
        } else {
            // The rest of an unquoted cell, taken at once.
            const qsizetype start = i;
            while (i < size && text[i] != delimiter && !isLineBreak(text[i]))
                ++i;
            cell.append(QStringView(text).sliced(start, i - start));
            rowStarted = true;
            atCellStart = false;
        }
    }
    // Ends a last row that has no line break after it.
    if (rowStarted)
        endRow();
    return rows;
}

CsvRows readCsvFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw MessageError(QStringLiteral("No se pudo leer el archivo: ") + file.errorString());
    return parseCsvText(decodeCsvBytes(file.readAll()));
}
