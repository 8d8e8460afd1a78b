#pragma once

#include "ProductEditorState.h"

#include <QAbstractTableModel>

// The variant rows of the editor's state as a table: name, SKU, stock, minimum and price are
// edited in place; the photo column tells whether the row has photos.
class VariantTableModel final : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { NameColumn, SkuColumn, StockColumn, MinColumn, PriceColumn, PhotosColumn, ColumnCount };

    explicit VariantTableModel(ProductEditorState &state, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // "Variante n" with the code + "-Vn" (or "VAR-n").
    void addManualVariant();
    // Replaces the rows by every combination of the axes that have values.
    void generateCombinations();
    void removeVariant(int row);
    void clear();
    // The row's photos were changed outside the table.
    void photosChanged(int row);
    // "n variantes • Stock total: s unidades".
    QString footer() const;

private:
    ProductEditorState &m_state;
};

// Every combination of the axes with values, the first axis changing slowest; each is a
// list of "axis:value" pairs.
QList<QStringList> variantCombinations(const QList<VariantAxis> &axes);
// The values of a typed list: split at commas, trimmed, empty ones dropped.
QStringList splitValues(const QString &text);
