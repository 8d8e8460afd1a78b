#pragma once

#include "partners/screens/CardListDelegate.h"
#include "ui/Icons.h"

#include <QList>

// A control of a stop card.
struct StopButton
{
    enum class Look { Icon, Text, Outlined, Filled };

    QString key;
    IconKind icon;
    QString text; // the tooltip of an icon, the label of the others
    Look look = Look::Icon;
    IconTone tone = IconTone::Primary;
    bool enabled = true;
};

// The controls of the stop at index: "call" and "whatsapp" (enabled when the client has a
// phone), "maps" and "note" as icons, then "reopen" ("Cambiar Estado") for a visited stop, or
// "problem" ("Problema") and "deliver" ("Entregado", "Cobrar y Entregar" on cash on delivery).
QList<StopButton> stopButtons(const QModelIndex &index);

// Paints a stop of RouteStopsModel as a card: the position in a circle and the border in the
// state's colour (green delivered, red not delivered), the name (struck through once
// delivered), the state and cash-on-delivery chips, the total and sale number, the location
// with its zone, the note, and the controls; tells which enabled control was clicked.
class RouteStopDelegate final : public CardListDelegate
{
    Q_OBJECT

public:
    using CardListDelegate::CardListDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // Where the control of that key sits in a row drawn in rect; empty when it has none.
    static QRect actionRect(const QRect &rect, const QModelIndex &index, const QString &key,
                            const QFont &font);

protected:
    QList<PlacedCardControl> controls(const QRect &card, const QModelIndex &index,
                                      const QFont &font) const override;
};
