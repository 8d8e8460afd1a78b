#pragma once

#include "CsvReader.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// The ten import keys, in the column order of a file without recognised headers (and of the
// template): "name", "price", "cost", "stock", "minStock", "sku", "category", "brand",
// "supplier", "unit".
const QStringList &csvTargetFields();
// The Spanish label of a key ("Precio de venta"); an unknown key is shown as itself.
QString csvFieldLabel(const QString &key);

// How the columns of a CSV file are read, as the header row tells.
struct CsvColumnMapping
{
    QStringList headers;        // the first row's cells
    QMap<QString, int> columns; // import key -> zero-based column
    bool hasHeaders = false;    // "name" was recognised
    QStringList missingRequired; // "name", "price" without a column (only with headers)
    int dataRows = 0;           // rows after the first one
};

// A header cell as the synonyms are written: byte order marks removed, trimmed, lower case,
// á é í ó ú ü ñ folded, every character but a-z, 0-9 and the space made a space, runs of blanks
// collapsed, trimmed again.
QString normalizeCsvHeader(const QString &text);

// The mapping that the first row gives; no rows give the empty mapping. Each column feeds at
// most one key, and each key keeps the first column that names it.
CsvColumnMapping detectCsvColumns(const CsvRows &rows);

// The column read for the key: the mapped one when the headers were recognised (none when the
// key is not mapped), else the key's position.
std::optional<int> csvColumnFor(const CsvColumnMapping &mapping, const QString &key);

// The header row of the template and the inventory backup, in the positional column order.
const QStringList &csvFileHeaders();

// The template file's text: a byte order mark, the header row and one example row.
QString csvTemplateText();
