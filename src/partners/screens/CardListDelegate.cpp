/*
 * Draws list rows as rounded cards from the data roles of the model and turns clicks and hovers on
 * their painted controls into signals and tooltips. The controls are not widgets, so their boxes
 * are computed again from the row's rectangle, its actions and the font whenever they are needed.
 * Painting, clicking, tooltips and actionRect() agree because they start from the same cardRect()
 * and, unless controls() is overridden, the same placedActions(). No geometry is stored between
 * calls.
 */
#include "CardListDelegate.h"

#include "ui/ThemeStyle.h"
#include "ui/Theme.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

namespace {

constexpr int kMargin = 6;
constexpr int kPadding = 12;
constexpr int kIcon = 32;
constexpr int kAvatar = 40;

// Labels are measured and painted with this same bold font; a different font in one of the two
// places would make the text miss its button's width.
QFont boldFont(QFont font)
{
    font.setBold(true);
    return font;
}

QList<CardAction> actionsOf(const QModelIndex &index)
{
    return index.data(cardrole::Actions).value<QList<CardAction>>();
}

// The controls, from the card's right edge leftwards, in the actions' order.
QList<PlacedCardControl> placedActions(const QRect &card, const QList<CardAction> &actions,
                                       const QFont &font)
{
    const QFontMetrics metrics(boldFont(font));
    QList<PlacedCardControl> placed;
    // With card.right() at 387 the first limit is 375. An icon-only last action then covers 344 to
    // 375, the limit drops by 36 to 339, and the action before it covers 308 to 339, which leaves
    // a gap of 4 pixels.
    int right = card.right() - kPadding;
    const int top = card.center().y() - kIcon / 2;
    // The walk runs from the last action to the first, since the last one sits at the right edge.
    // Prepending restores the actions' order, and paint() relies on it when it pairs placed[i]
    // with actions[i].
    for (qsizetype i = actions.size() - 1; i >= 0; --i) {
        const CardAction &action = actions[i];
        const int width =
            action.label.isEmpty() ? kIcon : kIcon + metrics.horizontalAdvance(action.label) + 16;
        placed.prepend({action.key, QRect(right - width + 1, top, width, kIcon), action.hint});
        right -= width + 4;
    }
    return placed;
}

} // namespace

QRect CardListDelegate::actionRect(const QRect &rect, const QModelIndex &index, const QString &key,
                                   const QFont &font)
{
    // Takes the whole row's rectangle, as visualRect() gives it, and insets it here. It reads the
    // Actions role directly, so an override of controls() has no effect on it.
    return boxOf(placedActions(cardRect(rect), actionsOf(index), font), key);
}

QRect CardListDelegate::cardRect(const QRect &rect)
{
    // Half the margin goes above and half below, so neighbouring cards stand 6 pixels apart. A row
    // of 400 by 100 at the origin gives a card at (6, 3) of 388 by 94.
    return rect.adjusted(kMargin, kMargin / 2, -kMargin, -kMargin / 2);
}

QRect CardListDelegate::boxOf(const QList<PlacedCardControl> &controls, const QString &key)
{
    for (const PlacedCardControl &control : controls) {
        if (control.key == key)
            return control.box;
    }
    return {};
}

QList<PlacedCardControl> CardListDelegate::controls(const QRect &card, const QModelIndex &index,
                                                    const QFont &font) const
{
    return placedActions(card, actionsOf(index), font);
}

void CardListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    const Theme &theme = appliedTheme();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRect card = cardRect(option.rect);
    QPainterPath path;
    // The half-pixel inset centres the 1-pixel outline on whole pixels, which keeps it crisp under
    // antialiasing.
    path.addRoundedRect(QRectF(card).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    painter->fillPath(path, (option.state & QStyle::State_Selected)
                                ? withOpacity(theme.primary, 0.12)
                                : theme.card);
    painter->setPen(QPen(theme.outline, 1));
    painter->drawPath(path);

    int left = card.left() + kPadding;
    const QVariant checked = index.data(cardrole::Checked);
    const QVariant leading = index.data(cardrole::Leading);
    // An absent role gives an invalid variant, so a stored false still draws an empty check box.
    // When both roles are present the check box wins over the avatar.
    if (checked.isValid()) {
        QStyleOptionButton box;
        box.rect = QRect(left, card.center().y() - 10, 20, 20);
        box.state = QStyle::State_Enabled
                    | (checked.toBool() ? QStyle::State_On : QStyle::State_Off);
        option.widget->style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter,
                                              option.widget);
        left += 32;
    } else if (leading.isValid()) {
        const QRect avatar(left, card.center().y() - kAvatar / 2, kAvatar, kAvatar);
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(0xFB, 0x8C, 0x00));
        painter->drawEllipse(avatar);
        paintIcon(*painter, QRectF(avatar).adjusted(9, 9, -9, -9), IconKind(leading.toInt()),
                  Qt::white);
        left += kAvatar + 12;
    }

    const QList<CardAction> actions = actionsOf(index);
    const QList<PlacedCardControl> placed = placedActions(card, actions, option.font);
    // The first placed control is the leftmost one, so the texts end 12 pixels before it.
    int right = placed.isEmpty() ? card.right() - kPadding : placed.first().box.left() - 12;
    const QString trailing = index.data(cardrole::Trailing).toString();
    const QFont bold = boldFont(option.font);
    if (!trailing.isEmpty()) {
        const int width = QFontMetrics(bold).horizontalAdvance(trailing);
        painter->setFont(bold);
        painter->setPen(theme.onSurface);
        painter->drawText(QRect(right - width, card.top(), width, card.height()),
                          Qt::AlignRight | Qt::AlignVCenter, trailing);
        // The trailing text keeps its full width; the title and the lines are elided into what
        // remains.
        right -= width + 12;
    }

    const QFontMetrics metrics(option.font);
    int y = card.top() + kPadding;
    // On a very narrow card the controls and the trailing text can pass the left edge; the floor
    // of 0 keeps the width from going negative.
    const int textWidth = std::max(0, right - left);
    painter->setFont(bold);
    painter->setPen(theme.onSurface);
    const QString title = index.data(cardrole::Title).toString();
    painter->drawText(QRect(left, y, textWidth, metrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetrics(bold).elidedText(title, Qt::ElideRight, textWidth));
    // The title advances by the normal font's height although it is bold, the same step that
    // sizeHint() counts for it.
    y += metrics.height() + 2;
    painter->setFont(option.font);
    painter->setPen(theme.mutedText);
    for (const QString &line : index.data(cardrole::Lines).toStringList()) {
        painter->drawText(QRect(left, y, textWidth, metrics.height()),
                          Qt::AlignLeft | Qt::AlignVCenter,
                          metrics.elidedText(line, Qt::ElideRight, textWidth));
        y += metrics.height() + 2;
    }

    for (qsizetype i = 0; i < actions.size(); ++i) {
        const CardAction &action = actions[i];
        const QRect r = placed[i].box;
        const QColor color = toneColor(action.tone);
        if (action.label.isEmpty()) {
            paintIcon(*painter, QRectF(r).adjusted(6, 6, -6, -6), action.icon, color);
            continue;
        }
        QPainterPath button;
        button.addRoundedRect(QRectF(r), 8, 8);
        painter->fillPath(button, theme.primary);
        paintIcon(*painter, QRectF(r.left() + 6, r.top() + 7, 18, 18), action.icon,
                  theme.onPrimary);
        painter->setFont(bold);
        painter->setPen(theme.onPrimary);
        // The text starts 28 pixels in, past the icon at 6 to 24. The 48 pixels that
        // placedActions() adds to a label's width cover this offset and the right padding.
        painter->drawText(r.adjusted(28, 0, -6, 0), Qt::AlignVCenter | Qt::AlignLeft, action.label);
    }
    painter->restore();
}

QSize CardListDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const int lines = 1 + int(index.data(cardrole::Lines).toStringList().size());
    // The last kMargin stands for the 3 pixels that cardRect() takes above and below. With a font
    // height of 16 and two lines this gives 24 + 3 * 18 + 6 = 84; with no lines it gives 48, and
    // the avatar's minimum of 58 applies.
    const int height = kPadding * 2 + lines * (QFontMetrics(option.font).height() + 2) + kMargin;
    return QSize(200, std::max(height, kAvatar + kPadding + kMargin));
}

bool CardListDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                   const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
        // Going through the virtual controls() lets a derived delegate's own placement decide what
        // is hit.
        const QList<PlacedCardControl> placed = controls(cardRect(option.rect), index, option.font);
        for (const PlacedCardControl &control : placed) {
            if (control.box.contains(at)) {
                if (control.enabled)
                    Q_EMIT actionTriggered(index, control.key);
                // A disabled control swallows the release as well, so a click on it does not reach
                // the base class.
                return true;
            }
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

bool CardListDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view,
                                 const QStyleOptionViewItem &option, const QModelIndex &index)
{
    const QList<PlacedCardControl> placed = controls(cardRect(option.rect), index, option.font);
    for (const PlacedCardControl &control : placed) {
        // A control without a hint falls through to the base class, which shows the model's own
        // tooltip if it has one.
        if (control.box.contains(event->pos()) && !control.hint.isEmpty()) {
            QToolTip::showText(event->globalPos(), control.hint, view);
            return true;
        }
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}
