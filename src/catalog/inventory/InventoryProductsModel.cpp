/*
 * Shows the filtered part of a product list owned elsewhere, mapping each row through m_visible to
 * a position in that list. m_products, m_index and m_visible must describe the same list state, so
 * they are replaced together inside a model reset. refreshProducts() takes the cheaper way for
 * products changed in place and falls back to a full setProducts() when the list no longer lines
 * up with the keys.
 */
#include "InventoryProductsModel.h"

// clear() and a new model point here, so m_products can be followed without a null check.
const QList<Product> InventoryProductsModel::kNone;

void InventoryProductsModel::setProducts(const QList<Product> &products)
{
    setProducts(products, InventoryIndex(products));
}

void InventoryProductsModel::setProducts(const QList<Product> &products, InventoryIndex keys)
{
    Q_ASSERT(keys.size() == products.size());
    beginResetModel();
    // Keeps the address, not a copy, so a temporary list must not be passed.
    m_products = &products;
    m_index = std::move(keys);
    m_visible = m_index.visible(m_filters);
    endResetModel();
}

void InventoryProductsModel::clear()
{
    setProducts(kNone);
}

bool InventoryProductsModel::refreshProducts(const QList<qint64> &ids)
{
    const QList<Product> &products = *m_products;
    // A different size means products came or went, so the prepared keys no longer match by
    // position.
    if (products.size() != m_index.size()) {
        setProducts(products);
        return true;
    }
    bool renamed = false;
    bool moved = false; // a product came into view or left it
    QList<qsizetype> repaint;
    for (qint64 id : ids) {
        // The list is in id order.
        const auto found = std::lower_bound(products.cbegin(), products.cend(), id,
                                            [](const Product &p, qint64 wanted) { return p.id < wanted; });
        const qsizetype position = found - products.cbegin();
        // The id must be in the list and also sit at the position its keys were made for.
        // Returning halfway is fine, because setProducts replaces every key, including those
        // already updated.
        if (found == products.cend() || found->id != id || m_index.idAt(position) != id) {
            setProducts(products);
            return true;
        }
        // Asked before update() replaces the keys, to compare the visibility before and after.
        const bool shown = m_index.passes(position, m_filters);
        // update() stands first so that it runs even when an earlier product was already renamed.
        renamed = m_index.update(position, *found) || renamed;
        if (m_index.passes(position, m_filters) != shown)
            moved = true;
        else if (shown)
            repaint.append(position);
    }
    if (renamed)
        m_index.gatherFilterValues(products);
    if (moved) {
        // The reset makes views read every row again, so the collected repaints are not needed.
        refilter();
        return renamed;
    }
    for (qsizetype position : std::as_const(repaint)) {
        // m_visible is in ascending order, so the search gives the row: with 0, 3 and 7 visible,
        // position 3 is row 1.
        const int row = int(std::lower_bound(m_visible.cbegin(), m_visible.cend(), position) - m_visible.cbegin());
        Q_EMIT dataChanged(index(row), index(row));
    }
    return renamed;
}

void InventoryProductsModel::setFilters(const InventoryFilters &filters)
{
    m_filters = filters;
    refilter();
}

void InventoryProductsModel::setSelectedIds(const QSet<qint64> &ids)
{
    // Ids hidden by the filters stay selected and show as such when they come back.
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
