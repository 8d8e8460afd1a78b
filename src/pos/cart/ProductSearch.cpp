/*
 * Prepares a product list for typed searches and code scans. Each product's texts are lowered and
 * appended to one long string, with a start offset per product and one closing offset, so a hit's
 * position in the string leads back to its product. Preparation runs in one go or in steps through
 * prepareNext, and only the last step fills the barcode and sku tables that findCode reads. When a
 * few products change, replacing builds a second preparation from the first, copying the unchanged
 * texts. The list itself is held by pointer and is read again when codes are indexed.
 */
#include "ProductSearch.h"

#include "CartLine.h"

#include <QSet>

#include <algorithm>

namespace {

// A default preparation keeps a pointer to this list, so it has to be an object that outlives the
// constructor call, not a temporary.
const QList<Product> kNoProducts;

// Joins the texts a search looks into: no typed text holds it, so a match never spans two.
constexpr QChar kSeparator(0x1F);

// The texts of one product that a search looks into, lower case, each ended by the separator.
QString searchTextOf(const Product &product)
{
    // A product "Pan" with barcode "779" and no category or variants gives "pan", "779" and an
    // empty text, each followed by the separator. The separator after the last text keeps a match
    // from running on into the next product.
    QString text = product.name + kSeparator + product.barcode + kSeparator
                   + product.category.value_or(QString());
    if (product.hasVariants && product.variants) {
        for (const ProductVariant &variant : *product.variants)
            text += kSeparator + variant.sku + kSeparator + variant.name;
    }
    // Lowering comes before the caller measures the length, because a change of case can alter the
    // number of characters and the offsets must fit the stored text.
    return (text + kSeparator).toLower();
}

QStringList priceListNamesOf(const QList<Product> &products)
{
    // The set drops repeated names but has no fixed order, hence the sort below. The retail name
    // is left out here so that prepending it gives it exactly once, also when a tier carries it.
    QSet<QString> names;
    for (const Product &product : products) {
        if (!product.customPrices)
            continue;
        for (const PriceTier &tier : *product.customPrices) {
            const QString name = tier.name.value_or(QString()).trimmed();
            if (!name.isEmpty() && name != retailPriceList())
                names.insert(name);
        }
    }
    QStringList sorted(names.begin(), names.end());
    std::sort(sorted.begin(), sorted.end());
    sorted.prepend(retailPriceList());
    return sorted;
}

} // namespace

PreparedProducts::PreparedProducts() : PreparedProducts(kNoProducts)
{
}

PreparedProducts::PreparedProducts(const QList<Product> &products)
    : PreparedProducts(products, Begun{})
{
    prepareNext(products.size());
}

// Price-list names are complete from here on, while texts and codes wait for prepareNext. The
// extra slot reserved in m_textStarts is for the closing offset.
PreparedProducts::PreparedProducts(const QList<Product> &products, Begun)
    : m_products(&products), m_priceListNames(priceListNamesOf(products))
{
    m_textStarts.reserve(products.size() + 1);
    m_entries.reserve(products.size());
}

PreparedProducts PreparedProducts::begun(const QList<Product> &products)
{
    return PreparedProducts(products, Begun{});
}

// Continues where the last call stopped, with m_entries.size() as the progress mark. For 250
// products and a count of 100 the calls prepare 100, 100 and 50, and the third one answers true.
// An empty list still needs one call, which appends the closing offset. Once finished, further
// calls change nothing.
bool PreparedProducts::prepareNext(qsizetype count)
{
    // The closing text start is appended once every product is prepared.
    if (m_textStarts.size() > m_entries.size())
        return true;
    const QList<Product> &products = *m_products;
    const qsizetype end = std::min(products.size(), m_entries.size() + count);
    for (qsizetype i = m_entries.size(); i < end; ++i) {
        // The start is taken before the text is appended, so it is the length of all earlier
        // texts.
        m_textStarts.append(m_searchTexts.size());
        m_searchTexts += searchTextOf(products.at(i));
        m_entries.append(entryOf(products.at(i)));
    }
    if (m_entries.size() < products.size())
        return false;
    m_textStarts.append(m_searchTexts.size());
    m_searchTexts.squeeze();
    indexCodes();
    return true;
}

PreparedProducts::Entry PreparedProducts::entryOf(const Product &product)
{
    return Entry{product.id, product.barcode.toLower(), product.hasVariants};
}

// Needs a finished preparation of a list with the same length and order, since old offsets and
// entries are read by the new positions. With starts 0, 10, 25, 40 and product 1 growing from 15
// to 18 characters, the first run copies 0 to 10, the new text fills 10 to 28, and the rest moves
// by 3, giving 0, 10, 28, 43.
PreparedProducts PreparedProducts::replacing(const QList<Product> &products,
                                             QList<qsizetype> positions) const
{
    std::sort(positions.begin(), positions.end());
    // A repeated position must go: after the first pass over it, kept lies beyond it and the next
    // run would have a negative length.
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    PreparedProducts next;
    next.m_products = &products;
    next.m_entries = m_entries;
    next.m_priceListNames = priceListNamesOf(products);
    // One pass: the kept texts are copied in runs, the changed ones made again.
    const QStringView texts(m_searchTexts);
    next.m_searchTexts.reserve(m_searchTexts.size());
    // The default constructor has already stored the closing offset of an empty list, which would
    // shift every start by one place.
    next.m_textStarts.clear();
    next.m_textStarts.reserve(m_textStarts.size());
    bool codesKept = true;
    qsizetype kept = 0;
    for (qsizetype i : std::as_const(positions)) {
        // How far the run's texts move: the length written so far less the run's old start. It can
        // be negative when changed texts became shorter.
        const qsizetype shift = next.m_searchTexts.size() - m_textStarts.at(kept);
        for (qsizetype k = kept; k < i; ++k)
            next.m_textStarts.append(m_textStarts.at(k) + shift);
        next.m_searchTexts += texts.mid(m_textStarts.at(kept),
                                        m_textStarts.at(i) - m_textStarts.at(kept));
        next.m_textStarts.append(next.m_searchTexts.size());
        next.m_searchTexts += searchTextOf(products.at(i));
        const Entry &before = m_entries.at(i);
        const Entry after = entryOf(products.at(i));
        // The code tables can be reused only if no barcode changed and no changed product has
        // variants before or after. Entries hold no skus, so for a product with variants there is
        // nothing to compare and the tables are built again.
        codesKept = codesKept && before.code == after.code && !before.variants && !after.variants;
        next.m_entries[i] = after;
        kept = i + 1;
    }
    const qsizetype shift = next.m_searchTexts.size() - m_textStarts.at(kept);
    // This last run includes the old closing offset, so the new list of starts is complete without
    // a separate append.
    for (qsizetype k = kept; k < m_textStarts.size(); ++k)
        next.m_textStarts.append(m_textStarts.at(k) + shift);
    next.m_searchTexts += texts.sliced(m_textStarts.at(kept));
    next.m_searchTexts.squeeze();
    if (codesKept) {
        next.m_barcodes = m_barcodes;
        next.m_skus = m_skus;
    } else {
        next.indexCodes();
    }
    return next;
}

// Expects both tables empty and an entry for every product. For skus the first one met is kept by
// the contains check.
void PreparedProducts::indexCodes()
{
    const QList<Product> &products = *m_products;
    for (qsizetype i = 0; i < products.size(); ++i) {
        const Product &product = products.at(i);
        if (!product.hasVariants || !product.variants)
            continue;
        for (qsizetype v = 0; v < product.variants->size(); ++v) {
            const QString sku = product.variants->at(v).sku.toLower();
            if (!m_skus.contains(sku))
                m_skus.insert(sku, ScanMatch{i, v});
        }
    }
    // The first product of a barcode wins: walk back so earlier ones overwrite later ones.
    for (qsizetype i = m_entries.size() - 1; i >= 0; --i)
        m_barcodes.insert(m_entries.at(i).code, i);
}

QList<qsizetype> PreparedProducts::search(const QString &text, const QList<qsizetype> *within) const
{
    QList<qsizetype> found;
    if (text.isEmpty())
        return found;
    const QString query = text.toLower();
    const QStringView texts(m_searchTexts);
    // Over a large part of the list one pass through the joined texts is quicker than a
    // search in each product's texts, and finds the same products.
    if (within && within->size() < size() / 4) {
        found.reserve(within->size());
        for (qsizetype i : *within) {
            if (texts.mid(m_textStarts.at(i), m_textStarts.at(i + 1) - m_textStarts.at(i))
                    .contains(query))
                found.append(i);
        }
        found.squeeze();
        return found;
    }
    // One pass over all the texts; after a hit, on from the next product.
    found.reserve(size());
    qsizetype product = 0;
    qsizetype at = 0;
    while ((at = texts.indexOf(query, at)) >= 0) {
        // Moves on to the product whose range holds the hit. The closing offset lies beyond any
        // hit, so the loop stops at the last product at the latest.
        while (m_textStarts.at(product + 1) <= at)
            ++product;
        found.append(product);
        // Skipping the rest of this product's texts keeps it from being listed twice when several
        // of them match.
        at = m_textStarts.at(product + 1);
    }
    found.squeeze();
    return found;
}

// Barcodes are tried first, so a code that is both a barcode and a sku gives the product without a
// variant. The blank check matters because products with an empty barcode are in the table under
// the empty key.
std::optional<PreparedProducts::ScanMatch> PreparedProducts::findCode(const QString &code) const
{
    const QString key = code.trimmed().toLower();
    if (key.isEmpty())
        return std::nullopt;
    if (const auto barcode = m_barcodes.constFind(key); barcode != m_barcodes.cend())
        return ScanMatch{*barcode, std::nullopt};
    if (const auto sku = m_skus.constFind(key); sku != m_skus.cend())
        return *sku;
    return std::nullopt;
}

qsizetype PreparedProducts::searchTextSize() const
{
    return m_searchTexts.size();
}
