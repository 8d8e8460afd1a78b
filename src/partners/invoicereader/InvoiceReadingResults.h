#pragma once

#include "data/Product.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One item line of a read supplier invoice. Every field may be edited after reading.
struct ParsedInvoiceLine
{
    QString rawText;       // the text it was read from (joined lines; the item name of a structured reading)
    QString description;
    double quantity = 0;
    double unitCost = 0;
    double subtotal = 0;
    std::optional<Product> product;        // the catalogue product it was linked to
    std::optional<double> suggestedPrice;  // sale price proposed for the new cost
};

// One read invoice: what was found of its header and its item lines in reading order.
struct ParsedInvoice
{
    std::optional<QString> invoiceNumber;  // "0003-00029154" from the text parser
    std::optional<QDateTime> date;
    std::optional<double> total;
    QList<ParsedInvoiceLine> lines;
};

// The outcome of one text extraction: ok with its lines (possibly none), or an error text.
struct OcrTextResult
{
    bool ok = false;
    QStringList lines;
    std::optional<QString> error;

    static OcrTextResult success(QStringList lines) { return {true, std::move(lines), std::nullopt}; }
    static OcrTextResult failure(QString error) { return {false, {}, std::move(error)}; }
};
