#pragma once

#include "data/PurchaseOrder.h"

#include <QAbstractListModel>
#include <QList>

// The lines of the purchase being entered as cards, with their edit and delete controls.
class PurchaseLinesModel final : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    void setLines(const QList<PurchaseItem> &lines);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QList<PurchaseItem> m_lines;
};
