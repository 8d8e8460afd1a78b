#pragma once

#include "AppliedPromotion.h"

#include "app/StateHolder.h"

#include <QList>

class ActivePromotions;
class CartState;

// The engine's results for the current cart, worked out again whenever the cart, its price
// list or the active promotions change; empty while the promotions cannot be read. After
// each evaluation the cart's bonus lines are cut to the gifts still offered, so a gift goes
// with the line that earned it (the engine ignores bonus lines, so one pass settles it).
class AppliedPromotions final : public StateHolderBase
{
    Q_OBJECT

public:
    AppliedPromotions(CartState &cart, ActivePromotions &promotions, QObject *parent = nullptr);

    const QList<AppliedPromotion> &value() const { return m_value; }
    void invalidate() override;

private:
    CartState &m_cart;
    ActivePromotions &m_promotions;
    QList<AppliedPromotion> m_value;
};

// The sum of the applied promotions' amounts: the cart's promotions discount.
class PromotionDiscount final : public StateHolderBase
{
    Q_OBJECT

public:
    explicit PromotionDiscount(AppliedPromotions &applied, QObject *parent = nullptr);

    double value() const { return m_value; }
    void invalidate() override;

private:
    AppliedPromotions &m_applied;
    double m_value = 0;
};
