/*
 * Feeds a floating list with the products matching a text. It stores row positions into a shared,
 * prepared product list instead of copies, so the positions, the list and the text they came from
 * are replaced together inside a model reset. Views then read the rows through data(), which
 * formats name, detail line and icon on request.
 */
#include "ProductResultsModel.h"

#include "FloatingList.h"
#include "pos/cart/PosTexts.h"

#include "data/Money.h"
#include "data/ProductStock.h"

QString productResultDetail(const Product &product)
{
    // All four values go into one arg() call, so a "%1" inside a barcode or category is not taken
    // for a placeholder.
    QString detail =
        QStringLiteral("SKU: %1 | Categ: %2 | Stock: %3 | Precio: $%4")
            .arg(product.barcode, product.category.value_or(QStringLiteral("Sin categ")),
                 stockText(effectiveStock(product)), shortestDecimalText(product.price));
    if (product.hasVariants)
        detail += QStringLiteral(" • [%1 variantes]")
                      .arg(product.variants ? product.variants->size() : 0);
    return detail;
}

void ProductResultsModel::search(std::shared_ptr<const PreparedProducts> products,
                                 const QString &text)
{
    beginResetModel();
    // Earlier rows can be reused only for the same list object and a longer text: "co" to "coc"
    // searches within them, "co" to "ca" starts over. This must be decided before the members
    // below are overwritten.
    const bool narrows = products == m_products && !m_text.isEmpty() && text.startsWith(m_text);
    m_rows = narrows ? products->search(text, &m_rows) : products->search(text);
    m_products = std::move(products);
    m_text = text;
    endResetModel();
}

void ProductResultsModel::clear()
{
    beginResetModel();
    m_rows.clear();
    m_products.reset();
    m_text.clear();
    endResetModel();
}

// The row must be a valid one. The reference points into the held list, so copy the product before
// anything that may search again or clear.
const Product &ProductResultsModel::productAt(int row) const
{
    return m_products->products().at(m_rows.at(row));
}

int ProductResultsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ProductResultsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Product &product = productAt(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return product.name;
    case kDetailRole:
        return productResultDetail(product);
    case Qt::DecorationRole:
        return themedIcon(product.hasVariants ? IconKind::Variants : IconKind::ShoppingBag,
                          IconTone::Primary);
    default:
        return {};
    }
}
