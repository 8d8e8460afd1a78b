#pragma once

#include "assist/ChatRecords.h"

#include <QAbstractListModel>
#include <QHash>
#include <QStyledItemDelegate>

#include <vector>

class QListView;

// The open conversation's messages as list rows (the display text is the content).
class ChatMessageModel final : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    const ChatMessage &message(int row) const { return m_messages.at(row); }

    void setMessages(const QList<ChatMessage> &messages);
    // Adds the messages from `first` on; those before it are the rows already shown.
    void appendFrom(const QList<ChatMessage> &messages, int first);

private:
    QList<ChatMessage> m_messages;
};

// A message as a bubble: the operator's on the right in the primary colour, the bot's and
// the client's on the left after an avatar, each with its label and "HH:mm" above the text.
// Heights are kept per row and width, so appending lays out only the new rows.
class ChatBubbleDelegate final : public QStyledItemDelegate
{
public:
    // For the view's model, set before.
    explicit ChatBubbleDelegate(QListView *view);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Box;
    Box layOut(const ChatMessage &message, int width) const;

    QListView *m_view;
    // By the viewport's width, for the view's current size.
    mutable QHash<int, std::vector<int>> m_heights;
};
