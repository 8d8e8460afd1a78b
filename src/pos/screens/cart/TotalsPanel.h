#pragma once

#include "pos/cart/CartLine.h"
#include "pos/promotions/AppliedPromotion.h"

#include <QFrame>

class QLabel;
class QPushButton;
class QVBoxLayout;

// The foot of the cart: the applied promotions (with "Agregar Gratis" or "Bonificado" for a
// gift), the subtotal and discount rows while there is a discount, the total, and the three
// actions "Cancelar", "Presupuesto" and "COBRAR".
class TotalsPanel final : public QFrame
{
    Q_OBJECT

public:
    explicit TotalsPanel(QWidget *parent = nullptr);

    void showCart(const QList<CartLine> &lines, const QList<AppliedPromotion> &applied,
                  double discount);
    QPushButton *cancelButton() const { return m_cancel; }
    QPushButton *quoteButton() const { return m_quote; }
    QPushButton *checkoutButton() const { return m_checkout; }

Q_SIGNALS:
    void giveBonusRequested(const AppliedPromotion &applied);

private:
    QWidget *promotionRow(const AppliedPromotion &applied, int index, const QList<CartLine> &lines);

    QFrame *m_promotions;
    QLabel *m_promotionsTitle;
    QLabel *m_promotionsDiscount;
    QVBoxLayout *m_promotionRows;
    QWidget *m_subtotalRow;
    QLabel *m_subtotal;
    QWidget *m_discountRow;
    QLabel *m_discount;
    QLabel *m_total;
    QPushButton *m_cancel;
    QPushButton *m_quote;
    QPushButton *m_checkout;
};
