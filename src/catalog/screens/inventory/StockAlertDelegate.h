#pragma once

#include <QStyledItemDelegate>

// Paints one row of "Alertas de Reposición": a red downward arrow, the name in bold with its
// variants chip, the code and supplier line, the low variants as red chips, and at the end the
// stock in bold red over the minimum. The row holds the name as its text and the rest in the
// roles below.
class StockAlertDelegate final : public QStyledItemDelegate
{
    Q_OBJECT

public:
    enum Role { VariantBadgeRole = Qt::UserRole + 1, SubtitleRole, LowVariantsRole, StockRole, MinimumRole };

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
