#pragma once

#include "CsvReader.h"

#include <QChar>
#include <QString>

// The CSV text of the rows: fields separated by the delimiter, rows by CRLF with no line end
// after the last. A field is quoted when it holds the delimiter, a double quote, a carriage
// return or a line feed, and its quotes are then doubled; other fields are written bare.
QString csvText(const CsvRows &rows, QChar delimiter);

// A text from records as a spreadsheet should show it, not run it: one that begins with "=",
// "+", "-", "@", a tab or a carriage return gets a leading "'" (a lone "-" stays as it is).
QString spreadsheetSafeText(const QString &text);
