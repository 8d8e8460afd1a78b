#pragma once

#include "data/Product.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QStringList>

// The catalogue products of the purchase entry as cards, filtered by the search text: those
// whose lower-case name contains it, else whose lower-case barcode does (an empty text shows
// them all).
class PurchaseProductsModel final : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    void setProducts(QList<Product> products);
    void setSearchText(const QString &text);
    const QList<Product> &products() const { return m_products; }
    // The shown product of the row.
    const Product &productAt(int row) const { return m_products[m_shown[row]]; }
    // The first product whose barcode equals the text ignoring letter case.
    const Product *productWithBarcode(const QString &barcode) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    void filter();

    QList<Product> m_products;
    QStringList m_names;    // lower-cased
    QStringList m_barcodes; // lower-cased
    QString m_search;
    QList<int> m_shown;
};
