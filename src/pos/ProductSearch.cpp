/*
 * Prepares a product list so that typing and scanning at the counter need no work per product
 * beyond a text comparison or a hash lookup. The constructor builds a lower-case search text per
 * product and the hashes of barcodes and variant skus; search() and findCode() lower-case their
 * input the same way, so letter case never matters. Results are positions in the product list and
 * mean nothing for another list.
 */
#include "ProductSearch.h"

#include "CartLine.h"

#include <QSet>

#include <algorithm>

namespace {

// The texts of one product that a search looks into, lower case, joined by a character that
// no typed text holds, so a match never spans two of them.
QString searchTextOf(const Product &product)
{
    const QChar separator(0x1F);
    QString text = product.name + separator + product.barcode + separator
                   + product.category.value_or(QString());
    if (product.hasVariants && product.variants) {
        for (const ProductVariant &variant : *product.variants)
            text += separator + variant.sku + separator + variant.name;
    }
    return text.toLower();
}

QStringList priceListNamesOf(const QList<Product> &products)
{
    QSet<QString> names;
    for (const Product &product : products) {
        if (!product.customPrices)
            continue;
        for (const PriceTier &tier : *product.customPrices) {
            const QString name = tier.name.value_or(QString()).trimmed();
            // The retail name is skipped here because it is put in front below, even when no
            // product has tiers.
            if (!name.isEmpty() && name != retailPriceList())
                names.insert(name);
        }
    }
    QStringList sorted(names.begin(), names.end());
    // A set has no fixed order, so sorting is what keeps the names in the same order from one
    // preparation to the next.
    std::sort(sorted.begin(), sorted.end());
    sorted.prepend(retailPriceList());
    return sorted;
}

} // namespace

// The names are read from m_products, not from the moved-from parameter, so m_products must stay
// declared before m_priceListNames.
PreparedProducts::PreparedProducts(QList<Product> products)
    : m_products(std::move(products)), m_priceListNames(priceListNamesOf(m_products))
{
    m_searchTexts.reserve(m_products.size());
    for (qsizetype i = 0; i < m_products.size(); ++i) {
        const Product &product = m_products.at(i);
        m_searchTexts.append(searchTextOf(product));
        if (!product.hasVariants || !product.variants)
            continue;
        for (qsizetype v = 0; v < product.variants->size(); ++v) {
            const QString sku = product.variants->at(v).sku.toLower();
            // The first variant of a sku wins: with "AB-1" on product 0 and "ab-1" on product 3,
            // both become "ab-1" and the entry stays at product 0.
            if (!m_skus.contains(sku))
                m_skus.insert(sku, ScanMatch{i, v});
        }
    }
    // The first product of a barcode wins: walk back so earlier ones overwrite later ones.
    for (qsizetype i = m_products.size() - 1; i >= 0; --i)
        m_barcodes.insert(m_products.at(i).barcode.toLower(), i);
}

QList<qsizetype> PreparedProducts::search(const QString &text,
                                          const QList<qsizetype> *within) const
{
    QList<qsizetype> found;
    if (text.isEmpty())
        return found;
    const QString query = text.toLower();
    // If "co" found positions 2, 5 and 9, then "cof" needs to test only those three. The positions
    // must come from this same preparation.
    if (within) {
        for (qsizetype i : *within) {
            if (m_searchTexts.at(i).contains(query))
                found.append(i);
        }
        return found;
    }
    for (qsizetype i = 0; i < m_searchTexts.size(); ++i) {
        if (m_searchTexts.at(i).contains(query))
            found.append(i);
    }
    return found;
}

std::optional<PreparedProducts::ScanMatch> PreparedProducts::findCode(const QString &code) const
{
    const QString key = code.trimmed().toLower();
    if (key.isEmpty())
        return std::nullopt;
    // Barcodes are tried before skus, so a code that is both gives the product with no variant
    // chosen.
    if (const auto barcode = m_barcodes.constFind(key); barcode != m_barcodes.cend())
        return ScanMatch{*barcode, std::nullopt};
    if (const auto sku = m_skus.constFind(key); sku != m_skus.cend())
        return *sku;
    return std::nullopt;
}

qsizetype PreparedProducts::searchTextSize() const
{
    qsizetype size = 0;
    for (const QString &text : m_searchTexts)
        size += text.size();
    return size;
}
