#pragma once

#include "TileButtons.h"

#include <QStyledItemDelegate>

class ProductThumbnails;

// Paints a product tile: the thumbnail (or the box icon, or a broken image; a check box in
// selection mode), the name with its variants badge, the stock and price line, the tags as
// chips and the row's buttons.
class InventoryTileDelegate final : public QStyledItemDelegate
{
    Q_OBJECT

public:
    InventoryTileDelegate(ProductThumbnails &thumbnails, QObject *parent = nullptr);

    void setSelecting(bool selecting) { m_selecting = selecting; }
    void setButtons(TileButtons::Provider buttons) { m_buttons = std::move(buttons); }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    ProductThumbnails &m_thumbnails;
    bool m_selecting = false;
    TileButtons::Provider m_buttons;
};
