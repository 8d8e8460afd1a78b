#pragma once

#include "InvoiceReadingResults.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>
#include <optional>

class InvoiceCatalogue;

// Reads the text lines of an Argentine supplier invoice (from a transcription, a PDF's text or
// OCR) into its number, date, total and item lines, each linked to the catalogue. Pure.
// `ownPostalCode` is the business's own postal code, printed on the supplier's invoice in its
// address block: lines holding it are address lines (left out when empty).
ParsedInvoice parseInvoiceText(const InvoiceCatalogue &catalogue, const QStringList &lines,
                               const QString &ownPostalCode = {});

// The same reading, returning to the event loop between lines whenever a turn has passed, so
// that the window keeps painting during a long text.
QCoro::Task<ParsedInvoice> parseInvoiceTextInTurns(
    std::shared_ptr<const InvoiceCatalogue> catalogue, QStringList lines, QString ownPostalCode,
    std::chrono::milliseconds turn = std::chrono::milliseconds(10));

// The lines that hold no item: company, tax, address and contact data, subtotals, and the
// business's own postal code when one is given. Compiled once per reading.
class InvoiceNoiseRules
{
public:
    explicit InvoiceNoiseRules(const QString &ownPostalCode = {});
    bool isNoiseLine(const QString &text, const QString &lower) const;
    // A noise line with a tax id, a telephone or a CAE: its numbers are not the invoice's.
    bool holdsOtherNumbers(const QString &text, const QString &lower) const;

private:
    QRegularExpression m_noise;
    QRegularExpression m_otherNumbers;
    QString m_ownPostalCode;
};

// The parser's steps: one line at a time (with the one or two lines that a wrapped description
// takes in), each item linked to the catalogue as it is read.
class InvoiceTextReader
{
public:
    InvoiceTextReader(const InvoiceCatalogue &catalogue, QStringList lines,
                      const QString &ownPostalCode);
    bool atEnd() const { return m_next >= m_lines.size(); }
    void readLine();
    const ParsedInvoice &invoice() const { return m_invoice; }

private:
    bool continuesItem(const QString &text) const;

    const InvoiceCatalogue &m_catalogue;
    QStringList m_lines;
    InvoiceNoiseRules m_noise;
    qsizetype m_next = 0;
    ParsedInvoice m_invoice;
};

// A line read as description and amounts: quantity, unit cost and subtotal, not linked yet.
std::optional<ParsedInvoiceLine> parseItemLine(const QString &text);
// "0003-00029154": the point of sale padded to 4 digits, the number to 8.
std::optional<QString> findInvoiceNumber(const QString &text);
// The first day/month/year in the text, at local midnight; out-of-range parts roll over.
std::optional<QDateTime> findInvoiceDate(const QString &text);
bool isTotalLine(const QString &lower);
// The values of the line's whitespace-separated tokens that read as amounts, in order.
QList<double> lineAmounts(const QString &text);
// An amount in either thousands style: "2.345,60" and "2,345.60" are 2345.6, "1.500" is 1500,
// "0.500" is 0.5; none for a token that is not one ("Art.123", "2.500.300", "$").
std::optional<double> parseAmount(const QString &token);
// The description without a leading code (one that holds a digit and has no word of letters
// only, no size and not the line's quantity) or unit word.
QString cleanItemDescription(const QString &text, double quantity);
