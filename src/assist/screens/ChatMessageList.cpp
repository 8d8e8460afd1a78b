/*
 * Feeds a conversation's messages to a list view and draws each as a chat bubble. The model keeps
 * its own list, which is either replaced by a reset or extended by inserting rows. The delegate
 * works out a bubble's geometry from the role, the text and the row width in one place, and both
 * measuring and painting go through it, so the height kept for a row fits what is drawn there.
 * Measured heights are cached until the model resets or the view is resized, which suits rows
 * whose content does not change in place.
 */
#include "ChatMessageList.h"

#include "ui/Icons.h"
#include "ui/ThemeStyle.h"

#include <QListView>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <algorithm>

namespace {

constexpr int kAvatar = 28;
constexpr int kGap = 8;
constexpr int kPadding = 12;
constexpr int kRowMargin = 6;
constexpr double kRadius = 14;
constexpr double kTail = 4;

// Measuring and painting must ask for the same sizes (14 for the text, 11 bold for the label, 10
// for the time), or the text would wrap differently from the height kept for it.
QFont sizedFont(int pixels, bool bold = false)
{
    QFont font;
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

struct Look
{
    QColor fill;
    QColor border;
    QColor text;
    QString label;
    // Besides the side, this decides the avatar: only rows on the left get one and the space for
    // it.
    bool right;
    IconKind avatar;
};

Look lookOf(const QString &role)
{
    const Theme &theme = appliedTheme();
    if (role == QLatin1String("humano"))
        return {theme.primary, theme.primary,   theme.onPrimary, QStringLiteral("Operador"),
                true,          IconKind::Person};
    if (role == QLatin1String("bot"))
        return {QColor(0xE3F2FD),
                QColor(0x64B5F6),
                QColor(0x0D2A4A),
                QStringLiteral("Asistente IA"),
                false,
                IconKind::Robot};
    // Any role other than the two above, an empty one included, is shown as the client.
    return {withOpacity(theme.onSurface, 0.08),
            withOpacity(theme.onSurface, 0.08),
            theme.onSurface,
            QStringLiteral("Cliente"),
            false,
            IconKind::Person};
}

// A rounded rectangle whose lower corner on the sender's side is nearly square.
QPainterPath bubblePath(const QRectF &r, bool right)
{
    const double lowerLeft = right ? kRadius : kTail;
    const double lowerRight = right ? kTail : kRadius;
    QPainterPath path;
    path.moveTo(r.left() + kRadius, r.top());
    path.lineTo(r.right() - kRadius, r.top());
    // Each corner is a curve with the rectangle's own corner as its control point, starting and
    // ending one radius away from it.
    path.quadTo(r.topRight(), QPointF(r.right(), r.top() + kRadius));
    path.lineTo(r.right(), r.bottom() - lowerRight);
    path.quadTo(r.bottomRight(), QPointF(r.right() - lowerRight, r.bottom()));
    path.lineTo(r.left() + lowerLeft, r.bottom());
    path.quadTo(r.bottomLeft(), QPointF(r.left(), r.bottom() - lowerLeft));
    path.lineTo(r.left(), r.top() + kRadius);
    path.quadTo(r.topLeft(), QPointF(r.left() + kRadius, r.top()));
    return path;
}

} // namespace

int ChatMessageModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_messages.size());
}

QVariant ChatMessageModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_messages.size() || role != Qt::DisplayRole)
        return {};
    return m_messages[index.row()].content;
}

void ChatMessageModel::setMessages(const QList<ChatMessage> &messages)
{
    beginResetModel();
    m_messages = messages;
    endResetModel();
}

void ChatMessageModel::appendFrom(const QList<ChatMessage> &messages, int first)
{
    // Appending is right only when exactly `first` rows are shown. With 3 rows, first 3 and 5
    // messages, rows 3 and 4 are inserted; with 4 rows the lists no longer line up and everything
    // is replaced, which also clears the delegate's heights.
    if (first != m_messages.size()) {
        setMessages(messages);
        return;
    }
    // An insertion with nothing to add would announce a last row before its first.
    if (messages.size() <= first)
        return;
    beginInsertRows(QModelIndex(), first, int(messages.size()) - 1);
    m_messages.append(messages.mid(first));
    endInsertRows();
}

// Coordinates count from the row's own top left corner; the height includes the margin above and
// below the bubble.
struct ChatBubbleDelegate::Box
{
    QRectF bubble;
    QRectF text;
    QPointF avatar;
    int height;
};

ChatBubbleDelegate::ChatBubbleDelegate(QListView *view) : QStyledItemDelegate(view), m_view(view)
{
    connect(view->model(), &QAbstractItemModel::modelReset, this, [this] { m_heights.clear(); });
    view->installEventFilter(this);
}

bool ChatBubbleDelegate::eventFilter(QObject *watched, QEvent *event)
{
    // Within one size of the view, its layouts measure at the widths with and without the
    // scroll bar; a new size starts afresh.
    if (watched == m_view && event->type() == QEvent::Resize)
        m_heights.clear();
    return QStyledItemDelegate::eventFilter(watched, event);
}

ChatBubbleDelegate::Box ChatBubbleDelegate::layOut(const ChatMessage &message, int width) const
{
    const Look look = lookOf(message.role);
    const int side = look.right ? 0 : kAvatar + kGap;
    // At width 600 a left row has 564 beside the avatar, so its bubble is at most 423 wide and its
    // text wraps at 399; a right row gets up to 450.
    const int maxBubble = std::max(160, int((width - side) * 0.75));
    const QFontMetrics body(sizedFont(14));
    const QFontMetrics header(sizedFont(11, true));
    const QFontMetrics time(sizedFont(10));
    const QRect textRect = body.boundingRect(QRect(0, 0, maxBubble - 2 * kPadding, 100000),
                                             Qt::TextWordWrap, message.content);
    const int headerWidth =
        header.horizontalAdvance(look.label) + kGap
        + time.horizontalAdvance(message.createdAt.toString(QStringLiteral("HH:mm")));
    // A very short text still leaves room for the label and the time, which then set the bubble's
    // width.
    const int inner = std::max(textRect.width(), headerWidth);
    const int bubbleWidth = std::min(maxBubble, inner + 2 * kPadding);
    const int bubbleHeight = 2 * kPadding + header.height() + 4 + textRect.height();
    const double left = look.right ? width - bubbleWidth - kGap : side + kGap;
    Box box;
    box.bubble = QRectF(left, kRowMargin, bubbleWidth, bubbleHeight);
    box.text = QRectF(left + kPadding, kRowMargin + kPadding + header.height() + 4,
                      bubbleWidth - 2 * kPadding, textRect.height());
    box.avatar = QPointF(kGap, kRowMargin);
    box.height = bubbleHeight + 2 * kRowMargin;
    return box;
}

QSize ChatBubbleDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const
{
    const int width = m_view->viewport()->width();
    // One list per width, indexed by row, with -1 for a row not measured yet. Appended rows find
    // the list too short and extend it, while the earlier heights stay.
    std::vector<int> &heights = m_heights[width];
    const size_t row = size_t(index.row());
    if (row >= heights.size())
        heights.resize(row + 1, -1);
    if (heights[row] < 0)
        heights[row] =
            layOut(static_cast<const ChatMessageModel *>(index.model())->message(index.row()),
                   width)
                .height;
    return QSize(width, heights[row]);
}

void ChatBubbleDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    const ChatMessage &message =
        static_cast<const ChatMessageModel *>(index.model())->message(index.row());
    const Look look = lookOf(message.role);
    Box box = layOut(message, option.rect.width());
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The box counts from the row's corner, so the painter is moved there; restore undoes this for
    // the next row.
    painter->translate(option.rect.topLeft());
    if (!look.right) {
        const QRectF circle(box.avatar, QSizeF(kAvatar, kAvatar));
        painter->setPen(Qt::NoPen);
        painter->setBrush(withOpacity(appliedTheme().primary, 0.15));
        painter->drawEllipse(circle);
        paintIcon(*painter, circle.adjusted(5, 5, -5, -5), look.avatar, appliedTheme().primary);
    }
    painter->setPen(QPen(look.border, 1));
    painter->setBrush(look.fill);
    painter->drawPath(bubblePath(box.bubble, look.right));
    painter->setPen(look.text);
    const QFont header = sizedFont(11, true);
    painter->setFont(header);
    const QPointF headerAt(box.bubble.left() + kPadding, box.bubble.top() + kPadding);
    const QFontMetrics headerMetrics(header);
    painter->drawText(QRectF(headerAt, QSizeF(box.text.width(), headerMetrics.height())),
                      Qt::AlignLeft, look.label);
    painter->setFont(sizedFont(10));
    painter->drawText(
        QRectF(headerAt + QPointF(headerMetrics.horizontalAdvance(look.label) + kGap, 1),
               QSizeF(box.text.width(), headerMetrics.height())),
        Qt::AlignLeft, message.createdAt.toString(QStringLiteral("HH:mm")));
    painter->setFont(sizedFont(14));
    painter->drawText(box.text, Qt::TextWordWrap, message.content);
    painter->restore();
}
