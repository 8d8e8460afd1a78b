#pragma once

#include "data/Promotion.h"

#include <QString>

#include <optional>

// The six number fields of the promotion editor, as typed.
struct PromotionParameterTexts
{
    QString triggerQty;
    QString payQty;
    QString discountPercent;
    QString minQty;
    QString fixedUnitPrice;
    QString bonusQty;
};

// Reads the texts with the typed-number reader (a decimal comma accepted) into the six
// parameters, an unreadable one as absent. The numbers the promotion's type uses must read
// and be in range (N ≥ 1 and 0 ≤ M < N; percentages 0–100; a price ≥ 0; quantities above 0),
// a "BONUS_PRODUCT" needs its gift and a "COMBO" a product: otherwise the text saying what to
// fix, and the promotion is left as it was.
std::optional<QString> applyPromotionParameters(Promotion &promotion,
                                                const PromotionParameterTexts &texts);
