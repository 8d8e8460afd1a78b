#pragma once

#include "pos/cart/ProductSearch.h"

#include "ui/Icons.h"

#include <QAbstractListModel>
#include <QIcon>

#include <memory>

// The products a search found, for the floating result list: the name and, as the detail
// line, barcode, category, stock, price and the number of variants.
class ProductResultsModel final : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    // Searches the prepared list; a text that extends the previous one searches only within
    // its results.
    void search(std::shared_ptr<const PreparedProducts> products, const QString &text);
    // No results, and no hold on the list searched.
    void clear();
    const Product &productAt(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    std::shared_ptr<const PreparedProducts> m_products;
    QString m_text;
    QList<qsizetype> m_rows;
    // Painted in the theme's colours whenever shown, so made once.
    QIcon m_productIcon = themedIcon(IconKind::ShoppingBag, IconTone::Primary);
    QIcon m_variantsIcon = themedIcon(IconKind::Variants, IconTone::Primary);
};

// The detail line of a result.
QString productResultDetail(const Product &product);
