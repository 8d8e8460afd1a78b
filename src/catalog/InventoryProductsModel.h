#pragma once

#include "InventoryFilter.h"

#include "data/Product.h"

#include <QAbstractListModel>
#include <QSet>

// The products tab's rows: the products of the list that pass the filters, in list order.
// The keys are prepared when the list is set; a filter change only walks them.
class InventoryProductsModel final : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role { SubtitleRole = Qt::UserRole + 1, TagsRole, VariantBadgeRole, SelectedRole, ImageRole };

    using QAbstractListModel::QAbstractListModel;

    void setProducts(QList<Product> products);
    // The list after only the products of these ids changed in place (same ids, same order):
    // their keys alone are prepared again. Any other change is a setProducts.
    void refreshProducts(QList<Product> products, const QList<qint64> &ids);
    void setFilters(const InventoryFilters &filters);
    void setSelectedIds(const QSet<qint64> &ids);
    const InventoryFilters &filters() const { return m_filters; }
    const QList<Product> &products() const { return m_products; }
    // The ids of the products that pass the filters ("Seleccionar todo lo visible").
    QList<qint64> visibleIds() const { return m_index.visibleIds(m_filters); }
    const Product &productAt(int row) const { return m_products[m_visible[row]]; }
    const InventoryIndex &keyIndex() const { return m_index; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    void refilter();

    QList<Product> m_products;
    InventoryIndex m_index;
    InventoryFilters m_filters;
    QList<qsizetype> m_visible;
    QSet<qint64> m_selected;
};
