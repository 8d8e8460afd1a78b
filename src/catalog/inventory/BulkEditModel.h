#pragma once

#include "BulkEdit.h"

#include "data/Product.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>

// The rows of the bulk edit: copies of the products handed over, each with what was edited on
// it, and the subset that the search, category and brand filters let through.
class BulkEditModel final : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { NameColumn, PriceColumn, VatColumn, StockColumn, ColumnCount };

    explicit BulkEditModel(QList<Product> products, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // A typed number (decimal comma accepted) sets the price or stock; any other text leaves it.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

    // "Todas" and the distinct categories or brands of every product, in character-code order.
    QStringList categoryOptions() const;
    QStringList brandOptions() const;
    // search is lower-cased here; "Todas" lets every category or brand through.
    void setFilters(const QString &search, const QString &category, const QString &brand);
    // Raises or lowers the price of every shown row; returns how many rows it touched.
    int applyPercentage(double percent);

    const Product &shownProduct(int row) const;
    // What was edited, row by row, for the rows with an edit.
    QList<ProductBulkEdit> edits() const;

    // The VAT choices: 21, 10.5, 27, 5, 2.5 and 0 ("Exento").
    static const QList<double> &vatRates();
    static QString vatLabel(double rate);

private:
    struct Row
    {
        Product product;
        ProductBulkEdit edit;
    };
    bool passes(const Product &product) const;

    QList<Row> m_rows;
    QList<int> m_shown;
    QString m_search;
    QString m_category;
    QString m_brand;
};
