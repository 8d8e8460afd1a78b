/*
 * Filters the catalogue without copying products: m_shown holds positions in m_products, and a row
 * is resolved through it. The lower-cased names and barcodes run parallel to m_products, so a
 * search does not convert them again. Both setters rebuild m_shown inside a model reset.
 */
#include "PurchaseProductsModel.h"

#include "partners/screens/CardListDelegate.h"

#include "data/Money.h"

void PurchaseProductsModel::setProducts(QList<Product> products)
{
    beginResetModel();
    m_products = std::move(products);
    // These lists must keep the same length and order as m_products, since one index is used for
    // all three.
    m_names.clear();
    m_barcodes.clear();
    m_names.reserve(m_products.size());
    m_barcodes.reserve(m_products.size());
    for (const Product &product : m_products) {
        m_names.append(product.name.toLower());
        m_barcodes.append(product.barcode.toLower());
    }
    // The old positions refer to the previous list, so they are rebuilt before the reset ends; the
    // current search text stays in force.
    filter();
    endResetModel();
}

void PurchaseProductsModel::setSearchText(const QString &text)
{
    beginResetModel();
    m_search = text.toLower();
    filter();
    endResetModel();
}

void PurchaseProductsModel::filter()
{
    m_shown.clear();
    m_shown.reserve(m_products.size());
    for (int i = 0; i < m_products.size(); ++i) {
        if (m_search.isEmpty() || m_names[i].contains(m_search) || m_barcodes[i].contains(m_search))
            m_shown.append(i);
    }
}

// Searches the whole catalogue, including products the filter hides. The pointer goes into
// m_products and must not be kept past the next setProducts(). No match gives null.
const Product *PurchaseProductsModel::productWithBarcode(const QString &barcode) const
{
    const QString wanted = barcode.toLower();
    for (int i = 0; i < m_products.size(); ++i) {
        if (m_barcodes[i] == wanted)
            return &m_products[i];
    }
    return nullptr;
}

int PurchaseProductsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_shown.size());
}

QVariant PurchaseProductsModel::data(const QModelIndex &index, int role) const
{
    // Checked against the filtered count, because productAt() does no range check of its own.
    if (!index.isValid() || index.row() >= m_shown.size())
        return {};
    const Product &product = productAt(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case cardrole::Title:
        return product.name;
    case cardrole::Lines:
        return QStringList{QStringLiteral("Stock: ") + shortestDecimalText(product.stock)
                           + QStringLiteral(" | Costo: $")
                           + shortestDecimalText(product.costPrice.value_or(0))};
    case cardrole::Actions:
        return QVariant::fromValue(QList<CardAction>{{.key = QStringLiteral("add"),
                                                      .icon = IconKind::Add,
                                                      .hint = QStringLiteral("Agregar")}});
    default:
        return {};
    }
}
