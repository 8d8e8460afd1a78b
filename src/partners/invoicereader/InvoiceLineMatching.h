#pragma once

#include "InvoiceReadingResults.h"

#include "data/Product.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

// The catalogue as the invoice reader compares against it, indexed once per reading: names in
// lower case as their words (split at blanks, joined by single spaces) and codes, looked up by
// name, code, word and run of words, so that a line is matched by its words without walking the
// catalogue. Text is compared in lower case only (accents, punctuation and plurals are not
// folded); the catalogue's order decides ties.
class InvoiceCatalogue
{
public:
    InvoiceCatalogue() = default;
    explicit InvoiceCatalogue(QList<Product> products);

    bool isEmpty() const { return m_products.isEmpty(); }
    const Product &product(qsizetype index) const { return m_products[index]; }

    // The first product whose code is `code` (lower case), or whose name is the words.
    std::optional<qsizetype> firstWithCode(const QString &code) const;
    std::optional<qsizetype> firstWithName(const QString &words) const;
    // Every product whose name holds the words as a run (in a row), in order.
    std::vector<qsizetype> namesHolding(const QStringList &words) const;
    // The first product of every name that stands in the words as a run, unordered.
    std::vector<qsizetype> namesWithin(const QStringList &words) const;
    // The products that share more than half of the comparison words, and at least the
    // fraction `above` of them, with how many they share, in order.
    std::vector<std::pair<qsizetype, qsizetype>> sharingMostOf(const QList<QString> &words,
                                                               double above = 0) const;

private:
    const std::vector<qsizetype> *withWord(const QString &word) const;

    QList<Product> m_products;
    QList<QString> m_names; // the lower-case words, joined by single spaces
    QHash<QString, qsizetype> m_firstByName;
    QHash<QString, qsizetype> m_firstByCode;
    QHash<QString, std::vector<qsizetype>> m_byWord; // each product once per word, in order
    QSet<QString> m_namePrefixes;                    // the first words of a longer name
    qsizetype m_mostComparisonWords = 0;
};

// The words a description is compared by: the parts between single spaces of 3 characters or
// more, without repeats.
QList<QString> comparisonWords(const QString &lowerText);

// Links a line read from text: a product whose code stands in the line as a whole word of 4
// characters or more, or whose name is the description, else the best by containment of whole
// words (0.8) or word overlap (above half of the description's words). The suggested price keeps the
// product's margin on the new cost, or is the cost plus 30 %.
void matchParsedLine(ParsedInvoiceLine &line, const InvoiceCatalogue &catalogue);

// Links a structured line by its code, else its exact name, else a name holding the
// description's words or standing in them; the suggested price is then the product's price, else the cost plus 30 %.
void matchStructuredLine(ParsedInvoiceLine &line, const InvoiceCatalogue &catalogue,
                         const std::optional<QString> &code);
