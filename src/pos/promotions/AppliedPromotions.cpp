/*
 * Keeps the engine's results for the cart, and their summed discount, in step with the cart and
 * the active promotions. A signal from either evaluates again and trims the cart's gifts; the
 * resulting signal makes PromotionDiscount sum again.
 */
#include "AppliedPromotions.h"

#include "ActivePromotions.h"
#include "PromotionEngine.h"
#include "pos/cart/CartState.h"

#include <QHash>

namespace {

QList<Promotion> readablePromotions(ActivePromotions &promotions)
{
    try {
        return promotions.value();
    } catch (const DatabaseError &) {
        // An unreadable database counts as no promotions, so the exception does not escape through
        // the signal that started the evaluation.
        return {};
    }
}

} // namespace

AppliedPromotions::AppliedPromotions(CartState &cart, ActivePromotions &promotions,
                                     QObject *parent)
    : StateHolderBase(parent), m_cart(cart), m_promotions(promotions)
{
    connect(&cart, &StateHolderBase::changed, this, &AppliedPromotions::invalidate);
    connect(&promotions, &StateHolderBase::changed, this, &AppliedPromotions::invalidate);
    invalidate();
}

void AppliedPromotions::invalidate()
{
    QList<AppliedPromotion> applied = evaluatePromotions(readablePromotions(m_promotions),
                                                         m_cart.lines(), m_cart.priceList());
    // Gifts of one product add up: promotions offering 1 and 2 units allow 3.
    QHash<qint64, double> offered;
    for (const AppliedPromotion &result : applied) {
        if (result.bonus)
            offered[result.bonus->productId] += result.bonus->quantity;
    }
    // Stored before the cart is cut, since the cut re-enters this method and a later assignment
    // would overwrite the newer result.
    m_value = std::move(applied);
    // A cut changes the cart, whose signal evaluates again and tells the watchers.
    if (m_cart.limitBonusLines(offered))
        return;
    Q_EMIT changed();
}

PromotionDiscount::PromotionDiscount(AppliedPromotions &applied, QObject *parent)
    : StateHolderBase(parent), m_applied(applied)
{
    connect(&applied, &StateHolderBase::changed, this, &PromotionDiscount::invalidate);
    m_value = promotionDiscount(applied.value());
}

void PromotionDiscount::invalidate()
{
    m_value = promotionDiscount(m_applied.value());
    Q_EMIT changed();
}
