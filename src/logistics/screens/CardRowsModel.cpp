#include "CardRowsModel.h"

void CardRowsModel::setRows(QList<CardRow> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int CardRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant CardRowsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const CardRow &row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case cardrole::Title:
        return row.title;
    case cardrole::Lines:
        return row.lines;
    case cardrole::Trailing:
        return row.trailing;
    case cardrole::Leading:
        return row.leading ? QVariant(int(*row.leading)) : QVariant();
    default:
        return {};
    }
}
