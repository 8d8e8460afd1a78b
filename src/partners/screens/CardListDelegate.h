#pragma once

#include "ui/Icons.h"

#include <QList>
#include <QMetaType>
#include <QRect>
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

// A control where a card shows it: a click on its box triggers its key when it is enabled, and
// the pointer over it shows its hint, if any.
struct PlacedCardControl
{
    QString key;
    QRect box;
    QString hint = {};
    bool enabled = true;
};

// Paints each row as a rounded card: an avatar or a check box, a bold title, lines of text,
// a bold trailing text and the row's controls, and tells which control was clicked. A list
// whose cards show something else derives from it, paints its own cards and places their
// controls.
class CardListDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) final;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) final;

    // Where the control of that key sits in a row drawn in rect; empty when it has none.
    static QRect actionRect(const QRect &rect, const QModelIndex &index, const QString &key,
                            const QFont &font);

Q_SIGNALS:
    void actionTriggered(const QModelIndex &index, const QString &key);

protected:
    // The card within a row drawn in rect.
    static QRect cardRect(const QRect &rect);
    // The box of the control of that key; empty when none has it.
    static QRect boxOf(const QList<PlacedCardControl> &controls, const QString &key);
    // The controls of the row at index on its card.
    virtual QList<PlacedCardControl> controls(const QRect &card, const QModelIndex &index,
                                              const QFont &font) const;
};
