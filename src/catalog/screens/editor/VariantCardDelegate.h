#pragma once

#include <QStyledItemDelegate>

// Paints one variant of the variants dialog: a round avatar with a tag, the name in bold over
// its SKU, and at the end the price over a stock badge, green while in stock and red
// otherwise. The row holds the name as its text and the rest in the roles below.
class VariantCardDelegate final : public QStyledItemDelegate
{
    Q_OBJECT

public:
    enum Role { SubtitleRole = Qt::UserRole + 1, PriceRole, StockRole, InStockRole };

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
