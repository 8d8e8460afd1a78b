#pragma once

#include "InventoryFilter.h"

#include "data/Product.h"

#include <QAbstractListModel>
#include <QSet>

// The products tab's rows: the products of the list that pass the filters, in list order.
// The model shows the list without copying it (the live products'): the list outlives the
// model's use, and each change to it is followed by setProducts or refreshProducts. The keys
// are prepared when the list is set; a filter change only walks them.
class InventoryProductsModel final : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role { SubtitleRole = Qt::UserRole + 1, TagsRole, VariantBadgeRole, SelectedRole, ImageRole };

    using QAbstractListModel::QAbstractListModel;

    void setProducts(const QList<Product> &products);
    // The list with its keys prepared already (InventoryIndex::prepareNext, in steps).
    void setProducts(const QList<Product> &products, InventoryIndex keys);
    // No products.
    void clear();
    // The list after only the products of these ids changed in place: their keys alone are
    // prepared again, and their rows repaint where they stay as visible as they were (a list
    // whose ids moved is taken as a new one). True when their taxonomy names changed, which
    // the dropdowns and counts made from the list must follow.
    bool refreshProducts(const QList<qint64> &ids);
    void setFilters(const InventoryFilters &filters);
    void setSelectedIds(const QSet<qint64> &ids);
    const InventoryFilters &filters() const { return m_filters; }
    const QList<Product> &products() const { return *m_products; }
    // The ids of the products that pass the filters ("Seleccionar todo lo visible").
    QList<qint64> visibleIds() const { return m_index.visibleIds(m_filters); }
    const Product &productAt(int row) const { return (*m_products)[m_visible[row]]; }
    const InventoryIndex &keyIndex() const { return m_index; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    void refilter();

    const QList<Product> *m_products = &kNone;
    static const QList<Product> kNone;
    InventoryIndex m_index;
    InventoryFilters m_filters;
    QList<qsizetype> m_visible;
    QSet<qint64> m_selected;
};
