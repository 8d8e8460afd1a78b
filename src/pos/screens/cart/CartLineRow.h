#pragma once

#include "pos/cart/CartLine.h"

#include <QFrame>

#include <optional>

class ElidedLabel;
class IconView;
class QLabel;
class QToolButton;

// One cart line: a badge for a gift or a variant, the name, the quantity and price (or the
// promotion of a gift), the amount, and the quantity, price and remove buttons. The price
// button shows only with "pos.discount"; a gift has only the remove button.
class CartLineRow final : public QFrame
{
    Q_OBJECT

public:
    explicit CartLineRow(QWidget *parent = nullptr);

    void setLine(const CartLine &line, bool canEditPrice);

Q_SIGNALS:
    void editQuantityRequested();
    void editPriceRequested();
    void removeRequested();

private:
    QFrame *m_badge;
    IconView *m_badgeIcon;
    QLabel *m_title;
    QLabel *m_free;
    ElidedLabel *m_detail;
    QLabel *m_amount;
    QToolButton *m_editQuantity;
    QToolButton *m_editPrice;
    QToolButton *m_remove;
    std::optional<bool> m_isBonus; // what the colours were set for
};

// The second line of a row: "0.250 Kg x $2000.0" (with " • SKU: " for a variant), or for a
// gift "1 u • Bonificación (" the promotion ")".
QString cartLineDetail(const CartLine &line);
