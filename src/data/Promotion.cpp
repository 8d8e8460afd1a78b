/*
 * Starts from the member defaults and changes only isActive and lastUpdated.
 */
#include "Promotion.h"

Promotion initPromotion()
{
    Promotion promotion;
    promotion.isActive = true;
    promotion.lastUpdated = DateTime::now();
    return promotion;
}
