#pragma once

#include "TileButtons.h"

#include <QStyledItemDelegate>

// Paints a taxonomy card: a round avatar with the kind's icon, the name in bold with its
// "n prod." badge (grey at 0, else green), the description on one line, the suggested values
// as chips, and the card's buttons.
class TaxonomyCardDelegate final : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void setKindIcon(IconKind icon) { m_icon = icon; }
    void setButtons(TileButtons::Provider buttons) { m_buttons = std::move(buttons); }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    IconKind m_icon = IconKind::Category;
    TileButtons::Provider m_buttons;
};
