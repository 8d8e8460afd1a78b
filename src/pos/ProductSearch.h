#pragma once

#include "data/Product.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The product list prepared once per value for the counter: the lower-case texts that the
// search looks into, the codes a scan looks up, and the price-list names of the tiers.
class PreparedProducts
{
public:
    PreparedProducts() : PreparedProducts(QList<Product>{}) {}
    explicit PreparedProducts(QList<Product> products);
    // This preparation for `products`, which differs from products() only at the given
    // positions: the texts of the others are kept, so few changes cost little.
    PreparedProducts replacing(QList<Product> products, QList<qsizetype> positions) const;

    const QList<Product> &products() const { return m_products; }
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
    void indexCodes();

    QList<Product> m_products;
    // The lower-case texts of every product one after the other; product i's run from
    // m_textStarts[i] to m_textStarts[i + 1].
    QString m_searchTexts;
    QList<qsizetype> m_textStarts;
    QHash<QString, qsizetype> m_barcodes;
    QHash<QString, ScanMatch> m_skus;
    QStringList m_priceListNames;
};
