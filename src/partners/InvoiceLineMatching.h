#pragma once

#include "InvoiceReadingResults.h"

#include "data/Product.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>
#include <vector>

// The catalogue as the invoice reader compares against it: lower-case names and codes with
// lookups by name, code and word, prepared once per reading so that each line is matched
// without walking every product's text. Text is compared in lower case only (accents,
// punctuation and plurals are not folded); the catalogue's order decides ties.
class InvoiceCatalogue
{
public:
    InvoiceCatalogue() = default;
    explicit InvoiceCatalogue(QList<Product> products);

    bool isEmpty() const { return m_products.isEmpty(); }
    const Product &product(qsizetype index) const { return m_products[index]; }

    // The first product whose code is `code` (lower case), or whose name is `name`.
    std::optional<qsizetype> firstWithCode(const QString &code) const;
    std::optional<qsizetype> firstWithName(const QString &name) const;
    // Every product whose name contains `text`, in order.
    std::vector<qsizetype> namesContaining(const QString &text) const;
    // Every product whose name is a part of `text` (the first of each name), unordered.
    std::vector<qsizetype> namesInside(const QString &text) const;
    // Every product sharing at least one of the words, unordered.
    std::vector<qsizetype> sharingAWord(const QList<QString> &words) const;
    const QString &lowerName(qsizetype index) const { return m_names[index]; }

private:
    QList<Product> m_products;
    QList<QString> m_names;                      // trimmed, lower case
    QString m_allNames;                          // every name, each followed by '\n'
    std::vector<qsizetype> m_nameStarts;         // where each name begins in m_allNames
    QHash<QString, qsizetype> m_firstByName;
    QHash<QString, qsizetype> m_firstByCode;
    QHash<QString, std::vector<qsizetype>> m_byWord;
};

// The words a description is compared by: the parts between single spaces of 3 characters or
// more, without repeats.
QList<QString> comparisonWords(const QString &lowerText);

// Links a line read from text: a product whose code stands in the line as a whole word of 4
// characters or more, or whose name is the description, else the best by containment (0.8)
// or word overlap (above half of the description's words). The suggested price keeps the
// product's margin on the new cost, or is the cost plus 30 %.
void matchParsedLine(ParsedInvoiceLine &line, const InvoiceCatalogue &catalogue);

// Links a structured line by its code, else its exact name, else a name containing or inside
// the description; the suggested price is then the product's price, else the cost plus 30 %.
void matchStructuredLine(ParsedInvoiceLine &line, const InvoiceCatalogue &catalogue,
                         const std::optional<QString> &code);
