/*
 * Checks the editor's typed numbers against the rules of the promotion's type and writes them into
 * the promotion only when all the needed ones pass. checkType() picks the fields and ranges for
 * the type, and checkNumbers() reads them and words the first problem. Throughout, an empty
 * optional means success and a text is the message to show.
 */
#include "PromotionParameters.h"

#include "app/TypedNumber.h"

#include <QList>

#include <functional>

namespace {

// One number the type uses: its field label, its text, and the rule it must keep.
struct UsedNumber
{
    QString label;
    // A reference, not a copy: the caller's texts must outlive the entry, which holds here because
    // the entries are temporaries used within one call.
    const QString &text;
    std::function<bool(double)> inRange;
    QString rangeText;
};

// Both ends are allowed, so 0 and 100 pass. A NaN fails both comparisons and is refused.
bool isPercent(double v)
{
    return v >= 0 && v <= 100;
}

bool isPositive(double v)
{
    return v > 0;
}

const QString kPercentRange = QStringLiteral("debe estar entre 0 y 100.");
const QString kPositiveRange = QStringLiteral("debe ser mayor que 0.");

// Stops at the first problem, so the order of the list decides which message the user sees. An
// unreadable text is reported before its range is tested, since the range test needs a value.
std::optional<QString> checkNumbers(const QList<UsedNumber> &numbers)
{
    for (const UsedNumber &number : numbers) {
        const std::optional<double> value = parseTypedNumber(number.text);
        if (!value)
            return number.label + QStringLiteral(": ") + notANumberMessage(number.text);
        if (!number.inRange(*value))
            return number.label + QStringLiteral(" ") + number.rangeText;
    }
    return std::nullopt;
}

std::optional<QString> checkType(const Promotion &p, const PromotionParameterTexts &t)
{
    const QString percent = QStringLiteral("El % de descuento");
    if (p.type == kPromotionNForM) {
        // N is checked on its own first because the range of M depends on it; once it passes, the
        // dereference below cannot meet an empty optional.
        if (auto problem = checkNumbers(
                {{QStringLiteral("Lleva (N)"), t.triggerQty, [](double v) { return v >= 1; },
                  QStringLiteral("debe ser 1 o más.")}}))
            return problem;
        const double n = *parseTypedNumber(t.triggerQty);
        // With N at 3, an M of 2 passes and an M of 3 is refused, since paying for all the units
        // would give nothing away.
        return checkNumbers(
            {{QStringLiteral("Paga (M)"), t.payQty, [n](double m) { return m >= 0 && m < n; },
              QStringLiteral("debe ser 0 o más y menor que lo que se lleva.")}});
    }
    if (p.type == kPromotionPercentageVolume)
        return checkNumbers(
            {{QStringLiteral("La cantidad mínima"), t.minQty, isPositive, kPositiveRange},
             {percent, t.discountPercent, isPercent, kPercentRange}});
    if (p.type == kPromotionFixedPriceVolume)
        return checkNumbers(
            {{QStringLiteral("La cantidad mínima"), t.minQty, isPositive, kPositiveRange},
             {QStringLiteral("El precio especial"), t.fixedUnitPrice,
              [](double v) { return v >= 0; }, QStringLiteral("no puede ser negativo.")}});
    if (p.type == kPromotionBonusProduct) {
        if (auto problem = checkNumbers({{QStringLiteral("La cantidad requerida"), t.triggerQty,
                                          isPositive, kPositiveRange},
                                         {QStringLiteral("La cantidad de regalo"), t.bonusQty,
                                          isPositive, kPositiveRange}}))
            return problem;
        // Comes after the quantities, so a missing gift is reported only once both numbers are
        // right.
        if (!p.bonusProductId)
            return QStringLiteral("Elegí el producto de regalo.");
        return std::nullopt;
    }
    if (p.type == kPromotionSecondUnitDiscount)
        return checkNumbers({{percent, t.discountPercent, isPercent, kPercentRange}});
    if (p.type == kPromotionCombo) {
        // An absent list and an empty one are the same problem, reported before the percentage is
        // looked at.
        if (!p.comboProductIds || p.comboProductIds->isEmpty())
            return QStringLiteral("Agregá al menos un producto al combo.");
        return checkNumbers({{percent, t.discountPercent, isPercent, kPercentRange}});
    }
    // A type matched by none of the branches has no rules here and passes.
    return std::nullopt;
}

} // namespace

std::optional<QString> applyPromotionParameters(Promotion &promotion,
                                                const PromotionParameterTexts &texts)
{
    // Must run before the first assignment, so that a refusal leaves the promotion untouched.
    if (std::optional<QString> problem = checkType(promotion, texts))
        return problem;
    // All six are overwritten, including those the type does not use: an empty or unreadable text
    // there clears the former value without a message.
    promotion.triggerQty = parseTypedNumber(texts.triggerQty);
    promotion.payQty = parseTypedNumber(texts.payQty);
    promotion.discountPercent = parseTypedNumber(texts.discountPercent);
    promotion.minQty = parseTypedNumber(texts.minQty);
    promotion.fixedUnitPrice = parseTypedNumber(texts.fixedUnitPrice);
    promotion.bonusQty = parseTypedNumber(texts.bonusQty);
    return std::nullopt;
}
