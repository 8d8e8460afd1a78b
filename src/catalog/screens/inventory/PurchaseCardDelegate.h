#pragma once

#include <QStyledItemDelegate>

// Paints one card of "Historial de Ingresos": an orange circle with a receipt, the supplier in
// bold, the two lines of date, receipt, quantity and cost, and the line's amount at the end.
// The row holds the title as its text, the subtitle and the amount in the roles below.
class PurchaseCardDelegate final : public QStyledItemDelegate
{
    Q_OBJECT

public:
    enum Role { TitleRole = Qt::UserRole, SubtitleRole, AmountRole };

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
