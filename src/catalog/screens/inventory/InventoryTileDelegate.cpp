/*
 * Paints one product row as a card, from the picture or check box on the left to the row's buttons
 * on the right, with the texts in between. The buttons are laid out before the texts because their
 * left edge limits how wide the texts may be. Row data comes from the model's roles, and the
 * picture from the thumbnails object, whose state is asked at each paint. Setting the selection
 * mode or the button provider just stores the value, so the view has to be repainted for it to
 * show.
 */
#include "InventoryTileDelegate.h"

#include "catalog/inventory/InventoryProductsModel.h"
#include "catalog/inventory/ProductThumbnails.h"

#include "ui/Icons.h"
#include "ui/ThemeStyle.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kHeight = 80;
constexpr int kPadding = 12;

} // namespace

// The thumbnails are kept by reference, so they must outlive the delegate.
InventoryTileDelegate::InventoryTileDelegate(ProductThumbnails &thumbnails, QObject *parent)
    : QStyledItemDelegate(parent), m_thumbnails(thumbnails) {}

// Each row has the same height whatever it holds, which is why the texts in paint() can sit at
// fixed offsets from the card's top.
QSize InventoryTileDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return {option.rect.width(), kHeight};
}

void InventoryTileDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                  const QModelIndex &index) const
{
    // The restore() at the end of this method has no save() of its own here; it relies on
    // beginTileCard() having saved the painter. A return added in between would have to restore it
    // as well.
    const QRect rect = beginTileCard(painter, option);
    const QPalette &palette = option.palette;

    const int side = ProductThumbnails::kSide;
    const QRect leading(rect.left() + kPadding, rect.top() + (rect.height() - side) / 2, side, side);
    if (m_selecting) {
        QStyleOptionButton box;
        // The 18-pixel box is centred in the square that the picture takes otherwise, so the texts
        // keep their place when selection mode starts or ends.
        box.rect = QRect(leading.center() - QPoint(9, 9), QSize(18, 18));
        box.state = QStyle::State_Enabled
                    | (index.data(InventoryProductsModel::SelectedRole).toBool() ? QStyle::State_On
                                                                                   : QStyle::State_Off);
        QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter);
    } else {
        const QString image = index.data(InventoryProductsModel::ImageRole).toString();
        if (image.isEmpty()) {
            themedIcon(IconKind::Inventory, IconTone::Muted).paint(painter, leading);
        } else {
            switch (m_thumbnails.state(image)) {
            case ProductThumbnails::State::Ready: {
                QPainterPath clip;
                clip.addRoundedRect(leading, 6, 6);
                painter->setClipPath(clip);
                const QPixmap pixmap = m_thumbnails.pixmap(image);
                // Draws the middle square of the pixmap without scaling. One that is 20 pixels
                // wider than the side loses 10 at the left and 10 at the right.
                painter->drawPixmap(leading, pixmap, QRect(QPoint((pixmap.width() - side) / 2,
                                                                  (pixmap.height() - side) / 2),
                                                           QSize(side, side)));
                // Without this the texts and buttons painted next would be clipped to the
                // picture's rounded square.
                painter->setClipping(false);
                break;
            }
            // For a broken or pending picture the icon is drawn 8 pixels in from each side,
            // smaller than a real picture.
            case ProductThumbnails::State::Broken:
                themedIcon(IconKind::BrokenImage, IconTone::Muted).paint(painter, leading.adjusted(8, 8, -8, -8));
                break;
            case ProductThumbnails::State::Pending:
                themedIcon(IconKind::Image, IconTone::Muted).paint(painter, leading.adjusted(8, 8, -8, -8));
                break;
            }
        }
    }

    // The provider may be unset, and then the row has no buttons.
    const QList<TileButton> buttons = m_buttons ? m_buttons(index) : QList<TileButton>();
    TileButtons::paint(painter, option.rect, buttons, option.font);
    const int left = leading.right() + kPadding;
    // leftEdge() gets the same rectangle, buttons and font as the painting above, so the texts end
    // one padding before the first button that was drawn.
    const int width = TileButtons::leftEdge(option.rect, buttons, option.font) - kPadding - left;
    QFont bold = option.font;
    bold.setBold(true);
    painter->setFont(bold);
    painter->setPen(palette.color(QPalette::Text));
    const QFontMetrics boldMetrics(bold);
    const qlonglong variants = index.data(InventoryProductsModel::VariantBadgeRole).toLongLong();
    const QString badge = variants > 0 ? QStringLiteral("%1 var").arg(variants) : QString();
    // The 16 pixels are the gap of 8 before the badge plus 4 on each side of its text. For a text
    // 30 wide, 46 are kept free of the name, and the badge itself is 46 - 8 = 38 wide.
    const int badgeWidth = badge.isEmpty() ? 0 : boldMetrics.horizontalAdvance(badge) + 16;
    const QString name = boldMetrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight,
                                                width - badgeWidth);
    painter->drawText(QPoint(left, rect.top() + 22), name);
    if (!badge.isEmpty()) {
        // The badge follows the name as drawn, so the shortened name is measured, not the full
        // one.
        const QRect badgeRect(left + boldMetrics.horizontalAdvance(name) + 8, rect.top() + 8,
                              badgeWidth - 8, 18);
        painter->setPen(Qt::NoPen);
        painter->setBrush(withOpacity(variantsColor(palette), 0.16));
        painter->drawRoundedRect(badgeRect, 4, 4);
        painter->setPen(variantsColor(palette));
        painter->drawText(badgeRect, Qt::AlignCenter, badge);
    }
    painter->setFont(option.font);
    painter->setPen(palette.color(QPalette::PlaceholderText));
    const QFontMetrics metrics(option.font);
    painter->drawText(QPoint(left, rect.top() + 44),
                      metrics.elidedText(index.data(InventoryProductsModel::SubtitleRole).toString(),
                                         Qt::ElideRight, width));
    // Each tag is shown with a leading #, so "oferta" reads "#oferta". The chips get left + width
    // as their limit, the same right edge as the texts above.
    QStringList tags;
    for (const QString &tag : index.data(InventoryProductsModel::TagsRole).toStringList())
        tags << QStringLiteral("#") + tag;
    const QColor chip = chipColor(palette);
    paintChips(painter, QPoint(left, rect.top() + 53), left + width, tags, chip, withOpacity(chip, 0.12),
               chipFont(option.font));
    painter->restore();
}
