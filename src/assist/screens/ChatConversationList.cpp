/*
 * Supplies the rows of the conversation list and paints them. The model keeps a filtered copy of
 * the conversations and the id of the open one; as item data it offers only the contact name. The
 * delegate therefore reaches past the item roles, casts the index's model back to
 * ChatConversationModel and reads the full record. Filtering happens when the list is set, so a
 * new search text means calling setConversations again.
 */
#include "ChatConversationList.h"

#include "ChatLook.h"

#include "ui/ThemeStyle.h"

#include <QPainter>

namespace {

constexpr int kTileHeight = 68;
constexpr int kAvatar = 40;
// Compared with the status exactly as it comes in the record, and also used to look up the waiting
// colour.
const QString kWaiting = QStringLiteral("esperando_humano");

// Only the record's side is lowered here. The search text must already be lower case: "Ana" would
// never match, while "ana" finds "Mariana".
bool matches(const ChatConversation &conversation, const QString &search)
{
    return search.isEmpty() || conversation.contactName.toLower().contains(search)
           || conversation.visitorId.toLower().contains(search);
}

} // namespace

int ChatConversationModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_shown.size());
}

QVariant ChatConversationModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_shown.size() || role != Qt::DisplayRole)
        return {};
    return m_shown[index.row()].contactName;
}

void ChatConversationModel::setConversations(const QList<ChatConversation> &conversations,
                                             const QString &search)
{
    // The whole list is replaced by a reset, so indexes and selections held by a view don't
    // survive it. The kept records are copied in their given order.
    beginResetModel();
    m_shown.clear();
    for (const ChatConversation &conversation : conversations) {
        if (matches(conversation, search))
            m_shown.append(conversation);
    }
    endResetModel();
}

void ChatConversationModel::setOpenId(const std::optional<QString> &id)
{
    m_openId = id;
    // Two rows can change, the one that was open and the one that is now, so the full range is
    // repainted instead of searching for both. An empty list has no valid indexes to report and is
    // skipped.
    if (!m_shown.isEmpty())
        Q_EMIT dataChanged(index(0), index(rowCount() - 1));
}

QSize ChatTileDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    // The same height for each row, which the paint offsets and the view's uniform item sizes
    // depend on.
    return QSize(option.rect.width(), kTileHeight);
}

void ChatTileDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    // The cast is unchecked, so this delegate works only on a view whose model is
    // ChatConversationModel itself. A proxy model in between would make this undefined behaviour.
    const auto *model = static_cast<const ChatConversationModel *>(index.model());
    const ChatConversation &conversation = model->conversation(index.row());
    const Theme &theme = appliedTheme();
    const bool waiting = conversation.status == kWaiting;
    const QRect r = option.rect;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The open tile's tint wins over the hover tint; they are never laid over each other. With no
    // open conversation the empty optional equals no id.
    if (model->openId() == conversation.id)
        painter->fillRect(r, withOpacity(theme.primary, 0.12));
    else if (option.state & QStyle::State_MouseOver)
        painter->fillRect(r, withOpacity(theme.onSurface, 0.04));
    painter->setPen(withOpacity(theme.outline, 0.6));
    painter->drawLine(r.left() + 16, r.bottom(), r.right(), r.bottom());

    const QColor tint = waiting ? chatStatusColor(kWaiting) : theme.primary;
    // Centred in the tile: (68 - 40) / 2 leaves 14 pixels above and below. The icon is inset by 10
    // on each side, which gives 20 by 20.
    const QRectF avatar(r.left() + 16, r.top() + (r.height() - kAvatar) / 2.0, kAvatar, kAvatar);
    painter->setPen(Qt::NoPen);
    painter->setBrush(withOpacity(tint, 0.16));
    painter->drawEllipse(avatar);
    paintIcon(*painter, avatar.adjusted(10, 10, -10, -10), chatChannelIcon(conversation.channel),
              tint);

    const int textLeft = int(avatar.right()) + 12;
    QFont time = option.font;
    time.setPixelSize(11);
    const QString timeText = conversation.lastMessageAt.toString(QStringLiteral("HH:mm"));
    // Measured before the name is placed, because the time keeps its full width and the name gets
    // what is left.
    const int timeWidth = QFontMetrics(time).horizontalAdvance(timeText);
    QFont name = option.font;
    name.setPixelSize(14);
    name.setBold(waiting);
    painter->setFont(name);
    painter->setPen(theme.onSurface);
    // With a tile from 0 to 319 and a time 30 wide, the text starts at 68, the name gets 319 - 16
    // - 30 - 8 - 68 = 197 and ends at 265, and the time starts at 273, 8 pixels on.
    const QRect nameRect(textLeft, r.top() + 12, r.right() - 16 - timeWidth - 8 - textLeft, 20);
    painter->drawText(
        nameRect, Qt::AlignLeft | Qt::AlignVCenter,
        QFontMetrics(name).elidedText(conversation.contactName, Qt::ElideRight, nameRect.width()));
    painter->setFont(time);
    painter->setPen(theme.mutedText);
    painter->drawText(QRect(r.right() - 16 - timeWidth, r.top() + 12, timeWidth, 20),
                      Qt::AlignRight | Qt::AlignVCenter, timeText);
    const QColor statusColor = chatStatusColor(conversation.status);
    painter->setPen(Qt::NoPen);
    painter->setBrush(statusColor);
    // The centre at 46 is the middle of the status line, which runs from 36 to 56. The dot is 8
    // wide and the label starts 14 in, leaving a gap of 6.
    painter->drawEllipse(QPointF(textLeft + 4, r.top() + 46), 4, 4);
    QFont status = option.font;
    status.setPixelSize(12);
    painter->setFont(status);
    painter->setPen(statusColor);
    painter->drawText(QRect(textLeft + 14, r.top() + 36, r.right() - textLeft - 30, 20),
                      Qt::AlignLeft | Qt::AlignVCenter, chatStatusLabel(conversation.status));
    painter->restore();
}
