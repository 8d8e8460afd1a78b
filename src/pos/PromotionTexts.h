#pragma once

#include "data/Promotion.h"

#include <QString>

// The rule of a promotion as its card says it ("Llevando 3 paga 2"); counts and percentages
// without decimals, the special price with two; an unknown type shows its type code.
QString promotionRuleText(const Promotion &promotion);
// The card's badge: "3x2", "%", "$", "🎁", "½", "📦", "★" for an unknown type.
QString promotionBadge(const QString &type);

enum class PromotionStatus { Active, Expired, Inactive };
// Active while isActive and not past its "Hasta" day (which it covers to its end, as the
// counter does); Expired after it; Inactive when switched off. A future start shows Active.
PromotionStatus promotionStatus(const Promotion &promotion, const DateTime &now);
// "Activa", "Expirada", "Desactivada".
QString promotionStatusText(PromotionStatus status);

// A stored promotion number as the editor shows it: "3", "2.5", "12.5".
QString promotionNumberText(double value);
