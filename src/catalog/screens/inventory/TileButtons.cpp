#include "TileButtons.h"

#include "ui/ThemeStyle.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QStyleOptionViewItem>
#include <QToolTip>

namespace {

constexpr int kSide = 34;
constexpr int kIcon = 20;
constexpr int kGap = 4;
constexpr int kEndPadding = 10;

int widthOf(const TileButton &button, const QFontMetrics &metrics)
{
    return button.text.isEmpty() ? kSide : kIcon + metrics.horizontalAdvance(button.text) + 26;
}

} // namespace

TileButtons::TileButtons(QAbstractItemView *view, Provider provider)
    : QObject(view), m_view(view), m_provider(std::move(provider))
{
    view->viewport()->installEventFilter(this);
    view->viewport()->setMouseTracking(true);
}

QList<QRect> TileButtons::boxes(const QRect &row, const QList<TileButton> &buttons, const QFont &font)
{
    const QFontMetrics metrics(font);
    QList<QRect> result(buttons.size());
    int right = row.right() - kEndPadding;
    for (qsizetype i = buttons.size() - 1; i >= 0; --i) {
        const int width = widthOf(buttons[i], metrics);
        result[i] = QRect(right - width + 1, row.center().y() - kSide / 2, width, kSide);
        right -= width + kGap;
    }
    return result;
}

int TileButtons::leftEdge(const QRect &row, const QList<TileButton> &buttons, const QFont &font)
{
    return buttons.isEmpty() ? row.right() : boxes(row, buttons, font).first().left();
}

void TileButtons::paint(QPainter *painter, const QRect &row, const QList<TileButton> &buttons,
                        const QFont &font)
{
    const QList<QRect> rects = boxes(row, buttons, font);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setFont(font);
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        const TileButton &button = buttons[i];
        const QRect &box = rects[i];
        painter->setOpacity(button.enabled ? 1.0 : 0.38);
        QColor background = button.color;
        background.setAlphaF(0.10);
        painter->setPen(Qt::NoPen);
        painter->setBrush(background);
        painter->drawRoundedRect(box, kSide / 2.0, kSide / 2.0);
        const int iconLeft = button.text.isEmpty() ? box.center().x() - kIcon / 2 + 1 : box.left() + 10;
        paintIcon(*painter, QRectF(iconLeft, box.center().y() - kIcon / 2 + 1, kIcon, kIcon), button.icon,
                  button.color);
        if (!button.text.isEmpty()) {
            painter->setPen(button.color);
            painter->drawText(box.adjusted(kIcon + 14, 0, -8, 0), Qt::AlignVCenter | Qt::AlignLeft, button.text);
        }
    }
    painter->restore();
}

QRect TileButtons::boxOf(const QModelIndex &index, const QString &key) const
{
    const QList<TileButton> buttons = m_provider(index);
    const QList<QRect> rects = boxes(m_view->visualRect(index), buttons, m_view->font());
    for (qsizetype i = 0; i < buttons.size(); ++i)
        if (buttons[i].key == key)
            return rects[i];
    return {};
}

std::optional<TileButton> TileButtons::buttonAt(const QPoint &pos, QModelIndex *index) const
{
    *index = m_view->indexAt(pos);
    if (!index->isValid())
        return std::nullopt;
    const QList<TileButton> buttons = m_provider(*index);
    const QList<QRect> rects = boxes(m_view->visualRect(*index), buttons, m_view->font());
    for (qsizetype i = 0; i < buttons.size(); ++i)
        if (rects[i].contains(pos))
            return buttons[i];
    return std::nullopt;
}

bool TileButtons::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_view->viewport())
        return false;
    QModelIndex index;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        const std::optional<TileButton> button =
            mouse->button() == Qt::LeftButton ? buttonAt(mouse->position().toPoint(), &index) : std::nullopt;
        m_pressedKey = button ? button->key : QString();
        return button.has_value();
    }
    case QEvent::MouseButtonRelease: {
        if (m_pressedKey.isEmpty())
            return false;
        auto *mouse = static_cast<QMouseEvent *>(event);
        const std::optional<TileButton> button = buttonAt(mouse->position().toPoint(), &index);
        const QString pressed = std::exchange(m_pressedKey, QString());
        if (button && button->key == pressed && button->enabled)
            Q_EMIT clicked(index, pressed, mouse->globalPosition().toPoint());
        return true;
    }
    case QEvent::ToolTip: {
        auto *help = static_cast<QHelpEvent *>(event);
        const std::optional<TileButton> button = buttonAt(help->pos(), &index);
        if (!button)
            return false;
        if (!button->tooltip.isEmpty())
            QToolTip::showText(help->globalPos(), button->tooltip, m_view->viewport());
        return true;
    }
    default:
        return false;
    }
}

QRect beginTileCard(QPainter *painter, const QStyleOptionViewItem &option)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRect rect = option.rect.adjusted(4, 2, -4, -2);
    painter->setPen(option.palette.color(QPalette::Mid));
    painter->setBrush(option.palette.color(QPalette::Base));
    painter->drawRoundedRect(rect, 8, 8);
    return rect;
}

void paintAvatar(QPainter *painter, const QRect &circle, IconKind icon)
{
    const QColor primary = toneColor(IconTone::Primary);
    painter->setPen(Qt::NoPen);
    painter->setBrush(withOpacity(primary, 0.14));
    painter->drawEllipse(circle);
    const qreal inset = circle.width() / 4.0;
    paintIcon(*painter, QRectF(circle).adjusted(inset, inset, -inset, -inset), icon, primary);
}

void paintChips(QPainter *painter, const QPoint &origin, int maxRight, const QStringList &texts,
                const QColor &color, const QColor &background, const QFont &font)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setFont(font);
    const QFontMetrics metrics(font);
    int left = origin.x();
    for (const QString &text : texts) {
        const QRect chip(left, origin.y(), metrics.horizontalAdvance(text) + 10, metrics.height() + 2);
        if (chip.right() > maxRight)
            break;
        painter->setPen(Qt::NoPen);
        painter->setBrush(background);
        painter->drawRoundedRect(chip, 4, 4);
        painter->setPen(color);
        painter->drawText(chip, Qt::AlignCenter, text);
        left = chip.right() + 5;
    }
    painter->restore();
}

QFont chipFont(const QFont &font)
{
    QFont small = font;
    if (font.pointSizeF() > 0)
        small.setPointSizeF(font.pointSizeF() * 0.85);
    else
        small.setPixelSize(qMax(9, font.pixelSize() * 85 / 100));
    return small;
}

QColor shadeFor(const QPalette &palette, const QColor &onLight, const QColor &onDark)
{
    return palette.color(QPalette::Base).lightness() < 128 ? onDark : onLight;
}

QColor chipColor(const QPalette &palette)
{
    return shadeFor(palette, QColor(0x54, 0x6E, 0x7A), QColor(0xB0, 0xBE, 0xC5));
}

QColor variantsColor(const QPalette &palette)
{
    return shadeFor(palette, QColor(0x5E, 0x35, 0xB1), QColor(0xB3, 0x9D, 0xDB));
}
