#include "TaxonomyCardDelegate.h"

#include "catalog/inventory/TaxonomyCardsModel.h"

#include "ui/ThemeStyle.h"

#include <QPainter>

namespace {

constexpr int kHeight = 80;
constexpr int kPadding = 12;
constexpr int kAvatar = 40;

} // namespace

QSize TaxonomyCardDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return {0, kHeight};
}

void TaxonomyCardDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    const QRect rect = beginTileCard(painter, option);
    const QPalette &palette = option.palette;

    const QRect avatar(rect.left() + kPadding, rect.center().y() - kAvatar / 2, kAvatar, kAvatar);
    paintAvatar(painter, avatar, m_icon);

    const QList<TileButton> buttons = m_buttons ? m_buttons(index) : QList<TileButton>();
    TileButtons::paint(painter, option.rect, buttons, option.font);
    const int left = avatar.right() + kPadding;
    const int right = TileButtons::leftEdge(option.rect, buttons, option.font) - kPadding;

    const int count = index.data(TaxonomyCardsModel::CountRole).toInt();
    const QString badge = QStringLiteral("%1 prod.").arg(count);
    QFont bold = option.font;
    bold.setBold(true);
    const QFontMetrics boldMetrics(bold);
    const QFont small = chipFont(option.font);
    const QFontMetrics smallMetrics(small);
    const int badgeWidth = smallMetrics.horizontalAdvance(badge) + 12;
    const QString name = boldMetrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight,
                                                right - left - badgeWidth - 8);
    const QString description = index.data(TaxonomyCardsModel::DescriptionRole).toString();
    const QStringList values = index.data(TaxonomyCardsModel::ValuesRole).toStringList();
    // The lines below the name: the description, then the values.
    const int lines = (description.isEmpty() ? 0 : 1) + (values.isEmpty() ? 0 : 1);
    int baseline = rect.center().y() - (lines * 20) / 2 + boldMetrics.ascent() / 2;
    painter->setFont(bold);
    painter->setPen(palette.color(QPalette::Text));
    painter->drawText(QPoint(left, baseline), name);
    const QColor badgeColor = count > 0 ? toneColor(IconTone::Success) : chipColor(palette);
    paintChips(painter, QPoint(left + boldMetrics.horizontalAdvance(name) + 8, baseline - boldMetrics.ascent()),
               right, {badge}, badgeColor, withOpacity(badgeColor, 0.14), small);
    if (!description.isEmpty()) {
        baseline += 20;
        painter->setFont(option.font);
        painter->setPen(palette.color(QPalette::PlaceholderText));
        painter->drawText(QPoint(left, baseline),
                          QFontMetrics(option.font).elidedText(description, Qt::ElideRight, right - left));
    }
    if (!values.isEmpty()) {
        baseline += 20;
        const QColor chip = chipColor(palette);
        paintChips(painter, QPoint(left, baseline - smallMetrics.ascent()), right, values, chip,
                   withOpacity(chip, 0.12), small);
    }
    painter->restore();
}
