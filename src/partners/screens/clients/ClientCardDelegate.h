#pragma once

#include <QStyledItemDelegate>

#include <functional>

// A client card of the directory: the avatar (red while the client owes) or, in selection
// mode, a check box; the name; the fiscal condition and document; the debt; and the delete
// icon when the user may manage clients and no selection is being made.
class ClientCardDelegate final : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit ClientCardDelegate(std::function<bool()> canManage, QObject *parent = nullptr);

    // Where the delete icon of a card in that rectangle is.
    static QRect deleteRect(const QRect &card);
    bool showsDelete(const QModelIndex &index) const;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    std::function<bool()> m_canManage;
};
