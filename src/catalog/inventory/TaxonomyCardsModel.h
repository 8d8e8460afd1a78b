#pragma once

#include "data/TaxonomyItem.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>

// A taxonomy tab's cards: the items of one kind that the search keeps (the name in lower case
// or the normalized key contains the query; an empty query keeps all), in the list's order,
// each with the number of products carrying its key.
class TaxonomyCardsModel final : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role { CountRole = Qt::UserRole + 1, DescriptionRole, ValuesRole };

    using QAbstractListModel::QAbstractListModel;

    void setItems(const QList<TaxonomyItem> &items, const QHash<QString, int> &counts, const QString &query);
    const TaxonomyItem &itemAt(int row) const { return m_items[row]; }
    int countAt(int row) const { return m_counts[row]; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QList<TaxonomyItem> m_items;
    QList<int> m_counts;
};
