#pragma once

#include "assist/ChatRecords.h"

#include <QAbstractListModel>
#include <QStyledItemDelegate>

#include <optional>

// The conversations that the search keeps, as list rows (the display text is the contact).
class ChatConversationModel final : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    const ChatConversation &conversation(int row) const { return m_shown.at(row); }

    // The list and the search text (trimmed, lower case): a conversation stays when its
    // contact's name or else its visitor id contains the text; an empty text keeps all.
    void setConversations(const QList<ChatConversation> &conversations, const QString &search);
    void setOpenId(const std::optional<QString> &id);
    const std::optional<QString> &openId() const { return m_openId; }

private:
    QList<ChatConversation> m_shown;
    std::optional<QString> m_openId;
};

// A conversation as a tile: the channel's avatar (orange while waiting), the contact on one
// line (bold while waiting), the time, and the status with its coloured dot.
class ChatTileDelegate final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
