/*
 * Totals the card coupons in one pass, splitting net amounts by status.
 */
#include "CardCouponSummary.h"

#include "treasury/TreasuryFigures.h"

CardCouponSummary summarizeCardCoupons(const QList<CardTransaction> &coupons)
{
    CardCouponSummary summary;
    for (const CardTransaction &coupon : coupons) {
        summary.grossVolume += amountOrZero(coupon.grossAmount);
        summary.commissionsRetained += amountOrZero(coupon.commissionAmount);
        // Gross and commission are already added above, so a coupon with any other status counts
        // in those two but in neither net nor count.
        if (coupon.status == QLatin1String("settled")) {
            ++summary.settledCount;
            summary.settledNet += amountOrZero(coupon.netAmount);
        } else if (coupon.status == QLatin1String("pending")) {
            ++summary.pendingCount;
            summary.pendingNet += amountOrZero(coupon.netAmount);
        }
    }
    return summary;
}
