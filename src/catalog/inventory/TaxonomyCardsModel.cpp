/*
 * Filters taxonomy items into two parallel lists, items and product counts, that back a flat list
 * model. Each refill runs inside a model reset, so attached views discard their old indexes.
 */
#include "TaxonomyCardsModel.h"

void TaxonomyCardsModel::setItems(const QList<TaxonomyItem> &items, const QHash<QString, int> &counts,
                                  const QString &query)
{
    beginResetModel();
    m_items.clear();
    m_counts.clear();
    for (const TaxonomyItem &item : items) {
        // The query must already be in lower case, since only the name is lowered here and
        // contains() is case-sensitive.
        if (!query.isEmpty() && !item.name.toLower().contains(query) && !item.normalized.contains(query))
            continue;
        m_items.append(item);
        // A key missing from the counts gives 0; appending to both lists together keeps their rows
        // aligned.
        m_counts.append(counts.value(item.normalized));
    }
    endResetModel();
}

int TaxonomyCardsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant TaxonomyCardsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_items.size())
        return {};
    const TaxonomyItem &item = m_items[index.row()];
    switch (role) {
    case Qt::DisplayRole:
        return item.name;
    case CountRole:
        return m_counts[index.row()];
    case DescriptionRole:
        return item.description.value_or(QString()).trimmed();
    case ValuesRole:
        return item.values.value_or(QStringList());
    default:
        return {};
    }
}
