#pragma once

#include "data/Promotion.h"

#include <QHash>
#include <QString>

// The rule of a promotion as its card says it ("Llevando 3 paga 2"); counts and percentages
// without decimals, the special price with two; an unknown type shows its type code.
QString promotionRuleText(const Promotion &promotion);
// The card's badge: the promotion's own N×M ("2x1"; the engine's 3x2 when they are absent),
// "%", "$", "🎁", "½", "📦", "★" for an unknown type.
QString promotionBadge(const Promotion &promotion);

// Whether the promotion's scope names no product, category or brand, so every product counts.
bool promotionCoversEveryProduct(const Promotion &promotion);
// Whether saving a promotion of this type that covers every product asks first: N×M,
// percentage by volume and fixed price by volume.
bool asksBeforeCoveringEveryProduct(const QString &type);
// "Aplica a: todos los productos", or the products (by name, "producto #id" when the name is
// not known), categories and brands its scope holds ("Aplica a: Gaseosa Cola; categorías:
// Bebidas").
QString promotionScopeText(const Promotion &promotion, const QHash<qint64, QString> &productNames);

enum class PromotionStatus { Active, Expired, Inactive };
// Active while isActive and not past its "Hasta" day (which it covers to its end, as the
// counter does); Expired after it; Inactive when switched off. A future start shows Active.
PromotionStatus promotionStatus(const Promotion &promotion, const DateTime &now);
// "Activa", "Expirada", "Desactivada".
QString promotionStatusText(PromotionStatus status);

// A stored promotion number as the editor shows it: "3", "2.5", "12.5".
QString promotionNumberText(double value);
