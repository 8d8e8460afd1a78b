#pragma once

#include "app/CsvWriter.h"

#include <QByteArray>
#include <QString>

// The text of a CSV file's bytes: a leading byte order mark dropped, read as UTF-8, or as
// Latin-1 (one character per byte) when the bytes are not valid UTF-8.
QString decodeCsvBytes(const QByteArray &bytes);

// The rows of a CSV text. The delimiter is ";" when the first record holds one outside quotes,
// else ",". Outside quotes CRLF, LF or CR ends a row; inside quotes every character is kept and
// a doubled quote stands for one. A cell is never turned into a number ("00123" keeps its
// zeros). An empty line gives a row of one empty cell; nothing after the last line end gives no
// row. A quote left open throws a MessageError naming the row where it opened.
CsvRows parseCsvText(const QString &text);

// The rows of the file at the path; a file that cannot be read throws a MessageError.
CsvRows readCsvFile(const QString &path);
