/*
 * Shows a filtered view of the product list: m_visible holds positions in m_products, and m_index
 * holds the prepared keys that the filters run on. A change of list, keys or filters must
 * therefore work out m_visible again inside a model reset, while a change of selection only
 * announces changed data.
 */
#include "InventoryProductsModel.h"

void InventoryProductsModel::setProducts(QList<Product> products)
{
    beginResetModel();
    m_products = std::move(products);
    m_index = InventoryIndex(m_products);
    m_visible = m_index.visible(m_filters);
    endResetModel();
}

void InventoryProductsModel::refreshProducts(QList<Product> products, const QList<qint64> &ids)
{
    // A different count means that products came or went, so the positions in the index no longer
    // match.
    if (products.size() != m_products.size()) {
        setProducts(std::move(products));
        return;
    }
    m_products = std::move(products);
    for (qint64 id : ids) {
        // Both lists are in id order.
        const auto found = std::lower_bound(m_products.cbegin(), m_products.cend(), id,
                                            [](const Product &p, qint64 wanted) { return p.id < wanted; });
        // An id that is not in the list leads to a full rebuild, which also replaces the keys
        // updated so far.
        if (found == m_products.cend() || found->id != id) {
            setProducts(std::move(m_products));
            return;
        }
        m_index.update(found - m_products.cbegin(), *found);
    }
    refilter();
}

void InventoryProductsModel::setFilters(const InventoryFilters &filters)
{
    m_filters = filters;
    refilter();
}

void InventoryProductsModel::setSelectedIds(const QSet<qint64> &ids)
{
    m_selected = ids;
    // An empty view has no last row to name, as size() - 1 would be -1.
    if (!m_visible.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_visible.size()) - 1), {SelectedRole});
}

void InventoryProductsModel::refilter()
{
    beginResetModel();
    m_visible = m_index.visible(m_filters);
    endResetModel();
}

int InventoryProductsModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_visible.size());
}

QVariant InventoryProductsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_visible.size())
        return {};
    const Product &product = productAt(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return product.name;
    case SubtitleRole:
        return productTileSubtitle(product);
    case TagsRole:
        return product.tags.value_or(QStringList());
    case VariantBadgeRole:
        return qlonglong(variantBadgeCount(product));
    case SelectedRole:
        return m_selected.contains(product.id);
    case ImageRole:
        return product.mainImage.value_or(QString());
    default:
        return {};
    }
}
