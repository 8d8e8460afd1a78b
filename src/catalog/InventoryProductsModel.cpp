#include "InventoryProductsModel.h"

void InventoryProductsModel::setProducts(QList<Product> products)
{
    beginResetModel();
    m_products = std::move(products);
    m_index = InventoryIndex(m_products);
    m_visible = m_index.visible(m_filters);
    endResetModel();
}

void InventoryProductsModel::setFilters(const InventoryFilters &filters)
{
    m_filters = filters;
    refilter();
}

void InventoryProductsModel::setSelectedIds(const QSet<qint64> &ids)
{
    m_selected = ids;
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
