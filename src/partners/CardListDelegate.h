#pragma once

#include "ui/Icons.h"

#include <QList>
#include <QMetaType>
#include <QStyledItemDelegate>

// A control of a card: an icon button (with its tooltip) or, with a label, a labelled button.
struct CardAction
{
    QString key = {};
    IconKind icon = IconKind::Info;
    QString hint = {};
    QString label = {}; // empty: an icon button
    IconTone tone = IconTone::Primary;
};
Q_DECLARE_METATYPE(QList<CardAction>)

// The roles a model gives the card delegate.
namespace cardrole {
enum : int {
    Title = Qt::UserRole + 100, // bold first line
    Lines,                      // QStringList under it
    Trailing,                   // bold text at the end, before the actions
    Actions,                    // QList<CardAction>
    Leading,                    // int IconKind of the round avatar; absent: none
    Checked,                    // bool: a check box in place of the avatar
};
}

// Paints each row as a rounded card: an avatar or a check box, a bold title, lines of text,
// a bold trailing text and the row's controls, and tells which control was clicked.
class CardListDelegate final : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

    // Where the control of that key sits in a row drawn in rect; empty when it has none.
    static QRect actionRect(const QRect &rect, const QModelIndex &index, const QString &key,
                            const QFont &font);

Q_SIGNALS:
    void actionTriggered(const QModelIndex &index, const QString &key);
};
