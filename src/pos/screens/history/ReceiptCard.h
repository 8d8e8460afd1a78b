#pragma once

#include "pos/history/SalesHistoryRules.h"

#include <QColor>
#include <QList>
#include <QRect>

class QPainter;
struct Theme;

// The card of one receipt in the sales history, painted by the list: heading, badge, date and
// client, payment, amount, the wide layout's buttons or the compact one's menu button, and,
// expanded, the items. A credit note's card is tinted red with a thicker border.
class ReceiptCard
{
public:
    ReceiptCard(const Sale &sale, bool wide, bool dark, bool expanded,
                QList<HistoryAction> actions);

    // A button's fill and text over the card's background: a tint of the theme's primary with
    // the primary as text, and "Cambio / Devolución" in a red that reads on that tint in light
    // and dark themes alike.
    struct ButtonColours
    {
        QColor fill;
        QColor text;
    };
    static ButtonColours buttonColours(const Theme &theme, const QColor &background,
                                       const QString &key);

    int height(int width) const;
    void paint(QPainter &painter, const QRect &rect) const;
    // The key of the button under the point ("menu" for the menu button), else empty.
    QString actionAt(const QRect &rect, const QPoint &point) const;

private:
    struct Button
    {
        QRect box;
        QString key;
        QString label;
    };
    QList<Button> buttons(const QRect &rect) const;

    const Sale &m_sale;
    bool m_wide;
    bool m_dark;
    bool m_expanded;
    QList<HistoryAction> m_actions;
};
