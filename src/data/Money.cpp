/*
 * Rounds and formats amounts by working on their decimal digits rather than by scaling, which
 * would add errors of its own. roundHalfAwayFromZero and formatFixed share roundedMagnitudeText,
 * so the number and the text agree; the money texts build on formatFixed.
 */
#include "Money.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <string>

namespace {

// Extra digits written beyond the rounding position. A double that is not exactly a half
// differs from it within far fewer digits, so the first extra digit decides the rounding.
constexpr int kGuardDigits = 40;

// The magnitude of value rounded half away from zero, as decimal text with the given decimals.
std::string roundedMagnitudeText(double value, int decimals)
{
    // The largest double has 309 whole digits; with the point and 40 guard digits, up to 162
    // decimals fit. decimals must not be negative.
    char buffer[512];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                       std::chars_format::fixed, decimals + kGuardDigits);
    std::string digits(buffer, written.ptr);
    const std::size_t point = digits.find('.');
    // With no decimals the point is cut off too.
    const std::size_t keep = point + (decimals > 0 ? decimals + 1 : 0);
    // 0.125 is exact and gives 0.13 at two decimals; 1.005 is stored slightly below and gives
    // 1.00.
    const bool roundUp = digits[point + decimals + 1] >= '5';
    digits.resize(keep);
    if (roundUp) {
        // Carries leftwards past nines: 9.999 at two decimals keeps "9.99", turns to "0.00" and
        // gets a leading 1, "10.00".
        int i = int(digits.size()) - 1;
        for (; i >= 0; --i) {
            if (digits[i] == '.')
                continue;
            if (digits[i] == '9') {
                digits[i] = '0';
            } else {
                ++digits[i];
                break;
            }
        }
        if (i < 0)
            digits.insert(digits.begin(), '1');
    }
    return digits;
}

bool isAllZero(const std::string &text)
{
    for (char c : text) {
        if (c != '0' && c != '.')
            return false;
    }
    return true;
}

} // namespace

double roundHalfAwayFromZero(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
    const std::string text = roundedMagnitudeText(value, decimals);
    double magnitude = 0;
    std::from_chars(text.data(), text.data() + text.size(), magnitude);
    return value < 0 ? -magnitude : magnitude;
}

QString formatFixed(double value, int decimals)
{
    if (!std::isfinite(value))
        return QString::number(value);
    const std::string text = roundedMagnitudeText(value, decimals);
    // Avoids a negative zero: -0.004 at two decimals shows "0.00".
    const bool negative = value < 0 && !isAllZero(text);
    return (negative ? QStringLiteral("-") : QString()) + QString::fromStdString(text);
}

QString moneyText(double amount)
{
    // NaN and infinities are shown as zero.
    const QString digits = formatFixed(std::isfinite(amount) ? amount : 0.0);
    if (digits.startsWith(QLatin1Char('-')))
        return QStringLiteral("-$") + digits.mid(1);
    return QLatin1Char('$') + digits;
}

QString deductionText(double amount)
{
    // The sign is flipped: a negative deduction shows a plus, and zero shows a minus.
    const QString shown = moneyText(amount);
    return shown.startsWith(QLatin1Char('-')) ? QLatin1Char('+') + shown.mid(1)
                                              : QLatin1Char('-') + shown;
}

QString shortestDecimalText(double value)
{
    // Gives the fewest digits that read back as the same double; whole numbers gain ".0", so 5
    // becomes "5.0".
    QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    if (std::isfinite(value) && !text.contains(QLatin1Char('.')))
        text += QStringLiteral(".0");
    return text;
}
