#pragma once

#include "data/Sale.h"

#include <QAbstractListModel>
#include <QList>
#include <QStyledItemDelegate>

// The dispatched sales as the list's cards: the title (Qt::DisplayRole), the two lines under
// it, whether the cash-on-delivery line shows, and the state's colour.
class DispatchListModel final : public QAbstractListModel
{
public:
    enum Role {
        FirstLineRole = Qt::UserRole + 1,
        SecondLineRole,
        CashOnDeliveryRole,
        StateColorRole
    };

    using QAbstractListModel::QAbstractListModel;

    void setSales(QList<Sale> sales);
    const Sale &sale(int row) const { return m_sales.at(row); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QList<Sale> m_sales;
};

// Paints one dispatch card: the post-office badge in the state's colour, the bold title, the
// two lines, "CONTRA REEMBOLSO (COD)" in bold red for a cash-on-delivery sale, and an edit icon.
class DispatchCardDelegate final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
