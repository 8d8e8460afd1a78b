#pragma once

#include "data/Product.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A product list prepared once per value for the counter: the lower-case texts that the
// search looks into, the codes a scan looks up, and the price-list names of the tiers. It
// refers to the list without copying it: the list outlives the preparation, and once the list
// changes only a new preparation of it (or replacing) is read.
class PreparedProducts
{
public:
    // An empty list.
    PreparedProducts();
    explicit PreparedProducts(const QList<Product> &products);
    PreparedProducts(QList<Product> &&) = delete;
    // The preparation of `products`, which differs from the list this one was made for only at
    // the given positions: the texts of the others are kept, so few changes cost little.
    PreparedProducts replacing(const QList<Product> &products, QList<qsizetype> positions) const;
    PreparedProducts replacing(QList<Product> &&, QList<qsizetype>) const = delete;

    // The preparation of `products` made a few at a time: begun here, then prepareNext until it
    // answers true. The list must not change meanwhile.
    static PreparedProducts begun(const QList<Product> &products);
    static PreparedProducts begun(QList<Product> &&) = delete;
    // Prepares up to `count` more products; true once every product is prepared.
    bool prepareNext(qsizetype count);

    const QList<Product> &products() const { return *m_products; }
    // How many products were prepared, and the id of the one prepared at that position.
    qsizetype size() const { return m_entries.size(); }
    qint64 idAt(qsizetype position) const { return m_entries.at(position).id; }
    // "Minorista", then every other trimmed tier name once, in ascending character order.
    const QStringList &priceListNames() const { return m_priceListNames; }

    // Positions in products() whose name, barcode, category, or (for a product sold through
    // variants) a variant's sku or name contains the text in any case, in list order. An
    // empty text finds nothing. Narrowing a text the cashier keeps typing, pass the results
    // of its beginning as `within`: only those can still match.
    QList<qsizetype> search(const QString &text, const QList<qsizetype> *within = nullptr) const;

    // The product whose barcode is the trimmed code (any case), first in list order; else the
    // first variant, of products sold through variants, whose sku is the code.
    struct ScanMatch
    {
        qsizetype product = -1;
        std::optional<qsizetype> variant;
    };
    std::optional<ScanMatch> findCode(const QString &code) const;

    // Characters held by the prepared search texts, for the benchmark's memory figure.
    qsizetype searchTextSize() const;

private:
    // What the preparation keeps of each product to compare it with its next value.
    struct Entry
    {
        qint64 id = 0;
        QString code; // the barcode, lower case
        bool variants = false;
    };
    struct Begun
    {};
    PreparedProducts(const QList<Product> &products, Begun);
    static Entry entryOf(const Product &product);
    void indexCodes();

    const QList<Product> *m_products;
    QList<Entry> m_entries;
    // The lower-case texts of every product one after the other; product i's run from
    // m_textStarts[i] to m_textStarts[i + 1].
    QString m_searchTexts;
    QList<qsizetype> m_textStarts;
    QHash<QString, qsizetype> m_barcodes;
    QHash<QString, ScanMatch> m_skus;
    QStringList m_priceListNames;
};
