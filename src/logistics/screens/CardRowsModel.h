#pragma once

#include "partners/screens/CardListDelegate.h"

#include <QAbstractListModel>
#include <QList>
#include <QStringList>

#include <optional>

// One card of a plain list: bold title, lines under it, bold trailing text and an optional
// round icon.
struct CardRow
{
    QString title;
    QStringList lines;
    QString trailing;
    std::optional<IconKind> leading;
};

// Rows painted by CardListDelegate; the owner replaces them all at once.
class CardRowsModel final : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    void setRows(QList<CardRow> rows);
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QList<CardRow> m_rows;
};
