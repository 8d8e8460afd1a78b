/*
 * Presents sales with a reminder as a list of painted cards, each with a dismiss button. The model
 * holds the sales, the delegate measures and paints them and turns a click on the painted button
 * into a signal with the row, and the view grows to the height of all its cards. Painting,
 * measuring and hit testing share the same constants and must change together.
 */
#include "ReminderList.h"

#include "app/TextFormat.h"
#include "data/Clock.h"
#include "ui/Icons.h"
#include "ui/ThemeStyle.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kCardGap = 8; // below each card
constexpr int kPadding = 14;
constexpr int kIconSize = 26;
constexpr int kButtonSize = 34;

// A sale without a client reads "Consumidor Final"; without a provider the text ends after the
// dash.
QString titleOf(const Sale &sale)
{
    return sale.clientName.value_or(QStringLiteral("Consumidor Final")) + QStringLiteral(" - ")
           + sale.shippingProvider.value_or(QString());
}

QString notesOf(const Sale &sale)
{
    return sale.deliveryReminderNotes.value_or(QString());
}

} // namespace

void ReminderModel::setReminders(QList<Sale> sales)
{
    // The whole list is exchanged inside a reset, so attached views discard their old indexes
    // before asking for rows again.
    beginResetModel();
    m_sales = std::move(sales);
    endResetModel();
}

int ReminderModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: only the invalid root index has rows.
    return parent.isValid() ? 0 : int(m_sales.size());
}

QVariant ReminderModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_sales.size() || role != Qt::DisplayRole)
        return {};
    return titleOf(m_sales.at(index.row()));
}

// Both paint and editorEvent use this, which keeps the visible button and the clickable area
// identical. For a 300 by 98 item at the origin the card is 90 high, and the button starts at x =
// 299 - 14 - 34 + 1 = 252 and y = 44 - 17 = 27, leaving 14 pixels on its right.
QRect ReminderDelegate::dismissRect(const QRect &rect)
{
    const QRect card = rect.adjusted(0, 0, 0, -kCardGap);
    return QRect(card.right() - kPadding - kButtonSize + 1, card.center().y() - kButtonSize / 2,
                 kButtonSize, kButtonSize);
}

// A sale without a reminder date is not overdue, nor is one due at exactly this moment.
bool ReminderDelegate::isOverdue(const Sale &sale)
{
    return sale.deliveryReminderDate && *sale.deliveryReminderDate < Clock::instance().now();
}

// The sale must have a reminder date.
QString ReminderDelegate::scheduleText(const Sale &sale)
{
    return QStringLiteral("Programado: ") + dateTimeText(*sale.deliveryReminderDate);
}

void ReminderDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    // The cast requires the view to sit directly on a ReminderModel; a proxy model in between
    // would break it. The sale is taken from the model because data() offers only the title.
    const auto *model = static_cast<const ReminderModel *>(index.model());
    const Sale &sale = model->reminder(index.row());
    const Theme &theme = appliedTheme();
    const bool overdue = isOverdue(sale);
    const QColor accent = overdue ? theme.error : theme.primary;
    const QRect card = option.rect.adjusted(0, 0, 0, -kCardGap);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // Half a pixel inwards puts the one-pixel border on pixel centres, so its straight edges stay
    // crisp and inside the card.
    shape.addRoundedRect(QRectF(card).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    painter->fillPath(shape,
                      overdue ? withOpacity(theme.error, theme.dark ? 0.25 : 0.1) : theme.card);
    painter->setPen(QPen(withOpacity(overdue ? theme.error : theme.outline, 0.5), 1));
    painter->drawPath(shape);

    const QRect icon(card.left() + kPadding, card.center().y() - kIconSize / 2, kIconSize,
                     kIconSize);
    paintIcon(*painter, icon, IconKind::Info, accent);
    const QRect button = dismissRect(option.rect);
    paintIcon(*painter, button.adjusted(4, 4, -4, -4), IconKind::TaskDone, theme.success);

    // Starts without a size; the next line stretches it to the button, so long texts are cut off
    // before reaching it.
    QRect text(icon.right() + kPadding, card.top() + kPadding, 0, 0);
    text.setRight(button.left() - kPadding);
    QFont font = option.font;
    font.setBold(true);
    painter->setFont(font);
    painter->setPen(theme.onSurface);
    const int line = painter->fontMetrics().height();
    painter->drawText(
        QRect(text.left(), text.top(), text.width(), line), Qt::AlignLeft | Qt::AlignVCenter,
        painter->fontMetrics().elidedText(titleOf(sale), Qt::ElideRight, text.width()));
    int y = text.top() + line + 2;
    font.setBold(false);
    painter->setFont(font);
    // Without notes the schedule moves up a line; sizeHint applies the same test so the card
    // shrinks to match.
    if (!notesOf(sale).isEmpty()) {
        painter->drawText(
            QRect(text.left(), y, text.width(), line), Qt::AlignLeft | Qt::AlignVCenter,
            painter->fontMetrics().elidedText(notesOf(sale), Qt::ElideRight, text.width()));
        y += line + 2;
    }
    font.setPixelSize(12);
    painter->setFont(font);
    painter->setPen(overdue ? theme.error : theme.mutedText);
    painter->drawText(QRect(text.left(), y, text.width(), painter->fontMetrics().height()),
                      Qt::AlignLeft | Qt::AlignVCenter, scheduleText(sale));
    painter->restore();
}

QSize ReminderDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto *model = static_cast<const ReminderModel *>(index.model());
    const QFontMetrics metrics(option.font);
    // Title and schedule plus two gaps of 2. With a line height of 17 this is 28 + 34 + 4 = 66, or
    // 85 with notes.
    int height = 2 * kPadding + 2 * metrics.height() + 4;
    if (!notesOf(model->reminder(index.row())).isEmpty())
        height += metrics.height() + 2;
    // The card is at least 34 + 28 = 62 high so the button keeps its padding. The gap is added
    // last, since paint takes it off again: 66 becomes 74.
    return QSize(option.rect.width(), std::max(height, kButtonSize + 2 * kPadding) + kCardGap);
}

bool ReminderDelegate::editorEvent(QEvent *event, QAbstractItemModel *,
                                   const QStyleOptionViewItem &option, const QModelIndex &index)
{
    // Acts on the release of the left button within the button's area; other events return false
    // and are left to the view.
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton
        || !dismissRect(option.rect).contains(mouse->position().toPoint()))
        return false;
    // The delegate changes nothing itself; whoever is connected decides what happens to the row.
    Q_EMIT dismissRequested(index.row());
    return true;
}

// Scroll bars are off and the vertical policy is fixed, so the height comes from sizeHint alone
// and the surrounding page does the scrolling.
ReminderListView::ReminderListView(QWidget *parent) : QListView(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::NoSelection);
    setMouseTracking(true);
    setUniformItemSizes(false);
    viewport()->setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("QListView { background: transparent; border: none; }"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// Adds up the rows one by one because cards with notes are taller. Without a model or rows the
// height is 0; after the rows change, updateGeometry must be called for the layout to notice.
QSize ReminderListView::sizeHint() const
{
    int height = 0;
    if (model()) {
        for (int row = 0; row < model()->rowCount(); ++row)
            height += sizeHintForRow(row);
    }
    return QSize(QListView::sizeHint().width(), height);
}
